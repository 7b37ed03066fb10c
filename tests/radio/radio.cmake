set(K39_TEST_LABELS radio)
# The clone exchange against an in-process simulated radio (fast reply timer).
k39_add_core_test(radio-tests
    ${CMAKE_CURRENT_SOURCE_DIR}/radio/clone_exchange_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/radio/port_names_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/radio/verify_and_mend_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/radio/radio_operation_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/radio/connection_doctor_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/radio/fake_radio_link.h
    ${CMAKE_CURRENT_SOURCE_DIR}/radio/fake_system_view.h
    ${CMAKE_CURRENT_SOURCE_DIR}/radio/radio_test_support.h
    ${CMAKE_CURRENT_SOURCE_DIR}/radio/many_radios_test.cpp)
target_link_libraries(radio-tests PRIVATE k39sim)
target_compile_definitions(radio-tests PRIVATE
    K39_UDEV_RULE="${PROJECT_SOURCE_DIR}/src/resources/udev/60-k39-cables.rules")

# k39-cli against k39-radio-sim over a real pseudo-terminal and a real QSerialPort.
if(UNIX)
    k39_add_core_test(radio-pty-tests
        ${CMAKE_CURRENT_SOURCE_DIR}/radio/radio_pty_test.cpp
        ${CMAKE_CURRENT_SOURCE_DIR}/radio/sim_process.h)
    add_dependencies(radio-pty-tests k39-cli k39-radio-sim)
    target_compile_definitions(radio-pty-tests PRIVATE
        K39_CLI_PATH="$<TARGET_FILE:k39-cli>"
        K39_SIM_PATH="$<TARGET_FILE:k39-radio-sim>")
endif()
