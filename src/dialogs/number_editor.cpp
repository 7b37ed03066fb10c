/*
 * Creates, fills, reads and places the line edit that a grid opens over a cell, and decides which
 * keys that line edit gets to see. It does not write to the model itself: setModelData passes the
 * text to the grid's callback. Typed keys are limited in filterKey and pasted text by the
 * validator and the maximum length, so a change to the accepted input concerns both places.
 */
#include "number_editor.h"

#include "widgets/window_look.h"
#include "model/decimal.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace k39 {

namespace {
// Applies to typed keys only; pasted text is bounded by the look's maxLength when that is above
// zero.
constexpr int kTypedDigits = 3;
} // namespace

NumberEditorDelegate::NumberEditorDelegate(const Look& look, CommitText commitText, QObject* parent)
    : CellEditorDelegate(parent), look_(look), commitText_(std::move(commitText))
{}

QWidget* NumberEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                            const QModelIndex&) const
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(look_.objectName));
    edit->setFrame(false);
    edit->setAlignment(Qt::AlignCenter);
    edit->setFont(look::sansSerif(look_.points));
    if (look_.maxLength > 0)
        edit->setMaxLength(look_.maxLength);
    // Pasted text too: digits only. Typing is limited further in filterKey.
    edit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edit));
    return edit;
}

void NumberEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = static_cast<QLineEdit*>(editor);
    edit->setText(index.data().toString());
    // With the old number selected, the first typed digit replaces it, even when it already has
    // three digits.
    edit->selectAll();
}

void NumberEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                        const QModelIndex& index) const
{
    // The text can be empty, since the validator's pattern accepts no digits at all.
    commitText_(*model, index, static_cast<QLineEdit*>(editor)->text());
}

void NumberEditorDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex&) const
{
    // The left edge stays with the cell, so the width taken off is all on the right.
    const QRect cell = option.rect;
    editor->setGeometry(cell.left(), cell.top() + twips(editor, look_.topTwips),
                        cell.width() - twips(editor, look_.widthShrinkTwips),
                        cell.height() - twips(editor, look_.heightShrinkTwips));
}

void NumberEditorDelegate::startWith(QWidget* editor, QChar typed)
{
    auto* edit = qobject_cast<QLineEdit*>(editor);
    if (!edit)
        return;
    // Must run after setEditorData, whose text it replaces. It also ends the selection, so the
    // next digit is appended instead of overwriting this one.
    edit->setText(QString(typed));
    edit->end(false);
}

bool NumberEditorDelegate::filterKey(QWidget* editor, QKeyEvent* event)
{
    if (isEnter(event)) {
        commitWithEnter(editor);
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        cancel(editor);
        return true;
    }
    const QString typed = event->text();
    const bool character = typed.size() == 1 && typed.at(0).isPrint();
    if (event->key() == Qt::Key_Backspace || !character ||
        (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false; // caret keys, Delete, shortcuts such as paste
    const auto* edit = static_cast<const QLineEdit*>(editor);
    // "120" takes no fourth digit, but when those digits are selected a typed 5 is let through and
    // leaves "5".
    const bool room = edit->text().size() < kTypedDigits || edit->hasSelectedText();
    return !(isAsciiDigit(typed.at(0)) && room); // anything else is dropped
}

bool NumberEditorDelegate::eventFilter(QObject* object, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(object);
    switch (event->type()) {
    case QEvent::KeyPress:
        // Unfiltered keys reach the text box, and those it ignores its grid.
        return editor && filterKey(editor, static_cast<QKeyEvent*>(event));
    // The base class handles the loss of focus, which is how leaving the editor commits it.
    case QEvent::FocusOut:
        return CellEditorDelegate::eventFilter(object, event);
    default:
        return false; // the text box's own shortcuts (undo, copy) stay its own
    }
}

} // namespace k39
