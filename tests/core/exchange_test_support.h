#pragma once

#include "model/image_layout.h"
#include "model/radio_image.h"

#include <QtGlobal>

#include <array>
#include <optional>

// Channel records as the codec stores them, written out for tests.
namespace exchange_test {

using Record = std::array<quint8, 16>;

// Tone codes (high nibble: 0 CTCSS in tenths of a Hz, 2 DCS normal, A DCS inverted).
constexpr quint16 kNoTone = 0xFFFF;
constexpr quint16 ctcss(int tenthsHz)
{
    return quint16(tenthsHz);
}
constexpr quint16 dcsNormal(int octalCode)
{
    return quint16(0x2000 | (0x800 + octalCode));
}
constexpr quint16 dcsInverted(int octalCode)
{
    return quint16(0xA000 | (0x800 + octalCode));
}

struct Channel {
    qint64 rxUnits; // 10 Hz
    std::optional<qint64> txUnits;
    quint16 rxTone = kNoTone;
    quint16 txTone = kNoTone;
    bool high = true;
    bool busyLock = false;
    bool wide = true;
    bool scanAdd = true;
    int scrambler = 0;
};

inline void putFrequency(Record& record, int offset, std::optional<qint64> units)
{
    qint64 rest = units.value_or(0);
    for (int i = 0; i < 4; ++i) {
        const int two = int(rest % 100);
        record[std::size_t(offset + i)] = units ? quint8(((two / 10) << 4) | (two % 10)) : 0xFF;
        rest /= 100;
    }
}

// The record a channel typed into an empty row gets at the commit: the bits the grid does
// not show are those of the empty record (+12 0xF8, +13 0xF0, +14 0xFC, +15 0xFF).
inline Record recordOf(const Channel& c)
{
    Record r{};
    putFrequency(r, 0, c.rxUnits);
    putFrequency(r, 4, c.txUnits);
    const quint16 txTone = c.txUnits ? c.txTone : kNoTone;
    r[8] = quint8(c.rxTone & 0xFF);
    r[9] = quint8(c.rxTone >> 8);
    r[10] = quint8(txTone & 0xFF);
    r[11] = quint8(txTone >> 8);
    r[12] = quint8(0xF0 | (c.busyLock ? 0x08 : 0));
    r[13] = quint8(0xC0 | (c.high ? 0x20 : 0) | (c.wide ? 0x10 : 0));
    r[14] = 0xFC;
    r[15] = quint8(0xF8 | c.scrambler);
    return r;
}

inline void putChannel(k39::RadioImage& image, int channel, const Channel& c)
{
    const Record r = recordOf(c);
    for (int i = 0; i < 16; ++i)
        image.set(k39::layout::channelRecord(channel) + i, r[std::size_t(i)]);
    const int scan = k39::layout::scanAddAddress(channel);
    const quint8 mask = k39::layout::scanAddMask(channel);
    image.set(scan, quint8(c.scanAdd ? image.at(scan) | mask : image.at(scan) & ~mask));
}

// The factory image with every channel stored empty, as a commit of empty rows leaves it.
inline k39::RadioImage emptyChannels()
{
    k39::RadioImage image = k39::factoryImage();
    for (int channel = 1; channel <= k39::layout::kChannelCount; ++channel) {
        const int record = k39::layout::channelRecord(channel);
        image.set(record + k39::layout::kBusyLockFlags, 0xF8);
        image.set(record + k39::layout::kPowerAndWidthFlags, 0xF0);
        image.set(record + k39::layout::kUninterpretedByte, 0xFC);
    }
    return image;
}

} // namespace exchange_test
