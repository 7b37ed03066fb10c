#pragma once

#include "radio_image.h"

#include <QtGlobal>

namespace k39 {

class Document;

// What an undoable edit can change: the whole image and the band (its index and the band
// the channels were confirmed for). The bytes let a step put back only what it changed.
class EditSnapshot
{
public:
    static EditSnapshot capture(const Document& document);

    // Changes `document` from `from` to `to`: every byte and band value in which the two
    // differ takes its value in `to`; everything else keeps its current value. The pages
    // showing the image are the caller's to refresh. A band that comes back takes its limits from
    // the band table for typed frequencies; the limit bytes are those of the snapshot.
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
