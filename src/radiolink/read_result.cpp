#include "read_result.h"

#include "clone_exchange.h"

#include "model/app_state.h"
#include "model/bands.h"

namespace k39 {

void adoptReadImage(AppState& state, const CloneExchange& exchange)
{
    exchange.copyBlocksInto(state.image);
    adoptImageBand(state);
    state.channels.refreshChannels(state.image);
    loadSettings(state.settings, state.image);
}

} // namespace k39
