#pragma once

#include <QTableWidget>

namespace k39 {

class CellEditor;

// A grid of numbers edited through a number editor laid over the current cell. Enter or
// a left click opens the editor, a digit opens it with that digit; in the editor Enter
// commits and moves on, Escape gives the cell back its earlier text, and leaving it
// commits. What a commit writes and where Enter moves are up to each grid.
class InPlaceGrid : public QTableWidget
{
    Q_OBJECT

public:
    InPlaceGrid(int rows, int columns, QWidget* parent);

    // Commits an open editor into the cell it was opened over; returns false when none
    // was open.
    bool commitEditor();
    CellEditor& editor() const { return *editor_; }

protected:
    virtual bool isEditable(const QModelIndex& cell) const = 0;
    // Where the editor lies over a cell (viewport coordinates).
    virtual QRect editorGeometry(const QRect& cellRect) const = 0;
    // Writes a committed text into its cell; `savedText` is what the cell held when the
    // editor opened.
    virtual void commitText(QTableWidgetItem& cell, const QString& typed,
                            const QString& savedText) = 0;
    // The current cell after Enter committed the editor over `cell`.
    virtual void moveOnFrom(const QModelIndex& cell) = 0;

    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyboardSearch(const QString&) override {} // typed letters do not jump to cells

private:
    void openEditor(QChar typedDigit = QChar());
    void commitAndMoveOn();
    void cancelEditor();

    CellEditor* editor_ = nullptr;
};

} // namespace k39
