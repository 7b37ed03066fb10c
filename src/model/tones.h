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

// Whether the tone editor keeps the tone as it is (CTCSS 60.0 to 254.1 Hz, DCS codes
// of three octal digits); any other tone is one the radio cannot hold.
bool isHoldable(const Tone& tone);

// Tones as texts, in one place for every reader and writer: the grid shows them in the
// current language with the system's decimal separator; documents (JSON, CSV) write them
// free of both.
namespace tonetext {

// The grid: the current language's "Off" for no tone, no text for a Blank one, CTCSS with
// the system's decimal separator, DCS as "Dooo" plus "N" or "I".
QString gridText(const Tone& tone);
// A grid text as a tone: no text is Blank; the no-tone text and texts that are no readable
// tone are no tone.
Tone fromGridText(const QString& text);
// Whatever was typed into the tone editor, as a grid text: a CTCSS value clamped to
// 60.0..254.1, a DCS code "Dooo" plus "N" or "I", or the no-tone text.
QString fromTypedText(const QString& typed);

// Documents: "off", "88.5", "D023N" or "D023I"; a Blank tone writes no text.
QString documentText(const Tone& tone);
// A document's tone ("off", "88.5", "D023N", "D023I", "D023"); nothing for a text that is
// none of these or a tone the radio cannot hold.
std::optional<Tone> fromDocumentText(const QString& text);
// A CTCSS tone as documents write it, in Hz with "." and one decimal: "88.5".
QString ctcssDocumentText(int tenthsHz);
// A DCS code as its three octal digits: "023".
QString dcsDigits(int code);
// A CTCSS tone written with "." as decimal point ("88.5", "100", "88.50") in tenths of a Hz;
// nothing for a text that is no such number or needs a finer step than 0.1 Hz.
std::optional<int> ctcssFromDocumentText(const QString& text);
// A tone of another program's channel list: nothing ("", "Off", "None", "0"), a CTCSS
// frequency ("88.5", "88.5 Hz"), or a DCS code with a D or a polarity ("D023N", "D023I",
// "023R", "DCS 023"). Nothing for a text that is none of these or not holdable.
std::optional<Tone> fromListWord(const QString& text);

} // namespace tonetext

} // namespace k39
