/*
 * Carries out `read` and `write` from parsed options to exit status. A read goes through
 * runRadioOperation into a Session's document and from there to the output file. A write loads the
 * file, fixes its image once and then takes one of three paths: writeManyRadios for several ports,
 * writeRadio for a single radio, or writeRadios, which repeats writeRadio and asks between radios.
 * Failures travel as CliError; writeRadios catches them so that the next radio still gets its
 * turn.
 */
#include "radio_commands.h"

#include "many_radios_run.h"
#include "radio_exchange.h"
#include "session.h"

#include "datafiles/data_file.h"
#include "datafiles/read_backups.h"
#include "radiolink/cable_ports.h"
#include "radiolink/radio_operation.h"
#include "radiolink/port_names.h"
#include "radiolink/read_result.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The default "0" means the parser has a value to give even when the option is absent, so
// checkedRetries gets a number to check and not an empty text.
QCommandLineOption retriesOption()
{
    return {QStringLiteral("retries"),
            CliText::tr("Start over up to N more times when the radio stops answering."),
            QStringLiteral("N"), QStringLiteral("0")};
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

// Shares its name with the option of `write` but has another meaning and help text. A command must
// offer just one of the two, because the parser refuses a second option of the same name.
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

// The same name as portOption() with a help text for repeated use. Lookups here go by the name
// "port", so they work whichever of the two a command registered.
QCommandLineOption writePortOption()
{
    return {QStringLiteral("port"),
            CliText::tr("The serial port of the radio's cable (see the ports command); give it "
                        "again for each further radio written at the same time."),
            QStringLiteral("NAME")};
}

QCommandLineOption allPortsOption()
{
    return {QStringLiteral("all-ports"),
            CliText::tr("Write the radios on every USB programming cable at the same time.")};
}

QCommandLineOption keepTuningOption()
{
    return {QStringLiteral("keep-tuning"),
            CliText::tr("Keep the radio's own tuning (SQ and Noise): read it first and write it "
                        "back with the file (the default for several radios).")};
}

QCommandLineOption noKeepTuningOption()
{
    return {QStringLiteral("no-keep-tuning"),
            CliText::tr("Write the file's tuning to every radio.")};
}

QCommandLineOption backupOption()
{
    return {QStringLiteral("backup-before-write"),
            CliText::tr("Read the whole radio first and keep it as a read backup (the default "
                        "for several radios and with --keep-tuning).")};
}

QCommandLineOption noBackupOption()
{
    return {QStringLiteral("no-backup-before-write"),
            CliText::tr("Keep no backup of the radio's previous memory.")};
}

QCommandLineOption recordOption()
{
    return {QStringLiteral("record"),
            CliText::tr("Record each write in FILE instead of programmed.csv in the data "
                        "folder."),
            QStringLiteral("FILE")};
}

QCommandLineOption noRecordOption()
{
    return {QStringLiteral("no-record"), CliText::tr("Do not record the writes.")};
}

// An option and its "no-" opposite: the one given, or `byDefault`; both is an error.
bool switchedOn(const QCommandLineParser& parser, const QCommandLineOption& on,
                const QCommandLineOption& off, bool byDefault)
{
    if (parser.isSet(on) && parser.isSet(off))
        throw CliError(CliText::tr("--%1 and --%2 cannot be given together.")
                           .arg(on.names().constFirst(), off.names().constFirst()));
    // With a default of true, giving neither option yields true and giving the "no-" form yields
    // false. With a default of false, just the positive form switches it on.
    return parser.isSet(on) || (byDefault && !parser.isSet(off));
}

// The ports a write goes to: every --port (each once), or the cables with --all-ports.
QStringList writePorts(const QCommandLineParser& parser)
{
    if (parser.isSet(allPortsOption())) {
        if (parser.isSet(QStringLiteral("port")))
            throw CliError(CliText::tr("--port and --all-ports cannot be given together."));
        // An empty result is an error here, so --all-ports does not come back without ports, and
        // the caller's message about a missing --port is left for the case where neither was
        // given.
        QStringList cables = programmingCablePorts();
        if (cables.isEmpty())
            throw CliError(CliText::tr("No USB programming cable was found."));
        return cables;
    }
    QStringList ports;
    for (const QString& text : parser.values(QStringLiteral("port"))) {
        const QString port = checkedPortName(text);
        // Compared after checkedPortName, so two spellings that it turns into one name count once.
        // The order of the command line is kept, which makes the first port given the one a single
        // write uses.
        if (!ports.contains(port))
            ports.append(port);
    }
    return ports;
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
    return {portOption(), commonoptions::dataFileOutput(), retriesOption(), readNoVerifyOption()};
}

int ReadCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    if (const auto done = parse(parser, arguments, out, err))
        return *done;
    // Everything that can be refused from the command line is refused from here to the request,
    // before the radio is called: a long read should not end in a missing output name.
    refuseArguments(parser);
    const QCommandLineOption output = commonoptions::dataFileOutput();
    if (parser.value(output).isEmpty())
        throw CliError(CliText::tr("No output file given (-o FILE)."));
    const ExchangeRequest request = exchangeRequest(parser, clone::Direction::Read);

    Session session(kEnglish);
    const RadioOperation::ReadCheck check = parser.isSet(readNoVerifyOption())
                                                ? RadioOperation::ReadCheck::Once
                                                : RadioOperation::ReadCheck::Twice;
    const RadioOperationResult result =
        runRadioOperation(request, err, [&](RadioOperation& operation) {
            // The adoption step puts the image read into the document and then hands the
            // document's form back through the reference, so the operation goes on with the same
            // image that the output file will get. The callback holds the session by reference,
            // which therefore has to outlive the operation.
            operation.setReadAdoption([&](RadioImage& image) {
                adoptReadImage(session.document(), image);
                image = session.document().image;
            });
            operation.startRead(request.portName, session.document().image, check);
        });
    // Thrown before the output is touched, so a failed read leaves an existing file of that name
    // as it was.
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
    writeDataFile(session.document(), parser.value(output));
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
    return {writePortOption(), allPortsOption(), retriesOption(),    verifyOption(),
            noVerifyOption(),  repeatOption(),   keepTuningOption(), noKeepTuningOption(),
            backupOption(),    noBackupOption(), recordOption(),     noRecordOption()};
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
    const QStringList ports = writePorts(parser);
    // --all-ports counts as many even when it finds a single cable, so the defaults for tuning and
    // backup do not depend on how many cables happen to be plugged in. One port given twice is not
    // many.
    const bool many = ports.size() > 1 || parser.isSet(allPortsOption());
    if (ports.isEmpty())
        throw CliError(CliText::tr("No serial port given (--port NAME)."));
    ExchangeRequest request;
    request.direction = clone::Direction::Write;
    request.portName = ports.constFirst();
    request.retries = checkedRetries(parser.value(QStringLiteral("retries")));

    WriteSettings settings;
    settings.verify = !parser.isSet(noVerifyOption());
    // Without options, one radio gets neither step and several get both. For one radio,
    // --keep-tuning also turns the backup on, unless --no-backup-before-write is given. The tuning
    // has to be settled first because the default of the backup depends on it.
    settings.beforeWrite.keepTuning =
        switchedOn(parser, keepTuningOption(), noKeepTuningOption(), many);
    // Keeping the tuning reads the radio anyway: its whole memory is kept as well.
    settings.beforeWrite.backup = switchedOn(parser, backupOption(), noBackupOption(),
                                             many || settings.beforeWrite.keepTuning);
    if (parser.isSet(recordOption()) && parser.isSet(noRecordOption()))
        throw CliError(CliText::tr("--record and --no-record cannot be given together."));
    settings.record.enabled = !parser.isSet(noRecordOption());
    // Made absolute at once, so the record stays in the folder the user meant whatever the working
    // directory is later.
    if (parser.isSet(recordOption()))
        settings.record.path = QFileInfo(parser.value(recordOption())).absoluteFilePath();

    Session session(kEnglish);
    loadDataFileFromPath(session.document(), file);
    // What the window sends: the grid and the settings carried into the image first.
    session.document().normaliseAndMarkSaved();
    // Taken after the normalising, since an earlier copy would lack what that step puts into the
    // image. The struct holds its own copy, so all radios of a run are sent the same image.
    const WrittenFile written{QFileInfo(file).absoluteFilePath(), session.document().image};
    if (many) {
        ManyRadiosOptions options;
        // The settings for several radios go over one by one. The port in `request` is not used on
        // this path; its retries are.
        options.image = written.image;
        options.check =
            settings.verify ? RadioOperation::Check::ReadBack : RadioOperation::Check::None;
        options.beforeWrite = settings.beforeWrite;
        options.continuous = parser.isSet(repeatOption());
        options.retries = request.retries;
        options.backupFolder = backupFolder();
        return writeManyRadios(ports, options, written, settings.record, out, err);
    }
    // writeRadio returns normally just for a write that succeeded and throws otherwise, so
    // reaching the return is the success itself.
    if (!parser.isSet(repeatOption())) {
        writeRadio(request, written, settings, out, err);
        return kSuccess;
    }
    return writeRadios(request, written, settings, out, err);
}

