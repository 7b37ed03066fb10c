#pragma once

#include <QString>

#include <optional>

// The words of single cells of channel lists, as the programs that write them spell them.
namespace k39::csvcells {

enum class Width { Wide, Narrow };
// "Wide", "W", "25", "25kHz", "FM"; "Narrow", "N", "12.5", "12.5kHz", "NFM".
std::optional<Width> bandwidthWord(const QString& text);

enum class PowerLevel { High, Low };
struct PowerWord {
    PowerLevel level;
    bool exact; // "High" or "Low"; otherwise the list names another level ("LOW4", "5.0W")
};
// "High", "Low", "H", "L", levels with a number ("HIGH1", "LOW4"), "Mid" (low), watts
// (from 2 W on high).
std::optional<PowerWord> powerWord(const QString& text);

// "Yes", "On", "Y", "1", "True", "+" or "No", "Off", "N", "0", "False", "-", "".
std::optional<bool> yesNoWord(const QString& text);

} // namespace k39::csvcells
