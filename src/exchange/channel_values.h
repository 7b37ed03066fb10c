#pragma once

#include "model/channels.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace k39 {

struct BandLimits;

// A tone as the tone codec holds it, free of the language and the decimal separator.
struct Tone {
    enum class Kind { None, Ctcss, Dcs };
    Kind kind = Kind::None;
    int tenthsHz = 0;      // CTCSS
    int dcsCode = 0;       // DCS: the value of the three octal digits (023 is 19)
    bool inverted = false; // DCS

    static Tone ctcss(int tenthsHz) { return {Kind::Ctcss, tenthsHz, 0, false}; }
    static Tone dcs(int code, bool inverted) { return {Kind::Dcs, 0, code, inverted}; }
    bool operator==(const Tone& other) const;
    bool operator!=(const Tone& other) const { return !(*this == other); }
};

// A grid tone text as the commit stores it: the empty text, the no-tone text and
// texts that are no tone all store no tone.
Tone toneOfCell(const QString& cell);
// The grid text of a tone, in the current language and decimal separator.
QString toneCell(const Tone& tone);
// Whether the tone editor keeps the tone as it is (CTCSS 60.0 to 254.1 Hz, DCS codes
// of three octal digits); any other tone is one the radio cannot hold.
bool isHoldable(const Tone& tone);
// A CTCSS tone written with "." as decimal point ("88.5", "100", "88.50") in tenths of
// a Hz; nothing for a text that is no such number or needs a finer step than 0.1 Hz.
std::optional<int> parseTenthsHz(const QString& text);

// One programmed channel as plain values.
struct ChannelValues {
    qint64 rxUnits = 0;            // 10 Hz
    std::optional<qint64> txUnits; // nothing: receive only
    Tone rxTone;
    Tone txTone;
    bool highPower = true;
    bool busyLock = false;
    bool wide = true;
    bool scanAdd = true;
    int scrambler = 0;
};

// A grid row's values as the commit would store them; nothing for an empty row.
std::optional<ChannelValues> channelValues(const ChannelTable& table, int row);
// Sets all nine cells of a row in the current language's words; nothing empties it.
void setChannelValues(ChannelTable& table, int row, const std::optional<ChannelValues>& values);

// Writes the rows whose cells differ between `before` and `after` into the image, with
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
