#pragma once

#include "clone_failure.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>

namespace k39 {

class SerialLink;

// What a port did when the radio was called on it.
struct ProbeOutcome {
    enum class Kind {
        Answered, // the wake-up was acknowledged and the handshake answered
        OpenFailed, // the port would not open: `failure` says why
        Silent, // nothing came back
        Echo, // what was sent came back
        WrongBytes, // bytes came, but not the radio's answer
        NoHandshake, // the wake-up was acknowledged, the handshake not answered in full
        LinkLost, // the device went away during the call: `failure` says how
    };
    Kind kind = Kind::Silent;
    QString portName;
    QByteArray received; // the first bytes that came back
    CloneFailure failure;
};

// Calls the radio on one port with the exchange's wake-up and handshake and nothing
// more: no block is read or written. finished() tells what came back.
class ConnectionProbe : public QObject
{
    Q_OBJECT

public:
    static constexpr int kWakeUpTries = 3;
    static constexpr int kBytesKept = 16;

    explicit ConnectionProbe(SerialLink& link, QObject* parent = nullptr);
    ~ConnectionProbe() override;

    void setTimings(int replyTimeoutMs, int quietMs)
    {
        replyTimeoutMs_ = replyTimeoutMs;
        quietMs_ = quietMs;
    }
    void start(const QString& portName);
    // start(), then runs the event loop until the outcome is there (for the command line).
    ProbeOutcome startAndWait(const QString& portName);
    // Stops at once and closes the port; finished() does not follow.
    void cancel();
    bool isRunning() const { return phase_ != Phase::Idle; }

Q_SIGNALS:
    void finished(const ProbeOutcome& outcome);

private:
    // Quiet: the handshake is answered; the line must now stay quiet, as a line that keeps
    // delivering bytes fails the exchange.
    enum class Phase { Idle, WakeUp, Handshake, Quiet };

    void send(const QByteArray& packet);
    void onReadyRead();
    void onTimeout();
    void onLinkLost(const QString& reason);
    void checkWakeUpAnswer(bool final);
    void finish(ProbeOutcome::Kind kind);

    SerialLink& link_;
    int replyTimeoutMs_ = 300;
    int quietMs_ = 100;
    Phase phase_ = Phase::Idle;
    QString portName_;
    int tries_ = 0;
    QByteArray received_;
    QByteArray firstReceived_;
    CloneFailure failure_;
    QTimer timer_;
    QMetaObject::Connection readyRead_;
    QMetaObject::Connection lost_;
};

// Calls the radio on one port and waits for what came back (for the command line).
ProbeOutcome probeAndWait(SerialLink& link, const QString& portName);

} // namespace k39
