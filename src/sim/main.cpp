// k39-radio-sim: a simulated radio on a pseudo-terminal.
#include "line_loop.h"
#include "pty_line.h"
#include "simulated_radio.h"

#include "datafiles/data_file.h"
#include "datafiles/file_access.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <unistd.h>

using namespace k39;

namespace {

// The signal handler writes this and runLineLoop reads it by reference. volatile makes each test
// read memory again, as nothing in the ordinary flow of the program changes it.
volatile int stopRequested = 0;

// Only stores the flag, since little else may be done inside a signal handler. Removing the link
// is left to main, once the loop has returned.
void onStopSignal(int)
{
    stopRequested = 1;
}

// Ctrl+C, a plain kill and a closing terminal all end the loop the ordinary way, rather than
// killing the process before main can remove the link.
void installStopHandlers()
{
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: poll() returns at once
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

// Ends with status 1. Because it never returns, callers need no value or branch after it:
// loadImage has no return in its catch block, and positiveNumber goes on only with a good number.
[[noreturn]] void fail(const QString& message)
{
    std::fprintf(stderr, "k39-radio-sim: %s\n", qPrintable(message));
    std::exit(1);
}

// toInt refuses empty text, trailing letters and values that do not fit an int, so "", "12x", "0"
// and "-3" all end the program. Callers get 1 or more, which leaves 0 free to mean "off" in the
// fields they fill.
int positiveNumber(const QString& text, const QString& option)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value < 1)
        fail(QStringLiteral("--%1 needs a number from 1 on, not \"%2\"").arg(option, text));
    return value;
}

// Collects each use of a repeatable option: --drop 4 --drop 6 --drop 4 gives {4, 6}. An option
// that was not given yields an empty set, which matches no answer.
std::set<int> numbers(const QCommandLineParser& parser, const QString& option)
{
    std::set<int> result;
    for (const QString& value : parser.values(option))
        result.insert(positiveNumber(value, option));
    return result;
}

// An option that was not given has an empty value, so a missing --image ends up at the factory
// image. A file that cannot be opened or decoded ends the program.
RadioImage loadImage(const QString& path)
{
    if (path.isEmpty())
        return factoryImage();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    try {
        return decodeDataFile(file.readAll());
    } catch (const DataFileError& e) {
        fail(QStringLiteral("%1: %2").arg(path, e.message()));
    }
}

// Unlike loadImage, a failure here is only reported: this runs in the middle of the loop, and the
// radio should go on answering. The image stays in memory, so the next completed write tries
// again.
void saveImage(const RadioImage& image, const QString& path)
{
    try {
        writeRegularFile(path, encodeDataFile(image)); // as k39 saves its data files
    } catch (const DataFileError& e) {
        std::fprintf(stderr, "k39-radio-sim: %s\n", qPrintable(e.message()));
    }
}

sim::Faults faultsFrom(const QCommandLineParser& parser)
{
    sim::Faults faults;
    faults.silent = parser.isSet(QStringLiteral("silent"));
    if (parser.isSet(QStringLiteral("stray"))) {
        // "3@5" sends three stray bytes before answer 5, and "3" alone leaves strayAt at 1.
        // split() gives at least one part, so at(0) exists; for "@5" that part is empty and
        // positiveNumber refuses it.
        const QStringList parts = parser.value(QStringLiteral("stray")).split(QLatin1Char('@'));
        faults.strayBytes = positiveNumber(parts.at(0), QStringLiteral("stray"));
        if (parts.size() > 1)
            faults.strayAt = positiveNumber(parts.at(1), QStringLiteral("stray"));
    }
    faults.drop = numbers(parser, QStringLiteral("drop"));
    faults.shortAnswer = numbers(parser, QStringLiteral("short"));
    faults.longAnswer = numbers(parser, QStringLiteral("long"));
    faults.notAcknowledge = numbers(parser, QStringLiteral("nak"));
    faults.corruptWrite = numbers(parser, QStringLiteral("corrupt"));
    faults.duplicate = numbers(parser, QStringLiteral("duplicate"));
    faults.otherAddress = numbers(parser, QStringLiteral("other-address"));
    faults.flipped = numbers(parser, QStringLiteral("flip"));
    // Without the option hangUpAt stays 0, which no answer number equals, as they start at 1.
    if (parser.isSet(QStringLiteral("hangup")))
        faults.hangUpAt =
            positiveNumber(parser.value(QStringLiteral("hangup")), QStringLiteral("hangup"));
    return faults;
}

} // namespace

