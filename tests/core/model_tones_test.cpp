/*
 * Pins down how tones travel between two-byte codes, grid texts, typed input, documents and the
 * lists of other programs. Grid text goes through fromGridText and bytesOfTone to bytes, and back
 * through toneOfBytes and gridText; parameter tables check each direction, and further tests check
 * where the bytes lie in a channel record. The readers differ in strictness: typed text is mended,
 * while grid, document and list readers turn away what is no tone. The words for "no tone" depend
 * on the current language and the numbers on the locale, so tests that rely on either set it with
 * a guard.
 */
#include "case_names.h"
#include "language_guard.h"
#include "model_test_support.h"

#include "model/image_layout.h"
#include "model/tones.h"

#include <gtest/gtest.h>

#include <QSet>

#include <optional>

using namespace k39;

namespace {

// The two bytes of a code in the order they have in the image, low byte first.
struct ToneCode {
    quint8 low;
    quint8 high;
};

bool operator==(ToneCode a, ToneCode b)
{
    return a.low == b.low && a.high == b.high;
}

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of ToneCode.
void PrintTo(ToneCode code, std::ostream* os)
{
    *os << QStringLiteral("0x%1, 0x%2")
               .arg(code.low, 2, 16, QLatin1Char('0'))
               .arg(code.high, 2, 16, QLatin1Char('0'))
               .toStdString();
}

// A CTCSS code is the frequency in tenths of a hertz: "67.0" is 670, or 0x029E, giving low 0x9E
// and high 0x02. A text that is no tone ends as 0xFF, 0xFF, so this helper never reports an error.
ToneCode encoded(const QString& text)
{
    const ToneBytes bytes = bytesOfTone(tonetext::fromGridText(text));
    return {bytes.low, bytes.high};
}

// The tone texts use the system's decimal separator; these tests pin it to ".".
class Tones : public ::testing::Test
{
    LocaleGuard locale_{QLocale::c()};
};

} // namespace

// The list has fixed sections: entry 0 for no tone, 1 to 50 for CTCSS, 51 to 155 for normal DCS
// and 156 to 260 for inverted DCS, which makes 1 + 50 + 105 + 105 = 261. The entries checked here
// are mostly the edges of those sections.
TEST_F(Tones, ListHoldsNoneThenCtcssThenDcsNormalThenInverted)
{
    const QStringList list = buildToneList();
    ASSERT_EQ(list.size(), 261);
    EXPECT_EQ(list.at(0), QStringLiteral("None"));
    EXPECT_EQ(list.at(1), QStringLiteral("67.0"));
    EXPECT_EQ(list.at(13), QStringLiteral("100.0"));
    EXPECT_EQ(list.at(50), QStringLiteral("254.1"));
    EXPECT_EQ(list.at(51), QStringLiteral("D023N"));
    EXPECT_EQ(list.at(155), QStringLiteral("D754N"));
    EXPECT_EQ(list.at(156), QStringLiteral("D023I"));
    EXPECT_EQ(list.at(260), QStringLiteral("D754I"));
    EXPECT_EQ(QSet<QString>(list.begin(), list.end()).size(), 261) << "duplicate entries";
}

// The radio's own lists, entry by entry: a wrong tone anywhere in them fails here.
TEST_F(Tones, ListHoldsEveryToneOfTheRadioInItsOrder)
{
    const QString ctcss = QStringLiteral(
        "67.0 69.3 71.9 74.4 77.0 79.7 82.5 85.4 88.5 91.5 94.8 97.4 100.0 103.5 107.2 110.9 "
        "114.8 118.8 123.0 127.3 131.8 136.5 141.3 146.2 151.4 156.7 159.8 162.2 165.5 167.9 "
        "171.3 173.8 177.3 179.9 183.5 186.2 189.9 192.8 196.6 199.5 203.5 206.5 210.7 218.1 "
        "225.7 229.1 233.6 241.8 250.3 254.1");
    const QString dcs = QStringLiteral(
        "023 025 026 031 032 036 043 047 051 053 054 065 071 072 073 074 114 115 116 122 125 "
        "131 132 134 143 145 152 155 156 162 165 172 174 205 212 223 225 226 243 244 245 246 "
        "251 252 255 261 263 265 266 271 274 306 311 315 325 331 332 343 346 351 356 364 365 "
        "371 411 412 413 423 431 432 445 446 452 454 455 462 464 465 466 503 506 516 523 526 "
        "532 546 565 606 612 624 627 631 632 645 654 662 664 703 712 723 731 732 734 743 754");
    QStringList expected{QStringLiteral("None")};
    expected << ctcss.split(QLatin1Char(' '));
    // Polarity is the outer loop because the inverted codes follow the complete normal block
    // instead of alternating with it.
    for (const QChar polarity : {QLatin1Char('N'), QLatin1Char('I')}) {
        for (const QString& code : dcs.split(QLatin1Char(' ')))
            expected << QLatin1Char('D') + code + polarity;
    }
    // Checks the expected list itself, so a code lost from the literals above is not mistaken for
    // an error in buildToneList.
    ASSERT_EQ(expected.size(), 261);
    const QStringList list = buildToneList();
    ASSERT_EQ(list.size(), expected.size());
    for (int i = 0; i < list.size(); ++i)
        EXPECT_EQ(list.at(i), expected.at(i)) << "entry " << i;
}

