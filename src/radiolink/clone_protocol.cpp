/*
 * Builds the clone protocol's packets as byte arrays and maps a block's place in the sending order
 * to its radio address.
 */
#include "clone_protocol.h"

namespace k39::clone {

int progressMaximum(Direction direction)
{
    return direction == Direction::Read ? kReadProgressMaximum : kWriteProgressMaximum;
}

int readAddress(int block)
{
    return block * kBlockSize;
}

int writeAddress(int block)
{
    // The table skips rows, so this is not block * 16: block 24 gives 0x0190. at() throws outside
    // 0..56.
    return kWriteOrder.at(block);
}

QByteArray wakeUpPacket()
{
    // The explicit size leaves out the literal's terminating NUL, which is not part of the packet.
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
    // High byte first: a request for 0x0120 is 52 01 20 10 in hex.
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

QByteArray writePacket(const RadioImage& image, int block)
{
    return writePacketAt(image, writeAddress(block));
}

QByteArray writePacketAt(const RadioImage& image, int address)
{
    QByteArray packet;
    packet.reserve(kWritePacketSize);
    packet.append(char(kWriteCommand));
    packet.append(char(address >> 8));
    packet.append(char(address & 0xFF));
    packet.append(char(kBlockSize));
    // The image must hold 16 bytes from address on, as append() copies that many whatever the
    // address.
    packet.append(reinterpret_cast<const char*>(image.data()) + address, kBlockSize);
    return packet;
}

} // namespace k39::clone
