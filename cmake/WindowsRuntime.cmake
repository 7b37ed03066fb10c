# What k39.exe and k39-cli.exe need beside them, and no more: the plugins Qt loads for the
# window (the windows platform, the Windows style, SVG for the toolbar icons), the DLLs the
# programs and those plugins import (Qt's and the compiler's, found by reading their import
# tables, so a new Qt module or runtime DLL is picked up by itself), Qt's Chinese texts and a
# qt.conf that points Qt at that folder. They are copied into the build's bin folder (where
# the tests run) and installed beside the programs.
set(K39_QT_KIT "${QT6_INSTALL_PREFIX}")
set(K39_WINDOWS_PLUGINS platforms/qwindows styles/qwindowsvistastyle iconengines/qsvgicon
    imageformats/qsvg)

# Where the imported DLLs come from: the kit's Qt and the compiler's runtime.
set(K39_WINDOWS_DLL_DIRS "${K39_QT_KIT}/${QT6_INSTALL_BINS}")
foreach(runtime libstdc++-6.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}")
        find_file(path_${runtime} ${runtime} PATHS /usr/x86_64-w64-mingw32/lib NO_DEFAULT_PATH)
        set(path "${path_${runtime}}")
    endif()
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler's ${runtime} was not found")
    endif()
    get_filename_component(dir "${path}" DIRECTORY)
    get_filename_component(dir "${dir}" REALPATH)
    list(APPEND K39_WINDOWS_DLL_DIRS "${dir}")
endforeach()
if(NOT CMAKE_OBJDUMP)
    message(FATAL_ERROR "No objdump for Windows programs: the DLLs k39 imports cannot be listed")
endif()

set(plugin_files)
foreach(plugin ${K39_WINDOWS_PLUGINS})
    list(APPEND plugin_files "${K39_QT_KIT}/${QT6_INSTALL_PLUGINS}/${plugin}.dll")
endforeach()
set(k39_programs "$<TARGET_FILE:k39>" "$<TARGET_FILE:k39-cli>")

# Qt's own Chinese texts (standard buttons, file dialogs); the files are the same on every system.
find_file(K39_QT_CHINESE qtbase_zh_CN.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)

set(K39_WINDOWS_QT_CONF "${CMAKE_BINARY_DIR}/qt.conf")
file(WRITE "${K39_WINDOWS_QT_CONF}" "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")

# The build's bin folder: the test programs import Qt Test as well.
set(runtime_dir "${CMAKE_BINARY_DIR}/bin")
# (Lists passed on a command line keep their semicolons as $<SEMICOLON>.)
string(REPLACE ";" "$<SEMICOLON>" dirs_arg "${K39_WINDOWS_DLL_DIRS}")
string(REPLACE ";" "$<SEMICOLON>" files_arg
       "${k39_programs};${plugin_files};${K39_QT_KIT}/${QT6_INSTALL_BINS}/Qt6Test.dll")
set(copy_commands
    COMMAND ${CMAKE_COMMAND} -E make_directory "${runtime_dir}/translations"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${K39_WINDOWS_QT_CONF}"
            "${K39_QT_KIT}/${QT6_INSTALL_BINS}/Qt6Test.dll" "${runtime_dir}"
    COMMAND ${CMAKE_COMMAND} "-DOBJDUMP=${CMAKE_OBJDUMP}" "-DDIRECTORIES=${dirs_arg}"
            "-DFILES=${files_arg}" "-DDESTINATION=${runtime_dir}"
            -P "${CMAKE_CURRENT_LIST_DIR}/windows/copy-imported-dlls.cmake")
foreach(plugin ${K39_WINDOWS_PLUGINS})
    get_filename_component(kind ${plugin} DIRECTORY)
    set(file "${K39_QT_KIT}/${QT6_INSTALL_PLUGINS}/${plugin}.dll")
    list(APPEND copy_commands
        COMMAND ${CMAKE_COMMAND} -E make_directory "${runtime_dir}/${kind}"
        COMMAND ${CMAKE_COMMAND} -E copy_if_different "${file}" "${runtime_dir}/${kind}")
    install(FILES "${file}" DESTINATION ${CMAKE_INSTALL_BINDIR}/${kind})
endforeach()
if(K39_QT_CHINESE)
    list(APPEND copy_commands
        COMMAND ${CMAKE_COMMAND} -E copy_if_different "${K39_QT_CHINESE}" "${runtime_dir}/translations")
    install(FILES "${K39_QT_CHINESE}" DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
endif()
add_custom_target(k39-windows-runtime ALL ${copy_commands} VERBATIM)
add_dependencies(k39-windows-runtime k39 k39-cli)

install(FILES "${K39_WINDOWS_QT_CONF}" DESTINATION ${CMAKE_INSTALL_BINDIR})
# The DLLs, read from the built programs when installing (and so when packaging).
install(CODE "
    include(\"${CMAKE_CURRENT_LIST_DIR}/windows/imported-dlls.cmake\")
    k39_imported_dlls(dlls OBJDUMP \"${CMAKE_OBJDUMP}\" DIRECTORIES \"${K39_WINDOWS_DLL_DIRS}\"
                      FILES \"${k39_programs};${plugin_files}\")
    file(INSTALL \${dlls} DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
")
