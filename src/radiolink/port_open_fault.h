#pragma once

namespace k39 {

// Why a port would not open, as far as the system tells.
enum class PortOpenFault {
    None,
    Missing, // no such device
    AccessDenied, // the user may not open it
    Busy, // another program holds it
    NotFunctioning, // listed, but its driver does not work (Windows)
    Other,
};

} // namespace k39
