#pragma once

#include "command.h"

namespace k39::cli {

// `new [--band INDEX] [--from SET [--locations FIRST-LAST]] -o FILE`: writes the image of a
// fresh start-up, optionally after a confirmed change to another band and with the channels
// of a ready-made set; `new --list-sets` lists the sets.
class NewCommand : public Command
{
public:
    QString name() const override;
    QString summary() const override;
    QList<QCommandLineOption> options() const override;
    int run(const QStringList& arguments, QTextStream& out, QTextStream& err) override;
};

} // namespace k39::cli
