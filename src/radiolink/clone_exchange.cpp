#include "clone_exchange.h"

#include "serial_link.h"

#include "model/number_texts.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace k39 {

QString cloneProgressText(int value, int maximum)
{
    const QString prefix = CloneExchange::tr("Completion percentage");
    if (value <= 0 || maximum <= 0)
        return prefix + QStringLiteral(":  0%");
    const long percent = std::lround(100.0 * value / maximum);
    return prefix + QStringLiteral(": %1%").arg(percent);
}

CloneExchange::CloneExchange(clone::Direction direction, SerialLink& link, QObject* parent)
    : QObject(parent), direction_(direction), link_(link),
      blocks_(clone::kReadBlocks * clone::kBlockSize, char(0xFF))
{
    replyTimer_.setSingleShot(true);
    connect(&replyTimer_, &QTimer::timeout, this, &CloneExchange::onReplyTimeout);
    lastAnswerTimer_.setSingleShot(true);
    lastAnswerTimer_.setTimerType(Qt::PreciseTimer);
    connect(&lastAnswerTimer_, &QTimer::timeout, this, &CloneExchange::onLastAnswerQuiet);
    deadlineTimer_.setSingleShot(true);
    connect(&deadlineTimer_, &QTimer::timeout, this, &CloneExchange::onDeadline);
    clock_.start();
    connect(&link_, &SerialLink::lost, this, &CloneExchange::onLinkLost);
}

CloneExchange::~CloneExchange()
{
    if (running() || phase_ == Phase::Stalled)
        closePort();
}

CloneExchange::State CloneExchange::state() const
{
    switch (phase_) {
    case Phase::Idle:
        return State::Idle;
    case Phase::Stalled:
        return State::Stalled;
    case Phase::Completed:
        return State::Completed;
    case Phase::Stopped:
        return State::Stopped;
    default:
        return State::Running;
    }
}

bool CloneExchange::running() const
{
    return state() == State::Running;
}

bool CloneExchange::awaitsAcknowledge() const
{
    return phase_ != Phase::Handshake && phase_ != Phase::ReadRequest;
}

template <typename Emit> void CloneExchange::emitLater(Emit emit)
{
    QTimer::singleShot(0, this, emit);
}

void CloneExchange::start(const QString& portName)
{
    portName_ = portName;
    wakeNoiseCount_ = 0;
    if (!openPort())
        return;
    beginAtWakeUp();
}

void CloneExchange::retry()
{
    if (phase_ != Phase::Stalled)
        return;
    retryCount_ = 0;
    if (!link_.device() && !openPort())
        return;
    beginAtWakeUp();
}

void CloneExchange::cancel()
{
    if (phase_ == Phase::Completed)
        return;
    replyTimer_.stop();
    lastAnswerTimer_.stop();
    deadlineTimer_.stop();
    closePort();
    phase_ = Phase::Stopped;
}

int CloneExchange::blockCount() const
{
    if (!rows_.isEmpty())
        return int(rows_.size());
    return direction_ == clone::Direction::Read ? clone::kReadBlocks : clone::kWriteBlocks;
}

int CloneExchange::currentAddress() const
{
    const int block = std::min(block_, blockCount() - 1); // after the last: the last
    if (!rows_.isEmpty())
        return rows_.at(block);
    return direction_ == clone::Direction::Read ? clone::readAddress(block)
                                                : clone::writeAddress(block);
}

int CloneExchange::progressMaximum() const
{
    return rows_.isEmpty() ? clone::progressMaximum(direction_) : int(rows_.size());
}

int CloneExchange::roundDeadlineMs() const
{
    const int opening = clone::kWakeUpSize + 1 + 1 + clone::kHandshakeReplySize + 1 + 1;
    const int perBlock = direction_ == clone::Direction::Read ? 4 + clone::kReadReplySize + 1 + 1
                                                              : clone::kWritePacketSize + 1;
    const int readings = direction_ == clone::Direction::Read && readTwice_ ? 2 : 1;
    const int packets =
        3 + blockCount() * readings * (direction_ == clone::Direction::Read ? 2 : 1);
    const qint64 wireBytes = opening + qint64(blockCount()) * readings * perBlock + 1;
    const qint64 wireMs = wireBytes * clone::kByteWireNanoseconds / 1000000;
    // Every resend may first wait out a busy line and a reply time, then send a packet
    // (at most a write packet) and get its answer.
    const qint64 resendMs =
        qint64(kSilentResends) *
        (timings_.busyLineMs + timings_.quietMs + timings_.replyTimeoutMs +
         (clone::kWritePacketSize + clone::kReadReplySize) * clone::kByteWireNanoseconds / 1000000);
    // The radio's turn-around and the system's delays: 5 ms a packet, and 2 s in all.
    const qint64 marginMs = 5LL * packets + 2000 + timings_.lastAnswerQuietMs;
    return int(std::min<qint64>(wireMs + resendMs + marginMs, 24LL * 3600 * 1000));
}

