#pragma once

#include "command.h"

namespace k39::cli {

// `diff A B [--json] [--lang en|zh]`: the differences between two data files in words.
// Exits 0 when the images are equal, 1 when they differ and 2 on an error, as diff does.
class DiffCommand : public Command
{
public:
    static constexpr int kSame = 0;
    static constexpr int kDifferent = 1;
    static constexpr int kTrouble = 2;

    QString name() const override;
    QString summary() const override;
    QList<QCommandLineOption> options() const override;
    QList<CommandArgument> positionalArguments() const override;
    int run(const QStringList& arguments, QTextStream& out, QTextStream& err) override;

private:
    int compare(const QStringList& arguments, QTextStream& out, QTextStream& err);
};

} // namespace k39::cli
