#pragma once

#include "exchange/channel_sheet.h"

#include <QString>

namespace k39 {

// The sheet as the rich text QTextDocument lays out: a title, the user's note, the header
// fields, the channel table, the settings and the texts. Grey shading only, so the page
// reads the same on a black-and-white printer. Every text is escaped.
QString sheetHtml(const ChannelSheet& sheet);

} // namespace k39
