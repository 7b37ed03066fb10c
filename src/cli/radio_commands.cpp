#include "radio_commands.h"

#include "radio_exchange.h"
#include "session.h"

#include "datafiles/data_file.h"
#include "radiolink/radio_operation.h"
#include "radiolink/port_names.h"
#include "radiolink/read_result.h"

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

QCommandLineOption readOutputOption()
{
    return commonoptions::output(CliText::tr("The data file to write."));
}

// Every write is read back and compared unless told otherwise; --verify stays accepted.
QCommandLineOption verifyOption()
{
    QCommandLineOption verify(QStringLiteral("verify"));
    verify.setFlags(QCommandLineOption::HiddenFromHelp);
    return verify;
}

QCommandLineOption noVerifyOption()
{
    return {QStringLiteral("no-verify"),
            CliText::tr("Do not read the radio back to compare every written row.")};
}

QCommandLineOption readNoVerifyOption()
{
    return {QStringLiteral("no-verify"),
            CliText::tr("Read every block once instead of until two readings agree.")};
}

QCommandLineOption repeatOption()
{
    return {QStringLiteral("repeat"),
            CliText::tr("Write one radio after another until told to stop.")};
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

QString ReadCommand::name() const
{
    return QStringLiteral("read");
}

QString ReadCommand::summary() const
{
    return CliText::tr("Read the radio into a data file.");
}

QList<QCommandLineOption> ReadCommand::options() const
{
    return {portOption(), readOutputOption(), retriesOption(), readNoVerifyOption()};
}

int ReadCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    if (const auto done = parse(parser, arguments, out, err))
        return *done;
    refuseArguments(parser);
    const QCommandLineOption output = readOutputOption();
    if (parser.value(output).isEmpty())
        throw CliError(CliText::tr("No output file given (-o FILE)."));
    const ExchangeRequest request = exchangeRequest(parser, clone::Direction::Read);

    Session session(kEnglish);
    const RadioOperation::ReadCheck check = parser.isSet(readNoVerifyOption())
                                                ? RadioOperation::ReadCheck::Once
                                                : RadioOperation::ReadCheck::Twice;
    const RadioOperationResult result =
        runRadioOperation(request, err, [&](RadioOperation& operation) {
            operation.setReadAdoption([&](RadioImage& image) {
                adoptReadImage(session.state(), image);
                image = session.state().image;
            });
            operation.startRead(request.portName, session.state().image, check);
        });
    if (!result.succeeded())
        throw CliError(failureText(result));
    if (result.readTwice)
        err << CliText::tr("Verified: the memory was read twice and every block read the same.")
            << Qt::endl;
    // The backup was saved first: should the output file fail, what the radio held is kept.
    if (result.backupError.isEmpty())
        out << CliText::tr("Backup: %1").arg(QDir::toNativeSeparators(result.backupPath))
            << Qt::endl;
    else
        err << CliText::tr("No backup of this read was saved: %1").arg(result.backupError)
            << Qt::endl;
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

QList<QCommandLineOption> WriteCommand::options() const
{
    return {portOption(), retriesOption(), verifyOption(), noVerifyOption(), repeatOption()};
}

QList<CommandArgument> WriteCommand::positionalArguments() const
{
    return {{QStringLiteral("FILE"), CliText::tr("The data file.")}};
}

int WriteCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    if (const auto done = parse(parser, arguments, out, err))
        return *done;
    const QString file = onlyArgument(parser, CliText::tr("Give exactly one data file."));
    const ExchangeRequest request = exchangeRequest(parser, clone::Direction::Write);

    Session session(kEnglish);
    loadDataFileFromPath(session.state(), file);
    // What the window sends: the grid and the settings carried into the image first.
    session.state().commitEdits();
    const RadioImage image = session.state().image;
    const bool check = !parser.isSet(noVerifyOption());
    if (!parser.isSet(repeatOption())) {
        writeRadio(request, image, check, err);
        return kSuccess;
    }
    return writeRadios(request, image, check, out, err);
}

void WriteCommand::writeRadio(const ExchangeRequest& request, const RadioImage& image, bool verify,
                              QTextStream& err)
{
    const RadioOperationResult result =
        runRadioOperation(request, err, [&](RadioOperation& operation) {
            operation.startWrite(request.portName, image,
                                 verify ? RadioOperation::Check::ReadBack
                                        : RadioOperation::Check::None);
        });
    switch (result.outcome) {
    case RadioOperationResult::Outcome::Completed:
        return;
    case RadioOperationResult::Outcome::Verified:
        err << (CliText::tr("Verified: the radio holds every written row.") + QLatin1Char(' ') +
                result.mendedText())
                   .trimmed()
            << Qt::endl;
        return;
    case RadioOperationResult::Outcome::Differs:
    case RadioOperationResult::Outcome::OutOfStep:
    case RadioOperationResult::Outcome::ReadBackFailed:
    case RadioOperationResult::Outcome::Failed:
    case RadioOperationResult::Outcome::GaveUp:
        break;
    }
    throw CliError(failureText(result));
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
