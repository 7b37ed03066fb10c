/*
 * Runs one radio operation to its end for a command-line caller, and turns option texts and failed
 * results into checked values and messages. The operation reports through signals, and a local
 * event loop runs until its finished signal delivers the result. The stage, progress and retry
 * callbacks share one progress printer, which is created when a stage starts.
 */
#include "radio_exchange.h"

#include "command.h"
#include "progress_printer.h"

#include "radiolink/diagnosis.h"
#include "radiolink/port_names.h"
#include "radiolink/serial_port_link.h"

#include <QEventLoop>
#include <QTextStream>

#include <optional>

namespace k39::cli {

QString checkedPortName(const QString& text)
{
    const auto name = portNameFromText(text);
    if (const auto* error = std::get_if<PortNameError>(&name))
        throw CliError(error->message);
    return std::get<QString>(name);
}

int checkedRetries(const QString& text)
{
    bool ok = false;
    // toInt clears ok for empty text, non-numbers and values beyond int; "-1" parses, so the sign
    // is tested separately.
    const int retries = text.toInt(&ok);
    if (!ok || retries < 0)
        throw CliError(CliText::tr("--retries needs a whole number from 0 on."));
    return retries;
}

QString failureText(const RadioOperationResult& result)
{
    const QString diagnosis = diagnosisText(result);
    return diagnosis.isEmpty() ? result.message()
                               : result.message() + QLatin1Char('\n') + diagnosis;
}

RadioOperationResult runRadioOperation(const ExchangeRequest& request, QTextStream& err,
                                       const std::function<void(RadioOperation&)>& start)
{
    SerialPortLink link;
    RadioOperation operation(link);
    // Empty until the first stageStarted; the progress and retry callbacks use it unchecked, so a
    // stage must have started before either runs.
    std::optional<ProgressPrinter> progress;
    QObject::connect(&operation, &RadioOperation::stageStarted, [&](RadioStage stage) {
        if (progress)
            progress->finish();
        progress.emplace(err, stage == RadioStage::Writing ? clone::Direction::Write
                                                           : clone::Direction::Read);
    });
    QObject::connect(&operation, &RadioOperation::progressChanged,
                     [&](int value, int maximum) { progress->show(value, maximum); });
    operation.setRetryPolicy([&](const RadioStall& stall) {
        // With retries set to 2, stalls arriving with 0 or 1 retries granted are tried again, and
        // one arriving with 2 ends the attempts.
        if (stall.retriesGranted >= request.retries)
            return false;
        progress->note(stall.failure.message() + QLatin1Char(' ') + CliText::tr("Trying again."));
        return true;
    });

    QEventLoop loop;
    RadioOperationResult result;
    // quit() acts only on a running loop, so finished has to be delivered after exec() has begun,
    // not from within start().
    QObject::connect(&operation, &RadioOperation::finished, &loop,
                     [&](const RadioOperationResult& ended) {
                         result = ended;
                         loop.quit();
                     });
    start(operation);
    loop.exec();
    if (progress)
        progress->finish();
    return result;
}

} // namespace k39::cli
