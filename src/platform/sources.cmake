target_sources(k39core PRIVATE
    platform/argument_texts.cpp platform/argument_texts.h
    platform/code_page.cpp platform/code_page.h
    platform/language.cpp platform/language.h
    platform/preferences.cpp platform/preferences.h
    platform/soft_names.cpp platform/soft_names.h
    platform/standard_streams.cpp platform/standard_streams.h
)
