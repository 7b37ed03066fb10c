#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// Frequencies as texts, in one place for every reader and writer. The grid counts in units
// of 10 Hz and shows MHz with five decimals and the system's decimal separator; documents
// (JSON, CSV) write MHz with "." and count in Hz.
namespace k39 {

struct BandLimits;

namespace frequencytext {

// The grid's text of a frequency in units of 10 Hz, e.g. "446,00625" in a decimal-comma locale.
QString gridText(qint64 units);
// A grid text, "iii<sep>fffff" (one to three integer digits, any one separator, up to five
// decimals), in units of 10 Hz; nothing for other texts.
std::optional<qint64> fromGridText(const QString& text);
// Whatever was typed into a frequency cell, in units of 10 Hz: the leading number (either
// decimal separator) clamped to the band, then put on the raster point at or below it. A text
// with no number gives the lower limit.
qint64 fromTypedText(const QString& typed, const BandLimits& band);
// Whether fromTypedText moves `typed` to a band limit (a number outside the band, or none).
bool typedTextOutsideBand(const QString& typed, const BandLimits& band);

// Hz as a document writes them: MHz with `decimals` decimals (at most 6) and ".".
QString documentText(qint64 hz, int decimals);
// A document's MHz text ("446.00625", "446.006250", "446") in Hz, rounded half up; nothing
// for a malformed text.
std::optional<qint64> fromDocumentText(const QString& text);

} // namespace frequencytext

} // namespace k39