bool CloneExchange::openPort()
{
    closePort();
    if (const std::optional<QString> error = link_.open(portName_)) {
        phase_ = Phase::Idle;
        failure_ = {CloneFailure::Kind::OpenFailed, portName_, QString(), *error,
                    link_.lastOpenFault()};
        emitLater([this, failure = failure_] { Q_EMIT failed(failure); });
        return false;
    }
    readyReadConnection_ =
        connect(link_.device(), &QIODevice::readyRead, this, &CloneExchange::onReadyRead);
    return true;
}

void CloneExchange::closePort()
{
    disconnect(readyReadConnection_);
    link_.close();
}

void CloneExchange::beginAtWakeUp()
{
    phase_ = Phase::WakeUp;
    block_ = 0;
    wokenUp_ = false;
    outOfStep_ = false;
    busySinceMs_ = -1;
    readings_.clear();
    lastAnswerTimer_.stop();
    deadlineTimer_.start(roundDeadlineMs());
    link_.discardBuffers();
    received_.clear();
    failure_ = {};
    setProgress(0);
    awaitingQuiet_ = false;
    sendCurrentPacket();
}

void CloneExchange::sendCurrentPacket()
{
    if (lastAnswerTimer_.isActive())
        return; // a write's blocks are all acknowledged: "E" follows once the line is quiet
    QByteArray packet;
    answerLength_ = 1;
    switch (phase_) {
    case Phase::WakeUp:
        packet = clone::wakeUpPacket();
        break;
    case Phase::Handshake:
        packet = clone::singleBytePacket(clone::kHandshake);
        answerLength_ = clone::kHandshakeReplySize;
        break;
    case Phase::HandshakeAck:
    case Phase::ReadAck:
        packet = clone::singleBytePacket(clone::kAck);
        break;
    case Phase::ReadRequest:
        packet = clone::readRequest(currentAddress());
        answerLength_ = clone::kReadReplySize;
        break;
    case Phase::WriteBlock:
        packet = rows_.isEmpty() ? clone::writePacket(source_, block_)
                                 : clone::writePacketAt(source_, currentAddress());
        radioChanged_ = true;
        break;
    case Phase::Idle:
    case Phase::Stalled:
    case Phase::Completed:
    case Phase::Stopped:
        return;
    }
    if (sendPacket(packet))
        replyTimer_.start(timings_.replyTimeoutMs);
}

// After the last block: a read acknowledges it, a write says it is done. Nothing answers.
void CloneExchange::sendClosingByte()
{
    const quint8 closing = direction_ == clone::Direction::Read ? clone::kAck : clone::kEndOfWrite;
    if (sendPacket(clone::singleBytePacket(closing)))
        complete();
}

bool CloneExchange::sendPacket(const QByteArray& packet)
{
    // Whatever came while no answer was due belongs to no packet of ours; during a write it
    // may be an answer the write took for another packet's.
    if (QIODevice* device = link_.device(); device && device->bytesAvailable() > 0) {
        device->readAll();
        if (direction_ == clone::Direction::Write && wokenUp_)
            outOfStep_ = true;
    }
    received_.clear();
    return sendBytes(packet);
}

bool CloneExchange::sendBytes(const QByteArray& packet)
{
    QIODevice* device = link_.device();
    if (!device || device->write(packet) != packet.size()) {
        onLinkLost(device ? device->errorString() : tr("the port is closed"));
        return false;
    }
    link_.push();
    return true;
}

void CloneExchange::onReadyRead()
{
    QIODevice* device = link_.device();
    if (!device)
        return;
    const QByteArray bytes = device->readAll();
    if (!running())
        return; // nothing is awaited: a late answer
    if (lastAnswerTimer_.isActive()) {
        // An answer after the last one: the answers had slipped, one packet's was missed.
        outOfStep_ = true;
        lastAnswerTimer_.start(timings_.lastAnswerQuietMs);
        return;
    }
    if (awaitingQuiet_) {
        // The rest of a wrong answer: wait it out, but not for ever.
        if (busySinceMs_ < 0)
            busySinceMs_ = clock_.elapsed();
        if (clock_.elapsed() - busySinceMs_ >= timings_.busyLineMs) {
            replyTimer_.stop();
            failure_ = {CloneFailure::Kind::LineBusy, portName_, awaitedPacket(), QString()};
            stall();
            return;
        }
        // A write's wrong answer is one byte: more is another packet's answer, which the
        // write will now miss.
        if (phase_ == Phase::WriteBlock)
            outOfStep_ = true;
        replyTimer_.start(timings_.quietMs);
        return;
    }
    received_ += bytes;
    processAnswer();
}

