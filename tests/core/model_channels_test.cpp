/*
 * Checks how a channel moves between its 16-byte record in a radio image and a row of nine text
 * cells, in English and Chinese. The typical test puts raw bytes into the image, refreshes the
 * table from it, perhaps edits cells, then commits the table and compares bytes. Scan flags sit
 * outside the records, in two bytes shared by eight channels each, so they are set and checked
 * separately. Table edits reach the image at the commit. The remaining tests cover the frequency
 * codec, the values behind the cells and the addresses of the fields.
 */
#include "case_names.h"
#include "language_guard.h"
#include "model_test_support.h"

#include "model/bands.h"
#include "model/channel_record.h"
#include "model/channel_texts.h"
#include "model/channels.h"
#include "model/image_layout.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <array>
#include <utility>
#include <vector>

using namespace k39;

namespace {

using Record = std::array<quint8, 16>;

// Bypasses the table, so a test can place patterns the grid would not store; the table knows them
// after the next refresh.
void putRecord(RadioImage& image, int channel, const Record& record)
{
    for (int i = 0; i < 16; ++i)
        image.set(layout::channelRecord(channel) + i, record[std::size_t(i)]);
}

Record recordOf(const RadioImage& image, int channel)
{
    Record record{};
    for (int i = 0; i < 16; ++i)
        record[std::size_t(i)] = image.at(layout::channelRecord(channel) + i);
    return record;
}

// Cells count from 1, so cell c lands at index c - 1 of the list. The words follow the language
// current at the call.
QStringList rowOf(const ChannelTable& table, int row)
{
    QStringList cells;
    for (int c = 1; c <= ChannelTable::kCells; ++c)
        cells << channelCellText(table, row, c);
    return cells;
}

// Decodes as UTF-8 because the expected rows include Chinese words, which Latin-1 would split into
// one character per byte.
QStringList texts(std::initializer_list<const char*> cells)
{
    QStringList list;
    for (const char* c : cells)
        list << QString::fromUtf8(c);
    return list;
}

// Typed frequencies are held to these limits: below, 520 becomes 500.00000 and 300 becomes
// 400.00000.
const BandLimits kBand400to500{400, 500};

// rx 446.25000, tx 440.00625, rx tone 67.0, tx tone D023I, busy lock, high power, wide,
// scrambler 5, and bits the grid does not show in +12, +13, +14 and +15.
const Record kFullRecord{0x00, 0x50, 0x62, 0x44, 0x25, 0x06, 0x00, 0x44,
                         0x9E, 0x02, 0x13, 0xA8, 0x0F, 0x3C, 0x5A, 0xE5};

// googletest builds a new fixture for each test, so no test sees another's image or table.
// Unwritten record bytes read 0xFF, and the table starts without channels.
class Channels : public ::testing::Test
{
protected:
    LocaleGuard locale_{QLocale::c()};
    RadioImage image;
    ChannelTable table;
};

} // namespace

// The bytes are packed decimal, lowest digit pair first: 00 50 62 44 reads backwards as 44 62 50
// 00, which is 446.25000.
struct FrequencyCase {
    std::array<quint8, 4> bytes; // +0..+3
    const char* text;
};

void PrintTo(const FrequencyCase& c, std::ostream* os)
{
    *os << c.text;
}

// WithParamInterface is used because the fixture already derives from ::testing::Test;
// TestWithParam would bring in a second copy of that base.
class FrequencyCodec : public Channels, public ::testing::WithParamInterface<FrequencyCase>
{};

