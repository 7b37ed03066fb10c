#include "edit_snapshot.h"

#include "app_state.h"
#include "bands.h"

namespace k39 {

EditSnapshot EditSnapshot::capture(const AppState& state)
{
    EditSnapshot snapshot;
    snapshot.image_ = state.image;
    state.channels.commitChannels(snapshot.image_);
    storeSettings(state.settings, snapshot.image_);
    snapshot.band_ = {state.bandIndex, state.confirmedBand};
    return snapshot;
}

void EditSnapshot::apply(AppState& state, const EditSnapshot& from, const EditSnapshot& to)
{
    storeWorkingCopies(state);
    for (int address = 0; address < RadioImage::kSize; ++address) {
        if (from.image_.at(address) != to.image_.at(address))
            state.image.set(address, to.image_.at(address));
    }
    if (!(from.band_ == to.band_)) {
        state.bandIndex = to.band_.index;
        state.confirmedBand = to.band_.confirmed;
        if (state.bandIndex < kBandTable.size()) {
            const BandInfo& band = kBandTable[state.bandIndex];
            state.bandLimits = {band.lowerMHz, band.upperMHz};
        }
    }
    state.channels.refreshChannels(state.image);
    loadSettings(state.settings, state.image);
}

} // namespace k39
