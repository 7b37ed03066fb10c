/*
 * Copies a document's image and band numbers, and later carries the difference between two such
 * copies into a document, byte by byte, so bytes equal in both keep whatever value the document
 * has now.
 */
#include "edit_snapshot.h"

#include "document.h"
#include "bands.h"

namespace k39 {

EditSnapshot EditSnapshot::capture(const Document& document)
{
    EditSnapshot snapshot;
    snapshot.image_ = document.image;
    snapshot.band_ = {document.bandIndex, document.confirmedBand};
    return snapshot;
}

void EditSnapshot::apply(Document& document, const EditSnapshot& from, const EditSnapshot& to)
{
    for (int address = 0; address < RadioImage::kSize; ++address) {
        if (from.image_.at(address) != to.image_.at(address))
            document.image.set(address, to.image_.at(address));
    }
    if (!(from.band_ == to.band_)) {
        document.bandIndex = to.band_.index;
        document.confirmedBand = to.band_.confirmed;
        // An index past the end of the table is still taken over, but the document's limits then
        // stay as they were.
        if (document.bandIndex < kBandTable.size()) {
            const BandInfo& band = kBandTable[document.bandIndex];
            document.bandLimits = {band.lowerMHz, band.upperMHz};
        }
    }
}

} // namespace k39
