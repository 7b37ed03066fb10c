#pragma once

#include <QTableView>

namespace k39 {

struct AppState;

// The channel table of the first page: a view over the core's channel table, with the
// in-place editors for frequencies, tones and the fixed choices.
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

private:
    AppState& state_;
};

} // namespace k39
