/*
 * Checks the channel cells that offer a fixed list of entries, from power to scrambler. An entry
 * is followed as a word, from the cell's text into the image and back, and as a number, from
 * setCellChoice to the bits in the image. The tests that handle words hold a LanguageGuard and run
 * in English and in Chinese; the bit test works with numbers and needs no language.
 */
#include "language_guard.h"

#include "model/bands.h"
#include "model/channel_choices.h"
#include "model/channel_texts.h"
#include "model/channels.h"

#include <gtest/gtest.h>

using namespace k39;

namespace {

// Every entry the choice editor offers is a word the commit understands: chosen in a cell,
// committed and decoded again, it comes back unchanged, in either language.
class ChannelChoicesTest : public testing::TestWithParam<UiLanguage>
{};

TEST_P(ChannelChoicesTest, EveryChoiceSurvivesACommit)
{
    // Has to be in place before cellChoices is called, because the words follow the language in
    // force.
    LanguageGuard language(GetParam());
    const BandLimits band{400, 500};
    // Relies on the choice cells having consecutive values from Power to Scrambler.
    for (int cell = ChannelTable::Power; cell <= ChannelTable::Scrambler; ++cell) {
        const QStringList choices = cellChoices(cell);
        // An empty list would let the inner loop pass without checking a single word.
        ASSERT_GE(choices.size(), 2) << "cell " << cell;
        for (const QString& choice : choices) {
            // A new image and table for each word, so nothing left from the previous one can
            // produce a match.
            RadioImage image;
            ChannelTable table;
            table.setChannelRx(5, QStringLiteral("446.25"), band);
            setChannelCellText(table, 5, cell, choice);
            table.commitChannels(image);
            // Reads the cell back from the image; without this step the comparison could succeed
            // on the text just entered.
            table.refreshChannels(image);
            EXPECT_EQ(channelCellText(table, 5, cell), choice) << "cell " << cell;
        }
    }
}

TEST_P(ChannelChoicesTest, OnlyTheChoiceCellsHaveChoices)
{
    LanguageGuard language(GetParam());
    for (int cell : {0, int(ChannelTable::RxFrequency), int(ChannelTable::RxTone),
                     int(ChannelTable::TxFrequency), int(ChannelTable::TxTone), 10})
        EXPECT_TRUE(cellChoices(cell).isEmpty()) << "cell " << cell;
    // Entries 0 to 7, as many as the three bits of mask 0x07 can hold.
    EXPECT_EQ(cellChoices(ChannelTable::Scrambler).size(), 8);
}

// The entries stand for the record's bits (channel 5: +12 at 0x5C, +13 at 0x5D, +15 at
// 0x5F, scan add 0x017E bit 4). No entry gives high power, wide and scrambler 0, and keeps
// the busy-lockout and scan-add bits as they are.
TEST(ChannelChoices, EntriesSetTheRecordsBits)
{
    struct Case {
        int cell;
        std::optional<int> entry;
        int address;
        quint8 mask;
        quint8 before;
        quint8 after;
    };
    const std::optional<int> none;
    // The entry number is not the bit value: for bandwidth, entry 0 sets 0x10 and entry 1 clears
    // it. Busy lock and scan add have two rows without an entry, one with the bit on before and
    // one with it off, to show that it is kept. Scrambler 9 is out of range and ends as 0.
    const Case cases[] = {
        {ChannelTable::Power, 0, 0x5D, 0x20, 0x20, 0x00},
        {ChannelTable::Power, 1, 0x5D, 0x20, 0x00, 0x20},
        {ChannelTable::Power, none, 0x5D, 0x20, 0x00, 0x20},
        {ChannelTable::Bandwidth, 0, 0x5D, 0x10, 0x00, 0x10},
        {ChannelTable::Bandwidth, 1, 0x5D, 0x10, 0x10, 0x00},
        {ChannelTable::Bandwidth, none, 0x5D, 0x10, 0x00, 0x10},
        {ChannelTable::BusyLock, 0, 0x5C, 0x08, 0x08, 0x00},
        {ChannelTable::BusyLock, 1, 0x5C, 0x08, 0x00, 0x08},
        {ChannelTable::BusyLock, none, 0x5C, 0x08, 0x08, 0x08},
        {ChannelTable::BusyLock, none, 0x5C, 0x08, 0x00, 0x00},
        {ChannelTable::ScanAdd, 0, 0x017E, 0x10, 0x10, 0x00},
        {ChannelTable::ScanAdd, 1, 0x017E, 0x10, 0x00, 0x10},
        {ChannelTable::ScanAdd, none, 0x017E, 0x10, 0x10, 0x10},
        {ChannelTable::ScanAdd, none, 0x017E, 0x10, 0x00, 0x00},
        {ChannelTable::Scrambler, 6, 0x5F, 0x07, 0x00, 0x06},
        {ChannelTable::Scrambler, none, 0x5F, 0x07, 0x05, 0x00},
        {ChannelTable::Scrambler, 9, 0x5F, 0x07, 0x05, 0x00},
    };
    const BandLimits band{400, 500};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.cell << " entry " << c.entry.value_or(-1)
                                        << " before " << int(c.before));
        RadioImage image;
        ChannelTable table;
        table.setChannelRx(5, QStringLiteral("446.25"), band);
        table.commitChannels(image);
        // Replaces the masked bits only and leaves the rest of the byte as committed. The refresh
        // has to follow, or the values would not carry the starting bits that a missing entry must
        // keep.
        image.set(c.address, quint8((image.at(c.address) & ~c.mask) | c.before));
        table.refreshChannels(image);
        ChannelValues values = *table.channel(5);
        setCellChoice(values, c.cell, c.entry);
        // A missing entry and the out-of-range 9 do not come back as they were given, so only
        // their bits are checked.
        if (c.entry && *c.entry < 8) {
            EXPECT_EQ(cellChoice(values, c.cell), c.entry);
        }
        table.setChannel(5, values);
        table.commitChannels(image);
        EXPECT_EQ(image.at(c.address) & c.mask, c.after);
    }
}

