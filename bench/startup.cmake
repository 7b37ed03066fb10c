# Start-up time of k39 against a minimal Qt Widgets program (run: scripts/bench-startup.sh).
add_executable(bench-minimal-window ${CMAKE_CURRENT_SOURCE_DIR}/minimal_window.cpp)
target_link_libraries(bench-minimal-window PRIVATE Qt6::Widgets)
target_include_directories(bench-minimal-window PRIVATE ${PROJECT_SOURCE_DIR}/src)
add_executable(bench-startup ${CMAKE_CURRENT_SOURCE_DIR}/startup_bench.cpp)
target_link_libraries(bench-startup PRIVATE k39core k39_compile_options)
