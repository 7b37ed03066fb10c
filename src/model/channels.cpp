#include "channels.h"

#include "bands.h"
#include "decimal.h"
#include "image_layout.h"
#include "tones.h"
#include "words.h"

#include <optional>

namespace k39 {

namespace {

constexpr int kFrequencyBytes = 4;
constexpr int kIntegerDigits = 3;
constexpr quint8 kAbsentByte = 0xFF;

// An emptied channel keeps these values in +12..+14, the rest of its record is 0xFF.
constexpr quint8 kEmptyBusyLockFlags = 0xF8;
constexpr quint8 kEmptyPowerAndWidthFlags = 0xF0;
constexpr quint8 kEmptyUninterpretedByte = 0xFC;

int frequencyAddress(Side side, int channel)
{
    return layout::channelRecord(channel) +
           (side == Side::Rx ? layout::kRxFrequency : layout::kTxFrequency);
}

// "iii<sep>fffff" (one to three integer digits, any one separator, up to five decimals)
// in units of 10 Hz.
std::optional<qint64> frequencyUnits(const QString& text)
{
    const int end = digitRunEnd(text, 0);
    if (end == 0 || end > kIntegerDigits)
        return std::nullopt;
    qint64 units = text.left(end).toLongLong();
    QString fraction;
    if (end < text.size())
        fraction = text.mid(end + 1);
    if (fraction.size() > kFrequencyDecimals)
        return std::nullopt;
    for (QChar c : fraction) {
        if (!isAsciiDigit(c))
            return std::nullopt;
    }
    fraction = fraction.leftJustified(kFrequencyDecimals, QLatin1Char('0'));
    return units * kUnitsPerMHz + fraction.toLongLong();
}

struct ScanAddBit {
    int address;
    quint8 mask;
};

ScanAddBit scanAddBit(int channel)
{
    if (channel <= 8)
        return {layout::kScanAddLow, static_cast<quint8>(1u << (channel - 1))};
    return {layout::kScanAddHigh, static_cast<quint8>(1u << (channel - 9))};
}

void setBit(RadioImage& image, int address, quint8 mask, bool on)
{
    const quint8 value = image.at(address);
    image.set(address, on ? quint8(value | mask) : quint8(value & ~mask));
}

bool hasBit(const RadioImage& image, int address, quint8 mask)
{
    return (image.at(address) & mask) != 0;
}

void storeEmptyChannel(RadioImage& image, int record)
{
    image.fill(record, record + layout::kChannelRecordSize - 1, 0xFF);
    image.set(record + layout::kBusyLockFlags, kEmptyBusyLockFlags);
    image.set(record + layout::kPowerAndWidthFlags, kEmptyPowerAndWidthFlags);
    image.set(record + layout::kUninterpretedByte, kEmptyUninterpretedByte);
}

// The scrambler cell as a number 0..7; anything else stores 0.
quint8 scramblerNumber(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    return ok && number >= 0 && number <= layout::kScramblerMask ? quint8(number) : quint8(0);
}

} // namespace

QString decodeFrequency(const RadioImage& image, Side side, int channel)
{
    if (!layout::isChannel(channel))
        return {};
    const int first = frequencyAddress(side, channel);
    qint64 units = 0;
    for (int i = kFrequencyBytes - 1; i >= 0; --i) {
        const quint8 byte = image.at(first + i);
        if (byte == kAbsentByte || !isBcd(byte))
            return {};
        units = units * 100 + fromBcd(byte);
    }
    return frequencyText(units);
}

bool encodeFrequency(RadioImage& image, Side side, int channel, const QString& text)
{
    if (!layout::isChannel(channel))
        return false;
    const int first = frequencyAddress(side, channel);
    if (text.isEmpty()) {
        image.fill(first, first + kFrequencyBytes - 1, kAbsentByte);
        return true;
    }
    const std::optional<qint64> units = frequencyUnits(text);
    if (!units)
        return false;
    qint64 rest = *units;
    for (int i = 0; i < kFrequencyBytes; ++i) {
        image.set(first + i, toBcd(static_cast<int>(rest % 100)));
        rest /= 100;
    }
    return true;
}

bool ChannelTable::isCell(int row, int cell)
{
    return row >= 1 && row <= kRows && cell >= 1 && cell <= kCells;
}

QString ChannelTable::cell(int row, int cell) const
{
    return isCell(row, cell) ? cells_[row - 1][cell - 1] : QString();
}

void ChannelTable::setCell(int row, int cell, const QString& text)
{
    if (isCell(row, cell))
        cells_[row - 1][cell - 1] = text;
}

void ChannelTable::blankCells(int row, int first, int last)
{
    for (int c = first; c <= last; ++c)
        setCell(row, c, QString());
}

void ChannelTable::refreshChannels(const RadioImage& image)
{
    for (int row = 1; row <= kRows; ++row) {
        const QString rx = decodeFrequency(image, Side::Rx, row);
        if (rx.isEmpty()) {
            blankCells(row, RxFrequency, Scrambler);
            continue;
        }
        const int record = layout::channelRecord(row);
        const ScanAddBit scan = scanAddBit(row);
        setCell(row, RxFrequency, rx);
        setCell(row, RxTone, decodeTone(image, Side::Rx, row));
        const quint8 busyLockFlags = image.at(record + layout::kBusyLockFlags);
        const quint8 powerAndWidthFlags = image.at(record + layout::kPowerAndWidthFlags);
        const bool scanned = hasBit(image, scan.address, scan.mask);
        setCell(row, Power, (powerAndWidthFlags & layout::kHighPowerBit) ? words::high() : words::low());
        setCell(row, BusyLock, (busyLockFlags & layout::kBusyLockBit) ? words::carrier() : words::off());
        setCell(row, Bandwidth, (powerAndWidthFlags & layout::kWideBit) ? words::wide() : words::narrow());
        setCell(row, ScanAdd, scanned ? words::yes() : words::no());
        setCell(row, Scrambler,
                QString::number(image.at(record + layout::kScrambler) & layout::kScramblerMask));
        const QString tx = decodeFrequency(image, Side::Tx, row);
        if (tx.isEmpty()) {
            blankCells(row, TxFrequency, TxTone);
        } else {
            setCell(row, TxFrequency, tx);
            setCell(row, TxTone, decodeTone(image, Side::Tx, row));
        }
    }
}

void ChannelTable::setChannelRx(int chNum, const QString& rxString, const BandLimits& band)
{
    if (!isCell(chNum, RxFrequency))
        return;
    if (rxString.isEmpty()) {
        blankCells(chNum, RxFrequency, Scrambler);
        return;
    }
    const QString frequency = normalizeFrequency(rxString, band);
    setCell(chNum, RxFrequency, frequency);
    if (!cell(chNum, RxTone).isEmpty())
        return;
    // An empty row: a new channel, transmitting where it receives.
    setCell(chNum, RxTone, words::off());
    setCell(chNum, TxFrequency, frequency);
    setCell(chNum, TxTone, words::off());
    setCell(chNum, Power, words::high());
    setCell(chNum, BusyLock, words::off());
    setCell(chNum, Bandwidth, words::wide());
    setCell(chNum, ScanAdd, words::yes());
    setCell(chNum, Scrambler, QStringLiteral("0"));
}

void ChannelTable::setChannelTx(int chNum, const QString& txString, const BandLimits& band)
{
    if (!isCell(chNum, TxFrequency))
        return;
    if (txString.isEmpty()) {
        blankCells(chNum, TxFrequency, TxTone);
        return;
    }
    setCell(chNum, TxFrequency, normalizeFrequency(txString, band));
    if (cell(chNum, TxTone).isEmpty())
        setCell(chNum, TxTone, words::off());
}

void ChannelTable::commitChannels(RadioImage& image) const
{
    for (int row = 1; row <= kRows; ++row)
        commitRow(row, image);
}

void ChannelTable::commitRow(int row, RadioImage& image) const
{
    const int record = layout::channelRecord(row);
    if (cell(row, RxFrequency).isEmpty()) {
        storeEmptyChannel(image, record); // the scan-add bit stays as it is
        return;
    }
    if (!encodeFrequency(image, Side::Rx, row, cell(row, RxFrequency)))
        return; // not a frequency: keep the record rather than store a broken one
    encodeFrequency(image, Side::Tx, row, cell(row, TxFrequency));
    encodeTone(image, Side::Rx, row, cell(row, RxTone));
    encodeTone(image, Side::Tx, row, cell(row, TxTone));

    const int busyLockByte = record + layout::kBusyLockFlags;
    const int powerAndWidthByte = record + layout::kPowerAndWidthFlags;
    setBit(image, powerAndWidthByte, layout::kHighPowerBit, cell(row, Power) != words::low());
    if (cell(row, BusyLock) == words::off() || cell(row, BusyLock) == words::carrier())
        setBit(image, busyLockByte, layout::kBusyLockBit, cell(row, BusyLock) == words::carrier());
    setBit(image, powerAndWidthByte, layout::kWideBit, cell(row, Bandwidth) != words::narrow());
    const ScanAddBit scan = scanAddBit(row);
    if (cell(row, ScanAdd) == words::yes() || cell(row, ScanAdd) == words::no())
        setBit(image, scan.address, scan.mask, cell(row, ScanAdd) == words::yes());
    const int scrambler = record + layout::kScrambler;
    image.set(scrambler, quint8((image.at(scrambler) & ~layout::kScramblerMask) |
                                scramblerNumber(cell(row, Scrambler))));
}

} // namespace k39
