/*
 * Rearranges channels by writing their stored state back in a new order. Insert, delete, swap,
 * move and sort build a list of old channel numbers and hand it to reorderChannels, which copies
 * the records without decoding them. Insert and delete then empty the place that was freed. The
 * receive frequency is decoded just to detect empty channels and to compare for sorting.
 */
#include "channel_rows.h"

#include "channel_record.h"
#include "channels.h"
#include "frequency.h"
#include "image_layout.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace k39::channelrows {

namespace {

// One channel's stored state: its record and its scan-add bit.
struct StoredChannel {
    std::array<quint8, layout::kChannelRecordSize> record{};
    bool scanAdd = false;
};

StoredChannel takeChannel(const RadioImage& image, int channel)
{
    StoredChannel stored;
    const int first = layout::channelRecord(channel);
    for (int offset = 0; offset < layout::kChannelRecordSize; ++offset)
        stored.record[std::size_t(offset)] = image.at(first + offset);
    stored.scanAdd = readFlag(image, channel, ChannelTable::ScanAdd);
    return stored;
}

void putChannel(RadioImage& image, int channel, const StoredChannel& stored)
{
    const int first = layout::channelRecord(channel);
    for (int offset = 0; offset < layout::kChannelRecordSize; ++offset)
        image.set(first + offset, stored.record[std::size_t(offset)]);
    writeFlag(image, channel, ChannelTable::ScanAdd, stored.scanAdd);
}

QList<int> naturalOrder()
{
    QList<int> order(layout::kChannelCount);
    std::iota(order.begin(), order.end(), 1);
    return order;
}

} // namespace

bool isEmptyChannel(const RadioImage& image, int channel)
{
    return !readFrequency(image, Side::Rx, channel).has_value();
}

void reorderChannels(RadioImage& image, const QList<int>& newOrder)
{
    // The channels are copied before the first write, since a place may be overwritten while its
    // old content is still needed further down.
    std::array<StoredChannel, layout::kChannelCount> before;
    for (int channel = 1; channel <= layout::kChannelCount; ++channel)
        before[std::size_t(channel - 1)] = takeChannel(image, channel);
    // Entries serve as indexes unchecked, so they must be 1 to 16; a list shorter than sixteen
    // leaves the later places as they were.
    for (int place = 1; place <= layout::kChannelCount && place <= newOrder.size(); ++place)
        putChannel(image, place, before[std::size_t(newOrder.at(place - 1) - 1)]);
}

bool insertChannel(RadioImage& image, int at)
{
    if (!layout::isChannel(at) || !isEmptyChannel(image, layout::kChannelCount))
        return false;
    // The empty channel 16 comes up to `at`, as it is stored.
    QList<int> order = naturalOrder();
    order.removeLast();
    // For at = 3 the order becomes 1, 2, 16, 3 and so on up to 15.
    order.insert(at - 1, layout::kChannelCount);
    reorderChannels(image, order);
    storeEmptyChannel(image, at);
    // storeEmptyChannel leaves the scan-add bit alone, so the one brought along from channel 16 is
    // cleared separately.
    writeFlag(image, at, ChannelTable::ScanAdd, false);
    return true;
}

bool deleteChannel(RadioImage& image, int at)
{
    if (!layout::isChannel(at))
        return false;
    QList<int> order = naturalOrder();
    order.removeAt(at - 1);
    // For at = 3 the order becomes 1, 2, 4 to 16, 3: the deleted channel lands in place 16, where
    // it is emptied below.
    order.append(at);
    reorderChannels(image, order);
    storeEmptyChannel(image, layout::kChannelCount);
    writeFlag(image, layout::kChannelCount, ChannelTable::ScanAdd, false);
    return true;
}

bool swapWithNeighbour(RadioImage& image, int channel, int step)
{
    const int other = channel + step;
    if (!layout::isChannel(channel) || !layout::isChannel(other) || (step != 1 && step != -1))
        return false;
    QList<int> order = naturalOrder();
    order.swapItemsAt(channel - 1, other - 1);
    reorderChannels(image, order);
    return true;
}

QList<int> moveChannels(RadioImage& image, const QList<int>& channels, int to)
{
    QList<int> block = channels;
    std::sort(block.begin(), block.end());
    block.erase(std::unique(block.begin(), block.end()), block.end());
    const bool valid = !block.isEmpty() && std::all_of(block.begin(), block.end(),
                                                       [](int c) { return layout::isChannel(c); });
    // A block of three can start at 14 at the latest, as 14 + 3 - 1 is 16.
    if (!valid || to < 1 || to + block.size() - 1 > layout::kChannelCount)
        return {};
    QList<int> rest;
    for (int channel : naturalOrder()) {
        if (!block.contains(channel))
            rest << channel;
    }
    // The target counts places after the move, so to - 1 other channels go first. Moving 2 and 5
    // to 3 gives 1, 3, 2, 5, 4, 6 and onwards, and returns 3 and 4.
    QList<int> order = rest.mid(0, to - 1) + block + rest.mid(to - 1);
    reorderChannels(image, order);
    QList<int> landed;
    for (int place = to; place < to + block.size(); ++place)
        landed << place;
    return landed;
}

bool sortByReceiveFrequency(RadioImage& image)
{
    QList<int> order = naturalOrder();
    std::stable_sort(order.begin(), order.end(), [&image](int a, int b) {
        const std::optional<qint64> rxA = readFrequency(image, Side::Rx, a);
        const std::optional<qint64> rxB = readFrequency(image, Side::Rx, b);
        // Two empty channels compare as equal, which the sort needs for a consistent order; its
        // stability then keeps their sequence.
        if (!rxA || !rxB)
            return rxA.has_value() && !rxB.has_value(); // the empty channels last
        return *rxA < *rxB;
    });
    if (order == naturalOrder())
        return false;
    reorderChannels(image, order);
    return true;
}

} // namespace k39::channelrows
