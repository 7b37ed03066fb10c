#include "case_names.h"
#include "datafiles/eliminator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

using namespace k39;

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(text);
}

QByteArray repeated(int count, quint8 value)
{
    return QByteArray(count, static_cast<char>(value));
}

QByteArray withPassCount(QByteArray body, int passes)
{
    body.append(static_cast<char>(passes));
    return body;
}

} // namespace

// --- the encoder's exact output

TEST(eliminatorEncode, WorkedExampleGivesOneAcceptedPass)
{
    const QByteArray input = hex("00000000000000 1122334455667788 00000000000000");
    const QByteArray stored = eliminatorEncode(input);
    EXPECT_EQ(stored.toHex(' '), hex("000007 00 00000E 7F817E 1122334455667788 01").toHex(' '));
    EXPECT_EQ(eliminatorDecode(stored), input);
}

TEST(eliminatorEncode, SignatureFollowedByFFsNeedsFivePasses)
{
    const QByteArray record = QByteArray("SLQFEO") + repeated(8202, 0xFF);

    // First pass: 6 letters then 0xFF at position 6 (flag 0x01), 8,201 more 0xFF in
    // 1,171 full groups (0x7F) and a last group of 4 (0x78).
    QByteArray firstPass = record;
    ASSERT_TRUE(eliminatePass(firstPass));
    const QByteArray expectedFirst =
        hex("000499 FF 00200A 01") + repeated(1171, 0x7F) + hex("78") + QByteArray("SLQFEO");
    EXPECT_EQ(firstPass, expectedFirst);

    const QByteArray stored = eliminatorEncode(record);
    EXPECT_EQ(stored.size(), 43);
    EXPECT_EQ(static_cast<quint8>(stored.back()), 5);
    EXPECT_EQ(eliminatorDecode(stored), record);
}

TEST(eliminatorEncode, InputThatNoPassShortensIsStoredWithZeroCount)
{
    QByteArray allValues;
    for (int v = 0; v < 256; ++v)
        allValues.append(static_cast<char>(v));
    const QByteArray inputs[] = {hex("42"), hex("0102"), allValues, QByteArray()};
    for (const QByteArray& input : inputs) {
        SCOPED_TRACE(input.left(8).toHex().toStdString());
        EXPECT_EQ(eliminatorEncode(input), input + hex("00"));
        EXPECT_EQ(eliminatorDecode(input + hex("00")), input);
    }
}

TEST(eliminatorEncode, TieGoesToTheHigherValue)
{
    EXPECT_EQ(eliminatedByte(hex("0102")).value, 0x02);
    EXPECT_EQ(eliminatedByte(hex("02010201")).value, 0x02);
    EXPECT_EQ(eliminatedByte(hex("FF000000")).value, 0x00);
    EXPECT_EQ(eliminatedByte(hex("FF000000")).count, 3);

    // Ten of each: the pass removes 0x02 and runs over the ten 0x01 first.
    QByteArray input = repeated(10, 0x01) + repeated(10, 0x02);
    ASSERT_TRUE(eliminatePass(input));
    EXPECT_EQ(input, hex("000007 02 00000A 837F60") + repeated(10, 0x01));
}

// Positions without b before the first b, from a unit boundary: the code they give.
struct RunCase {
    int othersBefore;
    QByteArray codeStart;
};

class EliminatorRunCodes : public ::testing::TestWithParam<RunCase>
{};

TEST_P(EliminatorRunCodes, RunBeforeFirstEliminatedByte)
{
    const RunCase& c = GetParam();
    QByteArray input;
    for (int i = 0; i < c.othersBefore; ++i)
        input.append(static_cast<char>(1 + i % 50)); // at most 3 of each
    input += repeated(30, 0xEE);
    const QByteArray original = input;

    ASSERT_TRUE(eliminatePass(input));
    EXPECT_EQ(static_cast<quint8>(input[3]), 0xEE);
    EXPECT_EQ(input.mid(7, c.codeStart.size()).toHex(' '), c.codeStart.toHex(' '));
    restorePass(input);
    EXPECT_EQ(input, original);
}

