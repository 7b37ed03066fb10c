# Names of what a Windows user downloads: the setup program and the portable zip.
if(CPACK_GENERATOR STREQUAL "NSIS")
    set(CPACK_PACKAGE_FILE_NAME "k39-${CPACK_PACKAGE_VERSION}-win64-setup")
else()
    set(CPACK_PACKAGE_FILE_NAME "k39-${CPACK_PACKAGE_VERSION}-win64")
endif()
