#pragma once

#include "radio_image.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

namespace k39 {

class Document;

struct BandInfo {
    const char* listText;
    int lowerMHz;
    int upperMHz;
    quint8 bandCode;
};

// The seven bands, in the order of the band list (index = band index).
extern const std::array<BandInfo, 7> kBandTable;

// The current band's limits. They always come from the band table, so whole MHz.
struct BandLimits {
    int lowerMHz = 0;
    int upperMHz = 0;
};

std::optional<int> bandIndexForCode(quint8 bandCode);

// Sets document.bandLimits to those of document.bandIndex (kept as they are for an index
// outside the table) and writes them into the image.
void applyBandLimits(Document& document);
// Each limit as the four decimal digits of MHz * 10, two per byte, most significant first.
// A limit outside 100.0..999.9 MHz has no such form and leaves its two bytes alone.
void writeBandLimitBytes(RadioImage& image, double lowerLimit, double upperLimit);

// The user selected band `index`. `confirm` asks the question of a band change and
// returns true for OK; it is not asked when the band is the confirmed one. Returns true
// when the channel records were cleared (the grid is the caller's to refresh); on
// Cancel (or an index outside the table) the caller reselects document.bandIndex, which is
// confirmedBand again.
bool changeBand(Document& document, int index, const std::function<bool()>& confirm);

// After a whole image arrived (file, radio or start-up): its band code becomes the band
// and the confirmed band, then applyBandLimits rewrites the limits. Returns the band
// index the band list should select, or nothing when the code names no band (the band
// and the list's selection stay). `beforeRefresh` runs after the band is taken and
// before the limits are rewritten (opening a file takes its snapshot there).
std::optional<int> adoptImageBand(Document& document,
                                  const std::function<void()>& beforeRefresh = {});

} // namespace k39
