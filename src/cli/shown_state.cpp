/*
 * Copies what is shown for a document into plain values, so the JSON and table writers need
 * neither the document nor its image. Channels and settings come decoded from the document, while
 * messages and tuning rows are read from the image.
 */
#include "shown_state.h"

#include "model/document.h"
#include "model/bands.h"
#include "model/channel_texts.h"
#include "model/messages.h"
#include "model/tuning.h"
#include "locale/code_page.h"

namespace k39::cli {

ShownState shownStateOf(const Document& state)
{
    ShownState shown;
    shown.band.index = state.bandIndex;
    // An index past the end of the table leaves the name empty; the limits are still filled in,
    // from the document.
    if (state.bandIndex < kBandTable.size())
        shown.band.name = QString::fromLatin1(kBandTable[state.bandIndex].listText);
    shown.band.lower = state.bandLimits.lowerMHz;
    shown.band.upper = state.bandLimits.upperMHz;

    // Decoded once and kept, so the cell texts below and the values used for JSON come from the
    // same table.
    shown.channelValues = state.decodedChannels();
    for (int row = 0; row < ShownState::kChannels; ++row) {
        for (int cell = 0; cell < ShownState::kCells; ++cell)
            shown.channels[row][cell] = channelCellText(shown.channelValues, row + 1, cell + 1);
    }

    shown.settings = state.decodedSettings();
    const CodePage codePage = CodePage::radio();
    for (int slot = 0; slot < 2; ++slot)
        shown.messages[slot] = decodeMessageSlot(state.image, slot, codePage);

    const int count = segmentCount(state);
    shown.tuning.columns = tuningColumnHeaders(state);
    shown.tuning.sq = readTuningRow(state.image, TuningRow::Sq, count);
    shown.tuning.noise = readTuningRow(state.image, TuningRow::Noise, count);
    return shown;
}

} // namespace k39::cli
