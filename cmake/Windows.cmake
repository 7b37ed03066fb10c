# Windows builds (cross-built with mingw-w64 against the Qt kit): resources of the programs,
# the DLLs, Qt plugins and translations they need beside them, and the tests run under wine.
enable_language(RC)

# Programs, DLLs and data side by side in one folder, as Windows programs are installed.
set(CMAKE_INSTALL_BINDIR .)

if(CMAKE_CROSSCOMPILING)
    # ctest runs every Windows test program under wine, in the run's own wine prefix.
    set(CMAKE_CROSSCOMPILING_EMULATOR
        "${CMAKE_SOURCE_DIR}/tests/windows/wine_run.sh;${CMAKE_BINARY_DIR}/wine")
endif()

# Icon and version information of a program (what Explorer shows and its Properties list).
function(k39_add_windows_resources target description)
    set(K39_RC_NAME ${target})
    set(K39_RC_FILE_NAME ${target}.exe)
    set(K39_RC_DESCRIPTION "${description}")
    set(K39_RC_ICON "${CMAKE_SOURCE_DIR}/src/resources/windows/k39.ico")
    configure_file(${CMAKE_SOURCE_DIR}/src/resources/windows/program.rc.in
                   ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
    target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()

# The custom-names file (GBK in the sources) as UTF-8 with its byte order mark.
function(k39_soft_names_as_utf8 file)
    execute_process(COMMAND iconv -f GBK -t UTF-8 "${file}" OUTPUT_VARIABLE text
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "iconv could not convert ${file}")
    endif()
    string(ASCII 239 187 191 mark)
    file(WRITE "${file}" "${mark}${text}")
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/WindowsRuntime.cmake)
