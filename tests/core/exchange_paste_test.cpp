#include "exchange_test_support.h"
#include "model_test_support.h"

#include "exchange/channel_paste.h"
#include "exchange/exchange_issue.h"
#include "model/bands.h"
#include "model/channel_texts.h"
#include "model/channels.h"
#include "model/document.h"
#include "model/shown_channels.h"

#include <gtest/gtest.h>

using namespace k39;
using namespace exchange_test;

namespace {

const BandLimits kBand400to500{400, 500};

// Takes the raw bytes of a channel, so that bits the grid does not show are compared too.
Record recordIn(const RadioImage& image, int channel)
{
    Record record{};
    for (int i = 0; i < 16; ++i)
        record[std::size_t(i)] = image.at(layout::channelRecord(channel) + i);
    return record;
}

// Channels 1 (a receive-only DCS channel with bits no cell shows), 2 (CTCSS, narrow, low,
// busy lockout, scrambler 5) and 4 in the image; the others stored empty.
class ChannelPasting : public ::testing::Test
{
protected:
    // The image is filled after shown has been built on the document, so the refresh at the end is
    // needed before the grid texts are read.
    ChannelPasting()
    {
        RadioImage& image = document.image;
        image = emptyChannels();
        putChannel(image, 1, {44600625, std::nullopt, dcsInverted(0754)});
        // These two bytes must follow putChannel, which writes all 16 bytes of the record. 0x13
        // has bit 0x08 clear, so busy lockout stays off while the other bits differ from those of
        // an empty record.
        image.set(layout::channelRecord(1) + layout::kUninterpretedByte, 0x5A);
        image.set(layout::channelRecord(1) + layout::kBusyLockFlags, 0x13);
        putChannel(image, 2,
                   {44612500, 44112500, ctcss(1000), ctcss(670), false, true, false, false, 5});
        putChannel(image, 4, {43000000, 43000000});
        shown.refresh();
    }

    // The texts of one grid row, with cells counted from 1.
    QStringList row(int channel) const
    {
        QStringList cells;
        for (int cell = 1; cell <= ChannelTable::kCells; ++cell)
            cells << channelCellText(shown.table(), channel, cell);
        return cells;
    }

    // Pastes text without the raw records, as it arrives from another program.
    ChannelPaste paste(const QString& text, int firstRow)
    {
        return pasteChannels({text, {}, {}}, firstRow, shown, kBand400to500);
    }

