#pragma once

#include <QTableView>

namespace k39 {

struct AppState;
class ChannelTableModel;

// The channel table of the first page: a view over the core's channel table, with the
// in-place editors for frequencies, tones and the fixed choices. A click or Enter opens
// the editor of the cursor's cell, a digit or "." opens a frequency editor with that
// character; at most one editor is open, and the focus leaving it commits it.
class ChannelGridView : public QTableView
{
    Q_OBJECT

public:
    explicit ChannelGridView(AppState& state, QWidget* parent = nullptr);

    // Commits whichever editor is open and gives the grid the focus; does nothing when
    // no editor is open.
    void transferFocus();
    // Commits an open editor into its cell without moving the focus.
    void commitOpenEditor();
    // Redraws every cell from the channel table (after the core refreshed it).
    void refreshChannels();
    // Header texts in the current language.
    void refreshHeader();

    ChannelTableModel* channelModel() const { return model_; }
    // The open editor, if any.
    QWidget* openEditor() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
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

    AppState& state_;
    ChannelTableModel* model_;
};

} // namespace k39
