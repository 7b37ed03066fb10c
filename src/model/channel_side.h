#pragma once

namespace k39 {

// The receive or the transmit half of a channel record.
enum class Side { Rx, Tx };

} // namespace k39
