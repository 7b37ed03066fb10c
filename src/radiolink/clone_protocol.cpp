#include "clone_protocol.h"

namespace k39::clone {

namespace {

// Write steps 26..50 skip row 24; step 51 sends row 52 and step 52 row 51; steps 53..58
// skip row 50.
constexpr int kRowsBeforeGap = 24;
constexpr int kSwappedFirstStep = 51;
constexpr int kSwappedSecondStep = 52;

} // namespace

int totalSteps(Direction direction)
{
    return direction == Direction::Read ? kReadTotalSteps : kWriteTotalSteps;
}

int progressMaximum(Direction direction)
{
    return direction == Direction::Read ? kReadProgressMaximum : kWriteProgressMaximum;
}

int readAddress(int step)
{
    return (step - kFirstBlockStep) * kBlockSize;
}

int writeRow(int step)
{
    const int index = step - kFirstBlockStep;
    if (index < kRowsBeforeGap)
        return index;
    if (step < kSwappedFirstStep)
        return index + 1;
    if (step == kSwappedFirstStep)
        return 52;
    if (step == kSwappedSecondStep)
        return 51;
    return step;
}

int writeAddress(int step)
{
    return writeRow(step) * kBlockSize;
}

QByteArray wakeUpPacket()
{
    return QByteArray(kWakeUp, kWakeUpSize);
}

QByteArray singleBytePacket(quint8 byte)
{
    return QByteArray(1, char(byte));
}

QByteArray readRequest(int address)
{
    QByteArray packet;
    packet.append(char(kReadCommand));
    packet.append(char(address >> 8));
    packet.append(char(address & 0xFF));
    packet.append(char(kBlockSize));
    return packet;
}

QByteArray readReplyHeader(int address)
{
    QByteArray header = readRequest(address);
    header[0] = char(kWriteCommand);
    return header;
}

QByteArray writePacket(const RadioImage& image, int step)
{
    const int address = writeAddress(step);
    QByteArray packet;
    packet.reserve(kWritePacketSize);
    packet.append(char(kWriteCommand));
    packet.append(char(address >> 8));
    packet.append(char(address & 0xFF));
    packet.append(char(kBlockSize));
    packet.append(reinterpret_cast<const char*>(image.data()) + address, kBlockSize);
    return packet;
}

int wireBytes(Direction direction)
{
    // wake-up + ack, handshake + reply, ack + ack
    const int opening = kWakeUpSize + 1 + 1 + kHandshakeReplySize + 1 + 1;
    if (direction == Direction::Read) // request + reply + ack + ack per block, closing ack
        return opening + kReadBlocks * (4 + kReadReplySize + 1 + 1) + 1;
    return opening + kWriteBlocks * (kWritePacketSize + 1) + 1; // packet + ack, then "E"
}

} // namespace k39::clone
