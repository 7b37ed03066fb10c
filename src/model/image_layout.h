#pragma once

#include <QtGlobal>

#include <array>

// Where things live in the radio's memory. Addresses are radio addresses (= image offsets).
namespace k39::layout {

// Channel n (1..16) is the 16-byte record at n * 16.
constexpr int kChannelCount = 16;
constexpr int kChannelRecordSize = 16;
constexpr int kChannelRecordsFirst = 0x0010;
constexpr int kChannelRecordsLast = 0x010F;
constexpr int channelRecord(int channel)
{
    return channel * kChannelRecordSize;
}
constexpr bool isChannel(int channel)
{
    return channel >= 1 && channel <= kChannelCount;
}

// Offsets inside a channel record.
//   +0..+3  rx frequency, BCD, 10 Hz units, least significant byte first
//   +4..+7  tx frequency, same coding
//   +8,+9   rx tone (low, high)     +10,+11 tx tone (low, high)
//   +12     bit3 busy lockout       +13 bit5 high power, bit4 wide
//   +14     not interpreted         +15 bits0-2 scrambler number
constexpr int kFrequencyBytes = 4;
constexpr int kToneBytes = 2;
constexpr int kRxFrequency = 0;
constexpr int kTxFrequency = 4;
constexpr int kRxTone = 8;
constexpr int kTxTone = 10;
constexpr int kBusyLockFlags = 12;
constexpr int kPowerAndWidthFlags = 13;
constexpr int kUninterpretedByte = 14;
constexpr int kScrambler = 15;
constexpr quint8 kBusyLockBit = 0x08; // in +12
constexpr quint8 kHighPowerBit = 0x20; // in +13
constexpr quint8 kWideBit = 0x10; // in +13
constexpr quint8 kScramblerMask = 0x07;

// Scan-add bitmaps: 0x017E bit n-1 for channels 1..8, 0x017F bit n-9 for 9..16.
constexpr int kScanAddLow = 0x017E;
constexpr int kScanAddHigh = 0x017F;
constexpr int scanAddAddress(int channel)
{
    return channel <= 8 ? kScanAddLow : kScanAddHigh;
}
constexpr quint8 scanAddMask(int channel)
{
    return quint8(1u << ((channel - 1) % 8));
}

// Radio identification bytes; 0x01B9 and the band code are rewritten on a band change.
constexpr int kIdentFirst = 0x01B8;
constexpr int kIdentBandMarker = 0x01B9;
constexpr quint8 kBandMarkerValue = 0x33;
constexpr int kBandCode = 0x01BD;

// Embedded messages: two 32-byte slots; the first 16 bytes of slot 0 are the custom information.
constexpr int kMessageSlot0 = 0x0300;
constexpr int kMessageSlot1 = 0x0320;
constexpr int kMessageSlotSize = 32;
constexpr int kCustomInfo = 0x0300;
constexpr int kCustomInfoSize = 16;

// Band limits: lower then upper, each 4 BCD digits of MHz * 10.
constexpr int kBandLowerLimit = 0x0380;
constexpr int kBandUpperLimit = 0x0382;

// Tuning tables, one byte per 10 MHz segment.
constexpr int kTuningSegments = 16;
constexpr int kTuningSq = 0x0384;
constexpr int kTuningNoise = 0x0394;

struct FactoryValue {
    int address;
    quint8 value;
};

// Bytes of the factory image that are not 0xFF.
inline constexpr std::array<FactoryValue, 68> kFactoryValues{{
    {0x011D, 0x0A}, {0x011E, 0x06}, // PF1, PF2 key functions
    {0x012F, 0x01}, // voice prompt
    {0x0130, 0x06}, {0x0131, 0x00}, {0x0132, 0x00}, // time-out, pre-alert, PTT ID
    {0x0134, 0x03}, {0x0135, 0x01}, {0x0136, 0x01}, // squelch, battery save, beep
    {0x0137, 0x01}, {0x0138, 0x01}, {0x0139, 0x01}, // VOX cancel, inhibit on rx, function
    {0x013A, 0x00}, {0x013B, 0x04}, {0x013C, 0x00}, // VOX gain, delay, proceed tone
    {0x013E, 0x01}, // copy
    {0x0160, 0x01}, {0x0161, 0x01}, {0x0162, 0x00}, {0x0163, 0x00}, {0x0164, 0x01}, {0x0165, 0x01},
    {0x0167, 0x01}, // scan resume delays, first bytes
    {0x017E, 0x00}, {0x017F, 0x00}, // scan-add bits: none
    {0x01B8, 0x4C}, {0x01B9, 0x58}, {0x01BA, 0x23}, {0x01BB, 0x38}, {0x01BC, 0x38}, {0x01BD, 0x33},
    {0x01BE, 0xF8}, // identification, band code 0x33
    {0x0380, 0x40}, {0x0381, 0x00}, {0x0382, 0x48}, {0x0383, 0x00}, // 400.0 / 480.0 MHz
    {0x0384, 0x28}, {0x0385, 0x28}, {0x0386, 0x28}, {0x0387, 0x28}, // SQ
    {0x0388, 0x29}, {0x0389, 0x2B}, {0x038A, 0x2E}, {0x038B, 0x33}, {0x038C, 0x28}, {0x038D, 0x28},
    {0x038E, 0x28}, {0x038F, 0x28}, {0x0390, 0x28}, {0x0391, 0x28}, {0x0392, 0x28}, {0x0393, 0x28},
    {0x0394, 0x50}, {0x0395, 0x50}, {0x0396, 0x50}, {0x0397, 0x50}, // Noise
    {0x0398, 0x50}, {0x0399, 0x50}, {0x039A, 0x50}, {0x039B, 0x50}, {0x039C, 0x50}, {0x039D, 0x50},
    {0x039E, 0x50}, {0x039F, 0x50}, {0x03A0, 0x50}, {0x03A1, 0x50}, {0x03A2, 0x50}, {0x03A3, 0x50},
}};

} // namespace k39::layout
