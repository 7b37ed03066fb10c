#pragma once

#include <QWidget>

namespace k39 {

struct AppState;
class UserDialogs;

// The second page: the band list, the function settings and the custom information.
// The controls keep state.settings current as the user changes them.
class SettingsPage : public QWidget
{
    Q_OBJECT

public:
    SettingsPage(AppState& state, UserDialogs& dialogs, QWidget* parent = nullptr);

    // Every control from state.settings (after the core loaded them from the image).
    void refreshSettings();
    // Selects state.bandIndex in the band list without treating it as a band change.
    void refreshRange();
    // Flushes an edit in progress (the custom information) into state.settings.
    void storeSettings();

Q_SIGNALS:
    // A confirmed band change emptied the channel records; the grid must be redrawn.
    void channelsCleared();

private:
    AppState& state_;
    UserDialogs& dialogs_;
};

} // namespace k39
