#pragma once

#include <QString>

#include <array>

// The columns of channel lists, shared by their writer and their reader.
namespace k39::csvcolumns {

// clang-format off
enum Column {
    Location, Name, Frequency, Duplex, Offset, ToneMode, RToneFreq, CToneFreq, DtcsCode,
    DtcsPolarity, RxDtcsCode, CrossMode, Mode, TStep, Skip, Power, Comment, UrCall, Rpt1Call,
    Rpt2Call, DvCode, ColumnCount
};
// clang-format on

inline constexpr std::array<const char*, ColumnCount> kColumns{
    "Location",  "Name",     "Frequency",    "Duplex",     "Offset",    "Tone",     "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode",     "TStep",
    "Skip",      "Power",    "Comment",      "URCALL",     "RPT1CALL",  "RPT2CALL", "DVCODE"};

inline QString columnName(Column column)
{
    return QString::fromLatin1(kColumns[column]);
}

// Frequencies are written in MHz with six decimals; the grid counts 10 Hz units.
constexpr int kHzPerUnit = 10;
constexpr int kCsvDecimals = 6;

// Comment words for what the columns cannot say.
inline const QString kBusyLockKey = QStringLiteral("bcl");
inline const QString kScramblerKey = QStringLiteral("scrambler");

} // namespace k39::csvcolumns
