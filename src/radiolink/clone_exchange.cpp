#include "clone_exchange.h"

#include "serial_link.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace k39 {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("k39::CloneExchange", text);
}

QString hex(int value, int digits)
{
    return QStringLiteral("0x") +
           QString::number(value, 16).rightJustified(digits, QLatin1Char('0')).toUpper();
}

QString hexAddress(int address)
{
    return hex(address, 4);
}
QString hexByte(quint8 byte)
{
    return hex(byte, 2);
}

} // namespace

QString cloneProgressText(int value, int maximum)
{
    const QString prefix = tr(QT_TRANSLATE_NOOP("k39::CloneExchange", "Completion percentage"));
    if (value <= 0 || maximum <= 0)
        return prefix + QStringLiteral(":  0%");
    const long percent = std::lround(100.0 * value / maximum);
    return prefix + QStringLiteral(": %1%").arg(percent);
}

CloneExchange::CloneExchange(clone::Direction direction, SerialLink& link, QObject* parent)
    : QObject(parent), direction_(direction), link_(link),
      totalSteps_(clone::totalSteps(direction)),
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
    if (state_ == State::Running || state_ == State::Stalled)
        closePort();
}

template <typename Emit> void CloneExchange::emitLater(Emit emit)
{
    QTimer::singleShot(0, this, emit);
}

void CloneExchange::start(const QString& portName)
{
    portName_ = portName;
    if (!openPort())
        return;
    beginAtWakeUp();
}

void CloneExchange::retry()
{
    if (state_ != State::Stalled)
        return;
    retryCount_ = 0;
    if (!link_.device() && !openPort())
        return;
    beginAtWakeUp();
}

void CloneExchange::cancel()
{
    if (state_ == State::Completed)
        return;
    replyTimer_.stop();
    settleTimer_.stop();
    stopped_ = true;
    closePort();
    state_ = State::Stopped;
}

