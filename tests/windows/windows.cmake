# The Windows build's tests, run under wine by ctest (CMAKE_CROSSCOMPILING_EMULATOR): what differs
# on Windows — code pages, registry preferences, COM ports, paths and files, the command line side
# by side with Linux's, the installer and one window round trip with Chinese texts. The rest is
# the same code as on Linux and is tested there; its programs are still declared here (built on
# request), and -DK39_WINE_ALL_TESTS=ON builds and runs every one of them under wine as well.
# One wine prefix (and one Xvfb when there is no display) serves the whole run.

# GoogleTest from the sources Debian ships (libgtest-dev), built for the target.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
find_package(Qt6 REQUIRED COMPONENTS Test)

# Beside the DLLs and plugins of k39-windows-runtime.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(K39_WINE_STATE ${CMAKE_BINARY_DIR}/wine)
set(K39_WINDOWS_TEST_DIR ${CMAKE_CURRENT_SOURCE_DIR}/windows)

add_test(NAME wine-session-start
         COMMAND bash ${K39_WINDOWS_TEST_DIR}/wine_session.sh start ${K39_WINE_STATE})
add_test(NAME wine-session-stop
         COMMAND bash ${K39_WINDOWS_TEST_DIR}/wine_session.sh stop ${K39_WINE_STATE})
set_tests_properties(wine-session-start PROPERTIES FIXTURES_SETUP wine TIMEOUT 120 LABELS windows)
set_tests_properties(wine-session-stop PROPERTIES FIXTURES_CLEANUP wine LABELS windows)

option(K39_WINE_ALL_TESTS "Run every test program under wine, not only what differs on Windows" OFF)
# platform-tests: code pages, soft names; datafile-tests: paths and files; radio-tests: COM port
# names and the exchange engine on Windows' event loop.
set(K39_WINE_TEST_PROGRAMS platform-tests datafile-tests radio-tests registry-preferences-tests)

# True when the test program `name` runs under wine in this configuration.
function(k39_runs_under_wine name out)
    if(K39_WINE_ALL_TESTS OR name IN_LIST K39_WINE_TEST_PROGRAMS)
        set(${out} ON PARENT_SCOPE)
    else()
        set(${out} OFF PARENT_SCOPE)
    endif()
endfunction()

function(k39_wine_test name)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine LABELS "windows;${K39_TEST_LABELS}" ${ARGN})
endfunction()

# Tests of Unix system features (file-size limits, pipes, permission bits, links, owners,
# /dev/full) stay on Linux.
set(K39_UNIX_ONLY_TEST_SOURCES datafile_io_test.cpp cli_files_test.cpp)

# Under wine a test program is one ctest test (listing its cases would start wine again).
function(k39_add_core_test name)
    set(sources ${ARGN})
    foreach(unixOnly ${K39_UNIX_ONLY_TEST_SOURCES})
        list(FILTER sources EXCLUDE REGEX "/${unixOnly}$")
    endforeach()
    if(NOT sources)
        return() # a program with no case of its own would pass without testing anything
    endif()
    k39_runs_under_wine(${name} run)
    if(run)
        add_executable(${name} ${sources} ${CMAKE_CURRENT_SOURCE_DIR}/core/test_main.cpp)
    else()
        add_executable(${name} EXCLUDE_FROM_ALL ${sources} ${CMAKE_CURRENT_SOURCE_DIR}/core/test_main.cpp)
    endif()
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/core)
    target_link_libraries(${name} PRIVATE k39startup gtest gmock k39_compile_options)
    add_dependencies(${name} k39-windows-runtime)
    if(run)
        add_test(NAME ${name} COMMAND ${name})
        k39_wine_test(${name})
    endif()
endfunction()

