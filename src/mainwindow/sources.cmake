target_sources(k39ui PRIVATE
    mainwindow/main_window.cpp mainwindow/main_window.h
)
