#pragma once

#include "exchange_issue.h"

#include <QJsonValue>
#include <QString>

namespace k39 {

class Document;

// The "channels" member of a configuration document: objects {"channel": N, ...} with
// the grid's cells under the keys `show --json` prints. Documents hold the same tokens
// whatever the language: "power" "high"/"low", "bandwidth" "wide"/"narrow", "busyLock"
// and "scanAdd" "on"/"off", tones "off", "67.0" or "D023N", frequencies in MHz with "."
// and the scrambler "0".."7"; the cells of an empty channel are "". The grid's words
// of either language, which earlier documents held, are read as well.
// Absent channels and absent keys keep their values; what changes is written into the
// image by the channel codec, and the table is redrawn from it.
void importConfigChannels(const QJsonValue& channels, Document& document, ExchangeReport& report);

class ChannelTable;

// A channel cell (cells 1..9 of rows 1..16) as its document token; "" for an empty row.
QString channelCellToken(const ChannelTable& table, int row, int cell);

} // namespace k39
