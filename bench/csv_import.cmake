# Reading a long channel list, against Python's csv module (run: scripts/bench-csv-import.sh).
add_executable(bench-csv-import ${CMAKE_CURRENT_SOURCE_DIR}/csv_import_bench.cpp)
target_link_libraries(bench-csv-import PRIVATE k39core benchmark::benchmark k39_compile_options)
add_executable(bench-csv-window ${CMAKE_CURRENT_SOURCE_DIR}/csv_window_bench.cpp)
target_link_libraries(bench-csv-window PRIVATE k39mainwindow k39_compile_options)
