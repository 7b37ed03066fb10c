#pragma once

#include <QString>
#include <QStringList>

// The entries of a Qt Linguist (.ts) file, as lupdate keeps or loses them.
namespace k39::build_checks {

// The finished translations of `tsXml`, one "context | source | comment" key each.
QStringList finishedEntries(const QString& tsXml, QString* error);

// The entries finished in `before` that `after` no longer holds as finished: removed, marked
// obsolete or vanished, or made unfinished again.
QStringList lostEntries(const QString& before, const QString& after, QString* error);

} // namespace k39::build_checks
