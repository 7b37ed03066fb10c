#pragma once

#include "exchange_issue.h"

#include <QByteArray>

namespace k39 {

class Document;

// Applies a configuration document, as `k39-cli show --json` prints it, to a document that
// holds a loaded image. The channel words may be those of either language. Absent keys
// keep the document's values, and so do values equal to what the document already shows: only
// what the document changes is written into the image, by the rules of the grid, the
// settings panel, the message window and the tuning table. A band other than the
// document's is a confirmed band change, which empties the channels before the document's
// channels are set.
//
// Errors name the key ("channels[2].rxTone", "settings.squelch"); with any error the
// document is left as it was. Notes tell of frequencies snapped to the channel raster.
ExchangeReport importConfigJson(Document& document, const QByteArray& json);

} // namespace k39
