/*
 * Rewrites the channel records and then the settings in place, loading the settings over a copy of
 * `shown` because a KeepOutside list falls back on its previous entry.
 */
#include "commit_normalisation.h"

#include "channel_codec.h"
#include "image_layout.h"

namespace k39 {

void normaliseForCommit(RadioImage& image, const FunctionSettings& shown)
{
    for (int channel = 1; channel <= layout::kChannelCount; ++channel)
        writeChannel(image, channel, readChannel(image, channel));
    FunctionSettings settings = shown;
    loadSettings(settings, image);
    storeSettings(settings, image);
}

} // namespace k39