// Words copied from a window or a list in either language name the same entry, whatever
// language the grid shows.
TEST_P(ChannelChoicesTest, WordsOfEitherLanguageNameTheirEntry)
{
    LanguageGuard language(GetParam());
    struct Case {
        int cell;
        const char* word;
        std::optional<int> entry;
    };
    // Case is ignored, and "Hight" is accepted beside "HIGH". A word counts only for the cell it
    // belongs to, so "High" names nothing for bandwidth.
    const Case cases[] = {
        {ChannelTable::Power, "low", 0},
        {ChannelTable::Power, "\u9AD8", 1}, // high
        {ChannelTable::Power, "Hight", 1},
        {ChannelTable::Power, "HIGH", 1},
        {ChannelTable::BusyLock, "OFF", 0},
        {ChannelTable::BusyLock, "\u8F7D\u6CE2", 1}, // carrier
        {ChannelTable::Bandwidth, "wide", 0},
        {ChannelTable::Bandwidth, "\u7A84\u5E26", 1}, // narrow
        {ChannelTable::ScanAdd, "No", 0},
        {ChannelTable::ScanAdd, "\u6709", 1}, // yes
        {ChannelTable::Power, "Medium", std::nullopt},
        {ChannelTable::Bandwidth, "High", std::nullopt},
        {ChannelTable::Scrambler, "Yes", std::nullopt},
        {ChannelTable::RxTone, "Off", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cellChoiceOfWord(c.cell, QString::fromUtf8(c.word)), c.entry) << c.word;
}

INSTANTIATE_TEST_SUITE_P(Languages, ChannelChoicesTest, testing::Values(kEnglish, kChinese),
                         [](const testing::TestParamInfo<UiLanguage>& caseInfo) {
                             // Without these names the instances would be numbered 0 and 1.
                             return caseInfo.param == kChinese ? "Chinese" : "English";
                         });

} // namespace
