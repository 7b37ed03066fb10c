#pragma once

#include <QString>

#include <optional>

namespace k39 {

// Qt hands a program its arguments as text, and a file name that is not valid UTF-8
// (r\xe9sum\xe9.tw) does not survive that: it would open nothing, or create a file of
// another name. Returns the first argument whose bytes do not come back unchanged from
// their text, shown with the bytes that are no text as \xNN; nothing when all do.
std::optional<QString> argumentThatIsNoText(int argc, char** argv);

} // namespace k39
