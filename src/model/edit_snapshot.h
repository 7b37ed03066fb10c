#pragma once

#include "radio_image.h"

#include <QtGlobal>

namespace k39 {

class Document;

// What an undoable edit can change: the whole image as a commit of the channel table and
// the settings would store it, and the band (its index and the band the channels were
// confirmed for). The encoded form lets a step put back only the bytes it changed, and
// makes two states equal when they would store the same bytes.
class EditSnapshot
{
public:
    static EditSnapshot capture(const Document& document);

    // Changes `document` from `from` to `to`: every byte and band value in which the two
    // differ takes its value in `to`; everything else keeps its current value. The
    // channel table and the settings are stored into the image first and loaded from it
    // again afterwards. A band that comes back takes its limits from the band table for
    // typed frequencies; the limit bytes are those of the snapshot.
    static void apply(Document& document, const EditSnapshot& from, const EditSnapshot& to);

    bool sameBand(const EditSnapshot& other) const { return band_ == other.band_; }
    bool operator==(const EditSnapshot& other) const
    {
        return image_ == other.image_ && band_ == other.band_;
    }
    bool operator!=(const EditSnapshot& other) const { return !(*this == other); }

private:
    struct Band {
        quint8 index = 0;
        quint8 confirmed = 0;
        bool operator==(const Band& other) const
        {
            return index == other.index && confirmed == other.confirmed;
        }
    };

    RadioImage image_;
    Band band_;
};

} // namespace k39
