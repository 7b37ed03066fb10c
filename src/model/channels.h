#pragma once

#include "radio_image.h"

#include <QString>

#include <array>

namespace k39 {

struct BandLimits;

enum class Side { Rx, Tx };

// The 16 x 9 cell texts the channel grid shows (cells 1..9 of rows 1..16), in the
// current language's words. Between refreshChannels and commitChannels this table,
// not the image, holds the user's edits.
class ChannelTable
{
public:
    static constexpr int kRows = 16;
    static constexpr int kCells = 9;
    enum Cell { RxFrequency = 1, RxTone, TxFrequency, TxTone, Power, BusyLock, Bandwidth, ScanAdd, Scrambler };

    // Rows 1..16, cells 1..9; other positions read as the empty text and ignore writes.
    QString cell(int row, int cell) const;
    void setCell(int row, int cell, const QString& text);

    // Decodes all 16 records into the rows.
    void refreshChannels(const RadioImage& image);
    // A typed rx frequency (normalised to the band); an empty row becomes a new channel
    // with its defaults. An empty text blanks the whole row.
    void setChannelRx(int chNum, const QString& rxString, const BandLimits& band);
    // A typed tx frequency; an empty text blanks the tx frequency and tone.
    void setChannelTx(int chNum, const QString& txString, const BandLimits& band);
    // Encodes every row into its record, keeping the bits the grid does not show.
    void commitChannels(RadioImage& image) const;

private:
    static bool isCell(int row, int cell);
    void blankCells(int row, int first, int last);
    void commitRow(int row, RadioImage& image) const;
    std::array<std::array<QString, kCells>, kRows> cells_;
};

// Frequency fields of one channel record (channels 1..16; others read empty and are
// never written). A frequency with a 0xFF byte or a non-decimal nibble reads as empty.
QString decodeFrequency(const RadioImage& image, Side side, int channel);
// Returns false, leaving the bytes as they were, for a text that is no frequency.
bool encodeFrequency(RadioImage& image, Side side, int channel, const QString& text);

} // namespace k39
