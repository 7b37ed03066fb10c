#pragma once

#include "radiolink/clone_protocol.h"

#include <QString>

class QTextStream;

namespace k39::cli {

// Shows an exchange's progress on stderr: a bar redrawn in place on a terminal, plain
// lines (one per ten percent) otherwise.
class ProgressPrinter
{
public:
    ProgressPrinter(QTextStream& err, clone::Direction direction);

    void show(int value, int maximum);
    // A line of its own, between bar updates.
    void note(const QString& text);
    // Ends the bar's line.
    void finish();

private:
    QTextStream& err_;
    QString title_;
    bool terminal_;
    bool barShown_ = false;
    int lastTenth_ = -1;
};

} // namespace k39::cli