// Whatever can fail on bad input comes before the device path is printed, so a caller that has
// read the path knows that the image, the line and the link are in place.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("k39-radio-sim"));
    QCoreApplication::setApplicationVersion(QStringLiteral(K39_SIM_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "A simulated radio on a pseudo-terminal. It prints the device path to use as k39's\n"
        "serial port, then answers reads and writes until it is stopped (Ctrl+C).\n\n"
        "Faults name answers, counted from 1 in the order the radio gives them. A read:\n"
        "1 acknowledges the wake-up, 2 is the handshake reply, 3 the acknowledge after it,\n"
        "then block k (from 0) gets its reply as 4+2k and its acknowledge as 5+2k.\n"
        "A write: 1, 2 and 3 the same, then write packet k (from 0) is acknowledged as 4+k.\n"
        "The count runs on over later exchanges and resends."));
    parser.addHelpOption();
    parser.addVersionOption();
    // Options with a third string take a value, read with value() or values(); the others are
    // plain switches, asked for with isSet(). The names are looked up again as text below and in
    // faultsFrom, so a renamed option must be changed in both places.
    const QList<QCommandLineOption> options{
        {QStringLiteral("image"),
         QStringLiteral("Serve the image of this data file (default: factory)."),
         QStringLiteral("FILE")},
        {QStringLiteral("save"), QStringLiteral("Save the image as a data file after every write."),
         QStringLiteral("FILE")},
        {QStringLiteral("link"), QStringLiteral("Also make PATH a symbolic link to the device."),
         QStringLiteral("PATH")},
        {QStringLiteral("pace"),
         QStringLiteral("Hold every byte, both ways, to its wire time at 9600 baud 8N2.")},
        {QStringLiteral("timing"),
         QStringLiteral("Print each exchange's time against its wire time.")},
        {QStringLiteral("verbose"),
         QStringLiteral("Report exchanges and the line settings on stderr.")},
        {QStringLiteral("silent"), QStringLiteral("Never answer.")},
        {QStringLiteral("echo"),
         QStringLiteral("Send every byte back instead of answering, as an echoing cable does.")},
        {QStringLiteral("stray"),
         QStringLiteral("Send COUNT stray bytes before answer N (default 1)."),
         QStringLiteral("COUNT[@N]")},
        {QStringLiteral("drop"), QStringLiteral("Do not send answer N (repeatable)."),
         QStringLiteral("N")},
        {QStringLiteral("short"), QStringLiteral("Send answer N one byte short (repeatable)."),
         QStringLiteral("N")},
        {QStringLiteral("long"),
         QStringLiteral("Send answer N with one byte too many (repeatable)."), QStringLiteral("N")},
        {QStringLiteral("nak"), QStringLiteral("Send 0x15 instead of answer N (repeatable)."),
         QStringLiteral("N")},
        {QStringLiteral("duplicate"),
         QStringLiteral("Send answer N twice, the copy right behind it (repeatable)."),
         QStringLiteral("N")},
        {QStringLiteral("other-address"),
         QStringLiteral("Answer read reply N with the next block's header and data (repeatable)."),
         QStringLiteral("N")},
        {QStringLiteral("hangup"), QStringLiteral("Hang up the line instead of giving answer N."),
         QStringLiteral("N")},
        {QStringLiteral("corrupt"),
         QStringLiteral("Store write packet N (from 1) with a wrong byte (repeatable)."),
         QStringLiteral("N")},
        {QStringLiteral("flip"),
         QStringLiteral("Flip a bit in the last 16 bytes of answer N on the line (repeatable)."),
         QStringLiteral("N")},
        {QStringLiteral("noise"),
         QStringLiteral("Once k39 has sent something, put a byte on the line every MS "
                        "milliseconds, as another device would (1: a flood)."),
         QStringLiteral("MS")},
    };
    parser.addOptions(options);
    // Handles --help, --version and unknown options by itself and exits, so none of these gets as
    // far as loading an image or opening a line.
    parser.process(app);

    const QString savePath = parser.value(QStringLiteral("save"));
    // The radio works on its own copy of the image; the file given with --image is changed only if
    // --save names it too.
    sim::SimulatedRadio radio(loadImage(parser.value(QStringLiteral("image"))), faultsFrom(parser));

    sim::PtyLine line;
    if (const QString error = line.open(); !error.isEmpty())
        fail(error);
    // The system calls below need the path as bytes in the file system's encoding. An old link is
    // removed first because symlink() refuses a path that exists, such as a link left by an
    // earlier run.
    const QByteArray linkPath = QFile::encodeName(parser.value(QStringLiteral("link")));
    if (!linkPath.isEmpty()) {
        ::unlink(linkPath.constData());
        if (::symlink(QFile::encodeName(line.devicePath()).constData(), linkPath.constData()) != 0)
            fail(QStringLiteral("cannot make the link %1").arg(QString::fromLocal8Bit(linkPath)));
    }
    // Installed before the path is printed, as a script may send its stop signal as soon as it has
    // read that line.
    installStopHandlers();
    std::fprintf(stdout, "%s\n", qPrintable(line.devicePath()));
    // Output to a pipe is buffered in full, so without the flush a script waiting for the path
    // would wait until the program ends.
    std::fflush(stdout);

    sim::LoopOptions loop;
    loop.pace = parser.isSet(QStringLiteral("pace"));
    loop.verbose = parser.isSet(QStringLiteral("verbose"));
    loop.timing = parser.isSet(QStringLiteral("timing"));
    loop.echo = parser.isSet(QStringLiteral("echo"));
    // Left at 0 without the option, which turns the noise off.
    if (parser.isSet(QStringLiteral("noise")))
        loop.noiseEveryMs =
            positiveNumber(parser.value(QStringLiteral("noise")), QStringLiteral("noise"));
    // The lambda holds references to radio and savePath. Both are locals of main that outlive
    // runLineLoop, the last user of the callback.
    if (!savePath.isEmpty())
        loop.afterWrite = [&] { saveImage(radio.image(), savePath); };
    // Blocks until a stop signal or a hang-up. The link is removed afterwards, as it would point
    // to a device that goes away with this process.
    const int status = sim::runLineLoop(line, radio, loop, stopRequested);
    if (!linkPath.isEmpty())
        ::unlink(linkPath.constData());
    return status;
}
