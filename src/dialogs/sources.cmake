# Modal windows over the image.
target_sources(k39dialogs PRIVATE
    dialogs/band_limit_grid.cpp dialogs/band_limit_grid.h
    dialogs/clone_dialog.cpp dialogs/clone_dialog.h
    dialogs/in_place_grid.cpp dialogs/in_place_grid.h
    dialogs/many_radios_dialog.cpp dialogs/many_radios_dialog.h
    dialogs/message_dialog.cpp dialogs/message_dialog.h
    dialogs/number_editor.cpp dialogs/number_editor.h
    dialogs/port_dialog.cpp dialogs/port_dialog.h
    dialogs/radio_commands.cpp dialogs/radio_commands.h
    dialogs/tuning_dialog.cpp dialogs/tuning_dialog.h
    dialogs/tuning_grid.cpp dialogs/tuning_grid.h
    dialogs/tuning_widths.cpp dialogs/tuning_widths.h
)
