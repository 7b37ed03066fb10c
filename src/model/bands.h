#pragma once

#include "radio_image.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <optional>

namespace k39 {

struct AppState;

struct BandInfo {
    const char* listText;
    int lowerMHz;
    int upperMHz;
    quint8 bandCode;
};

// The seven bands, in the order of the band list (index = band index).
extern const std::array<BandInfo, 7> BandTable;

// The current band's limits, as AppState keeps them.
struct BandLimits {
    double lowerLimit = 0.0;
    double upperLimit = 0.0;
    qint16 lowerMHz = 0;
    qint16 upperMHz = 0;
};
BandLimits bandLimitsOf(const AppState& state);

std::optional<int> bandIndexForCode(quint8 bandCode);

void ApplyBandLimits(AppState& state);
void writeBandLimitBytes(RadioImage& image, double lowerLimit, double upperLimit);

// The user selected band `index`. `confirm` asks the question of a band change and
// returns true for OK. Returns true when the channel list was cleared (the caller then
// redraws it); on Cancel the caller reselects state.bandIndex (= confirmedBand again).
bool ChangeBand(AppState& state, int index, const std::function<bool()>& confirm);

// Shows the image's band: returns the band index the band list should select, or
// nothing when the code names no band (the list keeps its selection).
std::optional<int> RefreshRange(AppState& state);

// After a whole image arrived (file or radio): adopt its band, then RefreshRange and
// ApplyBandLimits. `beforeRefresh` runs between setting confirmedBand and RefreshRange
// (opening a file takes its snapshot there).
void AdoptImageBand(AppState& state, const std::function<void()>& beforeRefresh = {});

// Clamps a typed frequency to the band and snaps it to the 5 / 6.25 kHz raster.
QString NormalizeFrequency(const QString& text, const BandLimits& band);

} // namespace k39