TEST_P(FrequencyCodec, DecodesAndEncodesBothSides)
{
    const FrequencyCase& c = GetParam();
    for (Side side : {Side::Rx, Side::Tx}) {
        // The tx frequency has the same form as rx, four bytes further on, so one set of examples
        // serves both sides.
        const int first = layout::channelRecord(3) + (side == Side::Rx ? 0 : 4);
        for (int i = 0; i < 4; ++i)
            image.set(first + i, c.bytes[std::size_t(i)]);
        EXPECT_EQ(gridFrequencyOf(image, side, 3), QString::fromLatin1(c.text));

        // A new image ensures that the bytes compared come from writeFrequency and not from those
        // placed above.
        RadioImage encoded;
        const std::optional<qint64> units =
            frequencytext::fromGridText(QString::fromLatin1(c.text));
        // Stops on a failed parse, because an empty optional is valid input for the write and
        // would store 0xFF markers, hiding the cause behind byte mismatches.
        ASSERT_TRUE(units.has_value()) << c.text;
        writeFrequency(encoded, side, 3, units);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(encoded.at(first + i), c.bytes[std::size_t(i)]) << c.text << " byte +" << i;
    }
}

// All-zero bytes are a real frequency, 0.00000, distinct from an absent one, which is stored as
// 0xFF.
INSTANTIATE_TEST_SUITE_P(Examples, FrequencyCodec,
                         ::testing::Values(FrequencyCase{{0x00, 0x50, 0x62, 0x44}, "446.25000"},
                                           FrequencyCase{{0x25, 0x06, 0x00, 0x44}, "440.00625"},
                                           FrequencyCase{{0x00, 0x00, 0x60, 0x13}, "136.00000"},
                                           FrequencyCase{{0x99, 0x99, 0x99, 0x99}, "999.99999"},
                                           FrequencyCase{{0x00, 0x00, 0x00, 0x01},
                                                         "10.00000"}, // short integer part survives
                                           FrequencyCase{{0x00, 0x00, 0x00, 0x00}, "0.00000"}),
                         [](const auto& caseInfo) { return caseName(caseInfo.param.text); });

TEST_F(Channels, FrequencyWithAMarkerOrANonDecimalNibbleReadsEmpty)
{
    const std::array<quint8, 4> valid{0x00, 0x50, 0x62, 0x44};
    // 0xFF is the marker, 0x4A has a bad low nibble, and 0xA4 and 0xF0 have a bad high one. Each
    // is tried at all four positions, since one bad digit must void the whole frequency rather
    // than give a partial number.
    for (quint8 bad : {quint8(0xFF), quint8(0x4A), quint8(0xA4), quint8(0xF0)}) {
        for (int position = 0; position < 4; ++position) {
            for (int i = 0; i < 4; ++i)
                image.set(layout::channelRecord(2) + i,
                          i == position ? bad : valid[std::size_t(i)]);
            EXPECT_EQ(gridFrequencyOf(image, Side::Rx, 2), QString())
                << int(bad) << " at +" << position;
        }
    }
}

TEST_F(Channels, WritingNoFrequencyMarksTheFieldAbsent)
{
    // Starts from zeros so that the 0xFF bytes must come from the write; a blank image would
    // already hold them.
    image.fill(0x00);
    writeFrequency(image, Side::Tx, 16, std::nullopt);
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(image.at(layout::channelRecord(16) + i), 0xFF);
}

TEST_F(Channels, TextsThatAreNoFrequencyAreNoGridFrequency)
{
    // "4462.5" has four integer digits and "446.250001" six decimals; neither may be cut or
    // rounded into a valid frequency.
    for (const char* text : {"abc", "4462.5", "446.250001", "446.2x", "Off", ""})
        EXPECT_FALSE(frequencytext::fromGridText(QString::fromLatin1(text))) << text;
}

TEST_F(Channels, RefreshShowsEveryFieldInTheCurrentLanguage)
{
    putRecord(image, 4, kFullRecord);
    image.set(layout::kScanAddLow, 0x08); // channel 4
    table.refreshChannels(image);
    EXPECT_EQ(rowOf(table, 4), texts({"446.25000", "67.0", "440.00625", "D023I", "Hight", "Carrier",
                                      "Wide", "Yes", "5"}));

    LanguageGuard chinese(kChinese);
    table.refreshChannels(image);
    EXPECT_EQ(rowOf(table, 4),
              texts({"446.25000", "67.0", "440.00625", "D023I", "高", "载波", "宽带", "有", "5"}));
}

