#include "eliminator.h"

#include <array>

namespace k39 {

namespace {

constexpr int kHeaderSize = 7; // sectionLength, b, n
constexpr int kSectionFixedSize = 4; // b and n count into sectionLength
constexpr int kGroupSize = 7; // positions per flag byte
constexpr quint8 kRunCode = 0x80; // 0x80 + k: 7 + k other bytes, then b
constexpr int kFullRun = 134; // positions of a 0xFF unit, none of them b
constexpr quint8 kFullRunCode = 0xFF;
// A pass removing this many bytes is kept even when its code section makes it grow.
constexpr int kAlwaysAcceptedCount = 1100;

void appendNumber(QByteArray& out, int value)
{
    out.append(static_cast<char>((value >> 16) & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
    out.append(static_cast<char>(value & 0xFF));
}

int readNumber(const quint8* bytes)
{
    return (bytes[0] << 16) | (bytes[1] << 8) | bytes[2];
}

const quint8* bytesOf(const QByteArray& buffer)
{
    return reinterpret_cast<const quint8*>(buffer.constData());
}

struct PassParts {
    QByteArray code;
    QByteArray others;
};

// Builds the code bytes for the positions up to the last b, and the other bytes.
PassParts splitPass(const QByteArray& buffer, EliminatedByte eliminated)
{
    const quint8* d = bytesOf(buffer);
    const int size = buffer.size();
    PassParts parts;
    parts.code.reserve(size / kGroupSize + 1);
    parts.others.reserve(size - eliminated.count);

    int g = 0; // position within the current unit
    quint8 bits = 0;
    int seen = 0;
    int j = 0;
    while (seen < eliminated.count) {
        if (d[j] == eliminated.value) {
            if (g < kGroupSize) {
                bits |= static_cast<quint8>(1 << (kGroupSize - 1 - g));
            } else {
                parts.code.append(static_cast<char>(kRunCode | (g - kGroupSize)));
                bits = 0;
                g = -1;
            }
            ++seen;
        } else {
            parts.others.append(static_cast<char>(d[j]));
        }
        ++j;
        ++g;
        // A group without b keeps counting as a run instead of emitting a flag byte.
        if (g == kGroupSize && bits > 0) {
            parts.code.append(static_cast<char>(bits));
            bits = 0;
            g = 0;
        }
        if (g == kFullRun) {
            parts.code.append(static_cast<char>(kFullRunCode));
            bits = 0;
            g = 0;
        }
    }
    if (bits > 0)
        parts.code.append(static_cast<char>(bits));
    parts.others.append(buffer.constData() + j, size - j);
    return parts;
}

[[noreturn]] void fail(const char* what)
{
    throw EliminatorError(what);
}

// Undoes one pass following its counts and code bytes as they stand: every stream that can
// be followed to its end is accepted, also one the encoder would never write (set bits
// after the last b, unused or 0x00 code bytes, b among the other bytes, n = 0). Only
// a read past the end of the input, or an output over the size bound, stops it.
class PassReader
{
public:
    explicit PassReader(const QByteArray& input) : e_(bytesOf(input)), size_(input.size())
    {
        if (size_ < kHeaderSize)
            fail("pass header cut short");
        // The other bytes start after the code section; the code bytes are read from
        // offset 7 on for as long as they are needed, wherever that section ends.
        other_ = 3 + readNumber(e_);
        if (other_ > size_)
            fail("other bytes start past the end");
        value_ = e_[3];
        count_ = readNumber(e_ + 4);
        const qint64 outputSize = static_cast<qint64>(size_ - other_) + count_;
        if (outputSize > kEliminatorMaxDecodedSize)
            fail("pass decodes too large");
        out_.reserve(static_cast<qsizetype>(outputSize));
    }

    QByteArray restore()
    {
        int made = 0;
        while (made < count_) {
            const quint8 c = nextCode();
            if (c & kRunCode) {
                const int run = (c & 0x7F) + kGroupSize;
                copyOthers(run);
                if (run != kFullRun) {
                    out_.append(static_cast<char>(value_));
                    ++made;
                }
            } else {
                made = restoreGroup(c, made);
            }
        }
        copyOthers(size_ - other_);
        return out_;
    }

private:
    quint8 nextCode()
    {
        if (code_ >= size_)
            fail("code bytes run past the end");
        return e_[code_++];
    }

    // Bits after the one of the last b stand for no position.
    int restoreGroup(quint8 flags, int made)
    {
        for (int bit = kGroupSize - 1; bit >= 0 && made < count_; --bit) {
            if (flags & (1 << bit)) {
                out_.append(static_cast<char>(value_));
                ++made;
            } else {
                copyOthers(1);
            }
        }
        return made;
    }

    void copyOthers(int count)
    {
        if (count > size_ - other_)
            fail("other bytes run out");
        out_.append(reinterpret_cast<const char*>(e_ + other_), count);
        other_ += count;
    }

    const quint8* e_;
    int size_;
    int code_ = kHeaderSize;
    int other_ = 0;
    quint8 value_ = 0;
    int count_ = 0;
    QByteArray out_;
};

} // namespace

// Ties go to the higher value: values are scanned upwards and an equal count wins.
EliminatedByte eliminatedByte(const QByteArray& buffer)
{
    std::array<int, 256> counts{};
    for (const char c : buffer)
        ++counts[static_cast<quint8>(c)];
    EliminatedByte best;
    for (int v = 0; v < 256; ++v) {
        if (counts[v] >= best.count)
            best = {static_cast<quint8>(v), counts[v]};
    }
    return best;
}

bool eliminatePass(QByteArray& buffer)
{
    if (buffer.size() > kEliminatorMaxInputSize)
        fail("input too large to encode");
    const int size = buffer.size();
    const EliminatedByte eliminated = eliminatedByte(buffer);
    const PassParts parts = splitPass(buffer, eliminated);

    const int sectionLength = kSectionFixedSize + static_cast<int>(parts.code.size());
    const int otherLength = static_cast<int>(parts.others.size());
    const bool accepted =
        sectionLength + otherLength + 1 <= size - 1 || eliminated.count >= kAlwaysAcceptedCount;
    if (!accepted)
        return false;

    QByteArray out;
    out.reserve(3 + sectionLength + otherLength);
    appendNumber(out, sectionLength);
    out.append(static_cast<char>(eliminated.value));
    appendNumber(out, eliminated.count);
    out.append(parts.code);
    out.append(parts.others);
    buffer = out;
    return true;
}

void restorePass(QByteArray& buffer)
{
    buffer = PassReader(buffer).restore();
}

QByteArray eliminatorEncode(QByteArray buffer)
{
    int passes = 0;
    while (eliminatePass(buffer)) {
        if (++passes > kEliminatorMaxPasses)
            fail("more passes than the pass count can hold");
    }
    buffer.append(static_cast<char>(passes));
    return buffer;
}

QByteArray eliminatorDecode(const QByteArray& stream)
{
    if (stream.isEmpty())
        fail("empty stream");
    if (stream.size() - 1 > kEliminatorMaxDecodedSize)
        fail("stream too large");
    const int passes = static_cast<quint8>(stream.back());
    QByteArray buffer = stream.left(stream.size() - 1);
    for (int i = 0; i < passes; ++i)
        restorePass(buffer);
    return buffer;
}

} // namespace k39