void CloneExchange::processAnswer()
{
    if (awaitsAcknowledge()) {
        // At the wake-up, stray bytes before the acknowledge are skipped, up to a limit.
        while (phase_ == Phase::WakeUp && !received_.isEmpty() &&
               quint8(received_.at(0)) != clone::kAck && wakeNoiseCount_ < kWakeNoiseLimit) {
            ++wakeNoiseCount_;
            received_.remove(0, 1);
            replyTimer_.start(timings_.replyTimeoutMs);
        }
        if (received_.isEmpty())
            return;
        if (quint8(received_.at(0)) != clone::kAck) {
            reject(tr("%1 instead of the acknowledge 0x06").arg(hexByte(quint8(received_.at(0)))));
            return;
        }
        if (received_.size() > 1) {
            // A byte after the acknowledge answers nothing: during a write the acknowledge
            // itself may have been another packet's.
            if (direction_ == clone::Direction::Write && wokenUp_)
                outOfStep_ = true;
            reject(tr("%1 bytes instead of %2").arg(received_.size()).arg(1));
            return;
        }
        replyTimer_.stop();
        onAcknowledge();
    } else {
        if (const QString fault = replyHeaderFault(); !fault.isEmpty()) {
            reject(fault);
            return;
        }
        if (received_.size() < answerLength_)
            return; // the rest is still on its way
        if (received_.size() > answerLength_) {
            reject(tr("%1 bytes instead of %2").arg(received_.size()).arg(answerLength_));
            return;
        }
        replyTimer_.stop();
        onReply();
    }
    sendCurrentPacket();
}

void CloneExchange::onLastAnswerQuiet()
{
    if (running())
        sendClosingByte();
}

void CloneExchange::onDeadline()
{
    if (!running())
        return;
    replyTimer_.stop();
    lastAnswerTimer_.stop();
    failure_ = {CloneFailure::Kind::Deadline, portName_, awaitedPacket(),
                QString::number(roundDeadlineMs())};
    stall();
}

void CloneExchange::stall()
{
    awaitingQuiet_ = false;
    busySinceMs_ = -1;
    deadlineTimer_.stop();
    phase_ = Phase::Stalled;
    failure_.atWakeUp = !wokenUp_;
    emitLater([this, failure = failure_] {
        if (phase_ == Phase::Stalled)
            Q_EMIT stalled(failure);
    });
}

QString CloneExchange::replyHeaderFault() const
{
    if (phase_ != Phase::ReadRequest)
        return {}; // the handshake reply is not examined
    const QByteArray expected = clone::readReplyHeader(currentAddress());
    const qsizetype have = std::min<qsizetype>(received_.size(), expected.size());
    if (received_.left(have) == expected.left(have))
        return {};
    QStringList got;
    QStringList want;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (i < have)
            got.append(hexByte(quint8(received_.at(i))));
        want.append(hexByte(quint8(expected.at(i))));
    }
    return tr("a reply beginning %1 instead of %2")
        .arg(got.join(QLatin1Char(' ')), want.join(QLatin1Char(' ')));
}

void CloneExchange::onAcknowledge()
{
    switch (phase_) {
    case Phase::WakeUp:
        wokenUp_ = true;
        phase_ = Phase::Handshake;
        break;
    case Phase::HandshakeAck:
        block_ = 0;
        phase_ = direction_ == clone::Direction::Read ? Phase::ReadRequest : Phase::WriteBlock;
        break;
    case Phase::ReadAck:
    case Phase::WriteBlock:
        onBlockAcknowledged();
        break;
    default:
        break;
    }
}

void CloneExchange::onBlockAcknowledged()
{
    if (phase_ == Phase::WriteBlock &&
        (block_ >= clone::kWriteFirstProgressBlock || !rows_.isEmpty()))
        setProgress(progress_ + 1);
    if (phase_ == Phase::ReadAck) {
        phase_ = Phase::ReadRequest;
        if (readTwice_ && !acceptReading())
            return; // the same block again (or the round stalled)
    }
    if (++block_ < blockCount())
        return;
    if (phase_ == Phase::WriteBlock) {
        // "E" waits until the line has been quiet a moment: an answer coming now would
        // be the last packet's, and the one taken for it some other packet's.
        replyTimer_.stop();
        lastAnswerTimer_.start(timings_.lastAnswerQuietMs);
        return;
    }
    sendClosingByte();
}

