/*
 * Checks adding a channel list to a table in which some channels are already in use.
 * readChannelCsv turns the text into channels, addToEmptyChannels works out which of them goes to
 * which empty row, and applyMerge carries out that plan on a table. Frequencies are in units of 10
 * Hz, so 43000000 is 430 MHz and 446.1 in the list becomes 44610000.
 */
#include "exchange/channel_list_merge.h"

#include "model/bands.h"
#include "model/channel_row_values.h"

#include <gtest/gtest.h>

using namespace k39;

namespace {

const BandLimits kBand{400, 500};

ChannelTable tableWith(std::initializer_list<std::pair<int, qint64>> channels)
{
    ChannelTable table;
    for (const auto& [row, units] : channels) {
        ChannelValues values;
        values.rxUnits = units;
        values.txUnits = units;
        setChannelValues(table, row, values);
    }
    return table;
}

// Pairs the channel number with the line of the list it came from, so one comparison shows both
// the target and the source.
std::vector<std::pair<int, int>> placesAndLines(const QList<CsvChannel>& channels)
{
    std::vector<std::pair<int, int>> result;
    for (const CsvChannel& channel : channels)
        result.emplace_back(channel.channel, channel.line);
    return result;
}

TEST(ListMerge, FillsTheEmptyChannelsInTheListsOrderAndKeepsThoseInUse)
{
    // Channels 1, 2 and 4 in use; the list sets its channels 5, 1 and 3 (in that line
    // order) and leaves its channel 2 empty.
    const ChannelTable base = tableWith({{1, 43000000}, {2, 43100000}, {4, 43300000}});
    const ChannelCsvImport list = readChannelCsv(
        QStringLiteral("Location,Frequency\n5,446.5\n1,446.1\n2,\n3,446.3\n"), kBand);
    ASSERT_TRUE(list.report.ok());
    const ChannelListMerge merge = addToEmptyChannels(base, list.channels);
    const std::vector<std::pair<int, int>> expected{{3, 3}, {5, 5}, {6, 2}};
    EXPECT_EQ(placesAndLines(merge.placed), expected);
    EXPECT_TRUE(merge.leftOver.isEmpty());

    ChannelTable after = base;
    applyMerge(after, merge);
    EXPECT_EQ(channelValues(after, 1)->rxUnits, 43000000);
    EXPECT_EQ(channelValues(after, 2)->rxUnits, 43100000);
    EXPECT_EQ(channelValues(after, 3)->rxUnits, 44610000);
    EXPECT_EQ(channelValues(after, 4)->rxUnits, 43300000);
    EXPECT_EQ(channelValues(after, 5)->rxUnits, 44630000);
    EXPECT_EQ(channelValues(after, 6)->rxUnits, 44650000);
    EXPECT_FALSE(channelValues(after, 7));
    EXPECT_EQ(mergeSummary(list, merge).value(0), "Placed 3 channels.");
    // The list's empty channel 2 must not be reported as emptying anything, since a merge keeps
    // the channels in use.
    EXPECT_FALSE(mergeSummary(list, merge).join(' ').contains("emptied"));
}

TEST(ListMerge, ChannelsBeyondTheLastEmptyOneAreCountedNotLost)
{
    ChannelTable base;
    // Leaves only 15 and 16 empty for the four channels of the list.
    for (int row = 1; row <= 14; ++row) {
        ChannelValues values;
        values.rxUnits = 43000000 + row * 2500;
        values.txUnits = values.rxUnits;
        setChannelValues(base, row, values);
    }
    const ChannelCsvImport list =
        readChannelCsv(QStringLiteral("Frequency\n446.1\n446.2\n446.3\n446.4\n"), kBand);
    const ChannelListMerge merge = addToEmptyChannels(base, list.channels);
    const std::vector<std::pair<int, int>> placed{{15, 2}, {16, 3}};
    EXPECT_EQ(placesAndLines(merge.placed), placed);
    // Left-over channels keep their numbers from the list, here their file order because there is
    // no Location column.
    const std::vector<std::pair<int, int>> leftOver{{3, 4}, {4, 5}};
    EXPECT_EQ(placesAndLines(merge.leftOver), leftOver);
    const QStringList summary = mergeSummary(list, merge);
    ASSERT_GE(summary.size(), 2);
    EXPECT_EQ(summary[0], "Placed 2 channels.");
    EXPECT_EQ(summary[1], "2 channels of the list found no empty channel (lines 4-5).");

    // Once those two are filled nothing more fits.
    applyMerge(base, merge);
    EXPECT_EQ(addToEmptyChannels(base, list.channels).leftOver.size(), 4);
}

} // namespace
