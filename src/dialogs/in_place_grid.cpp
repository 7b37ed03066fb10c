/*
 * Opens a number editor over the current cell on Enter, a typed digit or a left click, and leaves
 * it to the derived grid which cells may be edited, what a commit stores and where Enter goes
 * next. The cell under edit is remembered in editedCell_ apart from the current cell, because the
 * cursor can move on beneath an open editor. Typed text travels from the editor through the
 * delegate to commitText.
 */
#include "in_place_grid.h"

#include "widgets/grid_look.h"

#include "model/decimal.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace k39 {

InPlaceGrid::InPlaceGrid(int rows, int columns, const NumberEditorDelegate::Look& editorLook,
                         QWidget* parent)
    : QTableWidget(rows, columns, parent)
{
    gridlook::prepareFixedGrid(*this);
    auto* editors = new NumberEditorDelegate(
        editorLook,
        [this](QAbstractItemModel& model, const QModelIndex& cell, const QString& typed) {
            // Runs at commit time, long after construction, so the virtual call reaches the
            // derived class's version.
            commitText(model, cell, typed);
        },
        this);
    setItemDelegate(editors);
    // Moves on from the edited cell, not the current one, which may have changed while the editor
    // was open.
    connect(editors, &CellEditorDelegate::committedWithEnter, this,
            [this] { moveOnFrom(editedCell_); });
}

QLineEdit* InPlaceGrid::openEditor() const
{
    return state() == EditingState ? qobject_cast<QLineEdit*>(indexWidget(editedCell_)) : nullptr;
}

void InPlaceGrid::startEditing(QChar typedDigit)
{
    const QModelIndex cell = currentIndex();
    if (!cell.isValid() || !isEditable(cell))
        return;
    // Set before the editor opens, since openEditor finds the editor by this cell.
    editedCell_ = cell;
    edit(cell);
    QLineEdit* editor = openEditor();
    if (!editor)
        return;
    // Last in the window's tab order: Tab wraps to the window's first control and
    // Shift+Tab reaches its last one, from either grid.
    if (QWidget* last = window()->previousInFocusChain(); last != editor)
        setTabOrder(last, editor);
    if (!typedDigit.isNull())
        NumberEditorDelegate::startWith(editor, typedDigit);
}

bool InPlaceGrid::commitEditor()
{
    QLineEdit* editor = openEditor();
    if (!editor)
        return false;
    // The text is stored before closing, which by itself would drop it; NoHint closes without
    // opening an editor on a neighbouring cell.
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void InPlaceGrid::keyPressEvent(QKeyEvent* event)
{
    if (openEditor()) {
        moveCursorBeneathEditor(event);
        return;
    }
    const QString typed = event->text();
    // With Ctrl or Alt held, a digit is a shortcut and goes to the table's own handling.
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept(); // not passed on to a default button
        startEditing();
    } else if (plain && typed.size() == 1 && isAsciiDigit(typed.at(0))) {
        event->accept();
        startEditing(typed.at(0));
    } else {
        QTableWidget::keyPressEvent(event);
    }
}

void InPlaceGrid::moveCursorBeneathEditor(QKeyEvent* event)
{
    const std::pair<int, CursorAction> moves[] = {{Qt::Key_Up, MoveUp},
                                                  {Qt::Key_Down, MoveDown},
                                                  {Qt::Key_PageUp, MovePageUp},
                                                  {Qt::Key_PageDown, MovePageDown}};
    for (const auto& [key, action] : moves) {
        if (event->key() != key)
            continue;
        // Accepted even if the cursor cannot move any further, so the key does not travel on to
        // the parent.
        event->accept();
        const QModelIndex next = moveCursor(action, event->modifiers());
        if (next.isValid() && next != currentIndex())
            selectionModel()->setCurrentIndex(next, QItemSelectionModel::ClearAndSelect);
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void InPlaceGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (openEditor()) {
        // The view would commit and close the editor of the cell the cursor leaves.
        QTableWidget::currentChanged(current, QModelIndex());
        // The base class was told that there is no previous cell, so the one the cursor left is
        // repainted here.
        viewport()->update(visualRect(previous));
    } else {
        QTableWidget::currentChanged(current, previous);
    }
    // Typed keys reach the grid as keys, never through an input method: only the editor
    // takes text.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void InPlaceGrid::mouseReleaseEvent(QMouseEvent* event)
{
    QTableWidget::mouseReleaseEvent(event);
    // Letting go outside the viewport does not start editing. Otherwise it is the current cell
    // that opens, whatever lies under the pointer.
    if (event->button() == Qt::LeftButton &&
        viewport()->rect().contains(event->position().toPoint()))
        startEditing();
}

} // namespace k39
