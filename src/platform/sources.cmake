# Code pages and the language: the only pieces of the system the radio's memory rules use.
target_sources(k39locale PRIVATE
    platform/code_page.cpp platform/code_page.h
    platform/language.cpp platform/language.h
)
target_sources(k39core PRIVATE
    platform/argument_texts.cpp platform/argument_texts.h
    platform/console_output.cpp platform/console_output.h
    platform/headless_graphics.cpp platform/headless_graphics.h
    platform/interrupt_requests.cpp platform/interrupt_requests.h
    platform/preferences.cpp platform/preferences.h
    platform/registry_value_type.h
    platform/soft_names.cpp platform/soft_names.h
    platform/standard_streams.cpp platform/standard_streams.h
    platform/system_view.h
)
# The code-page conversion is the system's: the Windows calls there, Qt's ICU elsewhere.
if(WIN32)
    target_sources(k39locale PRIVATE platform/code_page_windows.cpp)
    target_sources(k39core PRIVATE platform/registry_value_type.cpp
                                   platform/system_view_windows.cpp)
else()
    target_sources(k39core PRIVATE platform/system_view_unix.cpp)
    target_sources(k39locale PRIVATE platform/code_page_icu.cpp)
endif()
