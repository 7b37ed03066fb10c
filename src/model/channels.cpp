/*
 * Keeps sixteen optional channel values in memory between decoding and encoding. refreshChannels
 * fills each row from its record and commitChannels writes each row back, so an edit made in
 * between changes only the table, not the image. The typed setters copy a row out, change the copy
 * and store it through setChannel, which ignores rows outside 1..16.
 */
#include "channels.h"

#include "bands.h"
#include "channel_codec.h"
#include "frequency_text.h"
#include "image_layout.h"

namespace k39 {

namespace {

// An emptied channel keeps these values in +12..+14, the rest of its record is 0xFF.
constexpr quint8 kEmptyBusyLockFlags = 0xF8;
constexpr quint8 kEmptyPowerAndWidthFlags = 0xF0;
constexpr quint8 kEmptyUninterpretedByte = 0xFC;

// A channel typed into an empty row: transmitting where it receives.
ChannelValues newChannel(qint64 units)
{
    ChannelValues values;
    values.rxUnits = units;
    values.txUnits = units;
    return values;
}

} // namespace

void storeEmptyChannel(RadioImage& image, int channel)
{
    const int record = layout::channelRecord(channel);
    // The fill has to come first, because its range also covers the three bytes set after it.
    image.fill(record, record + layout::kChannelRecordSize - 1, 0xFF);
    image.set(record + layout::kBusyLockFlags, kEmptyBusyLockFlags);
    image.set(record + layout::kPowerAndWidthFlags, kEmptyPowerAndWidthFlags);
    image.set(record + layout::kUninterpretedByte, kEmptyUninterpretedByte);
}

const std::optional<ChannelValues>& ChannelTable::channel(int row) const
{
    // The result is a reference, so a row outside 1..16 needs an empty value that outlives the
    // call.
    static const std::optional<ChannelValues> kNone;
    return isRow(row) ? rows_[std::size_t(row - 1)] : kNone;
}

void ChannelTable::setChannel(int row, const std::optional<ChannelValues>& channel)
{
    if (isRow(row))
        rows_[std::size_t(row - 1)] = channel;
}

ChannelTable ChannelTable::decodedFrom(const RadioImage& image)
{
    ChannelTable table;
    table.refreshChannels(image);
    return table;
}

void ChannelTable::refreshChannels(const RadioImage& image)
{
    for (int row = 1; row <= kRows; ++row)
        setChannel(row, readChannel(image, row));
}

void ChannelTable::setChannelRx(int chNum, const QString& rxString, const BandLimits& band)
{
    if (!isRow(chNum))
        return;
    if (rxString.isEmpty()) {
        setChannel(chNum, std::nullopt);
        return;
    }
    // The conversion cannot fail: a text without a number, such as "abc", gives the band's lower
    // limit, so it still creates a channel in an empty row.
    const qint64 units = frequencytext::fromTypedText(rxString, band);
    std::optional<ChannelValues> values = channel(chNum);
    // Here the whole row is replaced, and its old transmit frequency goes with it. In other rows
    // only the receive frequency changes and the transmit side stays where it was.
    if (!values || values->rxTone.kind == Tone::Kind::Blank) {
        setChannel(chNum, newChannel(units));
        return;
    }
    values->rxUnits = units;
    setChannel(chNum, values);
}

void ChannelTable::setChannelTx(int chNum, const QString& txString, const BandLimits& band)
{
    std::optional<ChannelValues> values = channel(chNum);
    if (!values)
        return;
    if (txString.isEmpty()) {
        values->txUnits.reset();
        values->txTone = Tone::blank();
    } else {
        values->txUnits = frequencytext::fromTypedText(txString, band);
        // A blank tone belongs to an absent transmit frequency. Once there is a frequency the
        // default tone replaces it, while a tone already set is kept.
        if (values->txTone.kind == Tone::Kind::Blank)
            values->txTone = Tone{};
    }
    setChannel(chNum, values);
}

void ChannelTable::commitChannels(RadioImage& image) const
{
    for (int row = 1; row <= kRows; ++row)
        writeChannel(image, row, channel(row));
}

} // namespace k39
