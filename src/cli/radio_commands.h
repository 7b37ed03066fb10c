#pragma once

#include "command.h"

namespace k39::cli {

// `ports`: the serial ports with the system's descriptions, one a line.
class PortsCommand : public Command
{
public:
    QString name() const override;
    QString summary() const override;
    int run(const QStringList& arguments, QTextStream& out, QTextStream& err) override;
};

// `read --port NAME -o FILE [--retries N]`: reads the radio into a new data file holding
// the image k39 holds after start-up and that read. A failed read writes nothing.
class ReadCommand : public Command
{
public:
    QString name() const override;
    QString summary() const override;
    int run(const QStringList& arguments, QTextStream& out, QTextStream& err) override;
};

// `write --port NAME FILE [--retries N]`: writes a data file to the radio.
class WriteCommand : public Command
{
public:
    QString name() const override;
    QString summary() const override;
    int run(const QStringList& arguments, QTextStream& out, QTextStream& err) override;
};

} // namespace k39::cli
