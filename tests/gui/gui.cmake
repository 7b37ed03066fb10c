k39_add_gui_test(main-window-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/main_window_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/scripted_dialogs.h)
target_include_directories(main-window-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
k39_add_gui_test(channel-grid-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/channel_grid_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/scripted_dialogs.h)
target_include_directories(channel-grid-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
