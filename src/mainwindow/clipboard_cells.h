#pragma once

#include <QList>
#include <QStringList>

namespace k39 {

// Cells as a spreadsheet puts them on the clipboard, without a header: lines of
// tab-separated fields, or comma-separated ones when no line holds a tab and the comma is
// not the decimal separator (`decimalComma`); a line break ends the last line or not.
QList<QStringList> clipboardCells(const QString& text, bool decimalComma);

// Cells placed in the channel grid, in its own column order.
struct PlacedCells {
    int firstColumn = 1; // the grid column of each row's first cell
    QList<QStringList> rows;
};

// Where rows of cells go: a row of all ten grid columns starts with the channel number,
// which is left out; a row of the nine channel columns fills them; shorter rows (a single
// column among them) start at the cursor's column. Cells beyond the last column are
// left out.
PlacedCells placeCells(QList<QStringList> rows, int cursorColumn);

} // namespace k39
