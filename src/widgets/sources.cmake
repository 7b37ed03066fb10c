# What the main window and the dialogs both use.
target_sources(k39widgets PRIVATE
    widgets/cell_editor_delegate.cpp widgets/cell_editor_delegate.h
    widgets/grid_look.cpp widgets/grid_look.h
    widgets/import_preview.h
    widgets/import_preview_dialog.cpp widgets/import_preview_dialog.h
    widgets/list_placement_dialog.cpp widgets/list_placement_dialog.h
    widgets/png_pair_icon.cpp widgets/png_pair_icon.h
    widgets/user_dialogs.cpp widgets/user_dialogs.h
    widgets/window_look.cpp widgets/window_look.h
)
