#pragma once

#include "radio_image.h"
#include "tone.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace k39 {

// The 261 entries of the tone drop-down: entry 0 is "None" in the current language,
// then the 50 CTCSS tones, the 105 DCS codes normal ("N") and the same codes inverted ("I").
QStringList buildToneList();

// A tone as the grid shows it: the current language's "Off" for no tone, no text for a
// Blank one, CTCSS with the system's decimal separator, DCS as "Dooo" plus "N" or "I".
QString toneText(const Tone& tone);
// A grid text as a tone: no text is Blank; the no-tone text and texts that are no
// readable tone are no tone.
Tone toneOfText(const QString& text);

// A channel's rx tone lives at +8,+9 of its record, the tx tone at +10,+11 (low byte first).
// Channels outside 1..16 read as the empty text and are never written.
QString decodeTone(const RadioImage& image, Side side, int channel);
void encodeTone(RadioImage& image, Side side, int channel, const QString& text);

// Turns whatever was typed into the tone editor into a tone text: a CTCSS value clamped
// to 60.0..254.1, a DCS code "Dooo" plus "N" or "I", or the no-tone text.
QString normalizeToneText(const QString& typed);

// Whether the tone editor keeps the tone as it is (CTCSS 60.0 to 254.1 Hz, DCS codes
// of three octal digits); any other tone is one the radio cannot hold.
bool isHoldable(const Tone& tone);
// A CTCSS tone written with "." as decimal point ("88.5", "100", "88.50") in tenths of
// a Hz; nothing for a text that is no such number or needs a finer step than 0.1 Hz.
std::optional<int> parseTenthsHz(const QString& text);

// Code <-> text without an image. The no-tone text is the current language's "Off";
// a text that is no readable tone encodes as no tone (0xFF, 0xFF).
QString decodeToneCode(quint8 low, quint8 high);
void encodeToneCode(const QString& text, quint8& low, quint8& high);

} // namespace k39
