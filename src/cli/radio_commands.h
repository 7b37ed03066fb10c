#pragma once

#include "command.h"

#include "model/radio_image.h"
#include "radiolink/radio_operation.h"
#include "radiolink/write_record.h"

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
struct WrittenFile;

// `write --port NAME FILE [--retries N] [--no-verify] [--repeat]`: writes a data file to
// the radio, then reads it back and compares every written row (unless --no-verify);
// --repeat writes one radio after another, asking on standard input before each next one
// and stopping at the end of that input.
// Several --port, or --all-ports, write the radios on those cables at once (see
// writeManyRadios); they keep their own tuning and are backed up first unless told not to.
// Every write is recorded (--record FILE, --no-record).
class WriteCommand : public Command
{
public:
    QString name() const override;
    QString summary() const override;
    QList<QCommandLineOption> options() const override;
    QList<CommandArgument> positionalArguments() const override;
    int run(const QStringList& arguments, QTextStream& out, QTextStream& err) override;

    // How each radio is written: the check, the read before, the record.
    struct WriteSettings {
        bool verify = true;
        RadioOperation::BeforeWrite beforeWrite;
        WriteRecordPlace record;
    };

private:
    // Throws CliError naming the port and what went wrong.
    static void writeRadio(const ExchangeRequest& request, const WrittenFile& file,
                           const WriteSettings& settings, QTextStream& out, QTextStream& err);
    static int writeRadios(const ExchangeRequest& request, const WrittenFile& file,
                           const WriteSettings& settings, QTextStream& out, QTextStream& err);
};

} // namespace k39::cli
