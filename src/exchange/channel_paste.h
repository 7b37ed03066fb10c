#pragma once

#include "channel_csv.h"
#include "exchange_issue.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace k39 {

class ChannelTable;
class RadioImage;
class ShownChannels;
struct BandLimits;

// Channel rows on the clipboard: a channel list a spreadsheet takes as it is, and, when
// k39 copied them, the rows' records, which carry the bits that no column shows.
struct CopiedChannels {
    QString text;
    QByteArray records; // 16 bytes per listed row, in the list's order; may be empty
    QString tabText; // the list tab-separated, for spreadsheets' cells; made by a copy
};

// The rows of the table as the clipboard carries them, in the given order (empty rows
// included, so that rows copied together keep their places). `image` supplies the bits
// of the records that the table does not show.
CopiedChannels copyChannels(const ChannelTable& table, const RadioImage& image,
                            const QList<int>& rows);

struct ChannelPaste {
    QList<int> pastedRows; // table rows that took a row of the list, ascending
    ExchangeReport report; // rows that could not be taken, and changes made to others
};

// Puts the list's rows into the shown channels from `firstRow` down, one row each, through
// the import's checks, and so into the image. A row with an error leaves its channel as it
// was; rows that find no channel below 16 are left out; a row without a frequency empties
// its channel. With records, a pasted channel's record takes the bits no column shows from
// its copy.
ChannelPaste pasteChannels(const CopiedChannels& copied, int firstRow, ShownChannels& channels,
                           const BandLimits& band);

} // namespace k39
