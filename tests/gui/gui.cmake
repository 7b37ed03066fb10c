set(K39_TEST_LABELS gui)
k39_add_gui_test(main-window-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/main_window_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/started_window.h
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/scripted_dialogs.h)
target_include_directories(main-window-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
k39_add_gui_test(channel-grid-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/channel_grid_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/scripted_dialogs.h)
target_include_directories(channel-grid-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
k39_add_gui_test(tuning-dialog-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/tuning_dialog_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/dialog_test_support.h
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/scripted_dialogs.h)
target_include_directories(tuning-dialog-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
k39_add_gui_test(message-dialog-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/message_dialog_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/dialog_test_support.h)
target_include_directories(message-dialog-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
k39_add_gui_test(many-radios-dialog-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/many_radios_dialog_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/scripted_dialogs.h)
target_include_directories(many-radios-dialog-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
target_link_libraries(many-radios-dialog-test PRIVATE k39sim)
# Pictures of the dialogs for a look under X; built on request only.
add_executable(dialog-screenshots EXCLUDE_FROM_ALL ${CMAKE_CURRENT_SOURCE_DIR}/gui/dialog_screenshots.cpp)
target_include_directories(dialog-screenshots PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
target_link_libraries(dialog-screenshots PRIVATE k39mainwindow Qt6::Test k39_compile_options)
k39_add_gui_test(advanced-commands-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/advanced_commands_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/scripted_dialogs.h)
target_include_directories(advanced-commands-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
k39_add_gui_test(editing-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/editing_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/scripted_dialogs.h)
target_include_directories(editing-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)

k39_add_gui_test(main-menus-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/main_menus_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/started_window.h ${CMAKE_CURRENT_SOURCE_DIR}/gui/modal_step.h)
target_include_directories(main-menus-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)

k39_add_gui_test(file-commands-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/file_commands_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/started_window.h ${CMAKE_CURRENT_SOURCE_DIR}/gui/modal_step.h)
target_include_directories(file-commands-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
k39_add_gui_test(file-commands-host-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/file_commands_host_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/scripted_dialogs.h)
target_include_directories(file-commands-host-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
k39_add_gui_test(edit-commands-host-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/edit_commands_host_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/grid_command_host.h
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/scripted_dialogs.h)
target_include_directories(edit-commands-host-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
k39_add_gui_test(row-commands-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/row_commands_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/grid_command_host.h
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/scripted_dialogs.h)
target_include_directories(row-commands-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
target_compile_definitions(row-commands-test PRIVATE
    K39_CHANNEL_SETS_DIR="${PROJECT_SOURCE_DIR}/src/resources/channel-sets")
# Pictures of the main window, its menus and the About box; built on request only.
add_executable(window-screenshots EXCLUDE_FROM_ALL ${CMAKE_CURRENT_SOURCE_DIR}/gui/window_screenshots.cpp)
target_include_directories(window-screenshots PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
target_link_libraries(window-screenshots PRIVATE k39mainwindow Qt6::Test k39_compile_options)
k39_add_gui_test(file-exchange-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/file_exchange_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/started_window.h
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/scripted_dialogs.h)
target_include_directories(file-exchange-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)

k39_add_gui_test(licence-hints-window-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/licence_hints_window_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/started_window.h
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/scripted_dialogs.h)
target_include_directories(licence-hints-window-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)

# Pictures of a licence hint and of the import preview; built on request only.
add_executable(hints-screenshots EXCLUDE_FROM_ALL ${CMAKE_CURRENT_SOURCE_DIR}/gui/hints_screenshots.cpp)
target_include_directories(hints-screenshots PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
target_link_libraries(hints-screenshots PRIVATE k39mainwindow Qt6::Test k39_compile_options)

k39_add_gui_test(settings-page-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/settings_page_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/started_window.h
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/scripted_dialogs.h)
target_include_directories(settings-page-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)

k39_add_gui_test(settings-page-on-show-test
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/settings_page_on_show_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/started_window.h
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/scripted_dialogs.h)
target_include_directories(settings-page-on-show-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
k39_add_gui_test(window-behaviour-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/window_behaviour_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/started_window.h
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/scripted_dialogs.h)
target_include_directories(window-behaviour-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)

k39_add_gui_test(window-messages-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/window_messages_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/started_window.h
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/scripted_dialogs.h)
target_include_directories(window-messages-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
# The read/write window and the port picker, with k39-radio-sim on a pseudo-terminal
# and with in-process simulated radios.
if(UNIX)
    set(K39_TEST_LABELS gui radio)
    k39_add_gui_test(radio-dialogs-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/radio_dialogs_test.cpp
                     ${CMAKE_CURRENT_SOURCE_DIR}/gui/scripted_dialogs.h)
    target_include_directories(radio-dialogs-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
    target_link_libraries(radio-dialogs-test PRIVATE k39sim)
    add_dependencies(radio-dialogs-test k39-radio-sim)
    target_compile_definitions(radio-dialogs-test PRIVATE K39_SIM_PATH="$<TARGET_FILE:k39-radio-sim>")
    k39_add_gui_test(radio-menu-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/radio_menu_test.cpp
                     ${CMAKE_CURRENT_SOURCE_DIR}/gui/modal_step.h
                     ${CMAKE_CURRENT_SOURCE_DIR}/gui/started_window.h)
    target_include_directories(radio-menu-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
    add_dependencies(radio-menu-test k39-radio-sim)
    target_compile_definitions(radio-menu-test PRIVATE K39_SIM_PATH="$<TARGET_FILE:k39-radio-sim>")
endif()
# Pictures of the read/write window and the port picker; built on request only.
add_executable(radio-dialog-screenshots EXCLUDE_FROM_ALL
               ${CMAKE_CURRENT_SOURCE_DIR}/gui/radio_dialog_screenshots.cpp)
target_include_directories(radio-dialog-screenshots PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
target_link_libraries(radio-dialog-screenshots PRIVATE k39mainwindow k39sim Qt6::Test k39_compile_options)

# File › Print… and Export PDF…: the sheet's PDF read back with poppler's tools.
k39_add_gui_test(print-commands-test ${CMAKE_CURRENT_SOURCE_DIR}/gui/print_commands_test.cpp
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/started_window.h
                 ${CMAKE_CURRENT_SOURCE_DIR}/gui/scripted_dialogs.h)
target_include_directories(print-commands-test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/gui)
