set(K39_TEST_LABELS core)
k39_add_core_test(platform-tests ${CMAKE_CURRENT_SOURCE_DIR}/core/platform_test.cpp)