TEST_F(Channels, RefreshShowsClearedBitsWithTheirOwnTexts)
{
    Record record = kFullRecord;
    record[12] = 0xF7; // no busy lock
    record[13] = 0xCF; // low power, narrow
    putRecord(image, 1, record);
    // Clears channel 1's bit and leaves the other seven set, so "No" cannot come from a
    // neighbour's flag.
    image.set(layout::kScanAddLow, 0xFE);
    table.refreshChannels(image);
    EXPECT_EQ(rowOf(table, 1), texts({"446.25000", "67.0", "440.00625", "D023I", "Low", "Off",
                                      "Narrow", "No", "5"}));

    LanguageGuard chinese(kChinese);
    table.refreshChannels(image);
    EXPECT_EQ(rowOf(table, 1),
              texts({"446.25000", "67.0", "440.00625", "D023I", "低", "关闭", "窄带", "无", "5"}));
}

TEST_F(Channels, RefreshThenCommitLeavesTheImageAsItWas)
{
    // Every bit the grid does not show survives, in both languages.
    Record second = kFullRecord;
    // Channel 1 has some hidden bits set in these bytes and channel 9 has them clear, so a commit
    // that set or cleared them wholesale would fail.
    second[12] = 0x00;
    second[13] = 0x00;
    second[15] = 0x00;
    putRecord(image, 1, kFullRecord);
    putRecord(image, 9, second);
    // Some of the set bits belong to channels whose rows are empty, such as channel 2 (0x02), so
    // this also checks that empty rows leave their scan flags alone.
    image.set(layout::kScanAddLow, 0x5A);
    image.set(layout::kScanAddHigh, 0xA5);
    for (UiLanguage language : {kEnglish, kChinese}) {
        LanguageGuard guard(language);
        // Each language gets its own copy, so the second pass does not start from the output of
        // the first.
        RadioImage committed = image;
        table.refreshChannels(committed);
        table.commitChannels(committed);
        for (int channel : {1, 9})
            EXPECT_EQ(recordOf(committed, channel), recordOf(image, channel))
                << "channel " << channel;
        EXPECT_EQ(committed.at(layout::kScanAddLow), 0x5A);
        EXPECT_EQ(committed.at(layout::kScanAddHigh), 0xA5);
    }
}

TEST_F(Channels, RxFrequencyWithAMarkerEmptiesTheChannel)
{
    Record record = kFullRecord;
    // One marker byte is enough: without an rx frequency the row holds no channel, so the tones
    // and options still valid in the record are not shown either.
    record[1] = 0xFF;
    putRecord(image, 6, record);
    image.set(layout::kScanAddLow, 0x20);
    table.refreshChannels(image);
    EXPECT_EQ(rowOf(table, 6), QStringList(9, QString()));

    table.commitChannels(image);
    // An empty row is stored as a fixed pattern and does not keep hidden bits: +12 goes from 0x0F
    // to 0xF8 and +14 from 0x5A to 0xFC.
    EXPECT_EQ(recordOf(image, 6), (Record{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                          0xFF, 0xFF, 0xFF, 0xF8, 0xF0, 0xFC, 0xFF}));
    EXPECT_EQ(image.at(layout::kScanAddLow), 0x20);
}

TEST_F(Channels, TxFrequencyWithAMarkerIsAReceiveOnlyChannel)
{
    Record record = kFullRecord;
    record[6] = 0xFF;
    putRecord(image, 2, record);
    table.refreshChannels(image);
    EXPECT_EQ(channelCellText(table, 2, ChannelTable::RxFrequency), QStringLiteral("446.25000"));
    EXPECT_EQ(channelCellText(table, 2, ChannelTable::TxFrequency), QString());
    EXPECT_EQ(channelCellText(table, 2, ChannelTable::TxTone), QString());

    table.commitChannels(image);
    const Record stored = recordOf(image, 2);
    // Bytes 10 and 11 held the valid tone D023I, but a tx tone is not kept without a tx frequency.
    // Byte 8 shows that the rx tone stays.
    for (int i : {4, 5, 6, 7, 10, 11})
        EXPECT_EQ(stored[std::size_t(i)], 0xFF) << "+" << i;
    EXPECT_EQ(stored[8], 0x9E);
}