    // Members are built in this order: the locale is in place before the rest, and document must
    // exist before shown refers to it.
    LocaleGuard locale_{QLocale::c()};
    Document document;
    ShownChannels shown{document};
};

TEST_F(ChannelPasting, CopiedRowsPastedElsewhereGiveIdenticalRecords)
{
    // The raw records travel with the text, which is why the hidden bits of channel 1 reach
    // channel 7 and the two records match byte for byte.
    const CopiedChannels copied = copyChannels(shown.table(), document.image, {1, 2});
    const ChannelPaste pasted = pasteChannels(copied, 7, shown, kBand400to500);
    EXPECT_EQ(pasted.pastedRows, (QList<int>{7, 8}));
    EXPECT_TRUE(pasted.report.errors.isEmpty());
    EXPECT_TRUE(pasted.report.notes.isEmpty());
    EXPECT_EQ(row(7), row(1));
    EXPECT_EQ(row(8), row(2));
    EXPECT_EQ(recordIn(document.image, 7), recordIn(document.image, 1));
    EXPECT_EQ(recordIn(document.image, 8), recordIn(document.image, 2));

    // Pasted as text only (from a spreadsheet), the values come over and the target keeps
    // the bits no column carries.
    paste(copied.text, 10);
    EXPECT_EQ(row(10), row(1));
    // Channel 10 keeps the 0xFC of its empty record; the 0x5A of channel 1 is not in the text.
    EXPECT_EQ(document.image.at(layout::channelRecord(10) + layout::kUninterpretedByte), 0xFC);
}

TEST_F(ChannelPasting, RowsKeepTheirPlacesAndAnEmptyRowEmptiesItsChannel)
{
    // Source and target overlap: 2, 3 and 4 go to 3, 4 and 5. The copy is taken first, so writing
    // row 3 does not change what row 4 receives.
    const CopiedChannels copied = copyChannels(shown.table(), document.image, {2, 3, 4});
    ASSERT_EQ(copied.records.size(), 3 * 16);
    // Read before the paste, because channel 4 is itself overwritten with the empty row.
    const QStringList channel2 = row(2);
    const QStringList channel4 = row(4);
    const ChannelPaste pasted = pasteChannels(copied, 3, shown, kBand400to500);
    EXPECT_EQ(pasted.pastedRows, (QList<int>{3, 4, 5}));
    EXPECT_EQ(row(3), channel2);
    EXPECT_EQ(row(4), QStringList(9, QString()));
    EXPECT_EQ(row(5), channel4);
}

TEST_F(ChannelPasting, SpreadsheetCellsWithABadRowTakeTheGoodRowsOnly)
{
    const QStringList channel6 = row(6);
    const ChannelPaste pasted = paste(QStringLiteral("Frequency\tPower\tMode\n"
                                                     "446.1\tLow\tNFM\n"
                                                     "abc\tHigh\tFM\n"
                                                     "446.20312\tHigh\tFM\n"),
                                      5);
    EXPECT_EQ(pasted.pastedRows, (QList<int>{5, 7}));
    // Columns the text lacks get defaults: transmit equals receive, tones are off, scan add is Yes
    // and the scrambler is 0.
    EXPECT_EQ(row(5), (QStringList{"446.10000", "Off", "446.10000", "Off", "Low", "Off", "Narrow",
                                   "Yes", "0"}));
    EXPECT_EQ(row(6), channel6);
    // 446.20312 is 1.88 kHz below 446.205 but 3.12 kHz above 446.200, so it moves up.
    EXPECT_EQ(row(7).first(), QStringLiteral("446.20500")); // the nearest raster point
    ASSERT_EQ(pasted.report.errors.size(), 1);
    EXPECT_EQ(pasted.report.errors.first().line, 3);
    EXPECT_EQ(pasted.report.errors.first().field, QStringLiteral("Rx Frequency"));
    ASSERT_EQ(pasted.report.notes.size(), 1); // the snapped frequency
    EXPECT_EQ(pasted.report.notes.first().line, 4);
}

// What the user is told about each pasted row that was refused or changed names the
// grid's columns, never a column of the list they did not see.
TEST_F(ChannelPasting, MessagesNameTheGridsColumns)
{
    struct Case {
        const char* text;
        QStringList messages; // errors, then notes, as the window lists them
    };
    // Several list columns map onto one grid column: Duplex and Offset are reported as Tx
    // Frequency, Skip as Scan Add, and rToneFreq as QT/DQT. The last case is a note, not an error,
    // as its row is still pasted.
    const Case cases[] = {
        {"Frequency\tDuplex\tOffset\n446.1\t+\tx\n",
         {"Line 2, Tx Frequency: \"x\" is not an offset in MHz."}},
        {"Frequency\tDuplex\tOffset\n446.1\t*\t5\n",
         {"Line 2, Tx Frequency: \"*\" is not a duplex the radio knows (\"\", \"+\", \"-\", "
          "\"split\" or \"off\")."}},
        {"Frequency,Power\n999,High\n", {"Line 2: Rx Frequency 999 MHz is outside 400-500MHz."}},
        {"Frequency,Power\n446.1,Loud\n",
         {"Line 2, Power: \"Loud\" is not a power level of the radio (High or Low)."}},
        {"Frequency,Skip\n446.1,maybe\n",
         {"Line 2, Scan Add: \"maybe\" is not a scan skip (\"\", \"S\" or \"P\")."}},
        {"Frequency,Tone,rToneFreq\n446.1,Tone,300.0\n",
         {"Line 2, QT/DQT: The radio cannot hold the tone \"300.0\" (60.0 to 254.1 Hz, "
          "one decimal)."}},
        {"Frequency\n446.20312\n",
         {"Line 2, Rx Frequency: 446.203120 MHz is off the channel raster; it becomes "
          "446.205000 MHz."}},
    };
    for (const Case& c : cases) {
        const ChannelPaste pasted = paste(QString::fromUtf8(c.text), 5);
        QStringList messages;
        for (const ExchangeIssue& issue : pasted.report.errors + pasted.report.notes)
            messages << describeIssueByLine(issue);
        EXPECT_EQ(messages, c.messages) << c.text;
    }
}

TEST_F(ChannelPasting, RowsBelowChannel16AreLeftOut)
{
    const CopiedChannels copied = copyChannels(shown.table(), document.image, {1, 2, 4});
    const ChannelPaste pasted = pasteChannels(copied, 15, shown, kBand400to500);
    EXPECT_EQ(pasted.pastedRows, (QList<int>{15, 16}));
    ASSERT_EQ(pasted.report.errors.size(), 1);
    EXPECT_EQ(pasted.report.errors.first().line, 4);
    EXPECT_TRUE(pasted.report.errors.first().message.contains(QStringLiteral("17")));
}

TEST_F(ChannelPasting, TextWithoutChannelsPastesNothing)
{
    // A word on the clipboard, read as a Location without a frequency, empties nothing.
    for (const char* text : {"", "hello", "hello\nworld\n", "\n\n", "Location,Frequency\n"}) {
        // Pasting starts at channel 1, which is in use, so a row wrongly read as an empty channel
        // would show as a lost frequency.
        const ChannelPaste pasted = paste(QString::fromLatin1(text), 1);
        EXPECT_TRUE(pasted.pastedRows.isEmpty()) << text;
        EXPECT_EQ(row(1).first(), QStringLiteral("446.00625")) << text;
    }
}

// Without a header the first column is the location and the third the frequency, so
// "3,,446.000000" is channel 3. With a header that lacks Location, the first row becomes channel
// 1.
TEST(ImportPlacement, ByLocationUnlessAHeaderNamesNone)
{
    const std::array<std::pair<const char*, int>, 3> cases{{
        {"Location,Frequency\n3,446\n", 3},
        {"Frequency;Power\n446;High\n", 1}, // no Location column: in file order
        {"3,,446.000000\n", 3}, // no header: the usual columns
    }};
    for (const auto& [text, channel] : cases) {
        const ChannelCsvImport list =
            readChannelCsv(QString::fromLatin1(text), BandLimits{400, 500});
        ASSERT_EQ(list.channels.size(), 1) << text;
        EXPECT_EQ(list.channels[0].channel, channel) << text;
    }
}

} // namespace
