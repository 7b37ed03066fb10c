# A paced read and write through k39-cli against k39-radio-sim (run: scripts/bench-clone.sh).
if(UNIX)
    add_executable(bench-clone ${CMAKE_CURRENT_SOURCE_DIR}/clone_bench.cpp)
    target_link_libraries(bench-clone PRIVATE Qt6::Core k39_compile_options)
endif()
