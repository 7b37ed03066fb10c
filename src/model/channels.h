#pragma once

#include "channel.h"
#include "channel_side.h"
#include "frequency.h"
#include "radio_image.h"

#include <QString>

#include <array>
#include <optional>

namespace k39 {

struct BandLimits;

// Channel 1..16 stored as the radio stores an emptied channel: 0xFF but for +12..+14;
// its scan-add bit is not touched.
void storeEmptyChannel(RadioImage& image, int channel);

// The 16 channels the grid shows, as values. The grid's cells are numbered 1..9
// in column order; channel_texts.h gives their texts.
class ChannelTable
{
public:
    static constexpr int kRows = 16;
    static constexpr int kCells = 9;
    enum Cell {
        RxFrequency = 1,
        RxTone,
        TxFrequency,
        TxTone,
        Power,
        BusyLock,
        Bandwidth,
        ScanAdd,
        Scrambler
    };

    // Rows 1..16; nothing for an empty row. Other rows read as empty and ignore writes.
    const std::optional<ChannelValues>& channel(int row) const;
    void setChannel(int row, const std::optional<ChannelValues>& channel);

    // The 16 records of an image, decoded.
    static ChannelTable decodedFrom(const RadioImage& image);
    // Decodes all 16 records into the rows.
    void refreshChannels(const RadioImage& image);
    // A typed rx frequency (normalised to the band); an empty row, or one whose rx tone
    // shows no text, becomes a new channel with its defaults. An empty text empties the row.
    void setChannelRx(int chNum, const QString& rxString, const BandLimits& band);
    // A typed tx frequency; an empty text blanks the tx frequency and tone. An empty row
    // stays empty.
    void setChannelTx(int chNum, const QString& txString, const BandLimits& band);
    // Encodes every row into its record, keeping the bits the grid does not show.
    void commitChannels(RadioImage& image) const;

private:
    static bool isRow(int row) { return row >= 1 && row <= kRows; }
    std::array<std::optional<ChannelValues>, kRows> rows_;
};

} // namespace k39
