# Checks of the build itself: the translation update keeps the Chinese texts, and the layer
# check refuses a wrong include in either form.
add_executable(translation-update-tests
    ${CMAKE_CURRENT_SOURCE_DIR}/build/translation_update_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/build/translation_entries.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/build/translation_entries.h
    ${CMAKE_CURRENT_SOURCE_DIR}/core/test_main.cpp)
target_include_directories(translation-update-tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/core)
target_link_libraries(translation-update-tests PRIVATE Qt6::Core GTest::gtest k39_compile_options)
# The project file Qt's lupdate target writes for k39locale's translations.
target_compile_definitions(translation-update-tests PRIVATE
    K39_LUPDATE_PROJECT="${CMAKE_BINARY_DIR}/src/.lupdate/k39locale_project.cmake"
    K39_LUPDATE_PROJECT_SCRIPT="${Qt6LinguistTools_DIR}/GenerateLUpdateProject.cmake"
    K39_LUPDATE="$<TARGET_FILE:Qt6::lupdate>"
    K39_CMAKE_COMMAND="${CMAKE_COMMAND}"
    K39_TS_FILE="${PROJECT_SOURCE_DIR}/src/resources/translations/k39_zh_CN.ts")
gtest_discover_tests(translation-update-tests TEST_PREFIX "translation-update-tests."
    DISCOVERY_TIMEOUT 60 PROPERTIES LABELS build)

add_test(NAME layer-check-refuses-wrong-includes
    COMMAND ${CMAKE_COMMAND} -DK39_CMAKE_DIR=${PROJECT_SOURCE_DIR}/cmake
            -DPLANTED=${CMAKE_CURRENT_SOURCE_DIR}/build/planted_layers
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/layer-check-test -DGENERATOR=${CMAKE_GENERATOR}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/build/layer_check_test.cmake)
set_tests_properties(layer-check-refuses-wrong-includes PROPERTIES LABELS "build;slow" TIMEOUT 300)
