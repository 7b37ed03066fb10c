#pragma once

#include "command.h"

namespace k39::cli {

// `export FILE [-o LIST.csv]`: the programmed channels as a CSV channel list.
class ExportCommand : public Command
{
public:
    QString name() const override;
    QString summary() const override;
    QList<QCommandLineOption> options() const override;
    QList<CommandArgument> positionalArguments() const override;
    int run(const QStringList& arguments, QTextStream& out, QTextStream& err) override;
};

} // namespace k39::cli
