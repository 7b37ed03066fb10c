#pragma once

#include "channel_side.h"
#include "radio_image.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace k39 {

// A grid frequency text, "iii<sep>fffff" (one to three integer digits, any one
// separator, up to five decimals), in units of 10 Hz; nothing for other texts.
std::optional<qint64> parseFrequencyText(const QString& text);

// Frequency fields of one channel record (channels 1..16; others read nothing and are
// never written), BCD in units of 10 Hz. A field with a 0xFF byte or a non-decimal nibble
// reads as nothing; writing nothing marks the field absent.
std::optional<qint64> readFrequency(const RadioImage& image, Side side, int channel);
void writeFrequency(RadioImage& image, Side side, int channel, std::optional<qint64> units);

// The same fields as grid texts: nothing reads as the empty text.
QString decodeFrequency(const RadioImage& image, Side side, int channel);
// Returns false, leaving the bytes as they were, for a text that is no frequency.
bool encodeFrequency(RadioImage& image, Side side, int channel, const QString& text);

} // namespace k39
