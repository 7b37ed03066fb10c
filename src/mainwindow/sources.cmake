target_sources(k39ui PRIVATE
    mainwindow/channel_grid_view.cpp mainwindow/channel_grid_view.h
    mainwindow/main_menus.cpp mainwindow/main_menus.h
    mainwindow/main_window.cpp mainwindow/main_window.h
    mainwindow/settings_page.cpp mainwindow/settings_page.h
    mainwindow/user_dialogs.cpp mainwindow/user_dialogs.h
    mainwindow/window_look.cpp mainwindow/window_look.h
)
