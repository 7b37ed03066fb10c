# Three paced simulated radios written at once against one (run: build/bench/bench-many-radios
# build/bin/k39-cli build/bin/k39-radio-sim [ROUNDS]).
if(UNIX)
    add_executable(bench-many-radios ${CMAKE_CURRENT_SOURCE_DIR}/many_radios_bench.cpp)
    target_link_libraries(bench-many-radios PRIVATE Qt6::Core k39_compile_options)
endif()
