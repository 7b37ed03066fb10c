#include "radio_exchange.h"

#include "command.h"
#include "progress_printer.h"

#include "radiolink/clone_exchange.h"
#include "radiolink/port_names.h"
#include "radiolink/serial_port_link.h"

#include <QEventLoop>
#include <QTextStream>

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
    const int retries = text.toInt(&ok);
    if (!ok || retries < 0)
        throw CliError(CliText::tr("--retries needs a whole number from 0 on."));
    return retries;
}

void runExchange(const ExchangeRequest& request, QTextStream& err,
                 const std::function<void(CloneExchange&)>& prepare,
                 const std::function<void(const CloneExchange&)>& finish)
{
    SerialPortLink link;
    CloneExchange exchange(request.direction, link);
    // The port was named on the command line: no other port is tried.
    exchange.setPortScan(false);
    if (prepare)
        prepare(exchange);

    ProgressPrinter progress(err, request.direction);
    QEventLoop loop;
    int retriesLeft = request.retries;
    std::optional<CloneFailure> failure;
    QObject::connect(&exchange, &CloneExchange::progressChanged, &loop,
                     [&](int value, int maximum) { progress.show(value, maximum); });
    QObject::connect(&exchange, &CloneExchange::completed, &loop, [&] { loop.quit(); });
    QObject::connect(&exchange, &CloneExchange::failed, &loop, [&](const CloneFailure& f) {
        failure = f;
        loop.quit();
    });
    QObject::connect(&exchange, &CloneExchange::stalled, &loop, [&](const CloneFailure& f) {
        if (retriesLeft > 0) {
            --retriesLeft;
            progress.note(f.message() + QLatin1Char(' ') + CliText::tr("Trying again."));
            exchange.retry();
            return;
        }
        failure = f;
        exchange.cancel();
        loop.quit();
    });

    exchange.start(request.portName);
    loop.exec();
    progress.finish();
    if (failure && exchange.radioChanged()) {
        throw CliError(failure->message() + QLatin1Char(' ') +
                       CliText::tr("The radio now holds a mix of old and new "
                                   "data: write it again."));
    }
    if (failure)
        throw CliError(failure->message());
    if (finish)
        finish(exchange);
}

} // namespace k39::cli
