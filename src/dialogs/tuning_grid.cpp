/*
 * Shows the tuning values as two rows of editable cells and carries them between the image and the
 * cells. refreshLayout comes first: it sets the count of shown segments, which is 0 until then and
 * bounds what is loaded, stored and editable. Edits change only the cells until storeValues writes
 * them to the image.
 */
#include "tuning_grid.h"

#include "tuning_widths.h"

#include "model/tuning.h"
#include "widgets/grid_look.h"
#include "widgets/window_look.h"

#include <QHeaderView>

namespace k39 {

namespace {

constexpr double kGridPoints = 9;
// The editor sits 30 twips below the cell's top and is 80 twips smaller than the cell.
constexpr NumberEditorDelegate::Look kEditorLook{"tuningEditor", 9.75, 0, 30, 80, 80};
const QColor kZeroMark{255, 0, 0};

TuningRow tuningRowOf(int gridRow)
{
    return gridRow == TuningGrid::kSqRow ? TuningRow::Sq : TuningRow::Noise;
}

QTableWidgetItem* centredItem(Qt::ItemFlags flags)
{
    auto* item = new QTableWidgetItem;
    item->setTextAlignment(Qt::AlignCenter);
    item->setFlags(flags);
    return item;
}

} // namespace

TuningGrid::TuningGrid(QWidget* parent) : InPlaceGrid(2, kColumns, kEditorLook, parent)
{
    setObjectName(QStringLiteral("tuningGrid"));
    setFont(look::sansSerif(kGridPoints));
    verticalHeader()->hide();
    for (int column = 0; column < kColumns; ++column) {
        auto* header = centredItem(Qt::ItemIsEnabled);
        header->setForeground(gridlook::kCaptionText);
        setHorizontalHeaderItem(column, header);
        for (int row : {kSqRow, kNoiseRow}) {
            const bool caption = column == 0;
            auto* cell = centredItem(caption ? Qt::ItemIsEnabled
                                             : Qt::ItemIsEnabled | Qt::ItemIsSelectable |
                                                   Qt::ItemIsEditable);
            if (caption)
                cell->setForeground(gridlook::kCaptionText);
            setItem(row, column, cell);
        }
    }

    // Three equal heights: the header first, then the two value rows.
    const QList<int> rows = gridlook::sectionPixels(
        this, {kTuningRowHeightTwips, kTuningRowHeightTwips, kTuningRowHeightTwips});
    horizontalHeader()->setFixedHeight(rows.at(0));
    setRowHeight(kSqRow, rows.at(1));
    setRowHeight(kNoiseRow, rows.at(2));
    // The frame takes room on both sides, so it is added to the size of the sections.
    const int frame = 2 * frameWidth();
    setFixedSize(look::twipsToPixels(this, kTuningGridWidthTwips) + frame,
                 look::twipsToPixels(this, 3 * kTuningRowHeightTwips) + frame);
}

void TuningGrid::refreshLayout(double lowerLimit, double upperLimit)
{
    shownSegments_ = segmentCount(lowerLimit, upperLimit);
    const QStringList headers = tuningColumnHeaders(lowerLimit, upperLimit);
    QList<int> widthTwips{kTuningCaptionWidthTwips};
    // With 10 segments each column gets 1100 twips, which with the captions' 1000 fills the 12000
    // of the grid.
    for (int s = 0; s < shownSegments_; ++s)
        widthTwips << tuningSegmentWidthTwips(shownSegments_);
    const QList<int> widths = gridlook::sectionPixels(this, widthTwips);

    for (int column = 0; column < kColumns; ++column) {
        const bool shown = column <= shownSegments_;
        // Segment headers count from 0 and columns from 1, so column 1 takes header 0. The caption
        // column and the hidden columns get an empty header.
        horizontalHeaderItem(column)->setText(column >= 1 && shown ? headers.value(column - 1)
                                                                   : QString());
        setColumnHidden(column, !shown);
        if (shown)
            setColumnWidth(column, widths.at(column));
    }
    setCurrentCell(kSqRow, 1);
}

void TuningGrid::refreshCaptions()
{
    item(kSqRow, 0)->setText(tr("SQ"));
    item(kNoiseRow, 0)->setText(tr("Noise"));
}

void TuningGrid::refreshValues(const RadioImage& image)
{
    for (int row : {kSqRow, kNoiseRow}) {
        const QList<int> values = readTuningRow(image, tuningRowOf(row), shownSegments_);
        // Only the text is set here; values past the shown segments stay out of the grid.
        for (int s = 0; s < values.size(); ++s)
            item(row, s + 1)->setText(QString::number(values.at(s)));
    }
}

void TuningGrid::storeValues(RadioImage& image) const
{
    // Reads the cells' text, so an open editor must be committed first, as
    // TuningDialog::closeEditors does; otherwise the typed text is not stored.
    for (int row : {kSqRow, kNoiseRow}) {
        QList<int> values;
        for (int column = 1; column <= shownSegments_; ++column)
            values << tuningValueFromText(item(row, column)->text());
        writeTuningRow(image, tuningRowOf(row), values);
    }
}

bool TuningGrid::isEditable(const QModelIndex& cell) const
{
    return cell.column() >= 1 && cell.column() <= shownSegments_;
}

void TuningGrid::commitText(QAbstractItemModel& model, const QModelIndex& cell,
                            const QString& typed)
{
    const int value = tuningValueFromText(typed);
    // The radio takes a 0 as it is, but it is rarely meant: mark it.
    model.setData(cell, value == 0 ? QBrush(kZeroMark) : QBrush(), Qt::BackgroundRole);
    // The parsed number replaces the typed text, so the cell shows the value that was understood.
    model.setData(cell, QString::number(value));
}

void TuningGrid::moveOnFrom(const QModelIndex& cell)
{
    // With 10 segments shown, SQ column 10 leads to Noise column 1, and Noise column 10 stays
    // where it is.
    if (cell.column() < shownSegments_)
        setCurrentCell(cell.row(), cell.column() + 1);
    else if (cell.row() == kSqRow)
        setCurrentCell(kNoiseRow, 1);
}

} // namespace k39
