target_sources(k39ui PRIVATE
    mainwindow/advanced_commands.cpp mainwindow/advanced_commands.h
    mainwindow/cell_editor_delegate.cpp mainwindow/cell_editor_delegate.h
    mainwindow/channel_grid_rules.cpp mainwindow/channel_grid_rules.h
    mainwindow/channel_grid_view.cpp mainwindow/channel_grid_view.h
    mainwindow/channel_table_model.cpp mainwindow/channel_table_model.h
    mainwindow/choice_editor.cpp mainwindow/choice_editor.h
    mainwindow/edit_commands.cpp mainwindow/edit_commands.h
    mainwindow/edit_history.cpp mainwindow/edit_history.h
    mainwindow/frequency_editor.cpp mainwindow/frequency_editor.h
    mainwindow/main_menus.cpp mainwindow/main_menus.h
    mainwindow/main_window.cpp mainwindow/main_window.h
    mainwindow/settings_page.cpp mainwindow/settings_page.h
    mainwindow/tone_editor.cpp mainwindow/tone_editor.h
    mainwindow/user_dialogs.cpp mainwindow/user_dialogs.h
    mainwindow/window_look.cpp mainwindow/window_look.h
)
