if(WIN32)
    include(${CMAKE_CURRENT_LIST_DIR}/PackagingWindows.cmake)
    return()
endif()
# `cpack -G DEB` in the build directory makes a Debian package of what `cmake --install`
# installs, under /usr, with its library dependencies found by dpkg-shlibdeps.
set(CPACK_PACKAGE_NAME k39)
set(CPACK_PACKAGE_VENDOR "k39")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Programming tool for a 16-channel handheld FM radio")
set(CPACK_PACKAGE_DESCRIPTION
    "k39 reads a handheld two-way FM radio's memory over a serial programming cable, edits its "
    "16 channels and function settings, keeps them in .tw data files and writes them back, in "
    "Chinese or English. k39-cli does the same from the command line and exchanges channel lists "
    "as CSV and whole configurations as JSON.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
if(NOT CPACK_PACKAGE_CONTACT)
    set(CPACK_PACKAGE_CONTACT "k39 developers")
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt loads its windowing plugin at run time, so no library dependency names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-wqy-microhei")
include(CPack)
