#pragma once

#include "command.h"

#include "model/radio_image.h"

namespace k39::cli {

// `read --port NAME -o FILE [--retries N]`: reads the radio into a new data file holding
// the image k39 holds after start-up and that read. A failed read writes nothing.
class ReadCommand : public Command
{
public:
    QString name() const override;
    QString summary() const override;
    QList<QCommandLineOption> options() const override;
    int run(const QStringList& arguments, QTextStream& out, QTextStream& err) override;
};

struct ExchangeRequest;

// `write --port NAME FILE [--retries N] [--no-verify] [--repeat]`: writes a data file to
// the radio, then reads it back and compares every written row (unless --no-verify);
// --repeat writes one radio after another, asking on standard input before each next one
// and stopping at the end of that input.
class WriteCommand : public Command
{
public:
    QString name() const override;
    QString summary() const override;
    QList<QCommandLineOption> options() const override;
    QList<CommandArgument> positionalArguments() const override;
    int run(const QStringList& arguments, QTextStream& out, QTextStream& err) override;

private:
    // Throws CliError naming the port and what went wrong.
    static void writeRadio(const ExchangeRequest& request, const RadioImage& image, bool verify,
                           QTextStream& err);
    static int writeRadios(const ExchangeRequest& request, const RadioImage& image, bool verify,
                           QTextStream& out, QTextStream& err);
};

} // namespace k39::cli
