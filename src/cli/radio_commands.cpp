#include "radio_commands.h"

#include "radio_exchange.h"
#include "session.h"

#include "datafiles/data_file.h"
#include "datafiles/read_backups.h"
#include "radiolink/clone_exchange.h"
#include "radiolink/port_names.h"
#include "radiolink/read_result.h"
#include "radiolink/serial_port_link.h"
#include "radiolink/verify_and_mend.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace k39::cli {

namespace {

QCommandLineOption portOption()
{
    return {QStringLiteral("port"),
            CliText::tr("The serial port of the radio's cable (see the ports command)."),
            QStringLiteral("NAME")};
}

QCommandLineOption retriesOption()
{
    return {QStringLiteral("retries"),
            CliText::tr("Start over up to N more times when the radio stops answering."),
            QStringLiteral("N"), QStringLiteral("0")};
}

// The port and retries of a read or write; throws CliError.
ExchangeRequest exchangeRequest(const QCommandLineParser& parser, clone::Direction direction)
{
    if (!parser.isSet(QStringLiteral("port")))
        throw CliError(CliText::tr("No serial port given (--port NAME)."));
    ExchangeRequest request;
    request.direction = direction;
    request.portName = checkedPortName(parser.value(QStringLiteral("port")));
    request.retries = checkedRetries(parser.value(QStringLiteral("retries")));
    return request;
}

} // namespace

QString PortsCommand::name() const
{
    return QStringLiteral("ports");
}

QString PortsCommand::summary() const
{
    return CliText::tr("List the serial ports.");
}

int PortsCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(summary());
    if (const auto done = parseCommandLine(parser, arguments, name(), out, err))
        return *done;
    if (!parser.positionalArguments().isEmpty())
        throw CliError(
            CliText::tr("Unexpected argument: %1").arg(parser.positionalArguments().first()));
    const std::vector<SerialPortEntry> ports = listSerialPorts();
    if (ports.empty())
        err << CliText::tr("No serial ports found.") << Qt::endl;
    for (const SerialPortEntry& port : ports) {
        out << port.name;
        if (!port.description.isEmpty())
            out << '\t' << port.description;
        out << Qt::endl;
    }
    return kSuccess;
}

QString ReadCommand::name() const
{
    return QStringLiteral("read");
}

QString ReadCommand::summary() const
{
    return CliText::tr("Read the radio into a data file.");
}

int ReadCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(summary());
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    CliText::tr("The data file to write."), QStringLiteral("FILE"));
    const QCommandLineOption noVerify(
        QStringLiteral("no-verify"),
        CliText::tr("Read every block once instead of until two readings agree."));
    parser.addOption(portOption());
    parser.addOption(output);
    parser.addOption(retriesOption());
    parser.addOption(noVerify);
    if (const auto done = parseCommandLine(parser, arguments, name(), out, err))
        return *done;
    if (!parser.positionalArguments().isEmpty())
        throw CliError(
            CliText::tr("Unexpected argument: %1").arg(parser.positionalArguments().first()));
    if (parser.value(output).isEmpty())
        throw CliError(CliText::tr("No output file given (-o FILE)."));
    const ExchangeRequest request = exchangeRequest(parser, clone::Direction::Read);

    Session session(kEnglish);
    const bool readTwice = !parser.isSet(noVerify);
    runExchange(
        request, err, [&](CloneExchange& exchange) { exchange.setReadTwice(readTwice); },
        [&](const CloneExchange& exchange) { adoptReadImage(session.state(), exchange); });
    if (readTwice)
        err << CliText::tr("Verified: the memory was read twice and every block read the same.")
            << Qt::endl;
    // The backup first: should the output file fail, what the radio held is still kept.
    try {
        out << CliText::tr("Backup: %1")
                   .arg(QDir::toNativeSeparators(saveReadBackup(session.state().image)))
            << Qt::endl;
    } catch (const DataFileError& e) {
        err << CliText::tr("No backup of this read was saved: %1").arg(e.message()) << Qt::endl;
    }
    writeDataFile(session.state(), parser.value(output));
    return kSuccess;
}

QString WriteCommand::name() const
{
    return QStringLiteral("write");
}

QString WriteCommand::summary() const
{
    return CliText::tr("Write a data file to the radio.");
}

int WriteCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(summary());
    // Every write is read back and compared unless told otherwise; --verify stays accepted.
    QCommandLineOption verify(QStringLiteral("verify"));
    verify.setFlags(QCommandLineOption::HiddenFromHelp);
    const QCommandLineOption noVerify(
        QStringLiteral("no-verify"),
        CliText::tr("Do not read the radio back to compare every written row."));
    const QCommandLineOption repeat(
        QStringLiteral("repeat"), CliText::tr("Write one radio after another until told to stop."));
    parser.addOption(portOption());
    parser.addOption(retriesOption());
    parser.addOption(verify);
    parser.addOption(noVerify);
    parser.addOption(repeat);
    parser.addPositionalArgument(QStringLiteral("FILE"), CliText::tr("The data file."));
    if (const auto done = parseCommandLine(parser, arguments, name(), out, err))
        return *done;
    if (parser.positionalArguments().size() != 1 || parser.positionalArguments().first().isEmpty())
        throw CliError(CliText::tr("Give exactly one data file."));
    const ExchangeRequest request = exchangeRequest(parser, clone::Direction::Write);

    Session session(kEnglish);
    loadDataFileFromPath(session.state(), parser.positionalArguments().first());
    // What the window sends: the grid and the settings carried into the image first.
    commitEdits(session.state());
    const RadioImage image = session.state().image;
    const bool check = !parser.isSet(noVerify);
    if (!parser.isSet(repeat)) {
        writeRadio(request, image, check, err);
        return kSuccess;
    }
    return writeRadios(request, image, check, out, err);
}

void WriteCommand::writeRadio(const ExchangeRequest& request, const RadioImage& image, bool verify,
                              QTextStream& err)
{
    bool outOfStep = false;
    runExchange(
        request, err, [&](CloneExchange& exchange) { exchange.setSource(image); },
        [&](const CloneExchange& exchange) { outOfStep = exchange.answersOutOfStep(); });
    if (!verify && outOfStep) {
        throw CliError(CliText::tr("The radio's answers on %1 were out of step during the write, "
                                   "so a block may not have been written: read the radio back "
                                   "to check it, or write it again.")
                           .arg(request.portName));
    }
    if (!verify)
        return;
    ExchangeRequest readBack = request;
    readBack.direction = clone::Direction::Read;
    RadioImage radio = image;
    try {
        runExchange(
            readBack, err, [](CloneExchange& exchange) { exchange.setReadTwice(true); },
            [&](const CloneExchange& exchange) { exchange.copyBlocksInto(radio); });
    } catch (const CliError& e) {
        throw CliError(e.message() + QLatin1Char(' ') +
                       CliText::tr("The radio was written but could not be "
                                   "read back to check it."));
    }
    SerialPortLink link;
    const MendOutcome outcome = verifyAndMend(link, request.portName, image, radio);
    if (!outcome.holdsEveryRow) {
        const QString why =
            outcome.failure ? outcome.failure->message() : outcome.differenceText(request.portName);
        throw CliError(why + QLatin1Char(' ') +
                       CliText::tr("The radio now holds a mix of old and new "
                                   "data: write it again."));
    }
    err << (CliText::tr("Verified: the radio holds every written row.") + QLatin1Char(' ') +
            outcome.mendedText())
               .trimmed()
        << Qt::endl;
}

int WriteCommand::writeRadios(const ExchangeRequest& request, const RadioImage& image, bool verify,
                              QTextStream& out, QTextStream& err)
{
    QFile input;
    // Closed standard input cannot be opened: then there is no one to ask, and the
    // first radio is the last.
    const bool canAsk = input.open(stdin, QIODevice::ReadOnly | QIODevice::Text);
    QTextStream answers(&input);
    int written = 0;
    int failed = 0;
    for (int radio = 1;; ++radio) {
        try {
            writeRadio(request, image, verify, err);
            ++written;
            out << CliText::tr("Radio %1 written.").arg(radio);
        } catch (const CliError& e) {
            ++failed;
            err << e.message() << Qt::endl;
            out << CliText::tr("Radio %1 failed.").arg(radio);
        }
        out << ' ' << CliText::tr("Connect the next radio and press Enter (q to stop).")
            << Qt::flush;
        const QString answer = canAsk ? answers.readLine() : QString();
        // The end of piped input, or a read error: no answer means stop.
        if (answer.isNull() || answers.status() != QTextStream::Ok)
            out << Qt::endl;
        if (answer.isNull() || answers.status() != QTextStream::Ok ||
            answer.trimmed().compare(QLatin1String("q"), Qt::CaseInsensitive) == 0)
            break;
    }
    out << CliText::tr("Radios written: %1, failed: %2.").arg(written).arg(failed) << Qt::endl;
    return failed == 0 ? kSuccess : kFailure;
}

} // namespace k39::cli
