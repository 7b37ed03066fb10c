#pragma once

#include "channel.h"
#include "radio_image.h"

#include <optional>

namespace k39 {

// Channel 1..16 as values, decoded from its record and scan-add bit; nothing for an empty
// channel (an rx frequency that is no frequency).
std::optional<ChannelValues> readChannel(const RadioImage& image, int channel);

// Writes channel 1..16's record from values, keeping the bits no value holds and the
// busy-lockout and scan-add bits marked as kept; nothing stores the emptied record and
// leaves the scan-add bit as it is.
void writeChannel(RadioImage& image, int channel, const std::optional<ChannelValues>& values);

} // namespace k39
