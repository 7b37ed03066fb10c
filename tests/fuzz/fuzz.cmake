# The data-file fuzz harness. Every test run replays the committed corpus through it;
# with K39_BUILD_FUZZ (clang) it also becomes a libFuzzer target (scripts/run-fuzzer.sh).
set(K39_FUZZ_DIR ${CMAKE_CURRENT_SOURCE_DIR}/fuzz)

add_executable(datafile-fuzz-replay ${K39_FUZZ_DIR}/datafile_fuzz.cpp ${K39_FUZZ_DIR}/replay_main.cpp)
target_link_libraries(datafile-fuzz-replay PRIVATE k39core k39_compile_options)
add_test(NAME datafile-fuzz-replay COMMAND datafile-fuzz-replay ${K39_FUZZ_DIR}/corpus)

if(K39_BUILD_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "K39_BUILD_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
    endif()
    set(K39_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined)
    # The core gets coverage instrumentation so libFuzzer can steer into the decoder.
    target_compile_options(k39core PRIVATE -fsanitize=fuzzer-no-link ${K39_FUZZ_SANITIZERS})
    target_link_options(k39core INTERFACE -fsanitize=address,undefined)

    add_executable(datafile-fuzzer ${K39_FUZZ_DIR}/datafile_fuzz.cpp)
    target_compile_options(datafile-fuzzer PRIVATE -fsanitize=fuzzer ${K39_FUZZ_SANITIZERS})
    target_link_options(datafile-fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(datafile-fuzzer PRIVATE k39core k39_compile_options)
endif()
