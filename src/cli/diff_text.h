#pragma once

#include "exchange/image_diff.h"

#include <QList>
#include <QString>

namespace k39::cli {

// One line per difference, "what: before -> after", in the installed language.
QString diffText(const QList<ImageDifference>& differences);

// {"equal": ..., "differences": [...]}, one difference per line.
QString diffJson(const QList<ImageDifference>& differences);

} // namespace k39::cli
