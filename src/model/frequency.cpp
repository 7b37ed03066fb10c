#include "frequency.h"

#include "bands.h"
#include "decimal.h"
#include "image_layout.h"

#include <array>

namespace k39 {

namespace {

constexpr int kFrequencyBytes = 4;
constexpr int kIntegerDigits = 3;
constexpr quint8 kAbsentByte = 0xFF;

constexpr qint64 kHzPerMHz = 1000000;
constexpr int kHzDecimals = 6;
constexpr int kMaxWholeDigits = 6;

qint64 limitHz(int limitMHz)
{
    return qint64(limitMHz) * kHzPerMHz;
}

int frequencyAddress(Side side, int channel)
{
    return layout::channelRecord(channel) +
           (side == Side::Rx ? layout::kRxFrequency : layout::kTxFrequency);
}

} // namespace

std::optional<qint64> parseFrequencyText(const QString& text)
{
    const std::optional<DecimalDigits> digits = decimalDigits(text, kIntegerDigits, std::nullopt);
    if (!digits || digits->fraction.size() > kFrequencyDecimals)
        return std::nullopt;
    return digits->whole.toLongLong() * kUnitsPerMHz +
           digits->fraction.leftJustified(kFrequencyDecimals, QLatin1Char('0')).toLongLong();
}

std::optional<qint64> parseMegahertz(const QString& text)
{
    const std::optional<DecimalDigits> digits =
        decimalDigits(text, kMaxWholeDigits, QLatin1Char('.'));
    if (!digits)
        return std::nullopt;
    const QString fraction = digits->fraction.leftJustified(kHzDecimals + 1, QLatin1Char('0'));
    const qint64 hz =
        digits->whole.toLongLong() * kHzPerMHz + fraction.left(kHzDecimals).toLongLong();
    return fraction.at(kHzDecimals) >= QLatin1Char('5') ? hz + 1 : hz;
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
    return normalizedFrequencyUnits(megahertzText(hz, kHzDecimals), band);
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

std::optional<qint64> readFrequency(const RadioImage& image, Side side, int channel)
{
    if (!layout::isChannel(channel))
        return std::nullopt;
    const int first = frequencyAddress(side, channel);
    qint64 units = 0;
    for (int i = kFrequencyBytes - 1; i >= 0; --i) {
        const quint8 byte = image.at(first + i);
        if (byte == kAbsentByte || !isBcd(byte))
            return std::nullopt;
        units = units * 100 + fromBcd(byte);
    }
    return units;
}

void writeFrequency(RadioImage& image, Side side, int channel, std::optional<qint64> units)
{
    if (!layout::isChannel(channel))
        return;
    const int first = frequencyAddress(side, channel);
    if (!units) {
        image.fill(first, first + kFrequencyBytes - 1, kAbsentByte);
        return;
    }
    qint64 rest = *units;
    for (int i = 0; i < kFrequencyBytes; ++i) {
        image.set(first + i, toBcd(static_cast<int>(rest % 100)));
        rest /= 100;
    }
}

QString decodeFrequency(const RadioImage& image, Side side, int channel)
{
    const std::optional<qint64> units = readFrequency(image, side, channel);
    return units ? frequencyText(*units) : QString();
}

bool encodeFrequency(RadioImage& image, Side side, int channel, const QString& text)
{
    if (!layout::isChannel(channel))
        return false;
    if (text.isEmpty()) {
        writeFrequency(image, side, channel, std::nullopt);
        return true;
    }
    const std::optional<qint64> units = parseFrequencyText(text);
    if (!units)
        return false;
    writeFrequency(image, side, channel, units);
    return true;
}

} // namespace k39
