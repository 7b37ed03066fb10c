#pragma once

#include "clone_failure.h"
#include "clone_protocol.h"

#include "model/radio_image.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

namespace k39 {

class SerialLink;

struct CloneTimings {
    int replyTimeoutMs = 300; // armed after every packet
    // A write's acknowledge counts once the line has stayed quiet this long after it: a
    // second byte (a duplicated acknowledge) would otherwise be taken for the next
    // packet's answer. About three byte times at 9600 baud: a write takes this much
    // longer per packet (some 0.17 s in all).
    int settleMs = 3;
    // After a wrong answer the line must be quiet this long before the same packet goes
    // again, so the rest of a misaligned answer is not taken for the new one.
    int quietMs = 60;
};

// One read or write of the radio over a SerialLink, stepped by the event loop: every
// packet goes out as soon as the answer it waits for is complete, and an answer that
// does not come in time, or comes wrong, is asked for again.
//
// Rules over the life of one exchange:
//  - at most 7 silent resends; after that the caller decides through stalled(): retry()
//    starts over, cancel() gives up. Another start() on the same exchange (another port)
//    does not give the resends back;
//  - up to 20 bytes other than the acknowledge are skipped while the wake-up's answer
//    is awaited, counted from each start(); the 21st is a wrong answer;
//  - an answer is collected until its length is there; more bytes than that, or a byte
//    other than the acknowledge where one is due, is a wrong answer;
//  - a read reply counts only when its header is the one its request implies ('W', the
//    address, 0x10); a write's acknowledge only when no other byte follows it within
//    the settle time; bytes that come when no answer is due are dropped before the next
//    packet goes out;
//  - a wrong or missing answer sends the same packet again once the line is quiet, never
//    a later one; a read block whose acknowledge failed is requested again.
//
// A read keeps its blocks to itself until it completes, so a failed or cancelled read
// changes nothing; the caller then takes them with copyBlocksInto().
class CloneExchange : public QObject
{
    Q_OBJECT

public:
    enum class State { Idle, Running, Stalled, Completed, Stopped };

    static constexpr int kSilentResends = 7;
    static constexpr int kWakeNoiseLimit = 20;

    CloneExchange(clone::Direction direction, SerialLink& link, QObject* parent = nullptr);
    ~CloneExchange() override;

    void setTimings(const CloneTimings& timings) { timings_ = timings; }
    // The image a write sends; taken as it is when start() runs.
    void setSource(const RadioImage& image) { source_ = image; }

    // Opens the port and sends the wake-up. A port that cannot be opened ends in failed().
    void start(const QString& portName);
    // After stalled(): the resends are given back and the exchange starts over with the
    // wake-up on the current port.
    void retry();
    // Stops at once and closes the port.
    void cancel();

    State state() const;
    clone::Direction direction() const { return direction_; }
    QString portName() const { return portName_; }
    // True while the radio has not yet acknowledged the wake-up.
    bool atWakeUp() const { return !wokenUp_; }
    int progress() const { return progress_; }
    int progressMaximum() const { return clone::progressMaximum(direction_); }
    const CloneFailure& lastFailure() const { return failure_; }
    // True once a write packet has gone out: a write that stops after this leaves the
    // radio with a mix of old and new data.
    bool radioChanged() const { return radioChanged_; }

    // The blocks of a completed read, rows 0..58.
    void copyBlocksInto(RadioImage& image) const;

Q_SIGNALS:
    void progressChanged(int value, int maximum);
    // The resends are used up: call retry() or cancel().
    void stalled(const CloneFailure& failure);
    // The port could not be opened, or the link was lost; the port is closed and the
    // exchange may be started again.
    void failed(const CloneFailure& failure);
    // The last packet is on the wire and the port closed.
    void completed();

private:
    // Where the exchange stands: the packet whose answer is awaited, or how it ended.
    enum class Phase {
        Idle, // not started, or the port would not open
        WakeUp, // the wake-up is out
        Handshake, // the handshake is out; its reply is awaited
        HandshakeAck, // our acknowledge of the handshake reply is out
        ReadRequest, // the read request for block_ is out; its reply is awaited
        ReadAck, // our acknowledge of block_ is out
        WriteBlock, // the write packet of block_ is out
        Stalled, // the resends are used up
        Completed, // the closing byte is on the wire
        Stopped, // cancelled, or the link was lost
    };

    bool openPort();
    void closePort();
    void beginAtWakeUp();
    void sendCurrentPacket();
    void sendClosingByte();
    bool sendPacket(const QByteArray& packet);
    bool sendBytes(const QByteArray& packet);
    bool running() const;
    bool awaitsAcknowledge() const;
    void onReadyRead();
    void processAnswer();
    void onAcknowledge();
    void onBlockAcknowledged();
    void onReply();
    void reject(const QString& detail);
    void onReplyTimeout();
    void onSettled();
    QString replyHeaderFault() const;
    void resend();
    void onLinkLost(const QString& reason);
    void complete();
    void setProgress(int value);
    QString awaitedPacket() const;
    // Emits on the next turn of the event loop, so that callers may show modal windows.
    template <typename Emit> void emitLater(Emit emit);

    const clone::Direction direction_;
    SerialLink& link_;
    CloneTimings timings_;
    RadioImage source_;

    Phase phase_ = Phase::Idle;
    int block_ = 0; // counted from 0 in sending order
    bool wokenUp_ = false; // the radio acknowledged this start's wake-up
    QString portName_;
    int answerLength_ = 1;
    int retryCount_ = 0;
    int wakeNoiseCount_ = 0;
    int progress_ = 0;
    bool radioChanged_ = false;
    QByteArray received_;
    QByteArray blocks_;
    CloneFailure failure_;
    QTimer replyTimer_;
    QTimer settleTimer_;
    bool awaitingQuiet_ = false; // after a wrong answer, until the line is quiet
    QMetaObject::Connection readyReadConnection_;
};

// The percentage label: "Completion percentage:  0%" before the first block, then
// "Completion percentage: 2%" and so on (the bar's value over its maximum, rounded).
QString cloneProgressText(int value, int maximum);

} // namespace k39
