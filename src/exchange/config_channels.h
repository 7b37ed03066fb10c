#pragma once

#include "exchange_issue.h"

#include <QJsonValue>

namespace k39 {

struct AppState;

// The "channels" member of a configuration document: objects {"channel": N, ...} with
// the grid's cells under the keys `show --json` prints, in either language's words.
// Absent channels and absent keys keep their values; what changes is written into the
// image by the channel codec, and the table is redrawn from it.
void importConfigChannels(const QJsonValue& channels, AppState& state, ExchangeReport& report);

} // namespace k39
