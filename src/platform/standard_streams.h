#pragma once

#include <QString>

#include <optional>

namespace k39 {

// Called first thing in main(). A program started with a standard stream closed (`<&-`)
// would otherwise hand that descriptor to the first file or port it opens, and then read
// its "input" from a serial port or print into a data file. Closed streams get the null
// device instead. A file-size limit makes writes fail (and get reported) rather than
// kill the process half-way.
void guardStandardStreams();

// Flushes standard output; returns the system's description when anything written to it
// was lost (a full disk, a closed pipe, a file-size limit), nothing otherwise.
std::optional<QString> standardOutputFailure();

} // namespace k39
