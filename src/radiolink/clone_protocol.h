#pragma once

#include "model/radio_image.h"

#include <QByteArray>
#include <QtGlobal>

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
// Steps: 0 = wake-up, 1 = handshake, 2.. = one block each, then the closing byte.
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
constexpr int kWritePacketSize = 4 + kBlockSize;                  // 20

// A read fetches rows 0..58 (0x0000..0x03AF); a write sends 57 of those rows.
constexpr int kReadBlocks = 59;
constexpr int kWriteBlocks = 57;
constexpr int kFirstBlockStep = 2;
constexpr int kReadTotalSteps = kFirstBlockStep + kReadBlocks;   // 61
constexpr int kWriteTotalSteps = kFirstBlockStep + kWriteBlocks; // 59

// The progress bar: one tick per block read; a write ticks for the acknowledges of
// steps 5..58 only.
constexpr int kReadProgressMaximum = kReadBlocks; // 59
constexpr int kWriteProgressMaximum = 54;
constexpr int kWriteFirstProgressStep = 5;

int totalSteps(Direction direction);
int progressMaximum(Direction direction);

// The radio address of the block a step moves.
int readAddress(int step);
int writeAddress(int step);

// The image row a write step sends: rows 24 and 50 are never sent, and row 52 goes
// before row 51.
int writeRow(int step);

QByteArray wakeUpPacket();
QByteArray singleBytePacket(quint8 byte);
QByteArray readRequest(int address);
// The first four bytes of the radio's reply to readRequest(address): 'W', the address,
// 0x10.
QByteArray readReplyHeader(int address);
QByteArray writePacket(const RadioImage& image, int step);

// Bytes on the wire of a complete exchange without resends, both directions.
int wireBytes(Direction direction);

// Time of one byte on a 9600 baud line with 8 data bits, no parity and 2 stop bits
// (start bit + 8 + 2 = 11 bits).
constexpr qint64 kByteWireNanoseconds = 11LL * 1000000000LL / 9600;

} // namespace k39::clone
