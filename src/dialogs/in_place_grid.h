#pragma once

#include "number_editor.h"

#include <QTableWidget>

class QLineEdit;

namespace k39 {

// A grid of numbers edited in their cells through a number editor (NumberEditorDelegate).
// Enter or a left click opens the editor, a digit opens it with that digit; in the editor
// Enter commits and moves on, Escape leaves the cell as it was, and leaving it commits.
// Up, Down and Page Up/Down in the editor move the cursor beneath it; the editor stays
// with its cell. What a commit writes and where Enter moves are up to each grid.
class InPlaceGrid : public QTableWidget
{
    Q_OBJECT

public:
    InPlaceGrid(int rows, int columns, const NumberEditorDelegate::Look& editorLook,
                QWidget* parent);

    // Commits an open editor into the cell it was opened over; returns false when none
    // was open.
    bool commitEditor();
    // The open editor, if any.
    QLineEdit* openEditor() const;

protected:
    virtual bool isEditable(const QModelIndex& cell) const = 0;
    // Writes a committed text into its cell, which still holds its earlier text.
    virtual void commitText(QAbstractItemModel& model, const QModelIndex& cell,
                            const QString& typed) = 0;
    // The current cell after Enter committed the editor over `cell`.
    virtual void moveOnFrom(const QModelIndex& cell) = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyboardSearch(const QString&) override {} // typed letters do not jump to cells

private:
    void startEditing(QChar typedDigit = QChar());
    // A key the open editor passed on: the cursor moves, the editor keeps the focus.
    void moveCursorBeneathEditor(QKeyEvent* event);

    QPersistentModelIndex editedCell_;
};

} // namespace k39