TEST_F(Channels, NewChannelGetsItsDefaults)
{
    // An rx frequency typed into an empty row creates the channel, and tx starts as a copy of it.
    table.setChannelRx(3, QStringLiteral("446.25"), kBand400to500);
    EXPECT_EQ(rowOf(table, 3),
              texts({"446.25000", "Off", "446.25000", "Off", "Hight", "Off", "Wide", "Yes", "0"}));

    // The row now holds a channel, so tx keeps the 446.25000 it got at creation.
    table.setChannelRx(3, QStringLiteral("446.5"), kBand400to500);
    EXPECT_EQ(rowOf(table, 3),
              texts({"446.50000", "Off", "446.25000", "Off", "Hight", "Off", "Wide", "Yes", "0"}));

    LanguageGuard chinese(kChinese);
    // The limit applies before tx takes its copy, so both sides show 500.00000.
    table.setChannelRx(4, QStringLiteral("520"), kBand400to500);
    EXPECT_EQ(rowOf(table, 4),
              texts({"500.00000", "关闭", "500.00000", "关闭", "高", "关闭", "宽带", "有", "0"}));
}

TEST_F(Channels, NewChannelCommitsItsDefaults)
{
    table.setChannelRx(11, QStringLiteral("446.25"), kBand400to500);
    table.commitChannels(image);
    const Record stored = recordOf(image, 11);
    // Hidden bits keep the blank image's 0xFF: +12 is 0xFF with the lock bit 0x08 cleared, and +15
    // holds scrambler 0 in its low three bits. Tones that are off are stored as 0xFF 0xFF.
    EXPECT_EQ(stored, (Record{0x00, 0x50, 0x62, 0x44, 0x00, 0x50, 0x62, 0x44, 0xFF, 0xFF, 0xFF,
                              0xFF, 0xF7, 0xFF, 0xFF, 0xF8}));
    EXPECT_EQ(image.at(layout::kScanAddHigh), 0xFF); // was set already in the blank image
}

TEST_F(Channels, TxFrequencyEditsFillOrBlankTheTxCells)
{
    table.setChannelRx(1, QStringLiteral("446.25"), kBand400to500);
    // Clearing tx also drops its tone, so a frequency entered later starts again at "Off".
    table.setChannelTx(1, QString(), kBand400to500);
    EXPECT_EQ(channelCellText(table, 1, ChannelTable::TxFrequency), QString());
    EXPECT_EQ(channelCellText(table, 1, ChannelTable::TxTone), QString());

    table.setChannelTx(1, QStringLiteral("446.1"), kBand400to500);
    EXPECT_EQ(channelCellText(table, 1, ChannelTable::TxFrequency), QStringLiteral("446.10000"));
    EXPECT_EQ(channelCellText(table, 1, ChannelTable::TxTone), QStringLiteral("Off"));

    setChannelCellText(table, 1, ChannelTable::TxTone, QStringLiteral("D023N"));
    // The channel already has a tx frequency here, so changing it keeps the tone.
    table.setChannelTx(1, QStringLiteral("300"), kBand400to500);
    EXPECT_EQ(channelCellText(table, 1, ChannelTable::TxFrequency), QStringLiteral("400.00000"));
    EXPECT_EQ(channelCellText(table, 1, ChannelTable::TxTone), QStringLiteral("D023N"));
}

