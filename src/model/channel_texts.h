#pragma once

#include "channels.h"

#include <QString>

namespace k39 {

// The channel grid's cell texts (cells 1..9 of rows 1..16), in the current language's
// words and the system's decimal separator; the empty text for an empty row and for
// positions outside the table.
QString channelCellText(const ChannelTable& table, int row, int cell);

// A cell's text into a programmed row, compared with the current language's words. A
// text that names no state sets power and bandwidth (high, wide) and marks the busy
// lockout and scan add as kept; a tone text that is no tone means no tone; a scrambler
// text outside 0..7 means 0; a frequency text that is none changes nothing. Empty rows
// and positions outside the table ignore writes, except an empty rx text, which empties
// the row.
void setChannelCellText(ChannelTable& table, int row, int cell, const QString& text);

// The grid's header of column 0..9 (0: the channel number, then the cells), in the
// installed language: the words every channel table of the program (the sheet, the command
// line's tables, the import preview) shows above its columns. Empty for other columns.
QString channelColumnHeader(int column);
// A column's name where its header alone is ambiguous (the two tone columns share
// "QT/DQT"): "Rx QT/DQT", "Tx QT/DQT"; otherwise the header.
QString channelColumnName(int column);

} // namespace k39
