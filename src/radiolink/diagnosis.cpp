/*
 * Turns the outcome of a connection check or a failed exchange into a headline saying what is
 * wrong and advice on what to do. diagnoseProbe() and diagnoseFailure() each switch on a kind and
 * share the helpers for silence, wrong bytes and a lost link, so the same trouble reads the same
 * from either path. Ports that would not open go to diagnoseOpenFailure(), as do lost links whose
 * device is gone. diagnoseOperation() first decides whether a read or write failed on the link at
 * all, and diagnosisText() runs it against the live system.
 */
#include "diagnosis.h"

#include "radio_operation.h"

#include "platform/system_view.h"

#include <QCoreApplication>

namespace k39 {

namespace {

class DiagnosisText
{
    // The translation context shared by the free functions here, which have no tr() of their own.
    Q_DECLARE_TR_FUNCTIONS(k39::Diagnosis)
};

QString hexBytes(const QByteArray& bytes)
{
    // The bytes 06 and 0a become "06 0A"; an empty array gives an empty string.
    return QString::fromLatin1(bytes.toHex(' ')).toUpper();
}

Diagnosis silent(const QString& port)
{
    return {Diagnosis::Kind::Silent, DiagnosisText::tr("Nothing answers on %1.").arg(port),
            DiagnosisText::tr("Is the radio switched on, with its volume/power knob turned up? "
                              "Most often the plug is not pushed fully home: reseat it firmly "
                              "and try again.")};
}

// `what` is the text in the headline's parentheses: the first bytes in hex from a probe, the
// failure's detail or a fixed phrase from an exchange.
Diagnosis wrongBytes(const QString& port, const QString& what)
{
    return {Diagnosis::Kind::WrongBytes,
            DiagnosisText::tr("Bytes come back on %1, but not the radio's answer (%2).")
                .arg(port, what),
            DiagnosisText::tr("Another device may be on this port, or the cable's chip is a "
                              "clone at the wrong speed: choose another port or another cable.")};
}

Diagnosis linkLost(const CloneFailure& failure, const SystemView& system,
                   const std::vector<SerialPortEntry>& ports)
{
    // Asked after the loss: a device that is gone is reported as a missing port, one that still
    // exists as a broken connection.
    if (!system.deviceExists(failure.portName)) {
        CloneFailure missing = failure;
        missing.openFault = PortOpenFault::Missing;
        return diagnoseOpenFailure(missing, system, ports);
    }
    return {
        Diagnosis::Kind::LinkLost,
        DiagnosisText::tr("The connection on %1 was lost: %2.")
            .arg(failure.portName, failure.detail),
        DiagnosisText::tr("Plug the cable in again, check that it stays seated, and try again.")};
}

} // namespace

QString Diagnosis::text() const
{
    // Without advice no line break is added, so the text stays a single line.
    return advice.isEmpty() ? headline : headline + QLatin1Char('\n') + advice;
}

Diagnosis diagnoseProbe(const ProbeOutcome& outcome, const SystemView& system,
                        const std::vector<SerialPortEntry>& ports)
{
    const QString port = portLabel(outcome.portName, ports);
    switch (outcome.kind) {
    case ProbeOutcome::Kind::Answered:
        return {Diagnosis::Kind::RadioAnswers,
                DiagnosisText::tr("The radio answers on %1.").arg(port), QString()};
    case ProbeOutcome::Kind::OpenFailed:
        return diagnoseOpenFailure(outcome.failure, system, ports);
    case ProbeOutcome::Kind::Silent:
        return silent(port);
    case ProbeOutcome::Kind::Echo:
        return {Diagnosis::Kind::Echo,
                DiagnosisText::tr("Every byte sent on %1 comes back: the cable echoes, or this "
                                  "port is not the radio's.")
                    .arg(port),
                DiagnosisText::tr("Use a programming cable made for this radio, or choose "
                                  "another port.")};
    case ProbeOutcome::Kind::WrongBytes:
        return wrongBytes(port,
                          DiagnosisText::tr("first bytes: %1").arg(hexBytes(outcome.received)));
    case ProbeOutcome::Kind::NoHandshake:
        // The received bytes span the whole probe, so "06" alone is the wake-up's acknowledge with
        // no handshake reply after it.
        return {Diagnosis::Kind::NoHandshake,
                DiagnosisText::tr("The radio on %1 woke up but did not finish the handshake "
                                  "(bytes: %2).")
                    .arg(port, outcome.received.isEmpty() ? DiagnosisText::tr("none")
                                                          : hexBytes(outcome.received)),
                DiagnosisText::tr("Switch the radio off and on, reseat the plug, and try again.")};
    case ProbeOutcome::Kind::LinkLost:
        return linkLost(outcome.failure, system, ports);
    }
    // Reached only by a kind outside the enum.
    return silent(port);
}

Diagnosis diagnoseFailure(const CloneFailure& failure, const SystemView& system,
                          const std::vector<SerialPortEntry>& ports)
{
    const QString port = portLabel(failure.portName, ports);
    switch (failure.kind) {
    case CloneFailure::Kind::OpenFailed:
        return diagnoseOpenFailure(failure, system, ports);
    case CloneFailure::Kind::LinkLost:
        return linkLost(failure, system, ports);
    case CloneFailure::Kind::NoAnswer:
    case CloneFailure::Kind::WrongAnswer:
        // The moment decides what these two kinds mean. Before the wake-up is acknowledged nothing
        // shows that a radio is there, so the connection check's wording fits; later the radio had
        // answered, so the advice is about keeping the connection.
        if (failure.atWakeUp) {
            return failure.kind == CloneFailure::Kind::NoAnswer ? silent(port)
                                                                : wrongBytes(port, failure.detail);
        }
        return {Diagnosis::Kind::StoppedAnswering,
                DiagnosisText::tr("The radio on %1 answered, then stopped part-way.").arg(port),
                DiagnosisText::tr("Keep the plug pushed fully home and the battery charged, "
                                  "and try again.")};
    case CloneFailure::Kind::LineBusy:
    case CloneFailure::Kind::Deadline:
        // A fixed phrase is used instead of detail, which for Deadline is only a number of
        // milliseconds.
        return wrongBytes(port, DiagnosisText::tr("bytes that answer nothing keep coming"));
    case CloneFailure::Kind::ReadingsDisagree:
        return {Diagnosis::Kind::Corrupted,
                DiagnosisText::tr("The line on %1 corrupts bytes.").arg(port),
                DiagnosisText::tr("Reseat the plug and try again; if it stays so, try another "
                                  "cable.")};
    }
    return silent(port);
}

std::optional<Diagnosis> diagnoseOperation(const RadioOperationResult& result,
                                           const SystemView& system,
                                           const std::vector<SerialPortEntry>& ports)
{
    using Outcome = RadioOperationResult::Outcome;
    // Differs alone means the radio answered but holds other data, which is not a link failure;
    // only together with mendFailed does it get a diagnosis.
    const bool linkFailed = result.outcome == Outcome::Failed ||
                            result.outcome == Outcome::GaveUp ||
                            result.outcome == Outcome::ReadBackFailed ||
                            (result.outcome == Outcome::Differs && result.mendFailed);
    if (!linkFailed)
        return std::nullopt;
    return diagnoseFailure(result.failure, system, ports);
}

Diagnosis diagnoseNoPort(const SystemView& system)
{
    // Checked first because a cable taken by brltty also leaves no serial port, and the advice to
    // plug it in would mislead.
    if (const std::optional<QString> chip = cableTakenByBrltty(system)) {
        // There is no port to name, so the case is passed on as an open failure with an empty
        // portName and an empty port list.
        CloneFailure missing;
        missing.kind = CloneFailure::Kind::OpenFailed;
        missing.openFault = PortOpenFault::Missing;
        return diagnoseOpenFailure(missing, system, {});
    }
    return {Diagnosis::Kind::NoPort, DiagnosisText::tr("No serial port was found."),
            DiagnosisText::tr("Plug in the programming cable (it shows up as a new port), then "
                              "try again.")};
}

QString diagnosisText(const RadioOperationResult& result)
{
    // Takes the system view and the port list at the time of the call, even if the result then
    // needs no diagnosis.
    const std::optional<Diagnosis> diagnosis =
        diagnoseOperation(result, *systemView(), listSerialPorts());
    return diagnosis ? diagnosis->text() : QString();
}

} // namespace k39
