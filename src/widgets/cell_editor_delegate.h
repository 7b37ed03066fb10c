#pragma once

#include <QStyledItemDelegate>

class QKeyEvent;

namespace k39 {

// Base of the in-place editors of every grid (the channel grid, the tuning window's
// grids): an editor is committed when the focus leaves it for another control of the
// window, and Enter commits it and lets the grid move on. Each editor decides which keys
// it takes (filterKey); here keys it has no use for end with it rather than moving the
// grid's cursor under an open editor (the number editor passes them on).
class CellEditorDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

Q_SIGNALS:
    // The editor was committed with Enter; the grid moves its cursor on.
    void committedWithEnter();
    // Ctrl+Enter in `editor`, just before it is committed: the grid sets the same value in
    // the other selected cells of its column.
    void enterToSelection(QWidget* editor);

protected:
    // Returns true when the key was handled (or dropped) and must not reach the editor.
    virtual bool filterKey(QWidget* editor, QKeyEvent* event) = 0;

    // Commits the editor into its cell and closes it.
    void commit(QWidget* editor);
    void commitWithEnter(QWidget* editor);
    // Closes the editor and leaves the cell as it was.
    void cancel(QWidget* editor);

    // The character a key types, as a text box receives it: printable text, Backspace,
    // or the control character of Ctrl plus a letter (which no editor takes, so copy,
    // paste and undo stay out). Null for keys that only move the caret or select (arrows,
    // Home, End, Delete, F4) and for Enter, Escape and Tab, which the editors handle first.
    static QChar typedCharacter(const QKeyEvent* event);
    static bool isEnter(const QKeyEvent* event);
    static bool isUndoOrRedo(const QKeyEvent* event);
    static bool isClipboardKey(const QKeyEvent* event);

    static QFont editorFont();
    static int twips(const QWidget* widget, int twips);

    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool focusLeftEditor(QWidget* editor, QEvent* event) const;
};

} // namespace k39
