/*
 * Shows how far an exchange has come, as a bar redrawn after a carriage return on a terminal and
 * as occasional plain lines elsewhere. An open bar leaves the cursor on its line, so other text
 * has to go through note() or follow finish().
 */
#include "progress_printer.h"

#include "command.h"

#include "radiolink/clone_exchange.h"

#include <QTextStream>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace k39::cli {

namespace {

constexpr int kBarWidth = 30;

bool stderrIsTerminal()
{
#ifdef Q_OS_UNIX
    return ::isatty(STDERR_FILENO) == 1;
#else
    return false;
#endif
}

} // namespace

ProgressPrinter::ProgressPrinter(QTextStream& err, clone::Direction direction)
    : err_(err),
      title_(direction == clone::Direction::Read ? CliText::tr("Reading") : CliText::tr("Writing")),
      terminal_(stderrIsTerminal())
{}

void ProgressPrinter::show(int value, int maximum)
{
    const QString text = cloneProgressText(value, maximum);
    if (terminal_) {
        // Integer division: 128 of 256 fills 15 of the 30 places. A maximum of zero draws an empty
        // bar instead of dividing by it.
        const int filled = maximum > 0 ? kBarWidth * value / maximum : 0;
        err_ << '\r' << title_ << " [" << QString(filled, QLatin1Char('#'))
             << QString(kBarWidth - filled, QLatin1Char('.')) << "] " << text << "   ";
        err_.flush();
        barShown_ = true;
        return;
    }
    const int tenth = maximum > 0 ? 10 * value / maximum : 0;
    // With 200 steps, values 40 to 59 all give 2 and print one line. The starting value of -1 lets
    // the first call through, even at zero.
    if (tenth == lastTenth_)
        return;
    lastTenth_ = tenth;
    err_ << title_ << ": " << text << Qt::endl;
}

void ProgressPrinter::note(const QString& text)
{
    finish();
    err_ << text << Qt::endl;
}

void ProgressPrinter::finish()
{
    if (barShown_)
        err_ << Qt::endl;
    barShown_ = false;
}

} // namespace k39::cli