TEST_F(Tones, ListIsAscendingAndEveryEntrySurvivesTheCodec)
{
    const QStringList list = buildToneList();
    for (int i = 2; i <= 50; ++i)
        EXPECT_LT(list.at(i - 1).toDouble(), list.at(i).toDouble()) << "CTCSS entry " << i;
    for (int i = 52; i <= 155; ++i) {
        // DCS digits are octal, so the three characters after "D" are compared in base 8.
        EXPECT_LT(list.at(i - 1).mid(1, 3).toInt(nullptr, 8),
                  list.at(i).mid(1, 3).toInt(nullptr, 8))
            << "DCS entry " << i;
        // The inverted partner stands 105 entries further on: D025N is entry 52 and D025I entry
        // 157.
        EXPECT_EQ(list.at(i).mid(0, 4), list.at(i + 105).mid(0, 4)) << "inverted entry " << i + 105;
    }
    // Entry 0 is left out because it does not come back as itself: "None" encodes to no tone,
    // which the grid shows as "Off".
    for (int i = 1; i < list.size(); ++i) {
        const ToneCode code = encoded(list.at(i));
        EXPECT_EQ(tonetext::gridText(toneOfBytes({code.low, code.high})), list.at(i));
    }
}

// The word is fixed when the list is built, so a list made before a language switch keeps the old
// one.
TEST_F(Tones, ListEntryZeroIsInTheLanguageOfItsBuilding)
{
    LanguageGuard chinese(kChinese);
    EXPECT_EQ(buildToneList().at(0), QStringLiteral("无"));
}

struct DecodeCase {
    ToneCode code;
    const char* text;
};

// Without an overload gtest would print the raw bytes of the struct, which include a pointer.
void PrintTo(const DecodeCase& c, std::ostream* os)
{
    PrintTo(c.code, os);
}

// WithParamInterface adds the parameter to the existing fixture; TestWithParam would bring in a
// second ::testing::Test base.
class ToneDecoding : public Tones, public ::testing::WithParamInterface<DecodeCase>
{};

// The top four bits of the high byte choose the kind: 0 for CTCSS, 2 for normal DCS, A for
// inverted DCS, F for no tone. The other 12 bits are the value, and for DCS 0x800 is added to the
// code. So 0x29EC is normal DCS with 0x9EC - 0x800 = 0x1EC, octal 754. A code that fits no kind
// gives an empty text, which is distinct from "Off".
TEST_P(ToneDecoding, GivesTheGridText)
{
    const DecodeCase& c = GetParam();
    EXPECT_EQ(tonetext::gridText(toneOfBytes({c.code.low, c.code.high})),
              QString::fromUtf8(c.text));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ToneDecoding,
    ::testing::Values(DecodeCase{{0xFF, 0xFF}, "Off"},
                      DecodeCase{{0x00, 0xF0}, "Off"}, // any code of the no-tone kind
                      DecodeCase{{0x9E, 0x02}, "67.0"}, DecodeCase{{0xED, 0x09}, "254.1"},
                      DecodeCase{{0x58, 0x02}, "60.0"}, DecodeCase{{0x13, 0x28}, "D023N"},
                      DecodeCase{{0x13, 0xA8}, "D023I"}, DecodeCase{{0xEC, 0x29}, "D754N"},
                      DecodeCase{{0xEC, 0xA9}, "D754I"}, DecodeCase{{0xFF, 0x29}, "D777N"},
                      DecodeCase{{0x00, 0x28}, "D000N"},
                      DecodeCase{{0x13, 0x18}, ""}, // kinds the radio does not use
                      DecodeCase{{0x13, 0x58}, ""}, DecodeCase{{0x13, 0xB8}, ""},
                      DecodeCase{{0xFF, 0x27}, ""}, // DCS value below 0x800
                      DecodeCase{{0x00, 0x2A}, ""}, // DCS value at 0xA00
                      DecodeCase{{0xFF, 0xAF}, ""}),
    [](const auto& caseInfo) {
        // Names come from the code and not from the text, because several cases share the texts
        // "Off" and "" while gtest needs unique names.
        const ToneCode code = caseInfo.param.code;
        return "code_" + QStringLiteral("%1_%2")
                             .arg(code.low, 2, 16, QLatin1Char('0'))
                             .arg(code.high, 2, 16, QLatin1Char('0'))
                             .toStdString();
    });