# Window tests on the real `windows` platform (`offscreen` spins under wine). The file
# commands' test works with pipes, permission bits and the C library's error texts; on
# Windows the round trip of k39.exe below covers opening and saving.
set(K39_TEST_ENV "QT_QPA_PLATFORM=windows")
set(K39_UNIX_ONLY_GUI_TESTS file-commands-test)
function(k39_add_gui_test name)
    if(name IN_LIST K39_UNIX_ONLY_GUI_TESTS)
        add_executable(${name} EXCLUDE_FROM_ALL ${ARGN})
        return()
    endif()
    k39_runs_under_wine(${name} run)
    if(run)
        add_executable(${name} ${ARGN})
    else()
        add_executable(${name} EXCLUDE_FROM_ALL ${ARGN})
    endif()
    target_link_libraries(${name} PRIVATE k39mainwindow Qt6::Test k39_compile_options)
    add_dependencies(${name} k39-windows-runtime)
    if(run)
        add_test(NAME ${name} COMMAND ${name})
        # One X display for all: one window test at a time, so none steals another's focus.
        k39_wine_test(${name} ENVIRONMENT "${K39_TEST_ENV}" RUN_SERIAL ON)
    endif()
endfunction()

include(${CMAKE_CURRENT_SOURCE_DIR}/core/platform.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/core/model.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/core/settings.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/core/datafiles.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/core/exchange.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/cli/cli.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/radio/radio.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/gui/gui.cmake)

# What only Windows has: the preferences in the registry.
set(K39_TEST_LABELS core)
k39_add_core_test(registry-preferences-tests ${K39_WINDOWS_TEST_DIR}/registry_preferences_test.cpp)

# k39-cli.exe and the Linux build's k39-cli give the same text and files.
set(K39_TEST_LABELS cli)
set(K39_LINUX_CLI "" CACHE FILEPATH "The Linux build's k39-cli, for the side-by-side test")
if(K39_LINUX_CLI)
    add_test(NAME cli-side-by-side
             COMMAND bash ${K39_WINDOWS_TEST_DIR}/cli_side_by_side.sh ${K39_LINUX_CLI}
                     $<TARGET_FILE:k39-cli> ${K39_WINDOWS_TEST_DIR}/wine_run.sh ${K39_WINE_STATE})
    k39_wine_test(cli-side-by-side TIMEOUT 300)
endif()

# The setup program and the portable zip: only stripped binaries that k39 loads, small,
# installed and uninstalled silently, the programs started from both (k39.exe shows its window).
set(K39_TEST_LABELS slow)
add_test(NAME windows-installer
         COMMAND bash ${K39_WINDOWS_TEST_DIR}/installer_check.sh ${CMAKE_BINARY_DIR} ${PROJECT_VERSION}
                 ${K39_WINDOWS_TEST_DIR}/wine_run.sh ${K39_WINE_STATE})
k39_wine_test(windows-installer TIMEOUT 600 RUN_SERIAL ON)

# The check of a package's DLLs and plugins tells a complete package from a faulty one
# (Windows' own DLLs are those of the wine prefix).
add_test(NAME windows-package-contents-check
         COMMAND bash ${K39_WINDOWS_TEST_DIR}/package_contents_check_test.sh
                 ${K39_WINDOWS_TEST_DIR}/package_contents_check.sh ${K39_QT_KIT}
                 ${K39_WINE_STATE}/prefix/drive_c/windows/system32 ${K39_WINDOWS_DLL_DIRS})
k39_wine_test(windows-package-contents-check)

# k39.exe opens and saves a Chinese data file byte for byte; its preferences reach the registry.
set(K39_TEST_LABELS gui)
add_test(NAME windows-gui-round-trip
         COMMAND bash ${K39_WINDOWS_TEST_DIR}/gui_round_trip.sh $<TARGET_FILE:k39>
                 $<TARGET_FILE:k39-cli> ${K39_WINDOWS_TEST_DIR}/wine_run.sh ${K39_WINE_STATE})
k39_wine_test(windows-gui-round-trip TIMEOUT 180 RUN_SERIAL ON)
