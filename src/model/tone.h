#pragma once

#include "channel_side.h"
#include "radio_image.h"

#include <QtGlobal>

namespace k39 {

// A tone as the radio codes it, free of the language and the decimal separator.
struct Tone {
    // Blank: a code no tone text stands for, or the tone of a missing tx frequency. The
    // grid shows no text for it and the radio stores it as no tone.
    enum class Kind { None, Ctcss, Dcs, Blank };
    Kind kind = Kind::None;
    int tenthsHz = 0; // CTCSS
    int dcsCode = 0; // DCS: the value of the three octal digits (023 is 19)
    bool inverted = false; // DCS

    static Tone ctcss(int tenthsHz) { return {Kind::Ctcss, tenthsHz, 0, false}; }
    static Tone dcs(int code, bool inverted) { return {Kind::Dcs, 0, code, inverted}; }
    static Tone blank() { return {Kind::Blank, 0, 0, false}; }
    bool operator==(const Tone& other) const;
    bool operator!=(const Tone& other) const { return !(*this == other); }
};

// The two bytes of a tone code, low byte first as the record holds them.
struct ToneBytes {
    quint8 low = 0xFF;
    quint8 high = 0xFF;
};

// The high nibble of the high byte tells the kind: 0 CTCSS in tenths of a Hz, 2 DCS,
// A DCS inverted (value 0x800 + the octal code), F no tone; other codes are Blank.
Tone toneOfBytes(ToneBytes bytes);
// None and Blank store as 0xFF, 0xFF.
ToneBytes bytesOfTone(const Tone& tone);

// A channel's rx tone lives at +8,+9 of its record, the tx tone at +10,+11. Channels
// outside 1..16 read as Blank and are never written.
Tone readTone(const RadioImage& image, Side side, int channel);
void writeTone(RadioImage& image, Side side, int channel, const Tone& tone);

} // namespace k39