// One write with its reports. The order counts: the record, the backup and the note on the tuning
// are dealt with before the outcome is judged, because a bad outcome leaves by an exception and
// would skip whatever came after it.
void WriteCommand::writeRadio(const ExchangeRequest& request, const WrittenFile& file,
                              const WriteSettings& settings, QTextStream& out, QTextStream& err)
{
    const RadioOperationResult result =
        runRadioOperation(request, err, [&](RadioOperation& operation) {
            operation.setBeforeWrite(settings.beforeWrite);
            operation.startWrite(request.portName, file.image,
                                 settings.verify ? RadioOperation::Check::ReadBack
                                                 : RadioOperation::Check::None);
        });
    // Called whatever the outcome, so failed writes are handed on as well. Trouble with the record
    // is just a message: it does not turn a good write into a failure.
    const QString notRecorded =
        recordWrite(settings.record, request.portName, result, file.path, file.image);
    if (!notRecorded.isEmpty())
        err << CliText::tr("The write on %1 was not recorded: %2")
                   .arg(request.portName, notRecorded)
            << Qt::endl;
    // Shown after a failed write too, when the path to the radio's previous memory matters most.
    if (!result.backupPath.isEmpty())
        out << CliText::tr("Backup: %1").arg(QDir::toNativeSeparators(result.backupPath))
            << Qt::endl;
    if (result.succeeded() && result.keptTuning)
        err << CliText::tr("The radio's own tuning was kept.") << Qt::endl;
    switch (result.outcome) {
    // Completed is a write that was not compared: it returns without the "Verified" line, so the
    // user is not told more than was checked.
    case RadioOperationResult::Outcome::Completed:
        return;
    case RadioOperationResult::Outcome::Verified:
        // mendedText() may be empty; trimming then removes the space that joined the two
        // sentences.
        err << (CliText::tr("Verified: the radio holds every written row.") + QLatin1Char(' ') +
                result.mendedText())
                   .trimmed()
            << Qt::endl;
        return;
    // The failing outcomes are listed without a default label, so a compiler can warn when an
    // outcome is added and not handled here.
    case RadioOperationResult::Outcome::Differs:
    case RadioOperationResult::Outcome::OutOfStep:
    case RadioOperationResult::Outcome::ReadBackFailed:
    case RadioOperationResult::Outcome::Failed:
    case RadioOperationResult::Outcome::GaveUp:
        break;
    }
    throw CliError(failureText(result));
}

