#pragma once

namespace k39 {

// The tuning grid is 12000 twips wide: a caption column of 1000 twips, the rest shared by
// the shown segments.
constexpr int kTuningGridWidthTwips = 12000;
constexpr int kTuningCaptionWidthTwips = 1000;
constexpr int kTuningRowHeightTwips = 400;
// The width of each of `count` segment columns, rounded to the nearest twip.
int tuningSegmentWidthTwips(int count);

} // namespace k39
