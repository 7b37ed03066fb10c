/*
 * Carries table rows to the clipboard and puts clipboard content back as channels. Copying writes
 * the rows as a comma list, a tab-separated list and raw records; pasting reads the comma list and
 * the records, not the tab text. The paste changes a copy of the shown table, sets it back once,
 * and then lays the bits no column shows over the image, so that last step must follow the setting
 * of the table.
 */
#include "channel_paste.h"

#include "channel_csv_columns.h"
#include "exchange_text.h"

#include "model/channel_row_values.h"
#include "model/channel_record.h"
#include "model/channels.h"
#include "model/image_layout.h"
#include "model/document.h"
#include "model/radio_image.h"
#include "model/shown_channels.h"

namespace k39 {

namespace {

using namespace csvcolumns;

// `index` counts the copied records from 0, while `channel` is the channel written. Masked bits
// come from the copy and the rest of each byte stays. When the records end before that index, as
// the empty ones of a plain text do, nothing changes.
void copyUnshownBits(RadioImage& image, int channel, const QByteArray& records, int index)
{
    const int from = index * layout::kChannelRecordSize;
    if (index < 0 || from + layout::kChannelRecordSize > records.size())
        return;
    const int record = layout::channelRecord(channel);
    for (const FieldBits& bits : unshownRecordBits()) {
        const int offset = bits.address;
        const auto copied = quint8(records.at(from + offset));
        const quint8 kept = image.at(record + offset) & quint8(~bits.mask);
        image.set(record + offset, quint8(kept | (copied & bits.mask)));
    }
}

// Text is taken as a channel list when it says so in a header or holds a channel; a word
// on the clipboard must not empty channels.
bool isChannelList(const ChannelCsvImport& list)
{
    return list.header || list.placed() > 0;
}

} // namespace

CopiedChannels copyChannels(const ChannelTable& table, const RadioImage& image,
                            const QList<int>& rows)
{
    // The commit goes into a copy: the records then carry the table's present values, and the
    // caller's image stays as it is.
    RadioImage committed = image;
    table.commitChannels(committed);
    CopiedChannels copied{
        channelCsvRows(table, rows), {}, channelCsvRows(table, rows, QLatin1Char('\t'))};
    for (int row : rows) {
        const int record = layout::channelRecord(row);
        copied.records.append(reinterpret_cast<const char*>(committed.data() + record),
                              layout::kChannelRecordSize);
    }
    return copied;
}

ChannelPaste pasteChannels(const CopiedChannels& copied, int firstRow, ShownChannels& channels,
                           const BandLimits& band)
{
    const ChannelCsvImport list =
        readChannelCsv(copied.text, band, {CsvPlacement::EveryRow, 0, 0, false});
    ChannelPaste paste;
    paste.report = list.report;
    if (!isChannelList(list))
        return paste;
    ChannelTable table = channels.table();
    QList<const CsvChannel*> withRecords;
    for (const CsvChannel& channel : list.channels) {
        // List rows count from 1: with `firstRow` 5, list row 1 goes to channel 5 and list row 3
        // to channel 7.
        const int row = firstRow + channel.channel - 1;
        if (!layout::isChannel(row)) {
            paste.report.error(
                channel.line, QString(),
                ExchangeText::tr("There is no channel %1; the row is not pasted.").arg(row));
            continue;
        }
        setChannelValues(table, row, channel.values);
        // A row that empties its channel takes no bits from its record.
        if (channel.values)
            withRecords << &channel;
        paste.pastedRows << row;
    }
    channels.setTable(table);
    // The bits no column shows come with the copied records, over what the rows stored.
    for (const CsvChannel* channel : withRecords)
        copyUnshownBits(channels.document().image, firstRow + channel->channel - 1, copied.records,
                        channel->channel - 1);
    std::sort(paste.pastedRows.begin(), paste.pastedRows.end());
    return paste;
}

} // namespace k39