INSTANTIATE_TEST_SUITE_P(
    Eliminator, EliminatorRunCodes,
    ::testing::Values(RunCase{0, hex("7F7F7F7F")}, // groups of b only
                      RunCase{6, hex("017F7F7F7F")}, // b in the seventh position
                      RunCase{7, hex("807F7F7F7F")}, // shortest run
                      RunCase{8, hex("817F7F7F7F")}, //
                      RunCase{133, hex("FE7F7F7F7F")}, // longest run with its b
                      RunCase{134, hex("FF7F7F7F7F")}, // a full run, then b starts a new unit
                      RunCase{135, hex("FF3F7F7F7F")}, RunCase{268, hex("FFFF7F7F7F")}),
    [](const auto& caseInfo) {
        return std::to_string(caseInfo.param.othersBefore) + "_others_before";
    });

TEST(eliminatorEncode, MoreThan255PassesIsAnError)
{
    // Every value 2,000 times, shuffled: each pass removes at least 1,100 bytes and is
    // kept, and the code bytes keep feeding new frequent values.
    QByteArray input;
    for (int v = 0; v < 256; ++v)
        input += repeated(2000, static_cast<quint8>(v));
    std::mt19937 rng(7);
    std::shuffle(input.begin(), input.end(), rng);
    EXPECT_THROW(eliminatorEncode(input), EliminatorError);
}

// --- round trips

// Byte sources that make many passes, flag bytes and run codes occur.
struct ByteSource {
    const char* name;
    std::function<quint8(std::mt19937&)> next;
};

const ByteSource kSources[] = {
    {"uniform", [](std::mt19937& r) { return static_cast<quint8>(r()); }},
    {"four values", [](std::mt19937& r) { return static_cast<quint8>(r() % 4); }},
    {"mostly 0xFF",
     [](std::mt19937& r) { return r() % 10 ? quint8{0xFF} : static_cast<quint8>(r()); }},
    {"sparse", [](std::mt19937& r) { return r() % 150 ? quint8{0x00} : static_cast<quint8>(r()); }},
    {"geometric",
     [](std::mt19937& r) {
         quint8 v = 0;
         while (v < 255 && r() % 2)
             ++v;
         return v;
     }},
};

QByteArray randomBuffer(std::mt19937& rng, const ByteSource& source, int length)
{
    QByteArray buffer;
    buffer.reserve(length);
    // Runs of one value, lengths biased short, so groups and runs both appear.
    while (buffer.size() < length) {
        const quint8 value = source.next(rng);
        const int run = 1 + static_cast<int>(rng() % (rng() % 3 ? 2 : 200));
        buffer.append(std::min(run, length - static_cast<int>(buffer.size())),
                      static_cast<char>(value));
    }
    return buffer;
}

TEST(EliminatorRoundTrip, RandomBuffersOfEveryLength)
{
    std::mt19937 rng(20240601);
    int multiPass = 0;
    auto check = [&](int length, const ByteSource& source) {
        const QByteArray input = randomBuffer(rng, source, length);
        const QByteArray stored = eliminatorEncode(input);
        if (static_cast<quint8>(stored.back()) > 1)
            ++multiPass;
        ASSERT_EQ(eliminatorDecode(stored), input)
            << source.name << ", length " << length << ": " << input.toHex().toStdString();
    };
    for (int length = 1; length <= 600; ++length) {
        for (const ByteSource& source : kSources)
            ASSERT_NO_FATAL_FAILURE(check(length, source));
    }
    for (int i = 0; i < 300; ++i) {
        const int length = 1 + static_cast<int>(rng() % 9000);
        ASSERT_NO_FATAL_FAILURE(check(length, kSources[i % std::size(kSources)]));
    }
    // The sources are meant to exercise chains of passes, not only single ones.
    EXPECT_GT(multiPass, 500);
}

// --- refused streams

struct BadStream {
    const char* name;
    QByteArray stream;
    const char* reason; // part of the error text, so each row fails for its own reason
};

class EliminatorRefuses : public ::testing::TestWithParam<BadStream>
{};

TEST_P(EliminatorRefuses, Stream)
{
    try {
        eliminatorDecode(GetParam().stream);
        ADD_FAILURE() << "decoded";
    } catch (const EliminatorError& e) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr(GetParam().reason));
    }
}

