#pragma once

#include "command.h"

namespace k39::cli {

// `check FILE --region eu|us|cn [--lang en|zh]`: the channels of a data file that break a
// rule of the region's licence-free services, one hint a line. Hints are advice: the exit
// status is 0 whether or not there are any, 1 only when the check could not be made (an
// unreadable file, no or an unknown region).
class CheckCommand : public Command
{
public:
    QString name() const override;
    QString summary() const override;
    QList<QCommandLineOption> options() const override;
    QList<CommandArgument> positionalArguments() const override;
    int run(const QStringList& arguments, QTextStream& out, QTextStream& err) override;
};

} // namespace k39::cli
