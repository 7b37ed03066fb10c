#pragma once

#include "shown_state.h"

namespace k39::cli {

// The state as readable text in the installed language: band, channel grid,
// settings, custom information and messages, tuning table.
QString showTable(const ShownState& shown);

} // namespace k39::cli
