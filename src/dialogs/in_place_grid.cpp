#include "in_place_grid.h"

#include "cell_editor.h"
#include "widgets/grid_look.h"

#include "model/decimal.h"

#include <QKeyEvent>

namespace k39 {

InPlaceGrid::InPlaceGrid(int rows, int columns, QWidget* parent)
    : QTableWidget(rows, columns, parent)
{
    gridlook::prepareFixedGrid(*this);
    editor_ = new CellEditor(*this);
    connect(editor_, &CellEditor::enterPressed, this, &InPlaceGrid::commitAndMoveOn);
    connect(editor_, &CellEditor::escapePressed, this, &InPlaceGrid::cancelEditor);
    connect(editor_, &CellEditor::focusLost, this, &InPlaceGrid::commitEditor);
}

void InPlaceGrid::openEditor(QChar typedDigit)
{
    const QModelIndex cell = currentIndex();
    if (cell.isValid() && isEditable(cell))
        editor_->open(cell, editorGeometry(visualRect(cell)), typedDigit);
}

bool InPlaceGrid::commitEditor()
{
    const QPersistentModelIndex cell = editor_->cell();
    const QString typed = editor_->text();
    if (!editor_->close())
        return false;
    if (QTableWidgetItem* target = cell.isValid() ? item(cell.row(), cell.column()) : nullptr)
        commitText(*target, typed, editor_->savedText());
    return true;
}

void InPlaceGrid::commitAndMoveOn()
{
    const QPersistentModelIndex cell = editor_->cell();
    commitEditor();
    if (cell.isValid())
        moveOnFrom(cell);
}

void InPlaceGrid::cancelEditor()
{
    const QPersistentModelIndex cell = editor_->cell();
    editor_->close();
    if (QTableWidgetItem* target = cell.isValid() ? item(cell.row(), cell.column()) : nullptr)
        target->setText(editor_->savedText());
}

void InPlaceGrid::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept(); // not passed on to a default button
        openEditor();
    } else if (plain && typed.size() == 1 && isAsciiDigit(typed.at(0))) {
        event->accept();
        openEditor(typed.at(0));
    } else {
        QTableWidget::keyPressEvent(event);
    }
}

void InPlaceGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton &&
        viewport()->rect().contains(event->position().toPoint()))
        openEditor();
}

} // namespace k39
