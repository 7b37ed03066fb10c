#pragma once

#include "radio_image.h"

#include <QList>

// Rearranging the 16 channels in the image. A channel moves whole: its 16 record bytes,
// bits the grid does not show included, and its scan-add bit. Channels are numbered 1..16.
namespace k39::channelrows {

// Whether the channel's receive frequency is absent (what the grid shows as an empty row).
bool isEmptyChannel(const RadioImage& image, int channel);

// Channel `at` and the ones below it move down one place; `at` becomes empty as the radio
// stores an emptied channel, its scan-add bit cleared. Refused
// (false, nothing changes) when channel 16 holds a channel or `at` is no channel.
bool insertChannel(RadioImage& image, int at);
// Channel `at` goes; the channels below it move up one place and channel 16 becomes empty
// as the radio stores an emptied channel, its scan-add bit cleared.
bool deleteChannel(RadioImage& image, int at);
// Channel `channel` changes places with its neighbour above (step -1) or below (step 1).
// False when there is no such neighbour.
bool swapWithNeighbour(RadioImage& image, int channel, int step);
// The channels of `channels` (any order, each 1..16) move as one block, ascending,
// so that the first of them lands at `to`; the others keep their order around the block.
// Returns the channels the block occupies afterwards, ascending (empty when refused: a
// channel outside 1..16, or a place that leaves the block no room).
QList<int> moveChannels(RadioImage& image, const QList<int>& channels, int to);
// Channels in use ordered by receive frequency, ties in their current order; the empty
// channels follow in their current order. Returns whether anything moved.
bool sortByReceiveFrequency(RadioImage& image);

// The order the channels would take: entry i is the channel that lands at place i + 1.
// Puts the channels in that order; used by the operations above.
void reorderChannels(RadioImage& image, const QList<int>& newOrder);

} // namespace k39::channelrows
