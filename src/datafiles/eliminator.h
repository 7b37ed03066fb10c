#pragma once

#include <QByteArray>

#include <stdexcept>

// The Eliminator coding of data files. Each pass removes every occurrence of the most
// frequent byte value and records where they were in a small code section:
//
//   +0  3 bytes  sectionLength = 4 + number of code bytes (big-endian)
//   +3  1 byte   the eliminated value b
//   +4  3 bytes  n, the number of occurrences of b (big-endian)
//   +7  ...      code bytes, describing the input up to its last b:
//                0x01..0x7F  7 positions, bit 6 first, set bit = b
//                0x80..0xFE  (code - 0x80) + 7 other bytes, then one b
//                0xFF        134 other bytes, no b
//   +3+sectionLength  the other bytes, in input order
//
// A stored stream is the output of the last accepted pass followed by the pass count.
// The encoder's exact output is part of the file format: data files are compared byte
// for byte, so one image must always give the same bytes, pass by pass as described here.
namespace k39 {

// A stream that cannot be decoded, or an input that cannot be encoded.
class EliminatorError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The pass count is stored in one byte.
constexpr int kEliminatorMaxPasses = 255;
// No pass may decode to more than this; a valid data file needs far less.
constexpr int kEliminatorMaxDecodedSize = 64 * 1024;
// n and sectionLength are three-byte numbers.
constexpr int kEliminatorMaxInputSize = 0xFFFFFF;

// The value a pass over `buffer` removes: the most frequent one, the higher value on a
// tie; `count` is its number of occurrences.
struct EliminatedByte {
    quint8 value = 0;
    int count = 0;
};
EliminatedByte eliminatedByte(const QByteArray& buffer);

// Runs one pass over `buffer`. When the pass pays off (or removes at least 1,100
// bytes) it replaces `buffer` with the pass output and returns true; otherwise it
// leaves `buffer` as it was and returns false.
bool eliminatePass(QByteArray& buffer);

// Undoes one pass in place, following the counts and code bytes as they stand. Throws
// EliminatorError when that would read past the end of `buffer` or give more than
// kEliminatorMaxDecodedSize bytes; `buffer` is then unchanged.
void restorePass(QByteArray& buffer);

// Passes until one is discarded, then the pass count. Throws EliminatorError for an
// input longer than kEliminatorMaxInputSize or one needing more than 255 passes.
QByteArray eliminatorEncode(QByteArray buffer);

// Removes the pass count and undoes that many passes. Throws EliminatorError when a pass
// cannot be undone (see restorePass) or the stream is empty or too large.
QByteArray eliminatorDecode(const QByteArray& stream);

} // namespace k39
