#pragma once

#include "channels.h"

#include <optional>

namespace k39 {

class Document;

// The channels as the grid shows them, over a document: their values together with what
// only the grid holds (a tone cell that shows no text, a busy-lockout or scan-add cell that
// keeps its bit, the tx tone typed into a receive-only channel). Every change is written
// into the document's image at once, so the image always holds what storing these rows
// stores; nothing waits to be committed.
class ShownChannels
{
public:
    explicit ShownChannels(Document& document) : document_(document) {}

    Document& document() const { return document_; }
    const ChannelTable& table() const { return table_; }
    const std::optional<ChannelValues>& channel(int row) const { return table_.channel(row); }

    // The rows become `after`; those that differ from the rows shown are written into the
    // image (record and scan-add bit), the others stay as they are.
    void setTable(const ChannelTable& after);
    // One row as the grid holds it (see setTable).
    void setChannel(int row, const std::optional<ChannelValues>& values);

    // The rows decoded from the image again (after Open, Read, Undo or a change of the image
    // as a whole); the image then holds them as they are stored: a tone code that is no
    // tone becomes no tone, a receive frequency that is no frequency empties its channel.
    void refresh();

private:
    Document& document_;
    ChannelTable table_;
};

} // namespace k39
