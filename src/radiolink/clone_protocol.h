#pragma once

#include "model/radio_image.h"

#include <QByteArray>
#include <QtGlobal>

#include <array>

// The radio's clone protocol: packets, schedules and answer lengths.
//
//   PC -> radio                        radio -> PC
//   "XC-PROG"        wake-up           0x06
//   0x02             handshake         8 bytes, not examined
//   0x06             acknowledge       0x06 (none after the last byte of a read)
//   'R' hi lo 0x10   read request      4 bytes not examined + 16 data bytes
//   'W' hi lo 0x10 + 16 data bytes     0x06
//   'E'              end of write      nothing
//
// Order: the wake-up, the handshake, one block at a time, then the closing byte.
namespace k39::clone {

enum class Direction { Read = 0, Write = 1 };

constexpr char kWakeUp[] = "XC-PROG";
constexpr int kWakeUpSize = 7;
constexpr quint8 kAck = 0x06;
constexpr quint8 kHandshake = 0x02;
constexpr quint8 kReadCommand = 'R';
constexpr quint8 kWriteCommand = 'W';
constexpr quint8 kEndOfWrite = 'E';
constexpr quint8 kBlockSize = 16;

constexpr int kHandshakeReplySize = 8;
constexpr int kReadReplyHeaderSize = 4;
constexpr int kReadReplySize = kReadReplyHeaderSize + kBlockSize; // 20
constexpr int kWritePacketSize = 4 + kBlockSize; // 20

// A read fetches rows 0..58 (0x0000..0x03AF); a write sends 57 of those rows.
constexpr int kReadBlocks = 59;
constexpr int kWriteBlocks = 57;

// The addresses a write sends, in the order it sends them. The order is deliberate: the
// radio expects it. Rows 24 (0x0180) and 50 (0x0320) are never sent, and 0x0340 goes
// before 0x0330.
constexpr std::array<quint16, kWriteBlocks> kWriteOrder = {
    0x0000, 0x0010, 0x0020, 0x0030, 0x0040, 0x0050, 0x0060, 0x0070, 0x0080, 0x0090, 0x00A0, 0x00B0,
    0x00C0, 0x00D0, 0x00E0, 0x00F0, 0x0100, 0x0110, 0x0120, 0x0130, 0x0140, 0x0150, 0x0160, 0x0170,
    0x0190, 0x01A0, 0x01B0, 0x01C0, 0x01D0, 0x01E0, 0x01F0, 0x0200, 0x0210, 0x0220, 0x0230, 0x0240,
    0x0250, 0x0260, 0x0270, 0x0280, 0x0290, 0x02A0, 0x02B0, 0x02C0, 0x02D0, 0x02E0, 0x02F0, 0x0300,
    0x0310, 0x0340, 0x0330, 0x0350, 0x0360, 0x0370, 0x0380, 0x0390, 0x03A0,
};

// The progress bar: one tick per block read; a write ticks for the acknowledges of its
// blocks 3..56 only (counted from 0).
constexpr int kReadProgressMaximum = kReadBlocks; // 59
constexpr int kWriteProgressMaximum = 54;
constexpr int kWriteFirstProgressBlock = 3;

int progressMaximum(Direction direction);

// The radio address of a read's or a write's block, counted from 0 in sending order.
int readAddress(int block);
int writeAddress(int block);

QByteArray wakeUpPacket();
QByteArray singleBytePacket(quint8 byte);
QByteArray readRequest(int address);
// The first four bytes of the radio's reply to readRequest(address): 'W', the address,
// 0x10.
QByteArray readReplyHeader(int address);
QByteArray writePacket(const RadioImage& image, int block);
// The write packet of the row at `address`.
QByteArray writePacketAt(const RadioImage& image, int address);

// Time of one byte on a 9600 baud line with 8 data bits, no parity and 2 stop bits
// (start bit + 8 + 2 = 11 bits).
constexpr qint64 kByteWireNanoseconds = 11LL * 1000000000LL / 9600;

} // namespace k39::clone
