set(K39_TEST_LABELS core)
k39_add_core_test(settings-tests
    ${CMAKE_CURRENT_SOURCE_DIR}/core/function_settings_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/messages_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/tuning_test.cpp)
# The tuning grid's column widths are the dialogs' own.
target_link_libraries(settings-tests PRIVATE k39dialogs)
