set(K39_TEST_LABELS cli)
# k39-cli's commands in-process, and the built program where the process itself matters.
k39_add_core_test(cli-tests ${CMAKE_CURRENT_SOURCE_DIR}/cli/cli_test.cpp)
target_link_libraries(cli-tests PRIVATE k39clicommands)
add_dependencies(cli-tests k39-cli)
target_compile_definitions(cli-tests PRIVATE
    K39_CLI_PATH="$<TARGET_FILE:k39-cli>"
    K39_CLI_EXPECTED_DIR="${CMAKE_CURRENT_SOURCE_DIR}/cli/expected"
    K39_EXPECTED_VERSION="${PROJECT_VERSION}")
# Export, import and diff, end to end.
k39_add_core_test(cli-exchange-tests ${CMAKE_CURRENT_SOURCE_DIR}/cli/exchange_cli_test.cpp)
target_link_libraries(cli-exchange-tests PRIVATE k39clicommands)
# What k39-cli writes, and where it refuses to.
k39_add_core_test(cli-files-tests ${CMAKE_CURRENT_SOURCE_DIR}/cli/cli_files_test.cpp)
if(TARGET cli-files-tests) # Unix file-system cases only
    target_link_libraries(cli-files-tests PRIVATE k39clicommands)
    add_dependencies(cli-files-tests k39-cli)
    target_compile_definitions(cli-files-tests PRIVATE K39_CLI_PATH="$<TARGET_FILE:k39-cli>")
endif()
# The channel sheet as PDF, read back with poppler's tools.
k39_add_core_test(cli-print-tests ${CMAKE_CURRENT_SOURCE_DIR}/cli/print_cli_test.cpp)
target_link_libraries(cli-print-tests PRIVATE k39clicommands)
add_dependencies(cli-print-tests k39-cli)
target_compile_definitions(cli-print-tests PRIVATE K39_CLI_PATH="$<TARGET_FILE:k39-cli>")
# Licence hints of a data file, and lists merged into the empty channels.
k39_add_core_test(cli-hints-tests ${CMAKE_CURRENT_SOURCE_DIR}/cli/hints_and_merge_cli_test.cpp)
target_link_libraries(cli-hints-tests PRIVATE k39clicommands)
# The channel edits of scripts and the ready-made sets.
k39_add_core_test(cli-edit-tests ${CMAKE_CURRENT_SOURCE_DIR}/cli/edit_cli_test.cpp)
target_link_libraries(cli-edit-tests PRIVATE k39clicommands)
add_dependencies(cli-edit-tests k39-cli)
target_compile_definitions(cli-edit-tests PRIVATE K39_CLI_PATH="$<TARGET_FILE:k39-cli>")
