/*
 * Converts tones between the Tone struct and the two-byte code in a channel record. readTone and
 * writeTone locate the bytes and leave the coding to toneOfBytes and bytesOfTone. These two are
 * not exact inverses: a code that decodes as Blank, such as a DCS value of 0xA00, is written back
 * as 0xFF, 0xFF.
 */
#include "tone.h"

#include "image_layout.h"

namespace k39 {

namespace {

constexpr quint8 kKindCtcss = 0x0;
constexpr quint8 kKindDcsNormal = 0x2;
constexpr quint8 kKindDcsInverted = 0xA;
constexpr quint8 kKindNone = 0xF;
constexpr int kDcsBase = 0x800; // a DCS value is 0x800 + the octal code
constexpr int kDcsLimit = 0xA00; // first value past code 777

int toneAddress(Side side, int channel)
{
    return layout::channelRecord(channel) + (side == Side::Rx ? layout::kRxTone : layout::kTxTone);
}

} // namespace

bool Tone::operator==(const Tone& other) const
{
    // Compares only the fields the kind uses, so leftover values in the others do not make two
    // tones differ.
    switch (kind) {
    case Kind::None:
    case Kind::Blank:
        return other.kind == kind;
    case Kind::Ctcss:
        return other.kind == Kind::Ctcss && tenthsHz == other.tenthsHz;
    case Kind::Dcs:
        return other.kind == Kind::Dcs && dcsCode == other.dcsCode && inverted == other.inverted;
    }
    return false;
}

Tone toneOfBytes(ToneBytes bytes)
{
    const quint8 kind = bytes.high >> 4;
    // The low nibble of the high byte tops a 12-bit value: bytes 0x75, 0x03 give kind 0 and 0x375
    // = 885, which is 88.5 Hz.
    const int value = (bytes.high & 0x0F) * 256 + bytes.low;
    switch (kind) {
    case kKindCtcss:
        return Tone::ctcss(value);
    case kKindDcsNormal:
    case kKindDcsInverted:
        // Values outside 0x800..0x9FF would need an octal first digit outside 0..7.
        if (value < kDcsBase || value >= kDcsLimit)
            return Tone::blank();
        return Tone::dcs(value - kDcsBase, kind == kKindDcsInverted);
    case kKindNone:
        return Tone{};
    default:
        return Tone::blank();
    }
}

ToneBytes bytesOfTone(const Tone& tone)
{
    int value = 0;
    quint8 kind = kKindCtcss;
    switch (tone.kind) {
    case Tone::Kind::None:
    case Tone::Kind::Blank:
        return {};
    case Tone::Kind::Ctcss:
        value = tone.tenthsHz;
        break;
    case Tone::Kind::Dcs:
        value = kDcsBase + tone.dcsCode;
        kind = tone.inverted ? kKindDcsInverted : kKindDcsNormal;
        break;
    }
    // Inverted code 023 is 0x800 + 19 = 0x813 and is stored as low 0x13, high 0xA8. Only 12 bits
    // of the value fit beside the kind; higher bits are dropped.
    return {quint8(value & 0xFF), quint8((kind << 4) | ((value >> 8) & 0x0F))};
}

Tone readTone(const RadioImage& image, Side side, int channel)
{
    if (!layout::isChannel(channel))
        return Tone::blank();
    const int address = toneAddress(side, channel);
    return toneOfBytes({image.at(address), image.at(address + 1)});
}

void writeTone(RadioImage& image, Side side, int channel, const Tone& tone)
{
    if (!layout::isChannel(channel))
        return;
    const ToneBytes bytes = bytesOfTone(tone);
    const int address = toneAddress(side, channel);
    image.set(address, bytes.low);
    image.set(address + 1, bytes.high);
}

} // namespace k39
