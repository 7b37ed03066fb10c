#pragma once

#include "radiolink/clone_protocol.h"
#include "radiolink/radio_operation.h"

#include <QString>

#include <functional>

class QTextStream;

namespace k39::cli {

struct ExchangeRequest {
    clone::Direction direction = clone::Direction::Read;
    QString portName;
    int retries = 0; // rounds allowed after the first one stalls
};

// Runs one operation over the serial port to its end, with progress on `err` and
// `request.retries` retries after each stall; `start` starts it (on request.portName).
// The port was named on the command line: no other port is tried.
RadioOperationResult runRadioOperation(const ExchangeRequest& request, QTextStream& err,
                                       const std::function<void(RadioOperation&)>& start);

// What went wrong in a failed operation, with the line that says why and what to do.
QString failureText(const RadioOperationResult& result);

// The --port value as the picker would accept it; throws CliError otherwise.
QString checkedPortName(const QString& text);

// The --retries value: a whole number from 0 on; throws CliError otherwise.
int checkedRetries(const QString& text);

} // namespace k39::cli
