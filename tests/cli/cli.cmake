# Runs the built k39-cli as a separate process.
k39_add_core_test(cli-tests ${CMAKE_CURRENT_SOURCE_DIR}/cli/cli_test.cpp)
add_dependencies(cli-tests k39-cli)
target_compile_definitions(cli-tests PRIVATE
    K39_CLI_PATH="$<TARGET_FILE:k39-cli>"
    K39_CLI_EXPECTED_DIR="${CMAKE_CURRENT_SOURCE_DIR}/cli/expected"
    K39_EXPECTED_VERSION="${PROJECT_VERSION}")
# Export, import and diff, end to end.
k39_add_core_test(cli-exchange-tests ${CMAKE_CURRENT_SOURCE_DIR}/cli/exchange_cli_test.cpp)
add_dependencies(cli-exchange-tests k39-cli)
target_compile_definitions(cli-exchange-tests PRIVATE K39_CLI_PATH="$<TARGET_FILE:k39-cli>")
# What k39-cli writes, and where it refuses to.
k39_add_core_test(cli-files-tests ${CMAKE_CURRENT_SOURCE_DIR}/cli/cli_files_test.cpp)
if(TARGET cli-files-tests) # Unix file-system cases only
    add_dependencies(cli-files-tests k39-cli)
    target_compile_definitions(cli-files-tests PRIVATE K39_CLI_PATH="$<TARGET_FILE:k39-cli>")
endif()
