#pragma once

// What the window's pages show, for tests: the grid's channels and the panel's settings.
#include "mainwindow/main_window.h"
#include "mainwindow/settings_page.h"
#include "model/shown_channels.h"

namespace guitest {

inline const k39::ChannelTable& shownChannels(k39::MainWindow& window)
{
    return window.shownChannels().table();
}

// The grid's channels changed as the commands change them: on a copy, set as a whole (and
// so written into the image), then redrawn.
template <class Change> void changeChannels(k39::MainWindow& window, Change change)
{
    k39::ChannelTable table = window.shownChannels().table();
    change(table);
    window.shownChannels().setTable(table);
    window.showChannels();
}

inline const k39::FunctionSettings& shownSettings(k39::MainWindow& window)
{
    return window.settingsPage()->shownSettings();
}

} // namespace guitest
