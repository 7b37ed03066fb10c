# The radio link: the clone exchange, and the read and write operations over it.
target_sources(k39core PRIVATE
    radiolink/cable_chips.cpp radiolink/cable_chips.h
    radiolink/cable_ports.cpp radiolink/cable_ports.h
    radiolink/clone_exchange.cpp radiolink/clone_exchange.h
    radiolink/clone_failure.cpp radiolink/clone_failure.h
    radiolink/clone_protocol.cpp radiolink/clone_protocol.h
    radiolink/connection_probe.cpp radiolink/connection_probe.h
    radiolink/diagnosis.cpp radiolink/diagnosis.h radiolink/open_diagnosis.cpp
    radiolink/many_radios.cpp radiolink/many_radios.h
    radiolink/port_list.cpp radiolink/port_list.h
    radiolink/port_names.cpp radiolink/port_names.h
    radiolink/port_open_fault.h
    radiolink/radio_operation.cpp radiolink/radio_operation.h
    radiolink/radio_probe.cpp radiolink/radio_probe.h
    radiolink/read_result.cpp radiolink/read_result.h
    radiolink/serial_link.h
    radiolink/serial_port_link.cpp radiolink/serial_port_link.h
    radiolink/verify_and_mend.cpp radiolink/verify_and_mend.h
    radiolink/write_record.cpp radiolink/write_record.h
    radiolink/write_verify.cpp radiolink/write_verify.h
)