// Writes the same image to one radio after another on the same port. The question comes after each
// radio, so the first is written without asking and at least one is tried.
int WriteCommand::writeRadios(const ExchangeRequest& request, const WrittenFile& file,
                              const WriteSettings& settings, QTextStream& out, QTextStream& err)
{
    QFile input;
    // Closed standard input cannot be opened: then there is no one to ask, and the
    // first radio is the last.
    const bool canAsk = input.open(stdin, QIODevice::ReadOnly | QIODevice::Text);
    // One stream serves the whole loop. It reads ahead, so a new stream for each question would
    // lose the lines of piped input that the last one had already taken in.
    QTextStream answers(&input);
    int written = 0;
    int failed = 0;
    for (int radio = 1;; ++radio) {
        // Just CliError is caught, which is how writeRadio reports a failed radio: it is counted
        // and shown, and the run goes on. Other exceptions still end the command.
        try {
            writeRadio(request, file, settings, out, err);
            ++written;
            out << CliText::tr("Radio %1 written.").arg(radio);
        } catch (const CliError& e) {
            ++failed;
            err << e.message() << Qt::endl;
            out << CliText::tr("Radio %1 failed.").arg(radio);
        }
        // Continues the line begun by "written" or "failed". Without the flush the question could
        // stay in the stream's buffer while the program already waits for the answer.
        out << ' ' << CliText::tr("Connect the next radio and press Enter (q to stop).")
            << Qt::flush;
        // A plain Enter gives an empty string that is not null, and the loop goes on. Null stands
        // for the end of the input, or for an input that could not be opened.
        const QString answer = canAsk ? answers.readLine() : QString();
        // The end of piped input, or a read error: no answer means stop.
        if (answer.isNull() || answers.status() != QTextStream::Ok)
            out << Qt::endl;
        // The whole trimmed answer has to be "q" or "Q": " Q " stops the run, while "quit" goes on
        // to the next radio.
        if (answer.isNull() || answers.status() != QTextStream::Ok ||
            answer.trimmed().compare(QLatin1String("q"), Qt::CaseInsensitive) == 0)
            break;
    }
    out << CliText::tr("Radios written: %1, failed: %2.").arg(written).arg(failed) << Qt::endl;
    // One failure decides the status for good: a radio that failed and was then written on a
    // second try counts once in each total, and the exit still reports failure.
    return failed == 0 ? kSuccess : kFailure;
}

} // namespace k39::cli
