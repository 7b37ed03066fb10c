target_sources(k39core PRIVATE
    platform/argument_texts.cpp platform/argument_texts.h
    platform/code_page.cpp platform/code_page.h
    platform/console_output.cpp platform/console_output.h
    platform/language.cpp platform/language.h
    platform/preferences.cpp platform/preferences.h
    platform/soft_names.cpp platform/soft_names.h
    platform/standard_streams.cpp platform/standard_streams.h
)
# The code-page conversion is the system's: the Windows calls there, Qt's ICU elsewhere.
if(WIN32)
    target_sources(k39core PRIVATE platform/code_page_windows.cpp
                                   platform/registry_value_type.cpp platform/registry_value_type.h)
else()
    target_sources(k39core PRIVATE platform/code_page_icu.cpp)
endif()
