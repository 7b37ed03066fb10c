#pragma once

#include "sheet_paper.h"

#include "exchange/channel_sheet.h"

#include <QString>

#include <optional>

class QPagedPaintDevice;

namespace k39 {

// The page the sheet is printed on: the paper, portrait, with margins a printer can reach.
void setUpSheetPage(QPagedPaintDevice& device, SheetPaper paper);

// Writes the sheet as a one-page PDF to `path`, replacing the file only once the whole
// PDF is written. Returns the message for the user when it could not be written.
std::optional<QString> writeSheetPdf(const ChannelSheet& sheet, SheetPaper paper,
                                     const QString& path);

} // namespace k39
