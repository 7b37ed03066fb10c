/*
 * Converts between frequencies and the BCD fields of a channel record, and places frequencies on
 * the 5 and 6.25 kHz rasters. Record fields and typed values count units of 10 Hz, while band
 * checks and the search for the nearest point count Hz, so a caller must pass the right one. All
 * arithmetic is on integers, where division cuts towards zero.
 */
#include "frequency.h"

#include "bands.h"
#include "decimal.h"
#include "image_layout.h"

#include <algorithm>
#include <array>

namespace k39 {

namespace {

constexpr quint8 kAbsentByte = 0xFF;

constexpr qint64 kHzPerMHz = 1000000;
constexpr qint64 kHzPerUnit = 10;
// The two channel rasters, 5 kHz and 6.25 kHz.
constexpr std::array<qint64, 2> kRasterStepsHz{5000, 6250};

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

bool isInBand(qint64 hz, const BandLimits& band)
{
    // Both limits belong to the band.
    return hz >= limitHz(band.lowerMHz) && hz <= limitHz(band.upperMHz);
}

qint64 rasterPointAtOrBelow(qint64 units)
{
    qint64 highest = 0;
    for (const qint64 stepHz : kRasterStepsHz) {
        const qint64 step = stepHz / kHzPerUnit;
        // Dividing and multiplying back drops the remainder. For 44600630 the steps of 500 and 625
        // units give 44600500 and 44600625, and the second wins.
        highest = std::max(highest, units / step * step);
    }
    return highest;
}

qint64 unitsOfHz(qint64 hz)
{
    return (hz + kHzPerUnit / 2) / kHzPerUnit;
}

qint64 nearestRasterPoint(qint64 hz, const BandLimits& band)
{
    qint64 best = -1;
    for (const qint64 step : kRasterStepsHz) {
        // The points on both sides are tried for each raster. 439887000 Hz gives 439885000,
        // 439890000, 439881250 and 439887500; the last is only 500 Hz away, so the result is
        // 43988750 units.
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
    // With no raster point inside the band `best` is still -1, and the division turns that into 0.
    return best / kHzPerUnit;
}

std::optional<qint64> readFrequency(const RadioImage& image, Side side, int channel)
{
    if (!layout::isChannel(channel))
        return std::nullopt;
    const int first = frequencyAddress(side, channel);
    qint64 units = 0;
    // The lowest digit pair is stored first, so reading runs from the last byte back to the first.
    for (int i = layout::kFrequencyBytes - 1; i >= 0; --i) {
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
        image.fill(first, first + layout::kFrequencyBytes - 1, kAbsentByte);
        return;
    }
    // Each step takes off the two lowest digits: 44600625 is stored starting with 0x25, then 0x06.
    // Digits beyond the field's length are dropped.
    qint64 rest = *units;
    for (int i = 0; i < layout::kFrequencyBytes; ++i) {
        image.set(first + i, toBcd(static_cast<int>(rest % 100)));
        rest /= 100;
    }
}

} // namespace k39
