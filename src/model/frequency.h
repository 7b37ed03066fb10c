#pragma once

#include "channel_side.h"
#include "radio_image.h"

#include <QtGlobal>

#include <optional>

namespace k39 {

struct BandLimits;

bool isInBand(qint64 hz, const BandLimits& band);

// The two raster rules (5 and 6.25 kHz steps), in units of 10 Hz.
// Typing: the higher of the two raster points at or below a frequency.
qint64 rasterPointAtOrBelow(qint64 units);
// Imports: the raster point of the band nearest to a frequency (Hz) inside it; of two
// equally near, the lower. Lists cut decimals ("439.887" for 439.8875).
qint64 nearestRasterPoint(qint64 hz, const BandLimits& band);
// Hz in units of 10 Hz, rounded half up.
qint64 unitsOfHz(qint64 hz);

// Frequency fields of one channel record (channels 1..16; others read nothing and are
// never written), BCD in units of 10 Hz. A field with a 0xFF byte or a non-decimal nibble
// reads as nothing; writing nothing marks the field absent.
std::optional<qint64> readFrequency(const RadioImage& image, Side side, int channel);
void writeFrequency(RadioImage& image, Side side, int channel, std::optional<qint64> units);

} // namespace k39
