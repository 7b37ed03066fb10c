set(K39_TEST_LABELS core)
k39_add_core_test(eliminator-tests ${CMAKE_CURRENT_SOURCE_DIR}/core/eliminator_test.cpp)
k39_add_core_test(datafile-tests
    ${CMAKE_CURRENT_SOURCE_DIR}/core/datafile_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/datafile_io_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/programming_record_test.cpp)
