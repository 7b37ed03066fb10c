#pragma once

#include "channel_csv.h"

#include <QList>
#include <QStringList>

namespace k39 {

// A list added to the empty channels of a table: its channels, in the order the list
// places them, fill the empty channels from the lowest up; channels in use stay.
struct ChannelListMerge {
    QList<CsvChannel> placed; // each with the empty channel it fills
    QList<CsvChannel> leftOver; // listed channels that found no empty channel
};

// Rows the list leaves empty add nothing.
ChannelListMerge addToEmptyChannels(const ChannelTable& base, const QList<CsvChannel>& listed);

// The table with the merge's channels set.
void applyMerge(ChannelTable& table, const ChannelListMerge& merge);

// The import summary of a merge: channels placed, the list's rows skipped and changes, and
// the channels that found no empty channel.
QStringList mergeSummary(const ChannelCsvImport& list, const ChannelListMerge& merge);

} // namespace k39
