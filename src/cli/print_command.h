#pragma once

#include "command.h"

namespace k39::cli {

// `print FILE -o SHEET.pdf [--lang en|zh] [--title TEXT] [--paper a4|letter]`: the
// channel sheet of a data file as a one-page PDF. Needs the graphics the program starts
// with for this command (main.cpp).
class PrintCommand : public Command
{
public:
    QString name() const override;
    QString summary() const override;
    int run(const QStringList& arguments, QTextStream& out, QTextStream& err) override;
};

} // namespace k39::cli
