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

// Turns whatever was typed into the tone editor into a tone text: a CTCSS value clamped
// to 60.0..254.1, a DCS code "Dooo" plus "N" or "I", or the no-tone text.
QString normalizeToneText(const QString& typed);

// Whether the tone editor keeps the tone as it is (CTCSS 60.0 to 254.1 Hz, DCS codes
// of three octal digits); any other tone is one the radio cannot hold.
bool isHoldable(const Tone& tone);
// A CTCSS tone written with "." as decimal point ("88.5", "100", "88.50") in tenths of
// a Hz; nothing for a text that is no such number or needs a finer step than 0.1 Hz.
std::optional<int> parseTenthsHz(const QString& text);

} // namespace k39
