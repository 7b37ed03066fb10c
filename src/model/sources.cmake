target_sources(k39model PRIVATE
    model/document.cpp model/document.h
    model/bands.cpp model/bands.h
    model/channel.cpp model/channel.h
    model/channel_row_values.cpp model/channel_row_values.h
    model/channel_rows.cpp model/channel_rows.h
    model/channel_fill.cpp model/channel_fill.h
    model/channel_codec.cpp model/channel_codec.h
    model/channel_choices.cpp model/channel_choices.h
    model/channel_record.cpp model/channel_record.h
    model/channel_side.h
    model/commit_normalisation.cpp model/commit_normalisation.h
    model/channel_texts.cpp model/channel_texts.h
    model/channels.cpp model/channels.h
    model/frequency.cpp model/frequency.h
    model/frequency_text.cpp model/frequency_text.h
    model/licence_hint_texts.cpp
    model/licence_rules.cpp model/licence_rules.h
    model/function_settings.cpp model/function_settings.h
    model/function_settings_texts.cpp model/function_settings_texts.h
    model/setting_meanings.cpp model/setting_meanings.h
    model/decimal.h
    model/edit_snapshot.cpp model/edit_snapshot.h
    model/image_layout.h
    model/messages.cpp model/messages.h
    model/number_texts.cpp model/number_texts.h
    model/radio_image.cpp model/radio_image.h
    model/shown_channels.cpp model/shown_channels.h
    model/tone.cpp model/tone.h
    model/tones.cpp model/tones.h
    model/tuning.cpp model/tuning.h
    model/words.cpp model/words.h
)
