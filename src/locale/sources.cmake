# Code pages and the language: the only pieces of the system the radio's memory rules use.
target_sources(k39locale PRIVATE
    locale/code_page.cpp locale/code_page.h
    locale/language.cpp locale/language.h
)
# The code-page conversion is the system's: the Windows calls there, Qt's ICU elsewhere.
if(WIN32)
    target_sources(k39locale PRIVATE locale/code_page_windows.cpp)
else()
    target_sources(k39locale PRIVATE locale/code_page_icu.cpp)
endif()
