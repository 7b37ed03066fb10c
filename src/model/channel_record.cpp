/*
 * Maps channel fields to masked bits of the image and reads or writes the small ones through that
 * map. channelFieldBits gives the location, flagBit takes its first entry for the flag and
 * scrambler helpers, and unshownRecordBits inverts the map to find what remains. The writers read
 * the byte first and change just the masked bits, because fields such as power and bandwidth share
 * a byte and the neighbouring bits must survive.
 */
#include "channel_record.h"

#include "channels.h"
#include "image_layout.h"

#include <array>

namespace k39 {

namespace {

QList<FieldBits> wholeBytes(int first, int count)
{
    QList<FieldBits> bits;
    for (int i = 0; i < count; ++i)
        bits.append(FieldBits{first + i, 0xFF});
    return bits;
}

// A one-bit field's bit; the cell is one of the four flags.
FieldBits flagBit(int channel, int cell)
{
    const QList<FieldBits> bits = channelFieldBits(channel, cell);
    // Mask 0 stands for a channel or cell without a field. The writers return on it and the
    // readers yield false or 0, so address 0 is not taken for a real location.
    return bits.isEmpty() ? FieldBits{0, 0} : bits.first();
}

} // namespace

QList<FieldBits> channelFieldBits(int channel, int cell)
{
    if (!layout::isChannel(channel))
        return {};
    const int record = layout::channelRecord(channel);
    switch (cell) {
    case ChannelTable::RxFrequency:
        return wholeBytes(record + layout::kRxFrequency, layout::kFrequencyBytes);
    case ChannelTable::RxTone:
        return wholeBytes(record + layout::kRxTone, layout::kToneBytes);
    case ChannelTable::TxFrequency:
        return wholeBytes(record + layout::kTxFrequency, layout::kFrequencyBytes);
    case ChannelTable::TxTone:
        return wholeBytes(record + layout::kTxTone, layout::kToneBytes);
    case ChannelTable::Power:
        return {{record + layout::kPowerAndWidthFlags, layout::kHighPowerBit}};
    case ChannelTable::BusyLock:
        return {{record + layout::kBusyLockFlags, layout::kBusyLockBit}};
    case ChannelTable::Bandwidth:
        return {{record + layout::kPowerAndWidthFlags, layout::kWideBit}};
    case ChannelTable::ScanAdd:
        return {{layout::scanAddAddress(channel), layout::scanAddMask(channel)}};
    case ChannelTable::Scrambler:
        return {{record + layout::kScrambler, layout::kScramblerMask}};
    default:
        return {};
    }
}

QList<FieldBits> unshownRecordBits()
{
    constexpr int kChannel = 1; // every record is laid out alike
    const int record = layout::channelRecord(kChannel);
    std::array<quint8, layout::kChannelRecordSize> shown{};
    for (int cell = ChannelTable::RxFrequency; cell <= ChannelTable::Scrambler; ++cell) {
        for (const FieldBits& bits : channelFieldBits(kChannel, cell)) {
            // The scan-add bit lies outside the record, so its offset is filtered out here;
            // without the check it would index outside the array.
            const int offset = bits.address - record;
            if (offset >= 0 && offset < layout::kChannelRecordSize)
                shown[std::size_t(offset)] |= bits.mask;
        }
    }
    QList<FieldBits> unshown;
    for (int offset = 0; offset < layout::kChannelRecordSize; ++offset) {
        // The complement is computed as an int, so the cast cuts it back to one byte: shown bits
        // 0x07 leave 0xF8.
        const auto mask = quint8(~shown[std::size_t(offset)]);
        if (mask != 0)
            unshown.append(FieldBits{offset, mask});
    }
    return unshown;
}

bool readFlag(const RadioImage& image, int channel, int cell)
{
    const FieldBits bit = flagBit(channel, cell);
    return bit.mask != 0 && (image.at(bit.address) & bit.mask) != 0;
}

void writeFlag(RadioImage& image, int channel, int cell, bool on)
{
    const FieldBits bit = flagBit(channel, cell);
    if (bit.mask == 0)
        return;
    const quint8 value = image.at(bit.address);
    // With mask 0x10 and a byte of 0x31, off gives 0x21 and on leaves 0x31.
    image.set(bit.address, on ? quint8(value | bit.mask) : quint8(value & ~bit.mask));
}

int readScrambler(const RadioImage& image, int channel)
{
    const FieldBits bits = flagBit(channel, ChannelTable::Scrambler);
    return image.at(bits.address) & bits.mask;
}

void writeScrambler(RadioImage& image, int channel, int number)
{
    const FieldBits bits = flagBit(channel, ChannelTable::Scrambler);
    if (bits.mask == 0)
        return;
    // The mask doubles as the highest number and the field starts at bit 0, so no shift is needed;
    // with a mask of 7, the number 8 is stored as 0.
    const quint8 stored = number >= 0 && number <= bits.mask ? quint8(number) : quint8(0);
    image.set(bits.address, quint8((image.at(bits.address) & ~bits.mask) | stored));
}

} // namespace k39
