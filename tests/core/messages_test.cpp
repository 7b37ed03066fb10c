/*
 * Checks how text becomes GBK bytes in a radio image and comes back, for the 32-byte message slots
 * and the 16-byte custom info field. The decode suites put raw bytes into an image and compare the
 * text read out; the encode suites start from a zeroed image and compare what was written and what
 * was left alone beside it. The last two tests cover typed and pasted text, which is held to the
 * byte limit before it is encoded.
 */
#include "model/image_layout.h"
#include "model/messages.h"
#include "model/radio_image.h"
#include "locale/code_page.h"

#include <gtest/gtest.h>

using namespace k39;

namespace {

// "41 42 ..." -> bytes, padded with 0xFF to `size`.
QByteArray hexBytes(const char* hex, int size)
{
    QByteArray bytes = QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
    // `size` must be at least the number of hex pairs: "41 42 43" with 32 gives three letters and
    // 29 bytes of 0xFF.
    bytes.append(QByteArray(size - bytes.size(), static_cast<char>(0xFF)));
    return bytes;
}

QByteArray slotBytes(const RadioImage& image, int address, int size)
{
    return QByteArray(reinterpret_cast<const char*>(image.data() + address), size);
}

void putBytes(RadioImage& image, int address, const QByteArray& bytes)
{
    for (int i = 0; i < bytes.size(); ++i)
        image.set(address + i, static_cast<quint8>(bytes.at(i)));
}

QString repeated(const QString& text, int times)
{
    QString out;
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

const QString kZhong = QStringLiteral("中"); // D6 D0
const QString kWen = QStringLiteral("文"); // CE C4

} // namespace

struct DecodeCase {
    const char* name;
    QByteArray slot;
    QString text;
};

class SlotDecodeTest : public ::testing::TestWithParam<DecodeCase>
{};

TEST_P(SlotDecodeTest, DecodesTheSlot)
{
    RadioImage image;
    putBytes(image, layout::kMessageSlot1, GetParam().slot);
    EXPECT_EQ(decodeMessageSlot(image, 1, CodePage::radio()), GetParam().text);
}

// What the code page gives for a lead byte without its trail byte. It is taken from the converter,
// so the tests fix only that the decoder passes the single byte on, not which character results.
const QString kLoneLead = CodePage::radio().toUnicode(QByteArray::fromHex("D6"));

// 0xFF is dropped wherever it stands, so 41 FF 42 reads as AB. The last two cases sit on the
// slot's edge: after 30 letters the pair takes bytes 30 and 31 and is whole, after 31 letters only
// D6 is left inside.
INSTANTIATE_TEST_SUITE_P(
    Messages, SlotDecodeTest,
    ::testing::Values(
        DecodeCase{"AllFF", hexBytes("", 32), QString()},
        DecodeCase{"Letters", hexBytes("41 42 43", 32), QStringLiteral("ABC")},
        DecodeCase{"FFInsideIsSkipped", hexBytes("41 FF 42", 32), QStringLiteral("AB")},
        DecodeCase{"DoubleByte", hexBytes("D6 D0 CE C4", 32), kZhong + kWen},
        DecodeCase{"SixteenDoubleByte", QByteArray::fromHex("D6D0").repeated(16),
                   repeated(kZhong, 16)},
        DecodeCase{"PairAtTheEnd", QByteArray(30, 'A') + QByteArray::fromHex("D6D0"),
                   QString(30, QLatin1Char('A')) + kZhong},
        DecodeCase{"LoneLeadByteAtTheEnd", QByteArray(31, 'A') + QByteArray::fromHex("D6"),
                   QString(31, QLatin1Char('A')) + kLoneLead}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct EncodeCase {
    const char* name;
    QString text;
    QByteArray slot;
};

class SlotEncodeTest : public ::testing::TestWithParam<EncodeCase>
{};

TEST_P(SlotEncodeTest, EncodesIntoSlotOneOnly)
{
    RadioImage image;
    // Zero differs from the 0xFF padding, so the test proves that the encoder writes the padding
    // itself, and a write past either end shows in the neighbouring bytes.
    image.fill(0x00);
    encodeMessageSlot(image, 1, GetParam().text, CodePage::radio());
    EXPECT_EQ(slotBytes(image, layout::kMessageSlot1, 32).toHex(' '), GetParam().slot.toHex(' '));
    EXPECT_EQ(image.at(layout::kMessageSlot1 - 1), 0x00);
    EXPECT_EQ(image.at(layout::kMessageSlot1 + 32), 0x00);
}

// Only whole characters are stored. Seventeen double-byte characters need 34 bytes, so the last is
// left out; after 31 letters a pair would need bytes 31 and 32, so byte 31 becomes padding.
// U+1F600 is two UTF-16 units in the QString but gives a single 3F.
INSTANTIATE_TEST_SUITE_P(
    Messages, SlotEncodeTest,
    ::testing::Values(
        EncodeCase{"Empty", QString(), hexBytes("", 32)},
        EncodeCase{"Letters", QStringLiteral("ABC"), hexBytes("41 42 43", 32)},
        EncodeCase{"SixteenDoubleByteFillExactly", repeated(kZhong, 16),
                   QByteArray::fromHex("D6D0").repeated(16)},
        EncodeCase{"SeventeenthIsCut", repeated(kZhong, 17),
                   QByteArray::fromHex("D6D0").repeated(16)},
        EncodeCase{"DoubleByteAtByte31IsNotStored", QString(31, QLatin1Char('A')) + kZhong,
                   QByteArray(31, 'A') + QByteArray::fromHex("FF")},
        EncodeCase{"LongAsciiIsCut", QString(40, QLatin1Char('x')), QByteArray(32, 'x')},
        EncodeCase{"UnmappableBecomesQuestionMark", QStringLiteral("A\U0001F600B\u0E01"),
                   hexBytes("41 3F 42 3F", 32)}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

TEST(Messages, SlotsOtherThanZeroAndOneAreIgnored)
{
    RadioImage image;
    const RadioImage before = image;
    encodeMessageSlot(image, 2, QStringLiteral("ABC"), CodePage::radio());
    encodeMessageSlot(image, -1, QStringLiteral("ABC"), CodePage::radio());
    // The whole image is compared, since a bad slot number could lead to an address anywhere in
    // it.
    EXPECT_EQ(image, before);
    EXPECT_EQ(decodeMessageSlot(image, 5, CodePage::radio()), QString());
}

TEST(Messages, TextSurvivesEncodeAndDecode)
{
    const CodePage gbk = CodePage::radio();
    // The texts take 11, 5, 32 and 32 bytes: two rely on the padding being dropped again, two fill
    // the slot and leave no 0xFF to mark an end.
    for (const QString& text : {QStringLiteral("Hello radio"), kZhong + QStringLiteral("A") + kWen,
                                repeated(kWen, 16), QString(32, QLatin1Char('z'))}) {
        RadioImage image;
        encodeMessageSlot(image, 0, text, gbk);
        EXPECT_EQ(decodeMessageSlot(image, 0, gbk), text);
    }
}

struct CustomInfoCase {
    const char* name;
    QByteArray bytes; // from 0x0300
    QString text;
};

class CustomInfoDecodeTest : public ::testing::TestWithParam<CustomInfoCase>
{};

TEST_P(CustomInfoDecodeTest, StopsAtTheFirstFFAndAfterSixteenBytes)
{
    RadioImage image;
    putBytes(image, layout::kCustomInfo, GetParam().bytes);
    EXPECT_EQ(decodeCustomInfo(image, CodePage::radio()), GetParam().text);
}

// Unlike in a message slot, the first 0xFF ends the text, so 41 FF 42 reads as A. Two inputs run
// on into byte 16, outside the field: the seventeenth A is not read, and a pair at bytes 15 and 16
// is seen as D6 alone.
INSTANTIATE_TEST_SUITE_P(
    Messages, CustomInfoDecodeTest,
    ::testing::Values(CustomInfoCase{"Empty", hexBytes("", 16), QString()},
                      CustomInfoCase{"StopsAtFF", hexBytes("41 FF 42", 16), QStringLiteral("A")},
                      CustomInfoCase{"AtMostSixteen", QByteArray(17, 'A'),
                                     QString(16, QLatin1Char('A'))},
                      CustomInfoCase{"DoubleByte", hexBytes("D6 D0 CE C4", 16), kZhong + kWen},
                      CustomInfoCase{"PairAcrossByteSixteenIsALoneLead",
                                     QByteArray(15, 'A') + QByteArray::fromHex("D6D0"),
                                     QString(15, QLatin1Char('A')) + kLoneLead}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

struct CustomInfoEncodeCase {
    const char* name;
    QString text;
    QByteArray bytes; // 0x0300..0x030F
};

class CustomInfoEncodeTest : public ::testing::TestWithParam<CustomInfoEncodeCase>
{};

TEST_P(CustomInfoEncodeTest, FillsSixteenBytesAndLeavesTheRestOfTheSlot)
{
    RadioImage image;
    image.fill(0x00);
    encodeCustomInfo(image, GetParam().text, CodePage::radio());
    EXPECT_EQ(slotBytes(image, layout::kCustomInfo, 16).toHex(' '), GetParam().bytes.toHex(' '));
    // The encoder must not pad on to 32 bytes as it does for a message slot.
    EXPECT_EQ(image.at(layout::kCustomInfo + 16), 0x00);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, CustomInfoEncodeTest,
    ::testing::Values(
        CustomInfoEncodeCase{"Empty", QString(), hexBytes("", 16)},
        CustomInfoEncodeCase{"Letters", QStringLiteral("ABC"), hexBytes("41 42 43", 16)},
        CustomInfoEncodeCase{"EightDoubleByteFill", repeated(kZhong, 8),
                             QByteArray::fromHex("D6D0").repeated(8)},
        CustomInfoEncodeCase{"NinthIsCut", repeated(kZhong, 9),
                             QByteArray::fromHex("D6D0").repeated(8)},
        CustomInfoEncodeCase{"NoHalfCharacterAtTheEnd", QString(15, QLatin1Char('A')) + kZhong,
                             QByteArray(15, 'A') + QByteArray::fromHex("FF")},
        CustomInfoEncodeCase{"LongAsciiIsCut", QString(20, QLatin1Char('A')), QByteArray(16, 'A')}),
    [](const auto& caseInfo) { return std::string(caseInfo.param.name); });

// The limit counts encoded bytes, not characters. From 30 bytes a wide character reaches 32 and is
// accepted; from 31 it would reach 33 and is refused, while a one-byte letter still fits. The
// third argument tells that text is selected, and then the key is accepted even at 32 bytes.
TEST(Messages, TypingStopsAtThirtyTwoBytesUnlessTextIsSelected)
{
    const CodePage gbk = CodePage::radio();
    const QString fifteenWide = repeated(kZhong, 15);
    EXPECT_EQ(textByteLength(fifteenWide, gbk), 30);
    EXPECT_TRUE(messageKeyAccepted(fifteenWide, kWen, false, gbk));
    EXPECT_FALSE(messageKeyAccepted(fifteenWide + kWen, kWen, false, gbk));
    EXPECT_FALSE(messageKeyAccepted(fifteenWide + QStringLiteral("A"), kWen, false, gbk));
    EXPECT_TRUE(
        messageKeyAccepted(fifteenWide + QStringLiteral("A"), QStringLiteral("B"), false, gbk));
    EXPECT_TRUE(messageKeyAccepted(repeated(kZhong, 16), kWen, true, gbk));
}

TEST(Messages, PastedTextIsCutAfterTheLastWholeCharacter)
{
    const CodePage gbk = CodePage::radio();
    EXPECT_EQ(fitTextToBytes(QString(40, QLatin1Char('x')), 32, gbk),
              QString(32, QLatin1Char('x')));
    // Cutting stops at the first character that does not fit. The wide one would need a 33rd byte,
    // and the B behind it is dropped too, although it would fit in the one byte left.
    EXPECT_EQ(fitTextToBytes(QString(31, QLatin1Char('A')) + kZhong + QStringLiteral("B"), 32, gbk),
              QString(31, QLatin1Char('A')));
    EXPECT_EQ(fitTextToBytes(repeated(kZhong, 17), 32, gbk), repeated(kZhong, 16));
    EXPECT_EQ(fitTextToBytes(QStringLiteral("short"), 32, gbk), QStringLiteral("short"));
}