TEST_F(Channels, DeletedChannelIsStoredEmptyWithItsScanBitKept)
{
    putRecord(image, 12, kFullRecord);
    image.set(layout::kScanAddHigh, 0x08); // channel 12
    table.refreshChannels(image);
    // An empty rx text deletes the whole channel, not just the one cell.
    table.setChannelRx(12, QString(), kBand400to500);
    EXPECT_EQ(rowOf(table, 12), QStringList(9, QString()));

    table.commitChannels(image);
    EXPECT_EQ(recordOf(image, 12), (Record{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                           0xFF, 0xFF, 0xFF, 0xF8, 0xF0, 0xFC, 0xFF}));
    EXPECT_EQ(image.at(layout::kScanAddHigh), 0x08);
}

// The mask is bit (channel - 1) % 8. Both scan bytes start at zero, so it is also the whole value
// expected at the address.
struct ScanBitCase {
    int channel;
    int address;
    quint8 mask;
};

void PrintTo(const ScanBitCase& c, std::ostream* os)
{
    *os << "channel " << c.channel;
}

class ScanAddBits : public Channels, public ::testing::WithParamInterface<ScanBitCase>
{};

TEST_P(ScanAddBits, FollowTheScanCell)
{
    const ScanBitCase& c = GetParam();
    image.set(layout::kScanAddLow, 0x00);
    image.set(layout::kScanAddHigh, 0x00);
    // A new channel defaults to "Yes", so committing it sets the bit, while the 15 empty rows
    // leave theirs alone.
    table.setChannelRx(c.channel, QStringLiteral("446.25"), kBand400to500);
    table.commitChannels(image);
    EXPECT_EQ(image.at(c.address), c.mask);
    // Reads the other scan byte, to catch a flag written to the wrong half.
    EXPECT_EQ(
        image.at(c.address == layout::kScanAddLow ? layout::kScanAddHigh : layout::kScanAddLow),
        0x00);
    table.refreshChannels(image);
    EXPECT_EQ(channelCellText(table, c.channel, ChannelTable::ScanAdd), QStringLiteral("Yes"));

    setChannelCellText(table, c.channel, ChannelTable::ScanAdd, QStringLiteral("No"));
    table.commitChannels(image);
    EXPECT_EQ(image.at(c.address), 0x00);
}

// The first and last channel of each byte, where an off-by-one would show: channel 8 is the top
// bit of the low byte, channel 9 the bottom bit of the high one.
INSTANTIATE_TEST_SUITE_P(Channels, ScanAddBits,
                         ::testing::Values(ScanBitCase{1, layout::kScanAddLow, 0x01},
                                           ScanBitCase{8, layout::kScanAddLow, 0x80},
                                           ScanBitCase{9, layout::kScanAddHigh, 0x01},
                                           ScanBitCase{16, layout::kScanAddHigh, 0x80}),
                         [](const auto& caseInfo) {
                             return "channel_" + std::to_string(caseInfo.param.channel);
                         });

TEST_F(Channels, UnknownOptionTextsSetPowerAndWidthButLeaveLockAndScan)
{
    Record record = kFullRecord;
    // Lock, power and width start clear and the scan flag set. An unknown word then counts as high
    // and wide, turning +13 from 0x00 into 0x30, while lock and scan keep their stored bits.
    record[12] = 0x00;
    record[13] = 0x00;
    putRecord(image, 7, record);
    image.set(layout::kScanAddLow, 0x40);
    table.refreshChannels(image);
    for (int c : {ChannelTable::Power, ChannelTable::BusyLock, ChannelTable::Bandwidth,
                  ChannelTable::ScanAdd})
        setChannelCellText(table, 7, c, QStringLiteral("?"));
    setChannelCellText(table, 7, ChannelTable::Scrambler, QStringLiteral("9"));
    table.commitChannels(image);
    const Record stored = recordOf(image, 7);
    EXPECT_EQ(stored[12], 0x00);
    EXPECT_EQ(stored[13], 0x30);
    // 9 is stored as 0 and not as its low three bits, which would give 0xE1; the upper five bits
    // keep their 0xE0.
    EXPECT_EQ(stored[15], 0xE0) << "a scrambler number outside 0..7 must not reach bits 3..7";
    EXPECT_EQ(image.at(layout::kScanAddLow), 0x40);
}

