#pragma once

#include <QStringList>

namespace k39 {

// The entries of the choice drop-down of a channel cell, entry 0 first, in the current
// language's words: the same words channelCellText shows and setChannelCellText reads.
// Cells 5..9 (power, busy lockout, bandwidth, scan add, scrambler); other cells have none.
QStringList cellChoices(int cell);

} // namespace k39
