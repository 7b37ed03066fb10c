# The fuzz harnesses: data files, channel lists (CSV) and configuration documents (JSON).
# Every test run replays each committed corpus through its harness; with K39_BUILD_FUZZ
# (clang) each also becomes a libFuzzer target (scripts/run-fuzzer.sh).
set(K39_FUZZ_DIR ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)
# harness name, corpus folder
set(K39_FUZZ_HARNESSES datafile corpus csv csv_corpus json json_corpus)

set(k39_fuzz_list ${K39_FUZZ_HARNESSES})
while(k39_fuzz_list)
    list(POP_FRONT k39_fuzz_list harness corpus)
    add_executable(${harness}-fuzz-replay ${K39_FUZZ_DIR}/${harness}_fuzz.cpp ${K39_FUZZ_DIR}/replay_main.cpp)
    target_link_libraries(${harness}-fuzz-replay PRIVATE k39core k39_compile_options)
    add_test(NAME ${harness}-fuzz-replay COMMAND ${harness}-fuzz-replay ${K39_FUZZ_DIR}/${corpus})
    set_tests_properties(${harness}-fuzz-replay PROPERTIES LABELS core)
endwhile()

if(K39_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "K39_BUILD_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
    endif()
    set(K39_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined)
    # The core gets coverage instrumentation so libFuzzer can steer into the decoder.
    foreach(layer k39locale k39model k39core)
        target_compile_options(${layer} PRIVATE -fsanitize=fuzzer-no-link ${K39_FUZZ_SANITIZERS})
    endforeach()
    target_link_options(k39core INTERFACE -fsanitize=address,undefined)

    set(k39_fuzz_list ${K39_FUZZ_HARNESSES})
    while(k39_fuzz_list)
        list(POP_FRONT k39_fuzz_list harness corpus)
        add_executable(${harness}-fuzzer ${K39_FUZZ_DIR}/${harness}_fuzz.cpp)
        target_compile_options(${harness}-fuzzer PRIVATE -fsanitize=fuzzer ${K39_FUZZ_SANITIZERS})
        target_link_options(${harness}-fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
        target_link_libraries(${harness}-fuzzer PRIVATE k39core k39_compile_options)
    endwhile()
endif()
