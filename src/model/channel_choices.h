#pragma once

#include "channel.h"

#include <QStringList>

#include <optional>

namespace k39 {

// The entries of the choice drop-down of a channel cell, entry 0 first, in the current
// language's words: the same words channelCellText shows and setChannelCellText reads.
// Cells 5..9 (power, busy lockout, bandwidth, scan add, scrambler); other cells have none.
QStringList cellChoices(int cell);

// The entry of cellChoices(cell) a channel's value is; nothing for a cell without choices.
std::optional<int> cellChoice(const ChannelValues& values, int cell);
// Sets a channel's value to an entry of cellChoices(cell). No entry (or one outside the
// list) means what a text naming no entry means: high power, wide, scrambler 0, and a busy
// lockout or scan add whose bit is kept as it is.
void setCellChoice(ChannelValues& values, int cell, std::optional<int> entry);

// The entry of a two-state cell (power, busy lockout, bandwidth, scan add) that a word
// names in either language, whatever language is installed, ignoring case: text copied
// from a list or a window in the other language. Nothing for other words and cells.
std::optional<int> cellChoiceOfWord(int cell, const QString& word);

} // namespace k39
