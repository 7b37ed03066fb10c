#pragma once

#include "function_settings.h"

#include <QString>

// What the entries of the settings mean, in words of the installed language, for a reader
// who has no panel beside them (the printed sheet). The panel itself never shows the lists
// that are hidden, so their entries have no words there; these give them.
namespace k39 {

// The entry's meaning: words for the side-key functions, the priority scan and the revert
// channel; seconds for the time-out timer; otherwise the panel's own text. Empty for -1
// and for entries the list does not have.
QString settingMeaning(const SettingBinding& binding, int entry);

} // namespace k39
