#pragma once

namespace k39 {

// Standard output and error carry the program's UTF-8 text unchanged: on Windows a console
// shows it as UTF-8, and a pipe or file gets the same bytes and "\n" line ends as on Linux,
// so scripts see one output on both systems. Nothing to do elsewhere.
void prepareConsoleOutput();

} // namespace k39
