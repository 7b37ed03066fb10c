#pragma once

#include <QChar>
#include <QString>

// The channel grid's cursor and key rules, free of widgets so they read as the rules.
// Rows are channels 1..16, columns the grid columns 0..9.
namespace k39::gridRules {

constexpr int kFirstChannel = 1;
constexpr int kLastChannel = 16;
constexpr int kRxFrequencyColumn = 1;
constexpr int kRxToneColumn = 2;
constexpr int kTxFrequencyColumn = 3;
constexpr int kTxToneColumn = 4;
constexpr int kPowerColumn = 5;
constexpr int kLastColumn = 9;

struct GridCell {
    int row;
    int column;
    bool operator==(const GridCell& other) const
    {
        return row == other.row && column == other.column;
    }
};

enum class EditorKind { None, Frequency, Tone, Choice };
EditorKind editorFor(int column);

// Before an editor opens: an empty channel can only be edited through its rx frequency,
// and a tx tone only once there is a tx frequency.
int correctedColumn(int column, bool rxEmpty, bool txEmpty);

// Where Enter in a drop-down editor leaves the cursor: past the tx columns of a channel
// without a tx frequency, else to the next cell, wrapping to the next row and from the
// last channel to the first.
GridCell cellAfterDropDownEnter(GridCell at, bool txEmpty);

// The keys the frequency editor takes as text: digits, "." and ",".
bool isFrequencyCharacter(QChar c);

// The tone editor's verdict on a typed character, given its text and the length of its
// selection. Accepted letters may come back in upper case (`typed`).
struct ToneKey {
    bool accepted;
    QChar typed;
};
ToneKey toneEditorKey(QChar key, const QString& text, int selectionLength);

} // namespace k39::gridRules
