#include "frequency.h"

#include "bands.h"
#include "decimal.h"
#include "image_layout.h"

namespace k39 {

namespace {

constexpr int kFrequencyBytes = 4;
constexpr int kIntegerDigits = 3;
constexpr quint8 kAbsentByte = 0xFF;

int frequencyAddress(Side side, int channel)
{
    return layout::channelRecord(channel) +
           (side == Side::Rx ? layout::kRxFrequency : layout::kTxFrequency);
}

} // namespace

std::optional<qint64> parseFrequencyText(const QString& text)
{
    const int end = digitRunEnd(text, 0);
    if (end == 0 || end > kIntegerDigits)
        return std::nullopt;
    qint64 units = text.left(end).toLongLong();
    QString fraction;
    if (end < text.size())
        fraction = text.mid(end + 1);
    if (fraction.size() > kFrequencyDecimals)
        return std::nullopt;
    for (QChar c : fraction) {
        if (!isAsciiDigit(c))
            return std::nullopt;
    }
    fraction = fraction.leftJustified(kFrequencyDecimals, QLatin1Char('0'));
    return units * kUnitsPerMHz + fraction.toLongLong();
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
