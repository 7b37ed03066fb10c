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
    settleTimer_.setSingleShot(true);
    settleTimer_.setTimerType(Qt::PreciseTimer);
    connect(&settleTimer_, &QTimer::timeout, this, &CloneExchange::onSettled);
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
    settleTimer_.stop();
    closePort();
    phase_ = Phase::Stopped;
}

bool CloneExchange::openPort()
{
    closePort();
    if (const std::optional<QString> error = link_.open(portName_)) {
        phase_ = Phase::Idle;
        failure_ = {CloneFailure::Kind::OpenFailed, portName_, QString(), *error};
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
    link_.discardBuffers();
    received_.clear();
    failure_ = {};
    setProgress(0);
    awaitingQuiet_ = false;
    sendCurrentPacket();
}

void CloneExchange::sendCurrentPacket()
{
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
        packet = clone::readRequest(clone::readAddress(block_));
        answerLength_ = clone::kReadReplySize;
        break;
    case Phase::WriteBlock:
        packet = clone::writePacket(source_, block_);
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
    // Whatever came while no answer was due belongs to no packet of ours.
    if (QIODevice* device = link_.device(); device && device->bytesAvailable() > 0)
        device->readAll();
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
    if (awaitingQuiet_) {
        replyTimer_.start(timings_.quietMs); // the rest of a wrong answer: wait it out
        return;
    }
    received_ += bytes;
    if (settleTimer_.isActive()) {
        settleTimer_.stop();
        reject(tr("%1 bytes instead of %2").arg(received_.size()).arg(1));
        return;
    }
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
            reject(tr("%1 bytes instead of %2").arg(received_.size()).arg(1));
            return;
        }
        replyTimer_.stop();
        if (direction_ == clone::Direction::Write) {
            // A write's acknowledge names no packet: it counts once nothing follows it.
            settleTimer_.start(timings_.settleMs);
            return;
        }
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

void CloneExchange::onSettled()
{
    if (!running() || awaitingQuiet_)
        return;
    onAcknowledge();
    sendCurrentPacket();
}

QString CloneExchange::replyHeaderFault() const
{
    if (phase_ != Phase::ReadRequest)
        return {}; // the handshake reply is not examined
    const QByteArray expected = clone::readReplyHeader(clone::readAddress(block_));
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
    if (phase_ == Phase::WriteBlock && block_ >= clone::kWriteFirstProgressBlock)
        setProgress(progress_ + 1);
    const int blocks =
        direction_ == clone::Direction::Read ? clone::kReadBlocks : clone::kWriteBlocks;
    if (++block_ == blocks) {
        sendClosingByte();
        return;
    }
    if (phase_ == Phase::ReadAck)
        phase_ = Phase::ReadRequest;
}

void CloneExchange::onReply()
{
    if (phase_ == Phase::ReadRequest) {
        std::copy_n(received_.constData() + clone::kReadReplyHeaderSize, clone::kBlockSize,
                    blocks_.data() + block_ * clone::kBlockSize);
        setProgress(block_ + 1); // a block fetched again does not count twice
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
    phase_ = Phase::Stalled;
    emitLater([this, failure = failure_] {
        if (phase_ == Phase::Stalled)
            Q_EMIT stalled(failure);
    });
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
    settleTimer_.stop();
    const QString packet = awaitedPacket();
    closePort();
    phase_ = Phase::Stopped;
    failure_ = {CloneFailure::Kind::LinkLost, portName_, packet, reason};
    emitLater([this, failure = failure_] { Q_EMIT failed(failure); });
}

void CloneExchange::complete()
{
    replyTimer_.stop();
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
    std::copy(blocks_.cbegin(), blocks_.cend(), reinterpret_cast<char*>(image.data()));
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
        return tr("the write packet for %1").arg(hexAddress(clone::writeAddress(block_)));
    case Phase::ReadAck:
        return tr("the acknowledge of the block at %1").arg(hexAddress(clone::readAddress(block_)));
    case Phase::ReadRequest:
        return tr("the read request for %1").arg(hexAddress(clone::readAddress(block_)));
    default:
        return failure_.packet; // stalled: the packet the resends were for
    }
}

} // namespace k39
