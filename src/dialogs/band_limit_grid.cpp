/*
 * Builds a one-row, two-column grid of fixed size whose two cells hold the band limits as text and
 * can both be edited in place. The base class drives the editing and calls back here: isEditable
 * before an editor opens, commitText with what was typed, and moveOnFrom after Enter. A committed
 * value lives in the cell's text, where lowerText and upperText read it until showLimits replaces
 * it. The constructor creates the header items and cells that the other methods dereference
 * unchecked.
 */
#include "band_limit_grid.h"

#include "widgets/grid_look.h"

#include "widgets/window_look.h"
#include "model/tuning.h"

#include <QHeaderView>

namespace k39 {

namespace {

constexpr double kPoints = 9.75;
constexpr int kColumnTwips = 1600;
constexpr int kRowTwips = 400;
constexpr int kLimitDigits = 3;
// The editor sits 30 twips below the cell's top and is 60 twips lower than the cell.
constexpr NumberEditorDelegate::Look kEditorLook{
    "bandLimitEditor", kPoints, kLimitDigits, 30, 0, 60};

QTableWidgetItem* captionItem()
{
    auto* item = new QTableWidgetItem;
    item->setTextAlignment(Qt::AlignCenter);
    item->setForeground(gridlook::kCaptionText);
    return item;
}

} // namespace

BandLimitGrid::BandLimitGrid(QWidget* parent) : InPlaceGrid(1, 2, kEditorLook, parent)
{
    setObjectName(QStringLiteral("bandLimitGrid"));
    setFont(look::sansSerif(kPoints));
    setVerticalHeaderItem(0, captionItem());
    for (int column : {kLowerColumn, kUpperColumn}) {
        setHorizontalHeaderItem(column, captionItem());
        auto* cell = new QTableWidgetItem;
        cell->setTextAlignment(Qt::AlignCenter);
        cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        setItem(0, column, cell);
    }

    // Three equal sections: the first is the row caption's header, the other two are the limit
    // columns.
    const QList<int> columns =
        gridlook::sectionPixels(this, {kColumnTwips, kColumnTwips, kColumnTwips});
    verticalHeader()->setFixedWidth(columns.at(0));
    setColumnWidth(kLowerColumn, columns.at(1));
    setColumnWidth(kUpperColumn, columns.at(2));
    const QList<int> rows = gridlook::sectionPixels(this, {kRowTwips, kRowTwips});
    horizontalHeader()->setFixedHeight(rows.at(0));
    setRowHeight(0, rows.at(1));
    // A widget's fixed size includes its frame, so both edges are added to the contents: 3 x 1600
    // = 4800 twips across and 2 x 400 = 800 down.
    const int frame = 2 * frameWidth();
    setFixedSize(look::twipsToPixels(this, 3 * kColumnTwips) + frame,
                 look::twipsToPixels(this, 2 * kRowTwips) + frame);
}

void BandLimitGrid::refreshCaptions()
{
    horizontalHeaderItem(kLowerColumn)->setText(tr("Min"));
    horizontalHeaderItem(kUpperColumn)->setText(tr("Max"));
    verticalHeaderItem(0)->setText(tr("Freq Band"));
    // The edited pair is checked by apply but never stored; say so where it is typed.
    setToolTip(tr("The limits kept in the radio follow the band chosen in the main window. "
                  "Values typed here are only checked by Apply: Min must be below Max."));
    // Enter or a typed digit opens the editor on the current cell and does nothing without one.
    setCurrentCell(0, kLowerColumn);
}

void BandLimitGrid::showLimits(double lowerLimit, double upperLimit)
{
    item(0, kLowerColumn)->setText(bandLimitText(lowerLimit));
    item(0, kUpperColumn)->setText(bandLimitText(upperLimit));
}

QString BandLimitGrid::lowerText() const
{
    return item(0, kLowerColumn)->text();
}

QString BandLimitGrid::upperText() const
{
    return item(0, kUpperColumn)->text();
}

bool BandLimitGrid::isEditable(const QModelIndex&) const
{
    return true; // both cells; the captions are headers
}

void BandLimitGrid::commitText(QAbstractItemModel& model, const QModelIndex& cell,
                               const QString& typed)
{
    // Text that was not changed is not written back, so opening and leaving a cell does not put
    // its value through the conversion.
    const QString savedText = cell.data().toString();
    if (typed != savedText)
        model.setData(cell, committedBandLimitText(typed, savedText));
}

void BandLimitGrid::moveOnFrom(const QModelIndex& cell)
{
    // Enter alternates between the two cells: column 0 leads to 1, and column 1 back to 0.
    setCurrentCell(0, cell.column() == kLowerColumn ? kUpperColumn : kLowerColumn);
}

void BandLimitGrid::focusInEvent(QFocusEvent* event)
{
    // An editor still open when the grid itself gets the focus is committed first; without one
    // this does nothing.
    commitEditor();
    QTableWidget::focusInEvent(event);
}

} // namespace k39
