#pragma once

#include "model/radio_image.h"

namespace k39 {

class CloneExchange;

// The image after a completed read: `before` with the blocks the radio sent put in.
// The caller takes it as a whole new image from the radio (see Document::replaceImage).
RadioImage imageAfterRead(const RadioImage& before, const CloneExchange& exchange);

} // namespace k39
