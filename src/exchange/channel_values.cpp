#include "channel_values.h"

#include "model/bands.h"
#include "model/decimal.h"
#include "model/image_layout.h"
#include "model/tones.h"
#include "model/words.h"

#include <array>

namespace k39 {

namespace {

constexpr qint64 kHzPerMHz = 1000000;
constexpr int kHzDecimals = 6;
constexpr int kMaxWholeDigits = 6;

// Tone code kinds (high nibble of the high byte) and the DCS value offset.
constexpr quint8 kKindCtcss = 0x0;
constexpr quint8 kKindDcsNormal = 0x2;
constexpr quint8 kKindDcsInverted = 0xA;
constexpr int kDcsBase = 0x800;
constexpr int kDcsLimit = 0xA00;
constexpr int kMaxCodeValue = 0xFFF;
constexpr int kMaxDcsCode = 0777;

struct ToneCode {
    quint8 low = 0xFF;
    quint8 high = 0xFF;
};

ToneCode codeOf(const Tone& tone)
{
    int value = 0;
    quint8 kind = kKindCtcss;
    switch (tone.kind) {
    case Tone::Kind::None:
        return {};
    case Tone::Kind::Ctcss:
        value = tone.tenthsHz;
        break;
    case Tone::Kind::Dcs:
        value = kDcsBase + tone.dcsCode;
        kind = tone.inverted ? kKindDcsInverted : kKindDcsNormal;
        break;
    }
    return {quint8(value & 0xFF), quint8((kind << 4) | ((value >> 8) & 0x0F))};
}

Tone toneOfCode(const ToneCode& code)
{
    const quint8 kind = code.high >> 4;
    const int value = (code.high & 0x0F) * 256 + code.low;
    if (kind == kKindCtcss)
        return Tone::ctcss(value);
    if ((kind == kKindDcsNormal || kind == kKindDcsInverted) && value >= kDcsBase &&
        value < kDcsLimit)
        return Tone::dcs(value - kDcsBase, kind == kKindDcsInverted);
    return {};
}

// A grid frequency text: up to three digits, any one separator, up to five decimals.
std::optional<qint64> frequencyCellUnits(const QString& cell)
{
    const int end = digitRunEnd(cell, 0);
    if (end == 0 || end > 3)
        return std::nullopt;
    const QString fraction = end < cell.size() ? cell.mid(end + 1) : QString();
    if (fraction.size() > kFrequencyDecimals || digitRunEnd(fraction, 0) != fraction.size())
        return std::nullopt;
    return cell.left(end).toLongLong() * kUnitsPerMHz +
           fraction.leftJustified(kFrequencyDecimals, QLatin1Char('0')).toLongLong();
}

qint64 limitHz(int limitMHz)
{
    return qint64(limitMHz) * kHzPerMHz;
}

} // namespace

bool Tone::operator==(const Tone& other) const
{
    switch (kind) {
    case Kind::None:
        return other.kind == Kind::None;
    case Kind::Ctcss:
        return other.kind == Kind::Ctcss && tenthsHz == other.tenthsHz;
    case Kind::Dcs:
        return other.kind == Kind::Dcs && dcsCode == other.dcsCode && inverted == other.inverted;
    }
    return false;
}

Tone toneOfCell(const QString& cell)
{
    ToneCode code;
    encodeToneCode(cell, code.low, code.high);
    return toneOfCode(code);
}

QString toneCell(const Tone& tone)
{
    const ToneCode code = codeOf(tone);
    return decodeToneCode(code.low, code.high);
}

bool isHoldable(const Tone& tone)
{
    if (tone.kind == Tone::Kind::Ctcss && (tone.tenthsHz < 0 || tone.tenthsHz > kMaxCodeValue))
        return false;
    if (tone.kind == Tone::Kind::Dcs && (tone.dcsCode < 0 || tone.dcsCode > kMaxDcsCode))
        return false;
    const QString cell = toneCell(tone);
    return normalizeToneText(cell) == cell;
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
    for (int i = 1; i < decimals.size(); ++i) {
        if (decimals.at(i) != QLatin1Char('0'))
            return std::nullopt;
    }
    return text.left(wholeEnd).toInt() * 10 +
           (decimals.isEmpty() ? 0 : decimals.at(0).digitValue());
}

std::optional<ChannelValues> channelValues(const ChannelTable& table, int row)
{
    const std::optional<qint64> rx = frequencyCellUnits(table.cell(row, ChannelTable::RxFrequency));
    if (!rx)
        return std::nullopt;
    ChannelValues values;
    values.rxUnits = *rx;
    values.txUnits = frequencyCellUnits(table.cell(row, ChannelTable::TxFrequency));
    values.rxTone = toneOfCell(table.cell(row, ChannelTable::RxTone));
    if (values.txUnits)
        values.txTone = toneOfCell(table.cell(row, ChannelTable::TxTone));
    values.highPower = table.cell(row, ChannelTable::Power) != words::low();
    values.busyLock = table.cell(row, ChannelTable::BusyLock) == words::carrier();
    values.wide = table.cell(row, ChannelTable::Bandwidth) != words::narrow();
    values.scanAdd = table.cell(row, ChannelTable::ScanAdd) != words::no();
    bool ok = false;
    const int scrambler = table.cell(row, ChannelTable::Scrambler).toInt(&ok);
    values.scrambler = ok && scrambler >= 0 && scrambler <= layout::kScramblerMask ? scrambler : 0;
    return values;
}

void setChannelValues(ChannelTable& table, int row, const std::optional<ChannelValues>& values)
{
    if (!values) {
        for (int cell = ChannelTable::RxFrequency; cell <= ChannelTable::Scrambler; ++cell)
            table.setCell(row, cell, QString());
        return;
    }
    const ChannelValues& v = *values;
    table.setCell(row, ChannelTable::RxFrequency, frequencyText(v.rxUnits));
    table.setCell(row, ChannelTable::RxTone, toneCell(v.rxTone));
    table.setCell(row, ChannelTable::TxFrequency,
                  v.txUnits ? frequencyText(*v.txUnits) : QString());
    table.setCell(row, ChannelTable::TxTone, v.txUnits ? toneCell(v.txTone) : QString());
    table.setCell(row, ChannelTable::Power, v.highPower ? words::high() : words::low());
    table.setCell(row, ChannelTable::BusyLock, v.busyLock ? words::carrier() : words::off());
    table.setCell(row, ChannelTable::Bandwidth, v.wide ? words::wide() : words::narrow());
    table.setCell(row, ChannelTable::ScanAdd, v.scanAdd ? words::yes() : words::no());
    table.setCell(row, ChannelTable::Scrambler, QString::number(v.scrambler));
}

void commitChangedRows(const ChannelTable& before, const ChannelTable& after, RadioImage& image)
{
    RadioImage committed = image;
    after.commitChannels(committed);
    for (int row = 1; row <= ChannelTable::kRows; ++row) {
        bool changed = false;
        for (int cell = 1; cell <= ChannelTable::kCells; ++cell)
            changed = changed || before.cell(row, cell) != after.cell(row, cell);
        if (!changed)
            continue;
        const int record = layout::channelRecord(row);
        for (int i = 0; i < layout::kChannelRecordSize; ++i)
            image.set(record + i, committed.at(record + i));
        const int scan = layout::scanAddAddress(row);
        const quint8 mask = layout::scanAddMask(row);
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
    return (hz < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / kHzPerMHz) +
           QLatin1Char('.') + fraction.left(decimals);
}

bool isInBand(qint64 hz, const BandLimits& band)
{
    return hz >= limitHz(band.lowerMHz) && hz <= limitHz(band.upperMHz);
}

qint64 snapToRaster(qint64 hz, const BandLimits& band)
{
    const QString snapped = normalizeFrequency(megahertzText(hz, kHzDecimals), band);
    return frequencyCellUnits(snapped).value_or(0);
}

qint64 nearestRasterUnits(qint64 hz, const BandLimits& band)
{
    constexpr std::array<qint64, 2> kStepsHz{5000, 6250};
    qint64 best = -1;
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
