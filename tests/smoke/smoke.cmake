# One real start of the GUI under Xvfb.
find_package(X11 REQUIRED)
add_executable(x-window-tool ${CMAKE_CURRENT_SOURCE_DIR}/smoke/x_window_tool.cpp)
target_link_libraries(x-window-tool PRIVATE X11::X11)
find_program(XVFB_RUN xvfb-run REQUIRED)
add_test(NAME gui-smoke
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
            bash ${CMAKE_CURRENT_SOURCE_DIR}/smoke/smoke.sh $<TARGET_FILE:k39> $<TARGET_FILE:x-window-tool>)
set_tests_properties(gui-smoke PROPERTIES LABELS "gui;slow" TIMEOUT 90 ENVIRONMENT "${K39_TEST_ENV}")
add_test(NAME gui-smoke-open-file
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
            bash ${CMAKE_CURRENT_SOURCE_DIR}/smoke/smoke_open_file.sh $<TARGET_FILE:k39>
                 $<TARGET_FILE:k39-cli> $<TARGET_FILE:x-window-tool>)
set_tests_properties(gui-smoke-open-file PROPERTIES LABELS "gui;slow" TIMEOUT 90 ENVIRONMENT "${K39_TEST_ENV}")

# --help and --version only print: they work where no display can be reached.
add_test(NAME gui-help-without-display
    COMMAND env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb sh -c
            "\"$0\" --version | grep -q '^k39 ' && \"$0\" --help | grep -q -e '--port'"
            $<TARGET_FILE:k39>)
set_tests_properties(gui-help-without-display PROPERTIES LABELS gui TIMEOUT 30)

# A port whose cable is not plugged in yet: the window starts all the same.
add_test(NAME gui-port-not-there-yet
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
            sh -c "XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/port-not-there-config K39_QUIT_WHEN_SHOWN=1 QT_QPA_PLATFORM=xcb \"$0\" --port /dev/ttyUSB-not-there | grep -q '^shown$'"
            $<TARGET_FILE:k39>)
set_tests_properties(gui-port-not-there-yet PROPERTIES LABELS "gui;slow" TIMEOUT 60)
