#pragma once

#include "radio_image.h"

#include <QString>

#include <array>

namespace k39 {

struct BandLimits;

enum class Side { Rx, Tx };

// The 16 x 9 cell texts the channel grid shows (cells 1..9 of rows 1..16), in the
// current language's words. Between RefreshChData and CommitChannelGrid this table,
// not the image, holds the user's edits.
class ChannelTable
{
public:
    static constexpr int kRows = 16;
    static constexpr int kCells = 9;
    enum Cell { RxFrequency = 1, RxTone, TxFrequency, TxTone, Power, BusyLock, Bandwidth, ScanAdd, Scrambler };

    QString cell(int row, int cell) const;
    void setCell(int row, int cell, const QString& text);

    void RefreshChData(const RadioImage& image);
    void setChannelRx(int chNum, const QString& rxString, const BandLimits& band);
    void setChannelTx(int chNum, const QString& txString, const BandLimits& band);
    void CommitChannelGrid(RadioImage& image) const;

private:
    void blankCells(int row, int first, int last);
    std::array<std::array<QString, kCells>, kRows> cells_;
};

// Frequency and tone fields of one channel record.
QString DecodeFrequency(const RadioImage& image, Side side, int channel);
void EncodeFrequency(RadioImage& image, Side side, int channel, const QString& text);

} // namespace k39
