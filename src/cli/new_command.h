#pragma once

#include "command.h"

namespace k39::cli {

// `new [--band INDEX] -o FILE`: writes the image of a fresh start-up, optionally after a
// confirmed change to another band.
class NewCommand : public Command
{
public:
    QString name() const override;
    QString summary() const override;
    QList<QCommandLineOption> options() const override;
    int run(const QStringList& arguments, QTextStream& out, QTextStream& err) override;
};

} // namespace k39::cli
