#include "document.h"

#include "channel_codec.h"
#include "channel_row_values.h"
#include "commit_normalisation.h"

namespace k39 {

void Document::resetToFactory()
{
    image = factoryImage();
    markSaved();
}

std::optional<int> Document::replaceImage(const RadioImage& newImage, Origin origin)
{
    image = newImage;
    radioImageUnsaved = origin == Origin::Radio;
    const std::optional<int> index = adoptImageBand(*this, [this, origin] {
        if (origin == Origin::File)
            markSaved();
    });
    refreshWorkingCopies();
    return index;
}

void Document::markSaved()
{
    savedImage = image;
    radioImageUnsaved = false;
}

bool Document::isModified() const
{
    return image != savedImage;
}

bool Document::hasUnsavedEdits() const
{
    if (radioImageUnsaved)
        return true;
    // The snapshot as the program itself would store it untouched: the grid's and the
    // panel's own encoding (the compander pair of a factory image, for one) and the band
    // limits are no edits of the user's.
    RadioImage saved = savedImage;
    normaliseForCommit(saved, settings);
    writeBandLimitBytes(saved, bandLimits.lowerMHz, bandLimits.upperMHz);
    return image != saved;
}

std::optional<ChannelValues> Document::channel(int row) const
{
    return channelValues(channels, row);
}

void Document::setChannel(int row, const std::optional<ChannelValues>& values)
{
    ChannelTable after = channels;
    setChannelValues(after, row, values);
    commitChangedRows(channels, after, image);
    channels.setChannel(row, readChannel(image, row));
}

void Document::storeWorkingCopies()
{
    channels.commitChannels(image);
    storeSettings(settings, image);
}

void Document::commitEdits()
{
    storeWorkingCopies();
    markSaved();
}

void Document::refreshWorkingCopies()
{
    channels.refreshChannels(image);
    loadSettings(settings, image);
}

} // namespace k39
