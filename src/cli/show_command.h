#pragma once

#include "command.h"

namespace k39::cli {

// `show FILE [--json] [--lang en|zh]`: what the main window shows after start-up and
// opening FILE.
class ShowCommand : public Command
{
public:
    QString name() const override;
    QString summary() const override;
    QList<QCommandLineOption> options() const override;
    QList<CommandArgument> positionalArguments() const override;
    int run(const QStringList& arguments, QTextStream& out, QTextStream& err) override;
};

} // namespace k39::cli