// A checked read keeps a block once two readings of it agree.
bool CloneExchange::acceptReading()
{
    if (!readings_.contains(pendingReading_)) {
        if (!readings_.isEmpty()) {
            // The readings disagree: one more reading, counted as a resend.
            if (retryCount_ >= kSilentResends) {
                failure_ = {CloneFailure::Kind::ReadingsDisagree, portName_,
                            tr("the block at %1").arg(hexAddress(currentAddress())),
                            QString::number(readings_.size() + 1)};
                stall();
                return false;
            }
            ++retryCount_;
        }
        readings_.append(pendingReading_);
        return false;
    }
    readings_.clear();
    storeBlock(pendingReading_);
    return true;
}

void CloneExchange::storeBlock(const QByteArray& data)
{
    const int row = currentAddress() / clone::kBlockSize;
    std::copy_n(data.constData(), clone::kBlockSize, blocks_.data() + row * clone::kBlockSize);
    setProgress(block_ + 1); // a block fetched again does not count twice
}

void CloneExchange::onReply()
{
    if (phase_ == Phase::ReadRequest) {
        const QByteArray data = received_.mid(clone::kReadReplyHeaderSize, clone::kBlockSize);
        if (readTwice_)
            pendingReading_ = data; // judged once its acknowledge came
        else
            storeBlock(data);
        phase_ = Phase::ReadAck;
    } else {
        phase_ = Phase::HandshakeAck;
    }
}

void CloneExchange::reject(const QString& detail)
{
    failure_ = {CloneFailure::Kind::WrongAnswer, portName_, awaitedPacket(), detail};
    awaitingQuiet_ = true;
    replyTimer_.start(timings_.quietMs);
}

void CloneExchange::onReplyTimeout()
{
    if (!running())
        return;
    // After a wrong answer the failure already says what came.
    const bool rejected = awaitingQuiet_;
    awaitingQuiet_ = false;
    busySinceMs_ = -1;
    if (!rejected) {
        if (received_.isEmpty()) {
            failure_ = {CloneFailure::Kind::NoAnswer, portName_, awaitedPacket(), QString()};
        } else {
            const int expected = awaitsAcknowledge() ? 1 : answerLength_;
            failure_ = {CloneFailure::Kind::WrongAnswer, portName_, awaitedPacket(),
                        tr("%1 bytes instead of %2").arg(received_.size()).arg(expected)};
        }
    }
    if (retryCount_ < kSilentResends) {
        ++retryCount_;
        resend();
        return;
    }
    stall();
}

void CloneExchange::resend()
{
    // The radio's acknowledge of a read block failed: the block itself is asked for again,
    // as whether its reply was the radio's answer to this request is now in doubt.
    if (phase_ == Phase::ReadAck)
        phase_ = Phase::ReadRequest;
    link_.discardBuffers();
    sendCurrentPacket();
}

void CloneExchange::onLinkLost(const QString& reason)
{
    if (!running() && phase_ != Phase::Stalled)
        return;
    replyTimer_.stop();
    lastAnswerTimer_.stop();
    deadlineTimer_.stop();
    const QString packet = awaitedPacket();
    closePort();
    phase_ = Phase::Stopped;
    failure_ = {CloneFailure::Kind::LinkLost, portName_, packet, reason};
    failure_.atWakeUp = !wokenUp_;
    emitLater([this, failure = failure_] { Q_EMIT failed(failure); });
}

void CloneExchange::complete()
{
    replyTimer_.stop();
    deadlineTimer_.stop();
    // The last byte must be on the wire before the port is closed.
    link_.drain();
    closePort();
    phase_ = Phase::Completed;
    emitLater([this] { Q_EMIT completed(); });
}

void CloneExchange::setProgress(int value)
{
    progress_ = value;
    Q_EMIT progressChanged(progress_, progressMaximum());
}

void CloneExchange::copyBlocksInto(RadioImage& image) const
{
    if (rows_.isEmpty()) {
        std::copy(blocks_.cbegin(), blocks_.cend(), reinterpret_cast<char*>(image.data()));
        return;
    }
    for (const int address : rows_) {
        std::copy_n(blocks_.constData() + address, clone::kBlockSize,
                    reinterpret_cast<char*>(image.data()) + address);
    }
}

QString CloneExchange::awaitedPacket() const
{
    switch (phase_) {
    case Phase::WakeUp:
        return tr("the wake-up");
    case Phase::Handshake:
        return tr("the handshake");
    case Phase::HandshakeAck:
        return tr("the acknowledge after the handshake");
    case Phase::WriteBlock:
        return tr("the write packet for %1").arg(hexAddress(currentAddress()));
    case Phase::ReadAck:
        return tr("the acknowledge of the block at %1").arg(hexAddress(currentAddress()));
    case Phase::ReadRequest:
        return tr("the read request for %1").arg(hexAddress(currentAddress()));
    default:
        return failure_.packet; // stalled: the packet the resends were for
    }
}

} // namespace k39