TEST_F(Channels, CommitComparesWithTheCurrentLanguagesWords)
{
    Record record = kFullRecord;
    record[12] = 0xF7; // no busy lock
    record[13] = 0xCF; // low power, narrow
    putRecord(image, 5, record);
    table.refreshChannels(image);
    // Must be taken before the guard below, since the texts follow the current language.
    const QStringList english = rowOf(table, 5);
    LanguageGuard chinese(kChinese);
    for (int c = 1; c <= ChannelTable::kCells; ++c) // the English words, read as Chinese ones
        setChannelCellText(table, 5, c, english.at(c - 1));
    table.commitChannels(image);
    // "Low" and "Narrow" are not the Chinese words, so power and width are set; "Off"
    // matches nothing, so the lock bit stays as it was.
    const Record stored = recordOf(image, 5);
    EXPECT_EQ(stored[12], 0xF7);
    // 0xCF with the power bit 0x20 and the width bit 0x10 set gives 0xFF.
    EXPECT_EQ(stored[13], 0xFF);
}

TEST_F(Channels, OutOfRangeRowsAndCellsAreIgnored)
{
    const RadioImage before = image;
    // Rows run from 1 to 16. At 16 bytes a row, 0 and 17 would fall on addresses 0x000 and 0x110,
    // so a missing range check would overwrite other bytes of the image.
    for (int row : {-1, 0, 17}) {
        table.setChannelRx(row, QStringLiteral("446.25"), kBand400to500);
        table.setChannelTx(row, QStringLiteral("446.25"), kBand400to500);
        setChannelCellText(table, row, 1, QStringLiteral("x"));
        EXPECT_EQ(channelCellText(table, row, 1), QString());
        EXPECT_EQ(gridFrequencyOf(image, Side::Rx, row), QString());
        writeFrequency(image, Side::Rx, row, 44625000);
    }
    for (int cell : {-1, 0, 10}) {
        setChannelCellText(table, 1, cell, QStringLiteral("x"));
        EXPECT_EQ(channelCellText(table, 1, cell), QString());
    }
    EXPECT_TRUE(image == before);
    // Also proves that the bad cell numbers, tried on row 1, did not create a channel there.
    for (int row = 1; row <= ChannelTable::kRows; ++row)
        EXPECT_EQ(rowOf(table, row), QStringList(9, QString()));
}

TEST_F(Channels, RowsHoldValuesThatAnyLanguageShows)
{
    putRecord(image, 4, kFullRecord);
    image.set(layout::kScanAddLow, 0x08); // channel 4
    table.refreshChannels(image);
    const std::optional<ChannelValues>& values = table.channel(4);
    ASSERT_TRUE(values.has_value());
    // Units count the fifth decimal, so 446.25000 is 44625000.
    EXPECT_EQ(values->rxUnits, 44625000);
    EXPECT_EQ(values->txUnits, std::optional<qint64>(44000625));
    EXPECT_EQ(values->rxTone, Tone::ctcss(670));
    // 023 is an octal literal, 19 in decimal, which is the 0x13 stored at +10.
    EXPECT_EQ(values->txTone, Tone::dcs(023, true));
    EXPECT_TRUE(values->power == Power::High && values->busyLock &&
                values->bandwidth == Bandwidth::Wide && values->scanAdd);
    EXPECT_EQ(values->scrambler, 5);
    EXPECT_FALSE(table.channel(3).has_value());

    // No refresh: the words follow the language.
    LanguageGuard chinese(kChinese);
    EXPECT_EQ(rowOf(table, 4),
              texts({"446.25000", "67.0", "440.00625", "D023I", "高", "载波", "宽带", "有", "5"}));
    // Commits without a refresh after the language change; the record comes out the same because
    // the row holds values, not words.
    RadioImage committed = image;
    table.commitChannels(committed);
    EXPECT_EQ(recordOf(committed, 4), kFullRecord);
}