bool CloneExchange::openPort()
{
    closePort();
    if (const std::optional<QString> error = link_.open(portName_)) {
        state_ = State::Idle;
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
    state_ = State::Running;
    link_.discardBuffers();
    received_.clear();
    failure_ = {};
    setProgress(0);
    step_ = 0;
    awaitAck_ = true;
    stopped_ = false;
    awaitingQuiet_ = false;
    sendCurrentPacket();
}

void CloneExchange::sendCurrentPacket()
{
    const bool isWrite = direction_ == clone::Direction::Write;
    QByteArray packet;
    answerLength_ = 1;
    if (awaitAck_ && step_ == 0)
        packet = clone::wakeUpPacket();
    else if (awaitAck_ && isWrite && step_ >= clone::kFirstBlockStep && step_ < totalSteps_) {
        packet = clone::writePacket(source_, step_);
        radioChanged_ = true;
    }
    else if (awaitAck_ && isWrite && step_ == totalSteps_)
        packet = clone::singleBytePacket(clone::kEndOfWrite);
    else if (awaitAck_)
        packet = clone::singleBytePacket(clone::kAck);
    else if (step_ == 1) {
        packet = clone::singleBytePacket(clone::kHandshake);
        answerLength_ = clone::kHandshakeReplySize;
    } else {
        packet = clone::readRequest(clone::readAddress(step_));
        answerLength_ = clone::kReadReplySize;
    }

    // Whatever came while no answer was due belongs to no packet of ours.
    if (QIODevice* device = link_.device(); device && device->bytesAvailable() > 0)
        device->readAll();
    received_.clear();
    if (!sendBytes(packet))
        return;
    if (step_ == totalSteps_) {
        complete();
        return;
    }
    replyTimer_.start(timings_.replyTimeoutMs);
}

bool CloneExchange::sendBytes(const QByteArray& packet)
{
    QIODevice* device = link_.device();
    if (!device || device->write(packet) != packet.size()) {
        onLinkLost(device ? device->errorString()
                          : tr(QT_TRANSLATE_NOOP("k39::CloneExchange", "the port is closed")));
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
    if (state_ == State::Running && awaitingQuiet_)
        replyTimer_.start(timings_.quietMs); // the rest of a wrong answer: wait it out
    if (state_ != State::Running || stopped_)
        return; // nothing is awaited: a late answer, or one after a rejected answer
    received_ += bytes;
    if (settleTimer_.isActive()) {
        settleTimer_.stop();
        reject(tr(QT_TRANSLATE_NOOP("k39::CloneExchange", "%1 bytes instead of %2"))
                   .arg(received_.size())
                   .arg(1));
        return;
    }
    processAnswer();
}

void CloneExchange::processAnswer()
{
    if (awaitAck_) {
        // At the wake-up, stray bytes before the acknowledge are skipped, up to a limit.
        while (step_ == 0 && !received_.isEmpty() && quint8(received_.at(0)) != clone::kAck &&
               wakeNoiseCount_ < kWakeNoiseLimit) {
            ++wakeNoiseCount_;
            received_.remove(0, 1);
            replyTimer_.start(timings_.replyTimeoutMs);
        }
        if (received_.isEmpty())
            return;
        if (quint8(received_.at(0)) != clone::kAck) {
            reject(tr(QT_TRANSLATE_NOOP("k39::CloneExchange", "%1 instead of the acknowledge 0x06"))
                       .arg(hexByte(quint8(received_.at(0)))));
            return;
        }
        if (received_.size() > 1) {
            reject(tr(QT_TRANSLATE_NOOP("k39::CloneExchange", "%1 bytes instead of %2"))
                       .arg(received_.size())
                       .arg(1));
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
            reject(tr(QT_TRANSLATE_NOOP("k39::CloneExchange", "%1 bytes instead of %2"))
                       .arg(received_.size())
                       .arg(answerLength_));
            return;
        }
        replyTimer_.stop();
        onReply();
    }
    sendCurrentPacket();
}

void CloneExchange::onSettled()
{
    if (state_ != State::Running || stopped_)
        return;
    onAcknowledge();
    sendCurrentPacket();
}

QString CloneExchange::replyHeaderFault() const
{
    if (step_ < clone::kFirstBlockStep)
        return {}; // the handshake reply is not examined
    const QByteArray expected = clone::readReplyHeader(clone::readAddress(step_));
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
    return tr(QT_TRANSLATE_NOOP("k39::CloneExchange", "a reply beginning %1 instead of %2"))
        .arg(got.join(QLatin1Char(' ')), want.join(QLatin1Char(' ')));
}

void CloneExchange::onAcknowledge()
{
    if (direction_ == clone::Direction::Write) {
        awaitAck_ = step_ > 0;
        if (step_ >= clone::kWriteFirstProgressStep && step_ < totalSteps_)
            setProgress(progress_ + 1);
    } else {
        awaitAck_ = step_ + 1 == totalSteps_;
    }
    ++step_;
}

void CloneExchange::onReply()
{
    if (step_ != 1) {
        const int row = step_ - clone::kFirstBlockStep;
        std::copy_n(received_.constData() + clone::kReadReplyHeaderSize, clone::kBlockSize,
                    blocks_.data() + row * clone::kBlockSize);
        setProgress(row + 1); // a block fetched again does not count twice
    }
    awaitAck_ = true;
}

void CloneExchange::reject(const QString& detail)
{
    failure_ = {CloneFailure::Kind::WrongAnswer, portName_, awaitedPacket(), detail};
    stopped_ = true;
    awaitingQuiet_ = true;
    replyTimer_.start(timings_.quietMs);
}

void CloneExchange::onReplyTimeout()
{
    if (state_ != State::Running)
        return;
    awaitingQuiet_ = false;
    if (!stopped_) {
        if (received_.isEmpty()) {
            failure_ = {CloneFailure::Kind::NoAnswer, portName_, awaitedPacket(), QString()};
        } else {
            const int expected = awaitAck_ ? 1 : answerLength_;
            failure_ = {CloneFailure::Kind::WrongAnswer, portName_, awaitedPacket(),
                        tr(QT_TRANSLATE_NOOP("k39::CloneExchange", "%1 bytes instead of %2"))
                            .arg(received_.size())
                            .arg(expected)};
        }
    }
    if (retryCount_ < kSilentResends) {
        ++retryCount_;
        resend();
        return;
    }
    if (step_ == 0 && portScan_ && scanNextPort())
        return;
    state_ = State::Stalled;
    stopped_ = true;
    emitLater([this, failure = failure_] {
        if (state_ == State::Stalled)
            Q_EMIT stalled(failure);
    });
}

void CloneExchange::resend()
{
    // The radio's acknowledge of a read block failed: the block itself is asked for again,
    // as whether its reply was the radio's answer to this request is now in doubt.
    if (direction_ == clone::Direction::Read && awaitAck_ && step_ >= clone::kFirstBlockStep)
        awaitAck_ = false;
    stopped_ = false;
    link_.discardBuffers();
    sendCurrentPacket();
}

bool CloneExchange::scanNextPort()
{
    const QStringList ports = link_.portNames();
    if (scanIndex_ >= ports.size())
        return false;
    portName_ = ports.at(scanIndex_);
    ++scanIndex_;
    Q_EMIT portChanged(portName_);
    if (openPort())
        beginAtWakeUp();
    return true;
}

void CloneExchange::onLinkLost(const QString& reason)
{
    if (state_ != State::Running && state_ != State::Stalled)
        return;
    replyTimer_.stop();
    settleTimer_.stop();
    stopped_ = true;
    closePort();
    state_ = State::Stopped;
    failure_ = {CloneFailure::Kind::LinkLost, portName_, awaitedPacket(), reason};
    emitLater([this, failure = failure_] { Q_EMIT failed(failure); });
}

void CloneExchange::complete()
{
    replyTimer_.stop();
    stopped_ = true;
    // The last byte must be on the wire before the port is closed.
    link_.drain();
    closePort();
    state_ = State::Completed;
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
    if (step_ == 0)
        return tr(QT_TRANSLATE_NOOP("k39::CloneExchange", "the wake-up"));
    if (step_ == 1) {
        return awaitAck_ ? tr(QT_TRANSLATE_NOOP("k39::CloneExchange",
                                                "the acknowledge after the handshake"))
                         : tr(QT_TRANSLATE_NOOP("k39::CloneExchange", "the handshake"));
    }
    if (direction_ == clone::Direction::Write) {
        return tr(QT_TRANSLATE_NOOP("k39::CloneExchange", "the write packet for %1"))
            .arg(hexAddress(clone::writeAddress(step_)));
    }
    const QString address = hexAddress(clone::readAddress(step_));
    return awaitAck_
               ? tr(QT_TRANSLATE_NOOP("k39::CloneExchange", "the acknowledge of the block at %1"))
                     .arg(address)
               : tr(QT_TRANSLATE_NOOP("k39::CloneExchange", "the read request for %1"))
                     .arg(address);
}

} // namespace k39
