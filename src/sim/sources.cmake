# The simulated radio: its protocol side (a library the tests use in-process too) and
# the program that puts it on a pseudo-terminal.
add_library(k39sim STATIC
    sim/simulated_radio.cpp sim/simulated_radio.h)
target_link_libraries(k39sim PUBLIC k39core PRIVATE k39_compile_options)

if(UNIX)
    add_executable(k39-radio-sim
        sim/main.cpp
        sim/line_loop.cpp sim/line_loop.h
        sim/pty_line.cpp sim/pty_line.h)
    target_link_libraries(k39-radio-sim PRIVATE k39sim k39_compile_options)
    target_compile_definitions(k39-radio-sim PRIVATE K39_SIM_VERSION="${PROJECT_VERSION}")
    install(TARGETS k39-radio-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
