set(K39_TEST_LABELS core)
k39_add_core_test(exchange-tests
    ${CMAKE_CURRENT_SOURCE_DIR}/core/exchange_csv_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/exchange_csv_lists_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/exchange_list_merge_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/exchange_csv_cells_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/exchange_number_texts_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/exchange_config_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/exchange_diff_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/exchange_difference_names_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/exchange_paste_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/exchange_channel_sets_test.cpp)
target_compile_definitions(exchange-tests PRIVATE
    K39_CHANNEL_SETS_DIR="${PROJECT_SOURCE_DIR}/src/resources/channel-sets")
