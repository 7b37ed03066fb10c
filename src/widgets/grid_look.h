#pragma once

#include <QColor>
#include <QList>

class QTableView;
class QWidget;

// What the two grids of the tuning window share.
namespace k39::gridlook {

// The text colour of captions and header cells.
inline const QColor kCaptionText{19, 58, 149};

// Pixel sizes of consecutive sections given in twips: each edge falls where the running
// twip total puts it, so the pixels add up to the size of the whole and rounding clips
// nothing.
QList<int> sectionPixels(const QWidget* widget, const QList<int>& twips);

// A grid that never scrolls, moves between controls with Tab, and edits only through its
// own editor.
void prepareFixedGrid(QTableView& grid);

} // namespace k39::gridlook
