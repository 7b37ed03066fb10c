#pragma once

#include "model/channel.h"
#include "model/channels.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace k39 {

struct BandLimits;

// Whether the tone editor keeps the tone as it is (CTCSS 60.0 to 254.1 Hz, DCS codes
// of three octal digits); any other tone is one the radio cannot hold.
bool isHoldable(const Tone& tone);
// A CTCSS tone written with "." as decimal point ("88.5", "100", "88.50") in tenths of
// a Hz; nothing for a text that is no such number or needs a finer step than 0.1 Hz.
std::optional<int> parseTenthsHz(const QString& text);

// A grid row's values as the commit would store them; nothing for an empty row.
std::optional<ChannelValues> channelValues(const ChannelTable& table, int row);
// Sets a row to a channel's values; nothing empties it.
void setChannelValues(ChannelTable& table, int row, const std::optional<ChannelValues>& values);

// Writes the rows whose values differ between `before` and `after` into the image, with
// the channel codec's rules; the records and scan-add bits of other rows stay as they are.
void commitChangedRows(const ChannelTable& before, const ChannelTable& after, RadioImage& image);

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

} // namespace k39
