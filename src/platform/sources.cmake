# What the core needs of the system: per-user preferences, the custom-names file, standard
# streams and the console, interrupts, and the view of ports and users the connection check reads.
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
if(WIN32)
    target_sources(k39core PRIVATE platform/registry_value_type.cpp
                                   platform/system_view_windows.cpp)
else()
    target_sources(k39core PRIVATE platform/system_view_unix.cpp)
endif()
