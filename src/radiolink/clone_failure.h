#pragma once

#include "port_open_fault.h"

#include <QString>

namespace k39 {

// Why an exchange stopped short: the Retry/Cancel question, or the command line's error.
struct CloneFailure {
    enum class Kind {
        NoAnswer, // nothing (or too little) within the reply time
        WrongAnswer, // a non-acknowledge, a stray byte too many, a reply of the wrong length
        LinkLost, // the device failed or vanished
        OpenFailed, // the port could not be opened
        LineBusy, // bytes that answer nothing kept coming
        Deadline, // the round took longer than it can with every resend; detail: its ms
        ReadingsDisagree, // no two readings of a block agreed; detail: how many were made
    };

    Kind kind = Kind::NoAnswer;
    QString portName;
    QString packet; // what the answer was awaited for, e.g. "the read request for 0x0120"
    QString detail; // what came instead, or the system's description
    PortOpenFault openFault = PortOpenFault::None; // for OpenFailed
    bool atWakeUp = false; // the radio had not acknowledged the wake-up

    // One sentence naming the port and what went wrong.
    QString message() const;
};

} // namespace k39
