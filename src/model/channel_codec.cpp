/*
 * Decodes a channel's stored bytes into ChannelValues and encodes them back, with the receive
 * frequency deciding whether there is a channel at all. Both directions name the flags by the same
 * grid cells, so a change to how one side reads a bit needs its match in the other.
 */
#include "channel_codec.h"

#include "channel_record.h"
#include "channels.h"
#include "frequency.h"
#include "image_layout.h"

namespace k39 {

std::optional<ChannelValues> readChannel(const RadioImage& image, int channel)
{
    const std::optional<qint64> rx = readFrequency(image, Side::Rx, channel);
    if (!rx)
        return std::nullopt;
    ChannelValues values;
    values.rxUnits = *rx;
    values.rxTone = readTone(image, Side::Rx, channel);
    values.txUnits = readFrequency(image, Side::Tx, channel);
    // Without a transmit frequency the stored tone is not decoded; the blank tone takes its place.
    values.txTone = values.txUnits ? readTone(image, Side::Tx, channel) : Tone::blank();
    values.power = readFlag(image, channel, ChannelTable::Power) ? Power::High : Power::Low;
    values.busyLock = readFlag(image, channel, ChannelTable::BusyLock);
    values.bandwidth =
        readFlag(image, channel, ChannelTable::Bandwidth) ? Bandwidth::Wide : Bandwidth::Narrow;
    values.scanAdd = readFlag(image, channel, ChannelTable::ScanAdd);
    values.scrambler = readScrambler(image, channel);
    return values;
}

void writeChannel(RadioImage& image, int channel, const std::optional<ChannelValues>& values)
{
    if (!layout::isChannel(channel))
        return;
    if (!values) {
        storeEmptyChannel(image, channel); // the scan-add bit stays as it is
        return;
    }
    writeFrequency(image, Side::Rx, channel, values->rxUnits);
    writeFrequency(image, Side::Tx, channel, values->txUnits);
    writeTone(image, Side::Rx, channel, values->rxTone);
    writeTone(image, Side::Tx, channel, values->txTone);
    writeFlag(image, channel, ChannelTable::Power, values->power == Power::High);
    // A kept bit is skipped, so the image retains its old state. readChannel leaves both marks
    // clear, so values that were read and written back do write these bits.
    if (!values->kept.busyLock)
        writeFlag(image, channel, ChannelTable::BusyLock, values->busyLock);
    writeFlag(image, channel, ChannelTable::Bandwidth, values->bandwidth == Bandwidth::Wide);
    if (!values->kept.scanAdd)
        writeFlag(image, channel, ChannelTable::ScanAdd, values->scanAdd);
    writeScrambler(image, channel, values->scrambler);
}

} // namespace k39
