#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace k39::cli {

// Columns padded to their widest cell (wide CJK characters count as two), separated by
// two spaces, each line indented by `indent`.
QString textTable(const QList<QStringList>& rows, int indent = 0);

} // namespace k39::cli
