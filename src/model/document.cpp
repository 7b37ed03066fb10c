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
    radioImageUnsaved_ = origin == Origin::Radio;
    const std::optional<int> index = adoptImageBand(*this, [this, origin] {
        if (origin == Origin::File)
            markSaved();
    });
    return index;
}

void Document::markSaved()
{
    savedImage_ = image;
    radioImageUnsaved_ = false;
}

bool Document::isModified() const
{
    return image != savedImage_;
}

bool Document::hasUnsavedEdits() const
{
    if (radioImageUnsaved_)
        return true;
    // The snapshot as the program itself would store it untouched: the grid's and the
    // panel's own encoding (the compander pair of a factory image, for one) and the band
    // limits are no edits of the user's.
    RadioImage saved = savedImage_;
    // A byte no entry of its list stands for is stored as the entry the panel shows: the
    // one the image holds now.
    normaliseForCommit(saved, decodedSettings());
    writeBandLimitBytes(saved, bandLimits.lowerMHz, bandLimits.upperMHz);
    return image != saved;
}

ChannelTable Document::decodedChannels() const
{
    return ChannelTable::decodedFrom(image);
}

FunctionSettings Document::decodedSettings() const
{
    FunctionSettings settings = settingsOf(factoryImage());
    loadSettings(settings, image);
    return settings;
}

std::optional<ChannelValues> Document::channel(int row) const
{
    return channelValues(decodedChannels(), row);
}

void Document::setChannel(int row, const std::optional<ChannelValues>& values)
{
    ChannelTable before;
    before.setChannel(row, readChannel(image, row));
    ChannelTable after;
    setChannelValues(after, row, values);
    commitChangedRows(before, after, image);
}

void Document::setChannels(const ChannelTable& after)
{
    commitChangedRows(decodedChannels(), after, image);
}

void Document::normaliseAndMarkSaved()
{
    normaliseForCommit(image, decodedSettings());
    markSaved();
}

} // namespace k39
