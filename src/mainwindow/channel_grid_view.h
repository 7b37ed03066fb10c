#pragma once

#include "channel_grid_rules.h"

#include <QList>
#include <QTableView>

namespace k39 {

struct AppState;
class ChannelTableModel;

// The channel table of the first page: a view over the core's channel table, with the
// in-place editors for frequencies, tones and the fixed choices. A click or Enter opens
// the editor of the cursor's cell, a digit or "." opens a frequency editor with that
// character; at most one editor is open, and the focus leaving it commits it.
// Whole channels are selected by their row numbers (a click, Shift or Ctrl to extend, a
// drag) or with Shift+Up/Down from the cursor; the cursor's cell stays where it is until
// it moves by itself.
class ChannelGridView : public QTableView
{
    Q_OBJECT

public:
    explicit ChannelGridView(AppState& state, QWidget* parent = nullptr);

    // Commits whichever editor is open and gives the grid the focus; does nothing when
    // no editor is open.
    void commitEditorAndFocusGrid();
    // Commits an open editor into its cell without moving the focus.
    void commitOpenEditor();
    // Redraws every cell from the channel table (after the core refreshed it).
    void refreshChannels();
    // Header texts in the current language.
    void refreshHeader();

    // Channels whose whole rows are selected, ascending.
    QList<int> selectedChannels() const;
    // The selected channels, or the cursor's channel when no whole row is selected.
    QList<int> chosenChannels() const;
    // Selects the rows of channels first..last (either order), the cursor staying.
    void selectChannels(int first, int last);
    // Ctrl+A: every channel.
    void selectAll() override;

    ChannelTableModel* channelModel() const { return model_; }
    // The cell whose editor is open or was last entered (channel and column).
    gridRules::GridCell cursorCell() const { return cursor_; }
    // The open editor, if any.
    QWidget* openEditor() const;

Q_SIGNALS:
    // Selected rows were dragged by their numbers so that the first of them goes to
    // channel `to`.
    void rowsDropped(int to);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    void layOut();
    // Before an editor opens: an empty channel moves the cursor to its rx frequency, a tx
    // tone without a tx frequency to the tx frequency.
    void correctColumn();
    // Opens the editor of the cursor's cell; returns it (null when the cell has none).
    QWidget* showCellEditor();
    void moveAfterEnter();
    bool closeOpenEditor();
    bool cellEmpty(int row, int column) const;
    // Row selection by the row numbers: a click selects one channel, Ctrl adds or removes
    // one, Shift (and a drag) extends from the last clicked channel.
    void pressRowNumber(int channel, Qt::KeyboardModifiers modifiers);
    void extendRows(int channel);
    bool extendRowsWithKeys(const QKeyEvent* event);
    // Ctrl+Enter: the editor's value also into the other selected rows of its column.
    void applyToSelection(QWidget* editor);
    // Where a drag of the selected rows that started on `pressed` and ends on `released`
    // puts the first of them.
    int dropPlace(int pressed, int released) const;

    AppState& state_;
    ChannelTableModel* model_;
    gridRules::GridCell cursor_{gridRules::kFirstChannel, gridRules::kRxFrequencyColumn};
    int anchorChannel_ = 1; // where an extension of the row selection starts
    int extentChannel_ = 1; // and where it ends
    bool draggingRows_ = false; // the left button went down on a row number
    int movingFrom_ = 0; // the selected channel whose number a drag of the rows started on
};

} // namespace k39
