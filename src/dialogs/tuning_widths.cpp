/*
 * Shares 11000 twips among the segment columns: 3 segments get 3667 each.
 */
#include "tuning_widths.h"

#include "model/image_layout.h"

#include <algorithm>

namespace k39 {

int tuningSegmentWidthTwips(int count)
{
    const int shared = kTuningGridWidthTwips - kTuningCaptionWidthTwips;
    // A count of 0 becomes 1, which keeps the divisor above zero.
    const int segments = std::clamp(count, 1, layout::kTuningSegments);
    return (shared + segments / 2) / segments;
}

} // namespace k39
