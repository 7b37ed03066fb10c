#pragma once

#include <QStringList>

class QTextStream;

namespace k39::cli {

// Parses the global options, picks the sub-command and runs it; returns the exit status.
int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace k39::cli