struct EncodeCase {
    const char* text;
    ToneCode code;
};

void PrintTo(const EncodeCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class ToneEncoding : public Tones, public ::testing::WithParamInterface<EncodeCase>
{};

// Encoding does not demand a tone from the list: 60.0 is stored as 600. The limit is the 12-bit
// value, at most 4095, so 500.0 would need 5000 and stores no tone. DCS without a polarity letter
// counts as normal, and D089N is refused because 8 and 9 are not octal digits.
TEST_P(ToneEncoding, WritesTheCode)
{
    const EncodeCase& c = GetParam();
    EXPECT_EQ(encoded(QString::fromUtf8(c.text)), c.code) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ToneEncoding,
    ::testing::Values(EncodeCase{"", {0xFF, 0xFF}}, EncodeCase{"Off", {0xFF, 0xFF}},
                      EncodeCase{"67.0", {0x9E, 0x02}}, EncodeCase{"254.1", {0xED, 0x09}},
                      EncodeCase{"60.0", {0x58, 0x02}}, // not in the list, stored as typed
                      EncodeCase{"D023N", {0x13, 0x28}}, EncodeCase{"D023I", {0x13, 0xA8}},
                      EncodeCase{"D754I", {0xEC, 0xA9}}, EncodeCase{"D023", {0x13, 0x28}},
                      // Texts that are no tone store no tone rather than a wrong one.
                      EncodeCase{"关闭", {0xFF, 0xFF}}, EncodeCase{"None", {0xFF, 0xFF}},
                      EncodeCase{"D089N", {0xFF, 0xFF}}, EncodeCase{"D02", {0xFF, 0xFF}},
                      EncodeCase{"D023X", {0xFF, 0xFF}}, EncodeCase{"67.0N", {0xFF, 0xFF}},
                      EncodeCase{"500.0", {0xFF, 0xFF}}, // beyond the 12 bits of the code
                      EncodeCase{"-5", {0xFF, 0xFF}}),
    [](const auto& caseInfo) { return caseName(caseInfo.param.text); });

struct ToneTextCase {
    const char* typed;
    const char* text;
};

void PrintTo(const ToneTextCase& c, std::ostream* os)
{
    *os << '"' << c.typed << '"';
}

class ToneNormalizing : public Tones, public ::testing::WithParamInterface<ToneTextCase>
{};

// Typed text is pulled into range where the grid reader would refuse it. Numbers are rounded to
// tenths and held between 60.0 and 254.1, so 50 gives 60.0. DCS digits above 7 become 7, which
// turns D089N into D077N, and short codes are padded, so D23 gives D023N. A lower-case "d" does
// not start a DCS code here, and the result is "Off".
TEST_P(ToneNormalizing, GivesACanonicalText)
{
    const ToneTextCase& c = GetParam();
    EXPECT_EQ(tonetext::fromTypedText(QString::fromUtf8(c.typed)), QString::fromUtf8(c.text))
        << c.typed;
}

INSTANTIATE_TEST_SUITE_P(
    Typed, ToneNormalizing,
    ::testing::Values(
        ToneTextCase{"50", "60.0"}, ToneTextCase{"300", "254.1"}, ToneTextCase{"88.5", "88.5"},
        ToneTextCase{"60", "60.0"}, ToneTextCase{"254.1", "254.1"}, ToneTextCase{"254.14", "254.1"},
        ToneTextCase{"88.56", "88.6"},
        ToneTextCase{"67.0N", "Off"}, // starts like a number but is none
        ToneTextCase{"d23", "Off"}, ToneTextCase{"", "Off"}, ToneTextCase{"None", "Off"},
        ToneTextCase{"x", "Off"}, ToneTextCase{"D23", "D023N"}, ToneTextCase{"D999I", "D777I"},
        ToneTextCase{"D089N", "D077N"}, ToneTextCase{"D19", "D017N"}, ToneTextCase{"D8", "D007N"},
        ToneTextCase{"D023I", "D023I"}, ToneTextCase{"D", "D000N"}, ToneTextCase{"DN", "D000N"},
        ToneTextCase{"D2.5", "D003N"}, ToneTextCase{"D99999999999999999999", "D777N"}),
    [](const auto& caseInfo) { return caseName(caseInfo.param.typed); });

// Chinese has two words for no tone, one in the list and one in the grid; typing the list's word
// must give the grid's. DCS texts stay the same in both languages.
TEST_F(Tones, NoToneTextFollowsTheLanguage)
{
    LanguageGuard chinese(kChinese);
    EXPECT_EQ(tonetext::gridText(toneOfBytes({0xFF, 0xFF})), QStringLiteral("关闭"));
    EXPECT_EQ(encoded(QStringLiteral("关闭")), (ToneCode{0xFF, 0xFF}));
    EXPECT_EQ(tonetext::fromTypedText(QStringLiteral("无")), QStringLiteral("关闭"));
    EXPECT_EQ(tonetext::fromTypedText(QString()), QStringLiteral("关闭"));
    EXPECT_EQ(tonetext::fromTypedText(QStringLiteral("d23")), QStringLiteral("关闭"));
    EXPECT_EQ(tonetext::fromTypedText(QStringLiteral("D23")), QStringLiteral("D023N"));
}

// The receive tone takes bytes 8 and 9 of the record and the transmit tone 10 and 11, low byte
// first. Different tones on the two sides make a swap visible.
TEST_F(Tones, ChannelTonesLiveAtTheirRecordOffsets)
{
    RadioImage image;
    writeTone(image, Side::Rx, 5, tonetext::fromGridText(QStringLiteral("67.0")));
    writeTone(image, Side::Tx, 5, tonetext::fromGridText(QStringLiteral("D023I")));
    const int record = layout::channelRecord(5);
    EXPECT_EQ(image.at(record + 8), 0x9E);
    EXPECT_EQ(image.at(record + 9), 0x02);
    EXPECT_EQ(image.at(record + 10), 0x13);
    EXPECT_EQ(image.at(record + 11), 0xA8);
    EXPECT_EQ(tonetext::gridText(readTone(image, Side::Rx, 5)), QStringLiteral("67.0"));
    EXPECT_EQ(tonetext::gridText(readTone(image, Side::Tx, 5)), QStringLiteral("D023I"));
}

TEST_F(Tones, ChannelsOutsideTheTableAreNeitherReadNorWritten)
{
    RadioImage image;
    // Over zeros both writes below would leave a trace: 67.0 writes 0x9E, 0x02 and an empty text
    // writes 0xFF, 0xFF.
    image.fill(0x00);
    const RadioImage before = image;
    // 0 and 17 lie directly outside channels 1 to 16; the other two are far off on either side.
    for (int channel : {-1, 0, 17, 1000}) {
        writeTone(image, Side::Rx, channel, tonetext::fromGridText(QStringLiteral("67.0")));
        writeTone(image, Side::Tx, channel, tonetext::fromGridText(QString()));
        // Such a channel reads as a blank text and not as "Off", so it cannot pass for a channel
        // set to no tone.
        EXPECT_EQ(tonetext::gridText(readTone(image, Side::Rx, channel)), QString());
    }
    EXPECT_TRUE(image == before);
}

// Documents write CTCSS tones in Hz with "."; a tone needs no step finer than 0.1 Hz.
TEST(CtcssNumbers, ReadInTenthsOfAHz)
{
    const std::optional<int> none;
    // This reader judges the spelling and not the radio's range: "2541" gives 25410 although no
    // such tone can be stored. A finer step is refused instead of rounded, so "88.55" has no
    // value.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"88.5", 885},   {"100", 1000},  {"88.50", 885},  {"88.", 880}, {"2541", 25410},
        {"88.55", none}, {"88,5", none}, {"12345", none}, {"", none},   {"D023N", none},
    };
    for (const auto& [text, tenths] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(tonetext::ctcssFromDocumentText(QString::fromLatin1(text)), tenths);
    }
}

