# Encoding and decoding a whole data-file record.
find_package(benchmark REQUIRED)
add_executable(eliminator-bench ${CMAKE_CURRENT_SOURCE_DIR}/eliminator_bench.cpp)
target_link_libraries(eliminator-bench PRIVATE k39core benchmark::benchmark k39_compile_options)
