#pragma once

#include "channel.h"
#include "channels.h"
#include "radio_image.h"

#include <optional>

namespace k39 {

// A grid row's values as storing the row stores them; nothing for an empty row.
std::optional<ChannelValues> channelValues(const ChannelTable& table, int row);
// Sets a row to a channel's values; nothing empties it.
void setChannelValues(ChannelTable& table, int row, const std::optional<ChannelValues>& values);

// Writes the rows whose values differ between `before` and `after` into the image, with
// the channel codec's rules; the records and scan-add bits of other rows stay as they are.
void commitChangedRows(const ChannelTable& before, const ChannelTable& after, RadioImage& image);

} // namespace k39