namespace {

// An absent tone means the text is refused, while kNoTone means it was read and says "no tone".
struct DocumentToneCase {
    const char* text;
    std::optional<Tone> tone;
};

const Tone kNoTone{};

} // namespace

// Documents write "off", "88.5", "D023N", "D023I"; k39's own documents read back exactly.
TEST(DocumentTones, ReadAndWrittenFreeOfLanguageAndSeparator)
{
    // A locale with a decimal comma shows that documents ignore it: "88.5" is read and "88,5"
    // refused even here.
    LocaleGuard comma{QLocale(QLocale::German)};
    const std::optional<Tone> none;
    // Tone::ctcss takes tenths of a hertz, and the DCS arguments are octal literals, so 023 is
    // nineteen. Both ends of the range are tried: 60.0 and 254.1 pass, 59.9 and 254.2 do not. A
    // DCS code needs its three digits here, so "D23N" is refused.
    const DocumentToneCase cases[] = {
        {"off", kNoTone},
        {"88.5", Tone::ctcss(885)},
        {"254.1", Tone::ctcss(2541)},
        {"60.0", Tone::ctcss(600)},
        {"D023N", Tone::dcs(023, false)},
        {"D754I", Tone::dcs(0754, true)},
        {"D777N", Tone::dcs(0777, false)},
        {"D023", Tone::dcs(023, false)},
        {"88.50", Tone::ctcss(885)},
        {"88,5", none},
        {"88.55", none},
        {"59.9", none},
        {"254.2", none},
        {"D089N", none},
        {"D23N", none},
        {"d023N", none},
        {"", none},
    };
    for (const DocumentToneCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tonetext::fromDocumentText(QString::fromLatin1(c.text)), c.tone);
    }
    EXPECT_EQ(tonetext::documentText(kNoTone), QStringLiteral("off"));
    // A blank tone is not the same as no tone: it is written as an empty text, which the reader
    // above refuses, whereas no tone is written as "off".
    EXPECT_EQ(tonetext::documentText(Tone::blank()), QString());
    EXPECT_EQ(tonetext::documentText(Tone::ctcss(885)), QStringLiteral("88.5"));
    EXPECT_EQ(tonetext::documentText(Tone::ctcss(1000)), QStringLiteral("100.0"));
    EXPECT_EQ(tonetext::documentText(Tone::dcs(023, false)), QStringLiteral("D023N"));
    EXPECT_EQ(tonetext::documentText(Tone::dcs(0754, true)), QStringLiteral("D754I"));
}

