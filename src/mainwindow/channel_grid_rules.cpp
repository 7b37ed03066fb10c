/*
 * Decides which editor a column gets, where the cursor goes and which keys an editor takes. Apart
 * from the locale's decimal separator, the functions depend on their arguments alone and keep no
 * state.
 */
#include "channel_grid_rules.h"

#include <QLocale>

namespace k39::gridRules {

namespace {

constexpr int kDcsDigitsEnd = 4; // "D" and three digits
constexpr int kMaxToneChars = 5; // "254.1", "D023N"
// A point is taken after one to three characters: "254" may get one, "2541" may not.
constexpr int kMaxPointPosition = 4;

bool isDecimalPoint(QChar c)
{
    // The tone texts use the system's separator; "." is taken everywhere.
    return c == QLatin1Char('.') || QString(c) == QLocale().decimalPoint();
}

bool hasDecimalPoint(const QString& text)
{
    for (QChar c : text) {
        if (isDecimalPoint(c))
            return true;
    }
    return false;
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

EditorKind editorFor(int column)
{
    if (column == kRxFrequencyColumn || column == kTxFrequencyColumn)
        return EditorKind::Frequency;
    if (column == kRxToneColumn || column == kTxToneColumn)
        return EditorKind::Tone;
    if (column >= kPowerColumn && column <= kLastColumn)
        return EditorKind::Choice;
    return EditorKind::None;
}

int correctedColumn(int column, bool rxEmpty, bool txEmpty)
{
    // Checked first, so a channel with neither frequency goes to the rx column even from the tx
    // tone.
    if (rxEmpty)
        return kRxFrequencyColumn;
    if (txEmpty && column == kTxToneColumn)
        return kTxFrequencyColumn;
    return column;
}

GridCell cellAfterDropDownEnter(GridCell at, bool txEmpty)
{
    // Enter on the rx tone in column 2 jumps to column 5.
    if (txEmpty && at.column == kRxToneColumn)
        return {at.row, kPowerColumn};
    if (at.column == kLastColumn)
        return {at.row == kLastChannel ? kFirstChannel : at.row + 1, kRxFrequencyColumn};
    return {at.row, at.column + 1};
}

bool isFrequencyCharacter(QChar c)
{
    return isAsciiDigit(c) || c == QLatin1Char('.') || c == QLatin1Char(',');
}

ToneKey toneEditorKey(QChar key, const QString& text, int selectionLength)
{
    // Typing replaces a full selection, so the length limits do not apply. Empty text counts as
    // fully selected, as 0 equals 0.
    const bool wholeSelected = selectionLength == text.size();
    const bool dcs = text.startsWith(QLatin1Char('D'));
    const QChar upper =
        (key == QLatin1Char('d') || key == QLatin1Char('n') || key == QLatin1Char('i'))
            ? key.toUpper()
            : key;
    bool accepted = false;
    if (isAsciiDigit(upper)) {
        // "D02" takes one more digit; "D023" is full and takes only the closing letter.
        accepted = wholeSelected || text.size() < (dcs ? kDcsDigitsEnd : kMaxToneChars);
    } else if (isDecimalPoint(upper)) {
        accepted = !text.isEmpty() && text.size() < kMaxPointPosition && !hasDecimalPoint(text);
    } else if (upper == QLatin1Char('D')) {
        accepted = wholeSelected || text.isEmpty();
    } else if (upper == QLatin1Char('N') || upper == QLatin1Char('I')) {
        accepted = dcs && text.size() == kDcsDigitsEnd;
    } else if (upper == QLatin1Char('\b')) {
        accepted = true;
    }
    return {accepted, upper};
}

} // namespace k39::gridRules
