#pragma once

namespace k39 {

// From this call on, Ctrl+C (and on Windows Ctrl+Break) no longer ends the program at
// once: each press is counted, and the program decides what to stop. Used by long radio
// runs, which must not leave a radio half-written without saying so.
void countInterruptRequests();

// The presses since countInterruptRequests(); safe to call from the event loop.
int interruptRequests();

} // namespace k39
