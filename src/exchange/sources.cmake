# Channel lists as CSV, configuration documents, and the comparison of two images.
target_sources(k39core PRIVATE
    exchange/channel_csv.cpp exchange/channel_csv.h
    exchange/channel_csv_columns.h
    exchange/channel_csv_cells.cpp exchange/channel_csv_cells.h
    exchange/channel_csv_header.cpp exchange/channel_csv_header.h
    exchange/channel_csv_reader.cpp
    exchange/channel_csv_row.cpp exchange/channel_csv_row.h
    exchange/channel_csv_row_tones.cpp
    exchange/channel_field_keys.cpp exchange/channel_field_keys.h
    exchange/channel_list_merge.cpp exchange/channel_list_merge.h
    exchange/channel_paste.cpp exchange/channel_paste.h
    exchange/channel_sets.cpp exchange/channel_sets.h
    exchange/channel_sheet.cpp exchange/channel_sheet.h
    exchange/config_channels.cpp exchange/config_channels.h
    exchange/config_json.cpp exchange/config_json.h
    exchange/csv_stream.cpp exchange/csv_stream.h
    exchange/csv_text.cpp exchange/csv_text.h
    exchange/difference_names.cpp exchange/difference_names.h
    exchange/exchange_issue.cpp exchange/exchange_issue.h
    exchange/exchange_text.h
    exchange/grid_column_names.cpp exchange/grid_column_names.h
    exchange/image_diff.cpp exchange/image_diff.h
    exchange/json_checks.cpp exchange/json_checks.h
    exchange/line_ranges.cpp exchange/line_ranges.h
    exchange/json_duplicate_keys.cpp exchange/json_duplicate_keys.h
    exchange/printable_text.cpp exchange/printable_text.h
)
