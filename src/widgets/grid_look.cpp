/*
 * Turns twip sizes into whole-pixel sections and sets up a table view as a fixed, non-scrolling
 * grid.
 */
#include "grid_look.h"

#include "window_look.h"

#include <QHeaderView>
#include <QTableView>

namespace k39::gridlook {

QList<int> sectionPixels(const QWidget* widget, const QList<int>& twips)
{
    QList<int> pixels;
    int totalTwips = 0;
    int edge = 0;
    // For {20, 20, 20} at 96 dpi the edges fall at 1, 3 and 4, so the sizes are 1, 2 and 1;
    // rounding each 20 alone would give 1 + 1 + 1 and lose a pixel.
    for (int size : twips) {
        totalTwips += size;
        const int next = look::twipsToPixels(widget, totalTwips);
        pixels << next - edge;
        edge = next;
    }
    return pixels;
}

void prepareFixedGrid(QTableView& grid)
{
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setSelectionBehavior(QAbstractItemView::SelectItems);
    grid.setTabKeyNavigation(false);
    grid.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid.setCornerButtonEnabled(false);
    grid.setWordWrap(false);
    for (QHeaderView* header : {grid.horizontalHeader(), grid.verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        // The style's own minimum would otherwise widen sections that are meant to be narrower.
        header->setMinimumSectionSize(0);
        header->setDefaultAlignment(Qt::AlignCenter);
    }
}

} // namespace k39::gridlook
