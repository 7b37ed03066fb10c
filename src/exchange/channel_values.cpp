/*
 * Converts channel values between the grid, the image and the texts of documents, and checks what
 * the radio can hold. Frequencies pass through here as whole Hz, while channels store units of 10
 * Hz, so the raster functions return a tenth of the Hz value. Parsers return nothing for a
 * malformed text and leave the error message to the caller.
 */
#include "channel_values.h"

#include "model/bands.h"
#include "model/decimal.h"
#include "model/image_layout.h"
#include "model/tones.h"

#include <array>

namespace k39 {

namespace {

constexpr qint64 kHzPerMHz = 1000000;
constexpr int kHzDecimals = 6;
// Six whole digits keep the largest Hz value near 10 to the 12th, far inside a qint64.
constexpr int kMaxWholeDigits = 6;

// The limit counts tenths of a Hz: 4095 is 409.5 Hz. It is only a first bound; the text check in
// isHoldable() narrows it.
constexpr int kMaxCodeValue = 0xFFF;
constexpr int kMaxDcsCode = 0777;

qint64 limitHz(int limitMHz)
{
    return qint64(limitMHz) * kHzPerMHz;
}

} // namespace

bool isHoldable(const Tone& tone)
{
    if (tone.kind == Tone::Kind::Ctcss && (tone.tenthsHz < 0 || tone.tenthsHz > kMaxCodeValue))
        return false;
    if (tone.kind == Tone::Kind::Dcs && (tone.dcsCode < 0 || tone.dcsCode > kMaxDcsCode))
        return false;
    // A tone is holdable when its text passes through the editor's normalization unchanged. The
    // ranges are checked first, so that only values within them are turned into text.
    const QString text = toneText(tone);
    return normalizeToneText(text) == text;
}

std::optional<int> parseTenthsHz(const QString& text)
{
    const int wholeEnd = digitRunEnd(text, 0);
    if (wholeEnd == 0 || wholeEnd > 4)
        return std::nullopt;
    QString decimals;
    if (wholeEnd < text.size()) {
        if (text.at(wholeEnd) != QLatin1Char('.'))
            return std::nullopt;
        decimals = text.mid(wholeEnd + 1);
    }
    if (digitRunEnd(decimals, 0) != decimals.size())
        return std::nullopt;
    // Decimals after the first may only be zeros: "88.50" gives 88 * 10 + 5 = 885, while "88.55"
    // gives nothing.
    for (int i = 1; i < decimals.size(); ++i) {
        if (decimals.at(i) != QLatin1Char('0'))
            return std::nullopt;
    }
    return text.left(wholeEnd).toInt() * 10 +
           (decimals.isEmpty() ? 0 : decimals.at(0).digitValue());
}

std::optional<ChannelValues> channelValues(const ChannelTable& table, int row)
{
    std::optional<ChannelValues> values = table.channel(row);
    if (!values)
        return std::nullopt;
    // A tone the grid shows no text for is stored as no tone, as is the tone of a
    // missing tx frequency; kept bits read as the values that stand for them.
    if (values->rxTone.kind == Tone::Kind::Blank)
        values->rxTone = Tone{};
    if (!values->txUnits || values->txTone.kind == Tone::Kind::Blank)
        values->txTone = Tone{};
    values->kept = {};
    return values;
}

void setChannelValues(ChannelTable& table, int row, const std::optional<ChannelValues>& values)
{
    std::optional<ChannelValues> shown = values;
    // Without a transmit frequency the grid shows no transmit tone, so the tone becomes blank;
    // channelValues() turns it back into no tone.
    if (shown && !shown->txUnits)
        shown->txTone = Tone::blank();
    table.setChannel(row, shown);
}

void commitChangedRows(const ChannelTable& before, const ChannelTable& after, RadioImage& image)
{
    // The whole table is committed to a copy, and only changed rows are taken from it, so encoding
    // again cannot alter the bytes of an untouched row.
    RadioImage committed = image;
    after.commitChannels(committed);
    for (int row = 1; row <= ChannelTable::kRows; ++row) {
        if (before.channel(row) == after.channel(row))
            continue;
        const int record = layout::channelRecord(row);
        for (int i = 0; i < layout::kChannelRecordSize; ++i)
            image.set(record + i, committed.at(record + i));
        const int scan = layout::scanAddAddress(row);
        const quint8 mask = layout::scanAddMask(row);
        // The scan-add byte is merged through the row's mask, as its other bits do not belong to
        // this row.
        image.set(scan, quint8((image.at(scan) & ~mask) | (committed.at(scan) & mask)));
    }
}

std::optional<qint64> parseMegahertz(const QString& text)
{
    const int wholeEnd = digitRunEnd(text, 0);
    if (wholeEnd == 0 || wholeEnd > kMaxWholeDigits)
        return std::nullopt;
    QString fraction;
    if (wholeEnd < text.size()) {
        if (text.at(wholeEnd) != QLatin1Char('.'))
            return std::nullopt;
        fraction = text.mid(wholeEnd + 1);
        if (digitRunEnd(fraction, 0) != fraction.size())
            return std::nullopt;
    }
    // Padding to seven digits gives six for the Hz and one to round by: "439.8874995" splits into
    // 887499 and 5 and becomes 439887500 Hz. Digits after the seventh have no effect.
    const QString digits = fraction.leftJustified(kHzDecimals + 1, QLatin1Char('0'));
    const qint64 hz =
        text.left(wholeEnd).toLongLong() * kHzPerMHz + digits.left(kHzDecimals).toLongLong();
    return digits.at(kHzDecimals) >= QLatin1Char('5') ? hz + 1 : hz;
}

QString megahertzText(qint64 hz, int decimals)
{
    const qint64 magnitude = qAbs(hz);
    const QString fraction =
        QStringLiteral("%1").arg(magnitude % kHzPerMHz, kHzDecimals, 10, QLatin1Char('0'));
    // Decimals are cut, not rounded: 439887500 Hz with three decimals is "439.887".
    return (hz < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / kHzPerMHz) +
           QLatin1Char('.') + fraction.left(decimals);
}

bool isInBand(qint64 hz, const BandLimits& band)
{
    return hz >= limitHz(band.lowerMHz) && hz <= limitHz(band.upperMHz);
}

qint64 snapToRaster(qint64 hz, const BandLimits& band)
{
    return normalizedFrequencyUnits(megahertzText(hz, kHzDecimals), band);
}

qint64 nearestRasterUnits(qint64 hz, const BandLimits& band)
{
    constexpr std::array<qint64, 2> kStepsHz{5000, 6250};
    qint64 best = -1;
    // Each step offers the points on either side. For 439.887 MHz the 5 kHz points lie 2000 and
    // 3000 Hz away, and the 6.25 kHz point 439.8875 only 500 Hz, so 43988750 is returned.
    // Whole-MHz limits lie on both rasters, so a frequency inside the band has at least one point
    // to take.
    for (const qint64 step : kStepsHz) {
        const qint64 below = hz / step * step;
        for (const qint64 point : {below, below + step}) {
            if (!isInBand(point, band))
                continue;
            const qint64 distance = qAbs(point - hz);
            if (best < 0 || distance < qAbs(best - hz) ||
                (distance == qAbs(best - hz) && point < best))
                best = point;
        }
    }
    return best / 10;
}

} // namespace k39
