# Installation into a temporary prefix, and the Debian package.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate REQUIRED)
add_test(NAME install-prefix
    COMMAND ${XVFB_RUN} -a -s "-screen 0 1280x1024x24"
            bash ${CMAKE_CURRENT_SOURCE_DIR}/install/install_check.sh ${CMAKE_BINARY_DIR}
                 ${PROJECT_VERSION} $<TARGET_FILE:x-window-tool>)
set_tests_properties(install-prefix PROPERTIES LABELS "gui;slow" TIMEOUT 120 ENVIRONMENT "${K39_TEST_ENV}")
add_test(NAME package-deb
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/package_check.sh ${CMAKE_BINARY_DIR}
                 ${PROJECT_VERSION})
set_tests_properties(package-deb PROPERTIES LABELS slow TIMEOUT 300 ENVIRONMENT "${K39_TEST_ENV}")
