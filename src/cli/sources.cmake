target_sources(k39clicommands PRIVATE
    cli/cli_app.cpp cli/cli_app.h
    cli/check_command.cpp cli/check_command.h
    cli/command.h
    cli/diff_command.cpp cli/diff_command.h
    cli/diff_text.cpp cli/diff_text.h
    cli/edit_command.cpp cli/edit_command.h
    cli/edit_steps.cpp cli/edit_steps.h
    cli/export_command.cpp cli/export_command.h
    cli/file_io.cpp cli/file_io.h
    cli/import_command.cpp cli/import_command.h
    cli/json_text.cpp cli/json_text.h
    cli/many_radios_run.cpp cli/many_radios_run.h
    cli/new_command.cpp cli/new_command.h
    cli/port_commands.cpp cli/port_commands.h
    cli/print_command.cpp cli/print_command.h
    cli/progress_printer.cpp cli/progress_printer.h
    cli/radio_commands.cpp cli/radio_commands.h
    cli/radio_exchange.cpp cli/radio_exchange.h
    cli/session.cpp cli/session.h
    cli/show_command.cpp cli/show_command.h
    cli/show_json.cpp cli/show_json.h
    cli/show_table.cpp cli/show_table.h
    cli/shown_state.cpp cli/shown_state.h
    cli/text_table.cpp cli/text_table.h
)
target_sources(k39-cli PRIVATE cli/main.cpp)
target_compile_definitions(k39-cli PRIVATE K39_CLI_VERSION="${PROJECT_VERSION}")
