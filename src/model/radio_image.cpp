/*
 * Fills and resets image ranges through set(), whose checked access throws for an address outside
 * 0..8191; a range whose first address exceeds its last writes nothing.
 */
#include "radio_image.h"

#include "image_layout.h"

namespace k39 {

void RadioImage::fill(int first, int last, quint8 value)
{
    for (int a = first; a <= last; ++a)
        set(a, value);
}

RadioImage factoryImage()
{
    RadioImage image;
    for (const auto& entry : layout::kFactoryValues)
        image.set(entry.address, entry.value);
    return image;
}

void clearChannelRecords(RadioImage& image)
{
    image.fill(layout::kChannelRecordsFirst, layout::kChannelRecordsLast, 0xFF);
}

} // namespace k39
