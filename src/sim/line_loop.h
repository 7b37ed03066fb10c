#pragma once

#include <QString>

#include <functional>

namespace k39::sim {

class PtyLine;
class SimulatedRadio;

struct LoopOptions {
    bool pace = false; // hold every byte, both ways, to its 9600 8N2 wire time
    bool verbose = false; // report exchanges and line settings on stderr
    bool timing = false; // report each exchange's time against its wire time on stdout
    bool echo = false; // every byte comes back, and the radio hears none (an echoing cable)
    int noiseEveryMs = 0; // a byte that answers nothing this often, once bytes came (0: none)
    // Runs after every completed write.
    std::function<void()> afterWrite;
};

// Moves bytes between the line and the radio until `stop` is set or the radio hangs up.
// Returns the process exit status.
int runLineLoop(PtyLine& line, SimulatedRadio& radio, const LoopOptions& options,
                const volatile int& stop);

} // namespace k39::sim
