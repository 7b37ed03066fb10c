/*
 * Runs a connection probe against a single-shot timer and reports whichever ends first as one yes
 * or no; cancel() ends the question without an answer.
 */
#include "radio_probe.h"

namespace k39 {

RadioProbe::RadioProbe(SerialLink& link, QObject* parent) : QObject(parent), probe_(link)
{
    deadline_.setSingleShot(true);
    deadline_.setInterval(kAnswerMs);
    connect(&deadline_, &QTimer::timeout, this, [this] { end(false); });
    connect(&probe_, &ConnectionProbe::finished, this, [this](const ProbeOutcome& outcome) {
        end(outcome.kind == ProbeOutcome::Kind::Answered);
    });
}

void RadioProbe::start(const QString& portName)
{
    cancel();
    // Started before the probe, so that an outcome reported from within its start() still counts.
    deadline_.start();
    probe_.start(portName);
}

void RadioProbe::cancel()
{
    deadline_.stop();
    probe_.cancel();
}

void RadioProbe::end(bool radioPresent)
{
    // Whichever comes first, the outcome or the deadline, ends the question.
    if (!deadline_.isActive() && !probe_.isRunning())
        return;
    cancel();
    Q_EMIT answered(radioPresent);
}

} // namespace k39
