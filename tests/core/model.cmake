set(K39_TEST_LABELS core)
k39_add_core_test(model-tests
    ${CMAKE_CURRENT_SOURCE_DIR}/core/model_tones_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/model_channels_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/model_channel_rows_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/model_channel_choices_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/model_bands_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/model_licence_rules_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/model_edit_snapshot_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/model_commit_normalisation_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/model_document_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/model_startup_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/core/model_locale_test.cpp)
