#include "document.h"

namespace k39 {

void Document::resetToFactory()
{
    image = factoryImage();
    markSaved();
}

std::optional<int> Document::replaceImage(const RadioImage& newImage, Origin origin)
{
    image = newImage;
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
}

bool Document::isModified() const
{
    return image != savedImage;
}

bool Document::hasUnsavedEdits() const
{
    // The snapshot as the program itself would store it untouched: the grid's and the
    // panel's own encoding (the compander pair of a factory image, for one) and the band
    // limits are no edits of the user's.
    RadioImage saved = savedImage;
    ChannelTable untouchedChannels;
    untouchedChannels.refreshChannels(saved);
    untouchedChannels.commitChannels(saved);
    FunctionSettings untouchedSettings = settings;
    loadSettings(untouchedSettings, saved);
    storeSettings(untouchedSettings, saved);
    writeBandLimitBytes(saved, bandLimits.lowerMHz, bandLimits.upperMHz);
    return image != saved;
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
