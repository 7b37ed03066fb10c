# The start-up both programs share, and the window program.
target_sources(k39startup PRIVATE
    app/app_state.cpp app/app_state.h
    app/startup.cpp app/startup.h
)
target_sources(k39 PRIVATE
    app/first_paint_reporter.h
    app/main.cpp
)
