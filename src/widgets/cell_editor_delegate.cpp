#include "cell_editor_delegate.h"

#include "widgets/window_look.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace k39 {

namespace {
constexpr double kEditorPointSize = 10.5;
} // namespace

void CellEditorDelegate::commit(QWidget* editor)
{
    Q_EMIT commitData(editor);
    Q_EMIT closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void CellEditorDelegate::commitWithEnter(QWidget* editor)
{
    commit(editor);
    Q_EMIT committedWithEnter();
}

void CellEditorDelegate::cancel(QWidget* editor)
{
    Q_EMIT closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
}

QChar CellEditorDelegate::typedCharacter(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const int key = event->key();
    if (modifiers & Qt::ControlModifier && !(modifiers & Qt::AltModifier) && key >= Qt::Key_A &&
        key <= Qt::Key_Z)
        return QChar(key - Qt::Key_A + 1);
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    if (key == Qt::Key_Backspace)
        return QLatin1Char('\b');
    if (key == Qt::Key_Delete || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
        key == Qt::Key_Escape || isEnter(event))
        return {};
    const QString text = event->text();
    if (text.size() != 1 || !text.at(0).isPrint())
        return {};
    return text.at(0);
}

bool CellEditorDelegate::isUndoOrRedo(const QKeyEvent* event)
{
    const QKeyCombination keys = event->keyCombination();
    return keys == QKeyCombination(Qt::ControlModifier, Qt::Key_Z) ||
           keys == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z) ||
           keys == QKeyCombination(Qt::ControlModifier, Qt::Key_Y);
}

bool CellEditorDelegate::isClipboardKey(const QKeyEvent* event)
{
    return event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut) ||
           event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Delete) ||
           event->matches(QKeySequence::SelectAll);
}

bool CellEditorDelegate::isEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

QFont CellEditorDelegate::editorFont()
{
    return look::songti(kEditorPointSize);
}

int CellEditorDelegate::twips(const QWidget* widget, int twips)
{
    return look::twipsToPixels(widget, twips);
}

bool CellEditorDelegate::focusLeftEditor(QWidget* editor, QEvent* event) const
{
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // A popup (the editor's own list, a menu) or another window taking the focus does
    // not end the edit; commands commit it themselves before they run.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
        return false;
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget()) {
        if (w == editor)
            return false;
    }
    return true;
}

bool CellEditorDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    if (!editor)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        if (isEnter(static_cast<QKeyEvent*>(event)) &&
            static_cast<QKeyEvent*>(event)->modifiers() & Qt::ControlModifier)
            Q_EMIT enterToSelection(editor);
        if (filterKey(editor, static_cast<QKeyEvent*>(event)))
            return true;
        // The editor gets the key, and a key it has no use for (Up in a text box) ends
        // there: the grid's cursor moves only once the editor is closed.
        object->event(event);
        event->accept();
        return true;
    case QEvent::ShortcutOverride:
        // Undo and redo are the window's: they commit the editor and undo the edit,
        // rather than being taken (and dropped) by the editor's own text box. The keys of
        // the channel clipboard stay with an open editor, which takes or drops them.
        if (isUndoOrRedo(static_cast<QKeyEvent*>(event)))
            return true;
        if (!isClipboardKey(static_cast<QKeyEvent*>(event)))
            return false;
        event->accept();
        return true;
    case QEvent::FocusOut:
        if (focusLeftEditor(editor, event))
            commit(editor);
        return false;
    default:
        return false;
    }
}

} // namespace k39
