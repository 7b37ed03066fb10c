#pragma once

#include "function_settings.h"
#include "radio_image.h"

namespace k39 {

// What storing an image the user did not touch changes: every channel record is written
// again from its decoded values (a tone code that is no tone becomes no tone, a receive
// frequency that is no frequency empties the channel, a missing transmit frequency clears
// its tone) and every setting from the entry it loads as. `shown` holds the entries the
// settings panel shows now: a byte a list keeps its selection for stores that selection.
void normaliseForCommit(RadioImage& image, const FunctionSettings& shown);

} // namespace k39
