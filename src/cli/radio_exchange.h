#pragma once

#include "radiolink/clone_protocol.h"

#include <QString>

#include <functional>

class QTextStream;

namespace k39 {
class CloneExchange;
}

namespace k39::cli {

struct ExchangeRequest {
    clone::Direction direction = clone::Direction::Read;
    QString portName;
    int retries = 0; // rounds allowed after the first one stalls
};

// Runs one exchange over the serial port to its end, with progress on `err`. `prepare`
// sets up the exchange before it starts (the image a write sends); `finish` runs after
// it completed. Throws CliError naming the port and what went wrong.
void runExchange(const ExchangeRequest& request, QTextStream& err,
                 const std::function<void(CloneExchange&)>& prepare,
                 const std::function<void(const CloneExchange&)>& finish);

// The --port value as the picker would accept it; throws CliError otherwise.
QString checkedPortName(const QString& text);

// The --retries value: a whole number from 0 on; throws CliError otherwise.
int checkedRetries(const QString& text);

} // namespace k39::cli
