#pragma once

#include "command.h"

namespace k39::cli {

// `import LIST.csv|CONFIG.json [--base FILE] [--renumber] [--lang en|zh] -o OUT`: a channel
// list or a configuration document applied to a data file (a new start-up's without
// --base). Nothing is written when the input has an error.
class ImportCommand : public Command
{
public:
    QString name() const override;
    QString summary() const override;
    QList<QCommandLineOption> options() const override;
    QList<CommandArgument> positionalArguments() const override;
    int run(const QStringList& arguments, QTextStream& out, QTextStream& err) override;
};

} // namespace k39::cli
