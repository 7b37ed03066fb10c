#include "channel_list_merge.h"

#include "exchange_text.h"
#include "line_ranges.h"

#include "model/channel_row_values.h"

#include <algorithm>

namespace k39 {

ChannelListMerge addToEmptyChannels(const ChannelTable& base, const QList<CsvChannel>& listed)
{
    QList<CsvChannel> channels;
    for (const CsvChannel& channel : listed) {
        if (channel.values)
            channels << channel;
    }
    // The list's own order of channels, whatever the order of its lines.
    std::stable_sort(
        channels.begin(), channels.end(),
        [](const CsvChannel& a, const CsvChannel& b) { return a.channel < b.channel; });
    ChannelListMerge merge;
    int next = 1;
    for (const CsvChannel& channel : channels) {
        while (next <= ChannelTable::kRows && channelValues(base, next))
            ++next;
        if (next > ChannelTable::kRows) {
            merge.leftOver << channel;
            continue;
        }
        merge.placed << CsvChannel{channel.line, next++, channel.values};
    }
    return merge;
}

void applyMerge(ChannelTable& table, const ChannelListMerge& merge)
{
    for (const CsvChannel& channel : merge.placed)
        setChannelValues(table, channel.channel, channel.values);
}

QStringList mergeSummary(const ChannelCsvImport& list, const ChannelListMerge& merge)
{
    ChannelCsvImport added = list;
    added.channels = merge.placed;
    // A merge places the list's rows in other channels than their Locations: the skipped
    // rows are named by their lines only.
    added.skippedChannels.clear();
    // Nothing in use is emptied: the summary compares with no channels at all.
    QStringList lines = importSummary(added, ChannelTable());
    if (!merge.leftOver.isEmpty()) {
        QList<int> lineNumbers;
        for (const CsvChannel& channel : merge.leftOver)
            lineNumbers << channel.line;
        std::sort(lineNumbers.begin(), lineNumbers.end());
        LineRanges ranges;
        for (int line : lineNumbers)
            ranges.add(line);
        const int count = int(merge.leftOver.size());
        lines.insert(1, count == 1
                            ? ExchangeText::tr("1 channel of the list found no empty channel "
                                               "(%1).")
                                  .arg(ranges.text())
                            : ExchangeText::tr("%1 channels of the list found no empty channel "
                                               "(%2).")
                                  .arg(count)
                                  .arg(ranges.text()));
    }
    return lines;
}

} // namespace k39
