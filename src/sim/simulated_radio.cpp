/*
 * Plays the radio as a state machine fed with raw bytes. receive() gathers them in pending_,
 * packetLength() finds where a packet ends, and handle() changes the mode and the image and picks
 * the normal answer. Answers go through answer(), which numbers them and applies the faults, so a
 * reply that bypassed it would shift the count that the fault options rely on. An exchange starts
 * with the wake-up and ends asleep again, while the answer and write packet counts run on.
 */
#include "simulated_radio.h"

#include "radiolink/clone_protocol.h"

#include <algorithm>
#include <utility>

namespace k39::sim {

namespace {

constexpr quint8 kNotAcknowledge = 0x15;
constexpr quint8 kStrayByte = 0x00;
constexpr quint8 kPadByte = 0x00;
// The handshake reply's content is not examined by k39.
constexpr char kHandshakeReply[clone::kHandshakeReplySize + 1] = "K39SIM\x01\x00";
// Where the last block of a full read starts; an acknowledge after this block's exchange closes
// the read.
constexpr int kLastReadAddress = (clone::kReadBlocks - 1) * clone::kBlockSize;

QByteArray wakeUp()
{
    return clone::wakeUpPacket();
}

// High byte first: 0x12 then 0x34 gives 0x1234.
int addressOf(QByteArrayView packet)
{
    return (quint8(packet.at(1)) << 8) | quint8(packet.at(2));
}

// Accepts only whole blocks inside the image, which keeps the copying in readReply() and the
// storing in handle() within its bounds.
bool isBlockAddress(int address)
{
    return address % clone::kBlockSize == 0 && address + clone::kBlockSize <= RadioImage::kSize;
}

} // namespace

SimulatedRadio::SimulatedRadio(const RadioImage& image, Faults faults)
    : image_(image), faults_(std::move(faults))
{}

bool SimulatedRadio::takeExchangeEnded()
{
    const bool ended = exchangeEnded_;
    exchangeEnded_ = false;
    return ended;
}

// One call may bring part of a packet or several at once. A partial one waits in pending_ for the
// next call, and the answers to several are joined in order.
QByteArray SimulatedRadio::receive(QByteArrayView bytes)
{
    QByteArray out;
    if (hungUp_)
        return out;
    pending_.append(bytes);
    while (!pending_.isEmpty() && !hungUp_) {
        if (mode_ == Mode::Asleep) {
            // Asleep, only the wake-up counts; anything else is line noise.
            const qsizetype at = pending_.indexOf(wakeUp());
            if (at < 0) {
                // The tail may be the start of a wake-up cut in two, so one byte less than a whole
                // one is kept.
                pending_ = pending_.right(clone::kWakeUpSize - 1);
                break;
            }
            pending_.remove(0, at);
        }
        const int length = packetLength();
        // Dropping a single byte and trying again finds the next packet start after garbage.
        if (length < 0) {
            pending_.remove(0, 1);
            continue;
        }
        if (length == 0)
            break;
        const QByteArray packet = pending_.left(length);
        pending_.remove(0, length);
        out += handle(packet);
    }
    return out;
}

int SimulatedRadio::packetLength() const
{
    const quint8 first = quint8(pending_.at(0));
    switch (first) {
    case 'X': {
        const QByteArray expected = wakeUp();
        const qsizetype have = std::min<qsizetype>(pending_.size(), expected.size());
        // Compares only what has arrived: a matching beginning returns 0 to wait for more, and the
        // first wrong byte returns -1.
        if (pending_.left(have) != expected.left(have))
            return -1;
        return have == expected.size() ? int(have) : 0;
    }
    case clone::kHandshake:
    case clone::kAck:
    case clone::kEndOfWrite:
        return 1;
    case clone::kReadCommand:
        return pending_.size() >= 4 ? 4 : 0;
    case clone::kWriteCommand:
        return pending_.size() >= clone::kWritePacketSize ? clone::kWritePacketSize : 0;
    default:
        return -1;
    }
}

QByteArray SimulatedRadio::handle(QByteArrayView packet)
{
    const quint8 first = quint8(packet.at(0));
    // A wake-up counts in every mode, so a new exchange can begin after one that was broken off.
    // Forgetting the last address keeps an old read from making a later acknowledge look like the
    // closing one.
    if (first == 'X') {
        mode_ = Mode::Awake;
        lastReadAddress_ = -1;
        return answer(clone::singleBytePacket(clone::kAck));
    }
    if (mode_ == Mode::Asleep)
        return {};
    switch (first) {
    case clone::kHandshake:
        mode_ = Mode::AwaitAck;
        // The size is passed because the reply contains a zero byte, where a plain C string would
        // end.
        return answer(QByteArray(kHandshakeReply, clone::kHandshakeReplySize));
    case clone::kAck:
        if (mode_ == Mode::AwaitAck) {
            mode_ = Mode::Ready;
            return answer(clone::singleBytePacket(clone::kAck));
        }
        if (mode_ == Mode::Ready && lastReadAddress_ == kLastReadAddress) {
            // The closing byte of a read is not answered.
            mode_ = Mode::Asleep;
            ++readsCompleted_;
            exchangeEnded_ = true;
            return {};
        }
        return mode_ == Mode::Ready ? answer(clone::singleBytePacket(clone::kAck)) : QByteArray();
    case clone::kReadCommand: {
        const int address = addressOf(packet);
        // A malformed request gets no answer and uses up no answer number. The same holds for
        // writes.
        if (!isBlockAddress(address) || quint8(packet.at(3)) != clone::kBlockSize)
            return {};
        mode_ = Mode::AwaitAck;
        lastReadAddress_ = address;
        return answer(readReply(address));
    }
    case clone::kWriteCommand: {
        const int address = addressOf(packet);
        if (!isBlockAddress(address) || quint8(packet.at(3)) != clone::kBlockSize)
            return {};
        // Counted before the refusal below, so a refused packet still takes a number for
        // corruptWrite.
        ++writePackets_;
        mode_ = Mode::Ready;
        // The answer about to be given will have number answerCount_ + 1. answer() finds the same
        // number in the set and turns the empty answer into 0x15.
        if (faults_.notAcknowledge.count(answerCount_ + 1))
            return answer({}); // refused: the block is not stored
        for (int i = 0; i < clone::kBlockSize; ++i)
            image_.set(address + i, quint8(packet.at(4 + i)));
        // Inverting all bits makes the byte differ whatever it was: 0x41 becomes 0xBE.
        if (faults_.corruptWrite.count(writePackets_))
            image_.set(address, quint8(image_.at(address) ^ 0xFF));
        return answer(clone::singleBytePacket(clone::kAck));
    }
    case clone::kEndOfWrite:
        mode_ = Mode::Asleep;
        ++writesCompleted_;
        exchangeEnded_ = true;
        return {};
    default:
        return {};
    }
}

QByteArray SimulatedRadio::readReply(int address) const
{
    QByteArray reply = clone::readReplyHeader(address);
    reply.append(reinterpret_cast<const char*>(image_.data()) + address, clone::kBlockSize);
    return reply;
}

// The order of the steps matters: a lost answer still takes its number, a replacement comes before
// the bit flip and the length changes, and stray bytes go in front of the finished answer.
QByteArray SimulatedRadio::answer(QByteArray bytes)
{
    const int number = ++answerCount_;
    if (faults_.silent)
        return {};
    if (number == faults_.hangUpAt) {
        hungUp_ = true;
        return {};
    }
    if (faults_.drop.count(number))
        return {};
    // The size tells read replies from other answers. The last block has no next one, so block 0
    // stands in.
    if (faults_.otherAddress.count(number) && bytes.size() == clone::kReadReplySize) {
        const int address = (quint8(bytes.at(1)) << 8) | quint8(bytes.at(2));
        bytes = readReply(address == kLastReadAddress ? 0 : address + clone::kBlockSize);
    }
    if (faults_.notAcknowledge.count(number))
        bytes = clone::singleBytePacket(kNotAcknowledge);
    // For an answer of 16 bytes or more, number 20 flips bit 4 (20 % 8) of the third byte from the
    // end (20 / 8 = 2). A one-byte answer has just its own byte to flip.
    if (faults_.flipped.count(number) && !bytes.isEmpty())
        // Each answer another bit, so that no two flipped readings are alike.
        bytes[bytes.size() - 1 - (number / 8) % std::min<qsizetype>(16, bytes.size())] ^=
            char(1 << (number % 8));
    if (faults_.shortAnswer.count(number))
        bytes.chop(1);
    if (faults_.longAnswer.count(number))
        bytes.append(char(kPadByte));
    if (number == faults_.strayAt && faults_.strayBytes > 0)
        bytes.prepend(QByteArray(faults_.strayBytes, char(kStrayByte)));
    // The earlier copy is taken out before this answer may leave its own, so each copy goes out
    // once. A dropped answer returns above and leaves the copy waiting.
    const QByteArray late = std::exchange(lateCopy_, {});
    if (faults_.duplicate.count(number))
        lateCopy_ = bytes;
    return late + bytes;
}

} // namespace k39::sim
