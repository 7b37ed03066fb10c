#include "edit_snapshot.h"

#include "app_state.h"
#include "bands.h"
#include "image_layout.h"

#include <cstddef>

namespace k39 {

namespace {

struct Region {
    int first;
    int last;
};

// The image bytes a channel edit or a band change writes.
constexpr std::array<Region, 4> kRegions{{
    {layout::kChannelRecordsFirst, layout::kChannelRecordsLast},
    {layout::kScanAddLow, layout::kScanAddHigh},
    {layout::kIdentBandMarker, layout::kIdentBandMarker},
    {layout::kBandCode, layout::kBandCode},
}};

constexpr int regionBytes()
{
    int count = 0;
    for (const Region& region : kRegions)
        count += region.last - region.first + 1;
    return count;
}
static_assert(regionBytes() == EditSnapshot::kBytes);

// Calls `visit(index in the snapshot, image address)` for every byte of the regions.
template <typename Visit>
void forEachByte(Visit visit)
{
    std::size_t index = 0;
    for (const Region& region : kRegions) {
        for (int address = region.first; address <= region.last; ++address)
            visit(index++, address);
    }
}

} // namespace

EditSnapshot EditSnapshot::capture(const AppState& state)
{
    RadioImage committed = state.image;
    state.channels.commitChannels(committed);
    EditSnapshot snapshot;
    forEachByte([&](std::size_t index, int address) {
        snapshot.bytes_[index] = committed.at(address);
    });
    snapshot.band_ = {state.bandIndex, state.confirmedBand};
    return snapshot;
}

void EditSnapshot::apply(AppState& state, const EditSnapshot& from, const EditSnapshot& to)
{
    state.channels.commitChannels(state.image);
    forEachByte([&](std::size_t index, int address) {
        if (from.bytes_[index] != to.bytes_[index])
            state.image.set(address, to.bytes_[index]);
    });
    if (!(from.band_ == to.band_)) {
        state.bandIndex = to.band_.index;
        state.confirmedBand = to.band_.confirmed;
        applyBandLimits(state);
    }
    state.channels.refreshChannels(state.image);
}

} // namespace k39
