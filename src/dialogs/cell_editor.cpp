#include "cell_editor.h"

#include "model/decimal.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QTableView>

namespace k39 {

namespace {
constexpr int kTypedDigits = 3;
} // namespace

CellEditor::CellEditor(QTableView& grid) : QLineEdit(grid.viewport()), grid_(grid)
{
    setFrame(false);
    setAlignment(Qt::AlignCenter);
    // Pasted text too: digits only. Typing is limited further in keyPressEvent.
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    hide();
}

void CellEditor::open(const QModelIndex& cell, const QRect& geometry, QChar typedDigit)
{
    cell_ = cell;
    savedText_ = cell.data().toString();
    setGeometry(geometry);
    setText(savedText_);
    show();
    selectAll();
    setFocus(Qt::OtherFocusReason);
    if (!typedDigit.isNull()) {
        setText(QString(typedDigit));
        end(false);
    }
}

bool CellEditor::close()
{
    if (!isOpen())
        return false;
    // Hiding the focused editor must not hand the focus on to the next control, and the
    // focus leaving it here is not a commit of its own.
    closing_ = true;
    if (hasFocus())
        grid_.setFocus(Qt::OtherFocusReason);
    hide();
    closing_ = false;
    return true;
}

void CellEditor::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        Q_EMIT enterPressed();
        return;
    case Qt::Key_Escape:
        event->accept();
        Q_EMIT escapePressed();
        return;
    case Qt::Key_Backspace:
        QLineEdit::keyPressEvent(event);
        return;
    default:
        break;
    }
    const QString typed = event->text();
    const bool character = typed.size() == 1 && typed.at(0).isPrint();
    if (!character || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(event); // caret keys, Delete, shortcuts such as paste
        return;
    }
    if (isAsciiDigit(typed.at(0)) && (text().size() < kTypedDigits || hasSelectedText()))
        QLineEdit::keyPressEvent(event);
    else
        event->accept(); // dropped
}

void CellEditor::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Switching to another program or opening a context menu is not leaving the editor.
    const bool leftTheEditor =
        event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
    if (isOpen() && leftTheEditor)
        Q_EMIT focusLost();
}

} // namespace k39
