# Run by CPack on the files it has staged, before packing them: every program and DLL of the
# package loses its symbols and debug information (the mingw runtime DLLs are mostly that).
# The build tree keeps them, so that a test build can still be debugged.
file(GLOB_RECURSE binaries "${CPACK_TEMPORARY_DIRECTORY}/*.exe" "${CPACK_TEMPORARY_DIRECTORY}/*.dll")
if(NOT binaries)
    message(FATAL_ERROR "No program or DLL staged in ${CPACK_TEMPORARY_DIRECTORY} to strip")
endif()
foreach(binary IN LISTS binaries)
    execute_process(COMMAND "${CPACK_K39_STRIP}" --strip-unneeded "${binary}"
                    RESULT_VARIABLE failed ERROR_VARIABLE error)
    if(failed)
        message(FATAL_ERROR "${CPACK_K39_STRIP} could not strip ${binary}: ${error}")
    endif()
endforeach()