TEST_F(Channels, KeptBitsShowNoTextAndFollowTheirNextWord)
{
    putRecord(image, 2, kFullRecord);
    image.set(layout::kScanAddLow, 0x02);
    table.refreshChannels(image);
    // An unknown word is not remembered as text: the cell turns blank and the commit would leave
    // the stored bit as it is.
    for (int c : {ChannelTable::BusyLock, ChannelTable::ScanAdd})
        setChannelCellText(table, 2, c, QStringLiteral("?"));
    EXPECT_EQ(channelCellText(table, 2, ChannelTable::BusyLock), QString());
    EXPECT_EQ(channelCellText(table, 2, ChannelTable::ScanAdd), QString());

    setChannelCellText(table, 2, ChannelTable::BusyLock, QStringLiteral("Off"));
    setChannelCellText(table, 2, ChannelTable::ScanAdd, QStringLiteral("No"));
    table.commitChannels(image);
    // A known word ends the keeping, so the lock bit is written again: 0x0F without 0x08 is 0x07.
    EXPECT_EQ(recordOf(image, 2)[12], 0x07);
    EXPECT_EQ(image.at(layout::kScanAddLow), 0x00);
}

namespace {

// The vectors compare in order, so the bits must be listed in the order channelFieldBits returns
// them.
struct FieldCase {
    int channel;
    int cell;
    std::vector<std::pair<int, quint8>> bits; // address, mask
};

} // namespace

// Where the radio keeps each field of a channel: channel n's record is at n * 16.
TEST(ChannelFields, LiveWhereTheRadioKeepsThem)
{
    // Channel 3's power is at 3 * 16 + 13 = 0x3D and channel 16's scrambler at 16 * 16 + 15 =
    // 0x10F. A channel or cell out of range gives an empty list.
    const FieldCase cases[] = {
        {1, ChannelTable::RxFrequency, {{0x10, 0xFF}, {0x11, 0xFF}, {0x12, 0xFF}, {0x13, 0xFF}}},
        {1, ChannelTable::TxFrequency, {{0x14, 0xFF}, {0x15, 0xFF}, {0x16, 0xFF}, {0x17, 0xFF}}},
        {2, ChannelTable::RxTone, {{0x28, 0xFF}, {0x29, 0xFF}}},
        {2, ChannelTable::TxTone, {{0x2A, 0xFF}, {0x2B, 0xFF}}},
        {3, ChannelTable::BusyLock, {{0x3C, 0x08}}},
        {3, ChannelTable::Power, {{0x3D, 0x20}}},
        {3, ChannelTable::Bandwidth, {{0x3D, 0x10}}},
        {16, ChannelTable::Scrambler, {{0x10F, 0x07}}},
        {1, ChannelTable::ScanAdd, {{0x17E, 0x01}}},
        {8, ChannelTable::ScanAdd, {{0x17E, 0x80}}},
        {9, ChannelTable::ScanAdd, {{0x17F, 0x01}}},
        {16, ChannelTable::ScanAdd, {{0x17F, 0x80}}},
        {0, ChannelTable::Power, {}},
        {17, ChannelTable::Power, {}},
        {1, 0, {}},
        {1, 10, {}},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "channel " << c.channel << " cell " << c.cell);
        std::vector<std::pair<int, quint8>> bits;
        for (const FieldBits& b : channelFieldBits(c.channel, c.cell))
            bits.emplace_back(b.address, b.mask);
        EXPECT_EQ(bits, c.bits);
    }
    std::vector<std::pair<int, quint8>> unshown;
    for (const FieldBits& b : unshownRecordBits())
        unshown.emplace_back(b.address, b.mask);
    // These are offsets within a record, not image addresses. Each mask is the complement of the
    // bits shown: 0xF7 leaves out lock 0x08, 0xCF power and width 0x30, 0xF8 scrambler 0x07. A
    // field added to the grid must leave this list.
    const std::vector<std::pair<int, quint8>> expected{
        {12, 0xF7}, {13, 0xCF}, {14, 0xFF}, {15, 0xF8}};
    EXPECT_EQ(unshown, expected);
}
