/*
 * Puts the new image in place first, because the band, channels and settings are then taken from
 * it.
 */
#include "read_result.h"

#include "model/app_state.h"
#include "model/bands.h"

namespace k39 {

void adoptReadImage(AppState& state, const RadioImage& read)
{
    state.image = read;
    adoptImageBand(state);
    state.channels.refreshChannels(state.image);
    loadSettings(state.settings, state.image);
}

} // namespace k39
