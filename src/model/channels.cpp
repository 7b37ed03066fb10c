#include "channels.h"

#include "bands.h"
#include "channel_record.h"
#include "frequency_text.h"
#include "image_layout.h"

namespace k39 {

namespace {

// An emptied channel keeps these values in +12..+14, the rest of its record is 0xFF.
constexpr quint8 kEmptyBusyLockFlags = 0xF8;
constexpr quint8 kEmptyPowerAndWidthFlags = 0xF0;
constexpr quint8 kEmptyUninterpretedByte = 0xFC;

std::optional<ChannelValues> decodeChannel(const RadioImage& image, int channel)
{
    const std::optional<qint64> rx = readFrequency(image, Side::Rx, channel);
    if (!rx)
        return std::nullopt;
    ChannelValues values;
    values.rxUnits = *rx;
    values.rxTone = readTone(image, Side::Rx, channel);
    values.txUnits = readFrequency(image, Side::Tx, channel);
    values.txTone = values.txUnits ? readTone(image, Side::Tx, channel) : Tone::blank();
    values.highPower = readFlag(image, channel, ChannelTable::Power);
    values.busyLock = readFlag(image, channel, ChannelTable::BusyLock);
    values.wide = readFlag(image, channel, ChannelTable::Bandwidth);
    values.scanAdd = readFlag(image, channel, ChannelTable::ScanAdd);
    values.scrambler = readScrambler(image, channel);
    return values;
}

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
    image.fill(record, record + layout::kChannelRecordSize - 1, 0xFF);
    image.set(record + layout::kBusyLockFlags, kEmptyBusyLockFlags);
    image.set(record + layout::kPowerAndWidthFlags, kEmptyPowerAndWidthFlags);
    image.set(record + layout::kUninterpretedByte, kEmptyUninterpretedByte);
}

const std::optional<ChannelValues>& ChannelTable::channel(int row) const
{
    static const std::optional<ChannelValues> kNone;
    return isRow(row) ? rows_[std::size_t(row - 1)] : kNone;
}

void ChannelTable::setChannel(int row, const std::optional<ChannelValues>& channel)
{
    if (isRow(row))
        rows_[std::size_t(row - 1)] = channel;
}

void ChannelTable::refreshChannels(const RadioImage& image)
{
    for (int row = 1; row <= kRows; ++row)
        setChannel(row, decodeChannel(image, row));
}

void ChannelTable::setChannelRx(int chNum, const QString& rxString, const BandLimits& band)
{
    if (!isRow(chNum))
        return;
    if (rxString.isEmpty()) {
        setChannel(chNum, std::nullopt);
        return;
    }
    const qint64 units = frequencytext::fromTypedText(rxString, band);
    std::optional<ChannelValues> values = channel(chNum);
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
        if (values->txTone.kind == Tone::Kind::Blank)
            values->txTone = Tone{};
    }
    setChannel(chNum, values);
}

void ChannelTable::commitChannels(RadioImage& image) const
{
    for (int row = 1; row <= kRows; ++row)
        commitRow(row, image);
}

void ChannelTable::commitRow(int row, RadioImage& image) const
{
    const std::optional<ChannelValues>& values = channel(row);
    if (!values) {
        storeEmptyChannel(image, row); // the scan-add bit stays as it is
        return;
    }
    writeFrequency(image, Side::Rx, row, values->rxUnits);
    writeFrequency(image, Side::Tx, row, values->txUnits);
    writeTone(image, Side::Rx, row, values->rxTone);
    writeTone(image, Side::Tx, row, values->txTone);
    writeFlag(image, row, Power, values->highPower);
    if (!values->kept.busyLock)
        writeFlag(image, row, BusyLock, values->busyLock);
    writeFlag(image, row, Bandwidth, values->wide);
    if (!values->kept.scanAdd)
        writeFlag(image, row, ScanAdd, values->scanAdd);
    writeScrambler(image, row, values->scrambler);
}

} // namespace k39
