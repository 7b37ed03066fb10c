#pragma once

#include "channel_side.h"
#include "radio_image.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace k39 {

struct BandLimits;

// A grid frequency text, "iii<sep>fffff" (one to three integer digits, any one
// separator, up to five decimals), in units of 10 Hz; nothing for other texts.
std::optional<qint64> parseFrequencyText(const QString& text);

// Frequencies as documents write them: MHz with "." as the decimal point ("446.00625",
// "446.006250", "446"). Nothing for a malformed text; Hz rounded half up.
std::optional<qint64> parseMegahertz(const QString& text);
// Hz as MHz with `decimals` decimals (at most 6) and "." as the decimal point.
QString megahertzText(qint64 hz, int decimals);
bool isInBand(qint64 hz, const BandLimits& band);
// The grid's snapping of a frequency inside the band, in units of 10 Hz.
qint64 snapToRaster(qint64 hz, const BandLimits& band);
// The raster point (5 or 6.25 kHz) of the band nearest to a frequency inside it, in units
// of 10 Hz; of two equally near, the lower. Lists cut decimals ("439.887" for 439.8875).
qint64 nearestRasterUnits(qint64 hz, const BandLimits& band);

// Frequency fields of one channel record (channels 1..16; others read nothing and are
// never written), BCD in units of 10 Hz. A field with a 0xFF byte or a non-decimal nibble
// reads as nothing; writing nothing marks the field absent.
std::optional<qint64> readFrequency(const RadioImage& image, Side side, int channel);
void writeFrequency(RadioImage& image, Side side, int channel, std::optional<qint64> units);

// The same fields as grid texts: nothing reads as the empty text.
QString decodeFrequency(const RadioImage& image, Side side, int channel);
// Returns false, leaving the bytes as they were, for a text that is no frequency.
bool encodeFrequency(RadioImage& image, Side side, int channel, const QString& text);

} // namespace k39
