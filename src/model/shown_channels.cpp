/*
 * Sends row edits through one path, setTable, while refresh reloads the rows from the image and
 * then commits them back.
 */
#include "shown_channels.h"

#include "channel_row_values.h"
#include "document.h"

namespace k39 {

void ShownChannels::setTable(const ChannelTable& after)
{
    // Needs the old rows for comparison, so it runs before table_ is replaced.
    commitChangedRows(table_, after, document_.image);
    table_ = after;
}

void ShownChannels::setChannel(int row, const std::optional<ChannelValues>& values)
{
    ChannelTable after = table_;
    after.setChannel(row, values);
    setTable(after);
}

void ShownChannels::refresh()
{
    table_.refreshChannels(document_.image);
    table_.commitChannels(document_.image);
}

} // namespace k39
