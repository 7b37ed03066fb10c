/*
 * Writes one data file to the radios on several ports and follows them from a single event loop.
 * ManyRadiosWriter runs the exchanges and signals as units finish; the handler here counts the
 * unit, prints its line and records the write. A timer polls the interrupt count and, in a
 * continuous run, a flag set by a thread that reads standard input, and turns them into a gentle
 * or an immediate stop. The loop ends on the writer's finished signal, and the totals then give
 * the exit status.
 */
#include "many_radios_run.h"

#include "command.h"

#include "platform/interrupt_requests.h"
#include "radiolink/serial_port_link.h"

#include <QDir>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

namespace k39::cli {

namespace {

constexpr int kWatchMs = 100;

// Set once standard input ends or says "q". The reading thread blocks in the system's read
// and is left to the end of the process, so it owns its share of the flag.
std::shared_ptr<std::atomic<bool>> watchStandardInput()
{
    auto ended = std::make_shared<std::atomic<bool>>(false);
    std::thread([ended] {
        char line[256];
        while (std::fgets(line, sizeof line, stdin)) {
            // Just the first character is compared, so "quit" ends the run as "q" does. The end of
            // the input or a read error leaves the loop the same way, through the null from fgets.
            if (std::strncmp(line, "q", 1) == 0 || std::strncmp(line, "Q", 1) == 0)
                break;
        }
        ended->store(true);
    }).detach();
    return ended;
}

// A failed unit gets the reason and nothing more. Otherwise the time is shown in seconds with one
// decimal, so 12340 ms reads "12.3 s", and the notes on tuning and backup follow on the same line
// after semicolons.
QString unitLine(const QString& port, const RadioOperationResult& result, qint64 elapsedMs)
{
    QString line = port + QStringLiteral(": ");
    if (!result.succeeded())
        return line + CliText::tr("failed: %1").arg(ManyRadiosWriter::failureText(result));
    line +=
        result.outcome == RadioOperationResult::Outcome::Verified
            ? CliText::tr("verified in %1 s").arg(double(elapsedMs) / 1000, 0, 'f', 1)
            : CliText::tr("written in %1 s, not checked").arg(double(elapsedMs) / 1000, 0, 'f', 1);
    if (result.keptTuning)
        line += QStringLiteral("; ") + CliText::tr("the radio's own tuning was kept");
    if (!result.backupPath.isEmpty())
        line += QStringLiteral("; ") +
                CliText::tr("backup: %1").arg(QDir::toNativeSeparators(result.backupPath));
    return line;
}

} // namespace

int writeManyRadios(const QStringList& portNames, const ManyRadiosOptions& options,
                    const WrittenFile& file, const WriteRecordPlace& record, QTextStream& out,
                    QTextStream& err)
{
    // The writer gets a factory instead of a link, so each call yields a separate SerialPortLink
    // and ports need not share one.
    ManyRadiosWriter writer([](const QString&) { return std::make_unique<SerialPortLink>(); });
    int verified = 0;
    int failed = 0;
    QObject::connect(
        &writer, &ManyRadiosWriter::unitFinished,
        [&](const QString& port, const RadioOperationResult& result, qint64 ms) {
            const bool good = result.outcome == RadioOperationResult::Outcome::Verified;
            (good ? verified : failed) += 1;
            out << unitLine(port, result, ms) << Qt::endl;
            const QString notRecorded = recordWrite(record, port, result, file.path, file.image);
            if (!notRecorded.isEmpty())
                err << CliText::tr("The write on %1 was not recorded: %2").arg(port, notRecorded)
                    << Qt::endl;
        });

    QEventLoop loop;
    QObject::connect(&writer, &ManyRadiosWriter::finished, &loop, &QEventLoop::quit);
    countInterruptRequests();
    // The counter may already stand above zero, so the run works with the difference: with 1
    // before and 2 now, this run has seen one interrupt.
    const int interruptsBefore = interruptRequests();
    const auto inputEnded = options.continuous ? watchStandardInput() : nullptr;
    bool stopping = false;
    bool stoppedAtOnce = false;
    QTimer watch;
    watch.setInterval(kWatchMs);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const int interrupts = interruptRequests() - interruptsBefore;
        // Tested before the gentle stop, so two interrupts within one tick go straight to the
        // immediate stop. The flag keeps later ticks from calling stop() again.
        if (interrupts >= 2 && !stoppedAtOnce) {
            stoppedAtOnce = true;
            for (const QString& message : writer.stop())
                err << message << Qt::endl;
            return;
        }
        const bool endRequested = interrupts == 1 || (inputEnded && inputEnded->load());
        if (endRequested && !stopping) {
            stopping = true;
            if (interrupts == 1)
                err << CliText::tr("Stopping: radios being written now are finished first "
                                   "(Ctrl+C again stops them at once).")
                    << Qt::endl;
            writer.finishUnderWay();
        }
    });
    if (options.continuous)
        err << CliText::tr("Connect a radio to each cable; each is written as it answers. "
                           "End the input (Ctrl+D) or press Ctrl+C to stop.")
            << Qt::endl;
    writer.start(portNames, options);
    // A run that is already over after start() must not enter the loop: its finished signal would
    // have come before exec(), where quit() has no effect, and the loop would wait for ever.
    if (writer.isRunning()) {
        watch.start();
        loop.exec();
    }
    out << CliText::tr("Radios written: %1, failed: %2.").arg(verified).arg(failed) << Qt::endl;
    // A run in which no unit finished counts as success in continuous mode, where stopping before
    // the first radio is normal, and as failure otherwise. An immediate stop is a failure whatever
    // the counts say.
    return failed == 0 && !stoppedAtOnce && (verified > 0 || options.continuous) ? kSuccess
                                                                                 : kFailure;
}

} // namespace k39::cli
