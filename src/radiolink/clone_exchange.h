#pragma once

#include "clone_failure.h"
#include "clone_protocol.h"

#include "model/radio_image.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

namespace k39 {

class SerialLink;

struct CloneTimings {
    int replyTimeoutMs = 300; // armed after every packet
    // After a wrong answer the line must be quiet this long before the same packet goes
    // again, so the rest of a misaligned answer is not taken for the new one.
    int quietMs = 60;
    // After a write's last block, before "E": the radio's answer to the last packet would
    // come within this time if the answers had slipped by one (a packet and its answer on
    // the wire, some 24 ms, plus a margin).
    int lastAnswerQuietMs = 35;
    // Bytes that answer nothing (the rest of a wrong answer, another device on the line)
    // may keep the line from going quiet this long; then the line is taken to be busy.
    int busyLineMs = 2000;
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
//    address, 0x10); a write's acknowledge counts at once;
//  - a wrong or missing answer sends the same packet again once the line is quiet, never
//    a later one; a read block whose acknowledge failed is requested again;
//  - a checked read (setReadTwice) requests every block until two readings agree; each
//    further reading counts as a resend;
//  - the exchange has no sequence numbers: a write cannot tell a late duplicated answer
//    from the answer to its packet. Any byte that comes while no answer is due (a byte
//    after an acknowledge, or one in the quiet time after the last block) marks the
//    write as out of step (answersOutOfStep()): it completes, but the radio may lack
//    blocks, so it must be read back;
//  - the line may stay busy with bytes that answer nothing for busyLineMs at most, and
//    every round has a deadline derived from what it sends (roundDeadlineMs()); either
//    ends the round as if the resends were used up.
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
    // Whether a read accepts a block only once two readings of it agree.
    void setReadTwice(bool enabled) { readTwice_ = enabled; }
    // Only these rows (addresses, in sending order), instead of the whole memory: for
    // reading rows again or writing them again. Empty: the whole memory.
    void setRows(const QList<int>& addresses) { rows_ = addresses; }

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
    int progressMaximum() const;
    const CloneFailure& lastFailure() const { return failure_; }
    // True once a write packet has gone out: a write that stops after this leaves the
    // radio with a mix of old and new data.
    bool radioChanged() const { return radioChanged_; }
    // A completed write during which a byte came that answered nothing: an answer may
    // have been taken for the wrong packet, so a block may be missing in the radio.
    bool answersOutOfStep() const { return outOfStep_; }
    bool readTwice() const { return readTwice_; }
    // The longest a round (from the wake-up to the end) may take: the wire time of all it
    // sends and receives with every allowed resend, and margins.
    int roundDeadlineMs() const;

    // The blocks of a completed read: rows 0..58, or the rows given to setRows().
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
    void onLastAnswerQuiet();
    void onDeadline();
    void stall();
    bool acceptReading();
    void storeBlock(const QByteArray& data);
    int blockCount() const;
    int currentAddress() const;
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
    QTimer lastAnswerTimer_;
    QTimer deadlineTimer_;
    bool awaitingQuiet_ = false; // after a wrong answer, until the line is quiet
    qint64 busySinceMs_ = -1; // when the line began delivering bytes that answer nothing
    QElapsedTimer clock_;
    bool readTwice_ = false;
    bool outOfStep_ = false;
    QList<int> rows_;
    QByteArray pendingReading_; // the reply of block_, until its acknowledge came
    QList<QByteArray> readings_; // earlier readings of block_ that no other matched
    QMetaObject::Connection readyReadConnection_;
};

// The percentage label: "Completion percentage:  0%" before the first block, then
// "Completion percentage: 2%" and so on (the bar's value over its maximum, rounded).
QString cloneProgressText(int value, int maximum);

} // namespace k39
