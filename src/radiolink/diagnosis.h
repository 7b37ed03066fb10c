#pragma once

#include "clone_failure.h"
#include "connection_probe.h"
#include "port_list.h"

#include <QString>

#include <optional>
#include <vector>

namespace k39 {

class SystemView;
struct RadioOperationResult;

// What is wrong with the connection to the radio and what to do about it, in one or two
// lines: the connection check's answer, and the line added to a failed read or write.
struct Diagnosis {
    enum class Kind {
        RadioAnswers,
        NoPort, // the system lists no serial port at all
        Missing, // the device does not exist
        CableGrabbed, // brltty took the cable from the serial driver
        NoAccess, // the user is not in the device's group
        SessionPredatesGroup, // the user joined the group after this login
        Busy, // another program holds the port
        NotFunctioning, // the system lists the port, its driver does not work
        CannotOpen, // the port would not open for another reason
        Silent, // nothing answers
        Echo, // what was sent comes back
        WrongBytes, // bytes come, not the radio's answer
        NoHandshake, // the radio woke up but did not finish the handshake
        StoppedAnswering, // the radio answered, then stopped part-way
        LinkLost, // the device went away during the exchange
        Corrupted, // readings of the same block differ
    };

    Kind kind = Kind::Silent;
    QString headline; // what is wrong
    QString advice; // what to do; empty when there is nothing to do

    bool radioAnswers() const { return kind == Kind::RadioAnswers; }
    // The headline, and the advice on a second line.
    QString text() const;
};

// The answer of the connection check on a port (`ports`: the system's list, for the
// cable's chip and for naming the ports that exist).
Diagnosis diagnoseProbe(const ProbeOutcome& outcome, const SystemView& system,
                        const std::vector<SerialPortEntry>& ports);
// Why an exchange stopped.
Diagnosis diagnoseFailure(const CloneFailure& failure, const SystemView& system,
                          const std::vector<SerialPortEntry>& ports);
// The line for a read or write that failed; nothing when it did not fail on the link
// (it succeeded, or the radio answered but holds other data).
std::optional<Diagnosis> diagnoseOperation(const RadioOperationResult& result,
                                           const SystemView& system,
                                           const std::vector<SerialPortEntry>& ports);
// No port to check: the system lists none that can be a cable.
Diagnosis diagnoseNoPort(const SystemView& system);

// The same on the running system; "" when the operation did not fail on the link.
QString diagnosisText(const RadioOperationResult& result);

// Why a port would not open, from the system's facts: part of diagnoseFailure.
Diagnosis diagnoseOpenFailure(const CloneFailure& failure, const SystemView& system,
                              const std::vector<SerialPortEntry>& ports);
// The brltty case: the chip whose cable brltty took ("CH340", "CP210x"), if it did.
std::optional<QString> cableTakenByBrltty(const SystemView& system);

} // namespace k39
