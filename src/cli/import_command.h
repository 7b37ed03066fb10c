#pragma once

#include "command.h"

namespace k39::cli {

// `import LIST.csv|CONFIG.json [--base FILE] [--renumber] [--merge] [--lang en|zh] -o OUT`: a
// channel list or a configuration document applied to a data file (a new start-up's without
// --base). Nothing is written when the input has an error. A list replaces the channel list,
// or with --merge fills the empty channels; --dry-run prints where its channels would go and
// writes nothing.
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
