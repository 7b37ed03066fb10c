// PLACEHOLDER: replaced by the band rules.
#include "bands.h"
#include "app_state.h"
namespace k39 {
const std::array<BandInfo, 7> BandTable{};
BandLimits bandLimitsOf(const AppState&) { return {}; }
std::optional<int> bandIndexForCode(quint8) { return {}; }
void ApplyBandLimits(AppState&) {}
void writeBandLimitBytes(RadioImage&, double, double) {}
bool ChangeBand(AppState&, int, const std::function<bool()>&) { return false; }
std::optional<int> RefreshRange(AppState&) { return {}; }
void AdoptImageBand(AppState&, const std::function<void()>&) {}
QString NormalizeFrequency(const QString&, const BandLimits&) { return {}; }
}
