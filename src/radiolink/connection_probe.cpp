/*
 * Finds out whether the radio answers on a port, as a small state machine on Qt's event loop.
 * start() opens the link and sends the wake-up; an acknowledge leads to the handshake, and a
 * complete handshake reply to a short wait in which the line must stay silent. Received bytes and
 * a single timer drive the steps, and their meaning depends on phase_. Every ending but cancel()
 * goes through finish(), which closes the link before it emits finished().
 */
#include "connection_probe.h"

#include <QEventLoop>

#include "clone_exchange.h"
#include "clone_protocol.h"
#include "serial_link.h"

#include <QIODevice>

namespace k39 {

ConnectionProbe::ConnectionProbe(SerialLink& link, QObject* parent) : QObject(parent), link_(link)
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &ConnectionProbe::onTimeout);
}

ConnectionProbe::~ConnectionProbe()
{
    cancel();
}

void ConnectionProbe::start(const QString& portName)
{
    cancel();
    portName_ = portName;
    tries_ = 0;
    received_.clear();
    firstReceived_.clear();
    failure_ = {};
    if (const std::optional<QString> error = link_.open(portName)) {
        failure_ = {CloneFailure::Kind::OpenFailed, portName, QString(), *error,
                    link_.lastOpenFault()};
        // Nothing is open, yet the probe must count as running so that startAndWait() enters its
        // loop and gets the delayed outcome.
        phase_ = Phase::WakeUp;
        // Told on the next turn of the event loop, as every other outcome is.
        QTimer::singleShot(0, this, [this] {
            // A cancel() in the meantime, or a new start() that opened the port, makes this call
            // void.
            if (phase_ == Phase::WakeUp && !link_.device())
                finish(ProbeOutcome::Kind::OpenFailed);
        });
        return;
    }
    readyRead_ =
        connect(link_.device(), &QIODevice::readyRead, this, &ConnectionProbe::onReadyRead);
    lost_ = connect(&link_, &SerialLink::lost, this, &ConnectionProbe::onLinkLost);
    phase_ = Phase::WakeUp;
    link_.discardBuffers();
    send(clone::wakeUpPacket());
}

void ConnectionProbe::cancel()
{
    timer_.stop();
    // Cut before close(), so nothing the link signals while closing comes back here.
    disconnect(readyRead_);
    disconnect(lost_);
    if (phase_ != Phase::Idle)
        link_.close();
    phase_ = Phase::Idle;
}

void ConnectionProbe::send(const QByteArray& packet)
{
    received_.clear();
    QIODevice* device = link_.device();
    // A partly accepted packet counts as a lost link, and the probe has then already finished when
    // send() returns.
    if (!device || device->write(packet) != packet.size()) {
        onLinkLost(device ? device->errorString() : QString());
        return;
    }
    link_.push();
    // Incoming bytes do not extend this wait: the answer must be complete within replyTimeoutMs_
    // of its packet.
    timer_.start(replyTimeoutMs_);
}

void ConnectionProbe::onReadyRead()
{
    QIODevice* device = link_.device();
    if (!device || phase_ == Phase::Idle)
        return;
    const QByteArray bytes = device->readAll();
    received_ += bytes;
    // Kept across packets, unlike received_, so the outcome shows the first 16 bytes of the whole
    // probe.
    if (firstReceived_.size() < kBytesKept)
        firstReceived_ = (firstReceived_ + bytes).left(kBytesKept);
    switch (phase_) {
    case Phase::WakeUp:
        checkWakeUpAnswer(false);
        break;
    case Phase::Handshake:
        if (received_.size() > clone::kHandshakeReplySize) {
            finish(ProbeOutcome::Kind::WrongBytes);
        } else if (received_.size() == clone::kHandshakeReplySize) {
            // Eight bytes are not yet success: one more within quietMs_ makes the outcome
            // WrongBytes.
            phase_ = Phase::Quiet;
            timer_.start(quietMs_);
        }
        break;
    case Phase::Quiet:
        finish(ProbeOutcome::Kind::WrongBytes);
        break;
    case Phase::Idle:
        break;
    }
}

// The radio may put a few stray bytes before its acknowledge, as the exchange allows.
void ConnectionProbe::checkWakeUpAnswer(bool final)
{
    const QByteArray wakeUp = clone::wakeUpPacket();
    // Tested before the acknowledge is looked for. "XC-" may be the start of an echo, so it waits
    // for more bytes; at the timeout it counts as an echo.
    if (!received_.isEmpty() && wakeUp.startsWith(received_.left(wakeUp.size()))) {
        // Every byte so far is what was sent.
        if (received_.size() >= wakeUp.size() || final)
            finish(ProbeOutcome::Kind::Echo);
        return;
    }
    const qsizetype ack = received_.indexOf(char(clone::kAck));
    // The index equals the number of stray bytes ahead of the acknowledge. Bytes behind it are
    // dropped when send() clears received_.
    if (ack >= 0 && ack <= CloneExchange::kWakeNoiseLimit) {
        phase_ = Phase::Handshake;
        tries_ = 0;
        send(clone::singleBytePacket(clone::kHandshake));
        return;
    }
    if (received_.size() > CloneExchange::kWakeNoiseLimit || (final && !received_.isEmpty()))
        finish(ProbeOutcome::Kind::WrongBytes);
}

void ConnectionProbe::onTimeout()
{
    if (phase_ == Phase::Quiet) {
        finish(ProbeOutcome::Kind::Answered);
        return;
    }
    if (phase_ == Phase::Handshake) {
        finish(ProbeOutcome::Kind::NoHandshake);
        return;
    }
    if (!received_.isEmpty()) {
        checkWakeUpAnswer(true);
        return;
    }
    // Only complete silence is retried. The count runs 1, 2, 3, so the wake-up goes out three
    // times before the outcome is Silent.
    if (++tries_ < kWakeUpTries) {
        link_.discardBuffers();
        send(clone::wakeUpPacket());
        return;
    }
    finish(ProbeOutcome::Kind::Silent);
}

void ConnectionProbe::onLinkLost(const QString& reason)
{
    if (phase_ == Phase::Idle)
        return;
    failure_ = {CloneFailure::Kind::LinkLost, portName_, QString(), reason};
    finish(ProbeOutcome::Kind::LinkLost);
}

void ConnectionProbe::finish(ProbeOutcome::Kind kind)
{
    ProbeOutcome outcome;
    outcome.kind = kind;
    outcome.portName = portName_;
    outcome.received = firstReceived_;
    outcome.failure = failure_;
    // The outcome is copied first and the phase is Idle afterwards, so a slot of finished() can
    // call start() again.
    cancel();
    Q_EMIT finished(outcome);
}

ProbeOutcome ConnectionProbe::startAndWait(const QString& portName)
{
    QEventLoop loop;
    ProbeOutcome outcome;
    // Connected before start(), since a failed first write emits finished() from inside it.
    const QMetaObject::Connection done =
        connect(this, &ConnectionProbe::finished, &loop, [&](const ProbeOutcome& ended) {
            outcome = ended;
            loop.quit();
        });
    start(portName);
    // A write that fails at once ends the probe before the loop would run.
    if (isRunning())
        loop.exec();
    disconnect(done);
    return outcome;
}

ProbeOutcome probeAndWait(SerialLink& link, const QString& portName)
{
    ConnectionProbe probe(link);
    return probe.startAndWait(portName);
}

} // namespace k39