const QByteArray kWorkedPass = hex("000007 00 00000E 7F817E 1122334455667788");

INSTANTIATE_TEST_SUITE_P(
    Eliminator, EliminatorRefuses,
    ::testing::Values(
        BadStream{"empty", QByteArray(), "empty"},
        BadStream{"header cut short", hex("000007 00 0000 01"), "header cut short"},
        BadStream{"code section longer than the pass", hex("0000FF 00 00000E 7F817E 01"),
                  "other bytes start past the end"},
        BadStream{"decodes too large", hex("000005 00 FFFFFF 7F 01"), "decodes too large"},
        BadStream{"other bytes run out", withPassCount(kWorkedPass.left(14), 1),
                  "other bytes run out"},
        // Fourteen b promised, seven described, and nothing left to read as code.
        BadStream{"code runs past the end", hex("000005 00 00000E 7F 01"),
                  "code bytes run past the end"},
        BadStream{"stream too large", repeated(kEliminatorMaxDecodedSize + 2, 0x00),
                  "stream too large"},
        BadStream{"text file", QByteArray("Hello, this is not a data file.\r\n"),
                  "other bytes start past the end"}),
    NamedCase());

// Streams the encoder never writes but whose counts and codes can be followed to the end:
// they decode as written.
struct OddStream {
    const char* what;
    QByteArray stream;
    QByteArray decoded;
};

class EliminatorFollows : public ::testing::TestWithParam<OddStream>
{};

TEST_P(EliminatorFollows, Stream)
{
    EXPECT_EQ(eliminatorDecode(GetParam().stream).toHex(' '), GetParam().decoded.toHex(' '))
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Eliminator, EliminatorFollows,
    ::testing::Values(
        OddStream{"set bits after the last b", hex("000005 00 000001 41 11 01"), hex("00 11")},
        OddStream{"a 0x00 code byte: seven other bytes",
                  hex("000006 EE 000001 00 40 11223344556677 01"), hex("11223344556677 EE")},
        OddStream{"unused code bytes", hex("000007 00 000001 40 40 00 11 01"), hex("00 11")},
        OddStream{"b among the other bytes", hex("000005 11 000001 40 11 01"), hex("11 11")},
        OddStream{"n = 0 names no b", hex("000004 00 000000 1122 01"), hex("1122")},
        OddStream{"n = 0 with code bytes", hex("000006 00 000000 7F7F 33 01"), hex("33")},
        // The worked example's input read as one more pass: section length 0, n = 0.
        OddStream{"one pass more than written", withPassCount(kWorkedPass, 2),
                  repeated(4, 0x00) + hex("1122334455667788") + repeated(7, 0x00)},
        // Section length 3: the other bytes begin at offset 6, inside the header.
        OddStream{"other bytes overlapping the header", hex("000003 AA 000001 40 01"),
                  hex("AA 01 40")},
        // Section length 4 while the code runs on into the other bytes.
        OddStream{"code read from the other bytes", hex("000004 00 000002 60 01"), hex("00 00 60")},
        OddStream{"no pass at all", hex("1122 00"), hex("1122")}),
    [](const auto& caseInfo) { return caseName(caseInfo.param.what); });

TEST(eliminatorDecode, EachPassIsBounded)
{
    // A well-formed pass that restores 7 bytes more than the bound allows.
    QByteArray big = repeated(kEliminatorMaxDecodedSize + 7, 0x00);
    ASSERT_TRUE(eliminatePass(big));
    EXPECT_THROW(eliminatorDecode(withPassCount(big, 1)), EliminatorError);

    QByteArray fits = repeated(kEliminatorMaxDecodedSize, 0x00);
    ASSERT_TRUE(eliminatePass(fits));
    EXPECT_EQ(eliminatorDecode(withPassCount(fits, 1)).size(), kEliminatorMaxDecodedSize);
}

TEST(restorePass, LeavesBufferUnchangedOnError)
{
    QByteArray bad = kWorkedPass.left(12);
    const QByteArray before = bad;
    EXPECT_THROW(restorePass(bad), EliminatorError);
    EXPECT_EQ(bad, before);
}
