target_sources(k39ui PRIVATE
    mainwindow/main_window.cpp mainwindow/main_window.h
    mainwindow/user_dialogs.cpp mainwindow/user_dialogs.h
    mainwindow/window_look.cpp mainwindow/window_look.h
)
