#pragma once

#include <QStringList>

class QTextStream;

namespace k39::cli {

// Parses the global options, picks the sub-command and runs it; returns the exit status.
int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err);

// Whether the command the arguments name draws (the PDF sheet), so the program must start
// Qt's graphics rather than its core alone.
bool commandNeedsGraphics(int argc, const char* const* argv);

} // namespace k39::cli
