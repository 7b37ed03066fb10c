#include "channel_row_values.h"

#include "image_layout.h"

namespace k39 {

std::optional<ChannelValues> channelValues(const ChannelTable& table, int row)
{
    std::optional<ChannelValues> values = table.channel(row);
    if (!values)
        return std::nullopt;
    // A tone the grid shows no text for is stored as no tone, as is the tone of a
    // missing tx frequency; kept bits read as the values that stand for them.
    if (values->rxTone.kind == Tone::Kind::Blank)
        values->rxTone = Tone{};
    if (!values->txUnits || values->txTone.kind == Tone::Kind::Blank)
        values->txTone = Tone{};
    values->kept = {};
    return values;
}

void setChannelValues(ChannelTable& table, int row, const std::optional<ChannelValues>& values)
{
    std::optional<ChannelValues> shown = values;
    if (shown && !shown->txUnits)
        shown->txTone = Tone::blank();
    table.setChannel(row, shown);
}

void commitChangedRows(const ChannelTable& before, const ChannelTable& after, RadioImage& image)
{
    RadioImage committed = image;
    after.commitChannels(committed);
    for (int row = 1; row <= ChannelTable::kRows; ++row) {
        if (before.channel(row) == after.channel(row))
            continue;
        const int record = layout::channelRecord(row);
        for (int i = 0; i < layout::kChannelRecordSize; ++i)
            image.set(record + i, committed.at(record + i));
        const int scan = layout::scanAddAddress(row);
        const quint8 mask = layout::scanAddMask(row);
        image.set(scan, quint8((image.at(scan) & ~mask) | (committed.at(scan) & mask)));
    }
}

} // namespace k39
