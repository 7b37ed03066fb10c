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
// loaded or saved, and the file it belongs to. The channel table and the settings are the
// grid's and the panel's views of the image; storeWorkingCopies writes them back.
class Document
{
public:
    // How a whole new image arrived: a file's image counts as saved as it is, a radio's
    // (or any other new) image counts as changed until it is written somewhere.
    enum class Origin { File, Radio };

    RadioImage image;
    RadioImage savedImage; // the snapshot of the last load or save
    quint8 bandIndex = 0;
    quint8 confirmedBand = 0;
    BandLimits bandLimits; // of the current band, set by applyBandLimits
    QString filePath = QStringLiteral("Untitled");
    ChannelTable channels;
    FunctionSettings settings;
    // A radio's image taken in and not saved or written since: unsaved although it may
    // hold the same bytes as the snapshot.
    bool radioImageUnsaved = false;

    // The factory image, taken as saved.
    void resetToFactory();
    // Takes a whole new image (after Open, Read or Import): its band becomes the band, the
    // band limits are written and the channel table and settings are taken from it. A
    // file's image is the snapshot as it was read, before the limits are written.
    // Returns the band index the band list should select, or nothing when the image's
    // band code names no band (the band then stays).
    std::optional<int> replaceImage(const RadioImage& newImage, Origin origin);
    // The image as it is now is what the last load or save holds.
    void markSaved();
    // Whether the image differs from the snapshot in any byte.
    bool isModified() const;
    // Whether the (stored) image holds something the last load or save did not, apart
    // from the band limits the program itself writes for the current band: right after
    // start-up or a load nothing counts as unsaved; after a read from a radio, until the
    // next save or write, the image does.
    bool hasUnsavedEdits() const;

    // Channel 1..16 as a commit would store it (a tone the grid shows no text for reads as
    // no tone, a kept bit as its value); nothing for an empty channel.
    std::optional<ChannelValues> channel(int row) const;
    // Sets channel 1..16 at once: its record in the image, and its row in the channel table
    // as decoded from the record again. Nothing empties the channel.
    void setChannel(int row, const std::optional<ChannelValues>& values);

    // Writes the channel table and the settings into the image; the snapshot stays as it
    // is. An open grid editor must have been committed into the table by the caller first.
    void storeWorkingCopies();
    // storeWorkingCopies, then markSaved.
    void commitEdits();
    // The channel table and the settings taken from the image again.
    void refreshWorkingCopies();
};

} // namespace k39