// Other programs' lists spell tones their own ways; what the radio cannot hold is refused.
TEST(ListTones, ReadInTheSpellingsOfOtherPrograms)
{
    const std::optional<Tone> none;
    // More lenient than documents about spelling: an empty text means no tone, lower case and
    // short codes pass, and a trailing "R" means inverted. It still does not bend values: 300 is
    // refused here, though typed into the grid it becomes 254.1.
    const DocumentToneCase cases[] = {
        {"", kNoTone},
        {"Off", kNoTone},
        {"none", kNoTone},
        {"---", kNoTone},
        {"0", kNoTone},
        {"CSQ", kNoTone},
        {"88.5", Tone::ctcss(885)},
        {"88.5 Hz", Tone::ctcss(885)},
        {"100", Tone::ctcss(1000)},
        {"D023N", Tone::dcs(023, false)},
        {"d023i", Tone::dcs(023, true)},
        {"023R", Tone::dcs(023, true)},
        {"DCS 023", Tone::dcs(023, false)},
        {"D23", Tone::dcs(023, false)},
        {"23", none}, // a bare number is a CTCSS tone, and 23.0 Hz is none the radio holds
        {"300", none},
        {"D089", none},
        {"88.55", none},
        {"tone", none},
    };
    for (const DocumentToneCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(tonetext::fromListWord(QString::fromLatin1(c.text)), c.tone);
    }
}
