#pragma once

#include "exchange/channel_sheet.h"

class QPagedPaintDevice;

namespace k39 {

// Paints the sheet onto the first page of `device` (a QPdfWriter or a QPrinter), scaled
// down where needed so that it always fits one page. False when no painter could be
// started on the device (a printer that cannot be opened, a file that cannot be written).
bool paintChannelSheet(const ChannelSheet& sheet, QPagedPaintDevice& device);

} // namespace k39
