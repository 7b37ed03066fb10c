#pragma once

#include "bands.h"
#include "channels.h"
#include "function_settings.h"
#include "radio_image.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace k39 {

// One radio memory being edited: the image, the band it is for, the image as it was last
// loaded or saved, and the file it belongs to. Every edit changes the image at once (the
// grid's through ShownChannels, the panel's through the settings binding): there is no
// other copy of the channels or settings to commit.
class Document
{
public:
    // How a whole new image arrived: a file's image counts as saved as it is, a radio's
    // (or any other new) image counts as changed until it is written somewhere.
    enum class Origin { File, Radio };

    RadioImage image;
    quint8 bandIndex = 0;
    quint8 confirmedBand = 0;
    BandLimits bandLimits; // of the current band, set by applyBandLimits
    QString filePath = QStringLiteral("Untitled");

    // The factory image, taken as saved.
    void resetToFactory();
    // Takes a whole new image (after Open, Read or Import): its band becomes the band, the
    // band limits are written. A file's image is the snapshot as it was read, before the limits are
    // written. Returns the band index the band list should select, or nothing when the image's band
    // code names no band (the band then stays).
    std::optional<int> replaceImage(const RadioImage& newImage, Origin origin);
    // The image as it is now is what the last load or save holds.
    void markSaved();
    // The snapshot: the image as the last load or save held it.
    const RadioImage& savedImage() const { return savedImage_; }
    // Whether the image differs from the snapshot in any byte.
    bool isModified() const;
    // Whether the (stored) image holds something the last load or save did not, apart
    // from the band limits the program itself writes for the current band: right after
    // start-up or a load nothing counts as unsaved; after a read from a radio, until the
    // next save or write, the image does.
    bool hasUnsavedEdits() const;

    // The 16 channels decoded from the image.
    ChannelTable decodedChannels() const;
    // The settings decoded from the image, as the panel shows them on a start that opens
    // this image: a byte no entry stands for shows the factory image's entry.
    FunctionSettings decodedSettings() const;
    // Channel 1..16 as its record stores it (a code that is no tone reads as no tone);
    // nothing for an empty channel.
    std::optional<ChannelValues> channel(int row) const;
    // Sets channel 1..16's record (and scan-add bit) at once, unless it already holds these
    // values. Nothing empties the channel.
    void setChannel(int row, const std::optional<ChannelValues>& values);
    // The channels of `after` that differ from the image's decoded ones written into it
    // (record and scan-add bit); the others stay as they are.
    void setChannels(const ChannelTable& after);
    // Every record and setting written again from the values it decodes to, as storing an
    // untouched grid and panel does (see normaliseForCommit); then markSaved. What the
    // command line does to an image before it leaves for a radio.
    void normaliseAndMarkSaved();

private:
    RadioImage savedImage_;
    // A radio's image taken in and not saved or written since: unsaved although it may
    // hold the same bytes as the snapshot.
    bool radioImageUnsaved_ = false;
};

} // namespace k39
