#pragma once

#include <QString>

namespace k39 {

// The documents' key of channel cell 1..9, in the grid's column order ("rxFrequency"
// first): tokens that do not depend on the language, as `show --json` prints them,
// configuration documents read them and the comparison of images names its differences.
// Empty for other cells.
QString channelFieldKey(int cell);

// The cell (1..9) a key names; 0 for a key that names none.
int channelCellOfKey(const QString& key);

} // namespace k39
