# What k39.exe and k39-cli.exe need beside them, and no more: the Qt DLLs of the modules they
# use, the plugins Qt loads (the windows platform, the Windows style, SVG for the icons), the
# compiler's runtime DLLs, Qt's Chinese texts and a qt.conf that points Qt at that folder.
# They are copied into the build's bin folder (where the tests run) and installed beside the
# programs.
set(K39_QT_KIT "${QT6_INSTALL_PREFIX}")
set(K39_WINDOWS_DLLS
    "${K39_QT_KIT}/${QT6_INSTALL_BINS}/Qt6Core.dll"
    "${K39_QT_KIT}/${QT6_INSTALL_BINS}/Qt6Gui.dll"
    "${K39_QT_KIT}/${QT6_INSTALL_BINS}/Qt6Widgets.dll"
    "${K39_QT_KIT}/${QT6_INSTALL_BINS}/Qt6PrintSupport.dll"
    "${K39_QT_KIT}/${QT6_INSTALL_BINS}/Qt6SerialPort.dll"
    "${K39_QT_KIT}/${QT6_INSTALL_BINS}/Qt6Svg.dll")
foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}")
        find_file(path_${runtime} ${runtime} PATHS /usr/x86_64-w64-mingw32/lib NO_DEFAULT_PATH)
        set(path "${path_${runtime}}")
    endif()
    if(NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler's ${runtime} was not found")
    endif()
    list(APPEND K39_WINDOWS_DLLS "${path}")
endforeach()
set(K39_WINDOWS_PLUGINS platforms/qwindows styles/qwindowsvistastyle iconengines/qsvgicon
    imageformats/qsvg)
# Qt's own Chinese texts (standard buttons, file dialogs); the files are the same on every system.
find_file(K39_QT_CHINESE qtbase_zh_CN.qm PATHS /usr/share/qt6/translations NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)

set(K39_WINDOWS_QT_CONF "${CMAKE_BINARY_DIR}/qt.conf")
file(WRITE "${K39_WINDOWS_QT_CONF}" "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")

set(runtime_dir "${CMAKE_BINARY_DIR}/bin")
set(copy_commands
    COMMAND ${CMAKE_COMMAND} -E make_directory "${runtime_dir}/translations"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${K39_WINDOWS_DLLS}
            "${K39_QT_KIT}/${QT6_INSTALL_BINS}/Qt6Test.dll" "${K39_WINDOWS_QT_CONF}" "${runtime_dir}")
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
install(FILES ${K39_WINDOWS_DLLS} "${K39_WINDOWS_QT_CONF}" DESTINATION ${CMAKE_INSTALL_BINDIR})
