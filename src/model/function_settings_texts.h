#pragma once

#include "function_settings.h"

#include <QString>

// The settings panel's captions and list texts, in the language whose translator is
// installed. Lists whose texts are never shown give the entry number.
namespace k39 {

QString settingLabel(const SettingBinding& binding);
// Empty for -1 (no entry selected) and for entries the list does not have.
QString settingEntryText(const SettingBinding& binding, int entry);

QString customInfoLabel();

} // namespace k39
