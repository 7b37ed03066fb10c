#pragma once

#include "shown_state.h"

namespace k39::cli {

// The state as JSON, keys in a fixed order, one top-level member per line.
QString showJson(const ShownState& shown);

} // namespace k39::cli
