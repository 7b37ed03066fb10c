#pragma once

#include <QLineEdit>
#include <QPersistentModelIndex>

class QTableView;

namespace k39 {

// The borderless number editor laid over one cell of a grid. It takes digits only, at
// most three unless they replace a selection, and keeps the text the cell held when it
// opened so that Escape can restore it. The grid decides what a commit does.
class CellEditor : public QLineEdit
{
    Q_OBJECT

public:
    explicit CellEditor(QTableView& grid);

    // Shows the editor at `geometry` (viewport coordinates) over `cell` with the cell's
    // text selected; a typed digit replaces that text, with the caret after it.
    void open(const QModelIndex& cell, const QRect& geometry, QChar typedDigit = QChar());
    // Hides the editor, handing the focus back to the grid if it had it; returns false
    // when it was not open.
    bool close();

    // Open: shown and not in the middle of closing.
    bool isOpen() const { return isVisible() && !closing_; }
    const QPersistentModelIndex& cell() const { return cell_; }
    const QString& savedText() const { return savedText_; }

Q_SIGNALS:
    void enterPressed();
    void escapePressed();
    // The focus went to another control of the window while the editor was open.
    void focusLost();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QTableView& grid_;
    bool closing_ = false;
    QPersistentModelIndex cell_;
    QString savedText_;
};

} // namespace k39
