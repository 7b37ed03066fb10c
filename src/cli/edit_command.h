#pragma once

#include "command.h"

namespace k39::cli {

// `edit FILE [--set ...] [--move ...] [--insert N] [--delete N] [--sort] -o OUT`: the
// window's channel edits for scripts, applied in the order given (see edit_steps.h).
class EditCommand : public Command
{
public:
    QString name() const override;
    QString summary() const override;
    QList<QCommandLineOption> options() const override;
    QList<CommandArgument> positionalArguments() const override;
    int run(const QStringList& arguments, QTextStream& out, QTextStream& err) override;
};

} // namespace k39::cli
