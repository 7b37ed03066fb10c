#pragma once

#include "radio_image.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace k39 {

class Document;

// The tuning table: one SQ and one Noise byte per 10 MHz segment, counted from the
// band's lower limit rounded down to a multiple of 10 MHz.
enum class TuningRow { Sq, Noise };

// Segments of the band that are shown, read and written (1 to 16).
int segmentCount(double lowerLimit, double upperLimit);
int segmentCount(const Document& document);

// The header of each shown segment: its centre in whole MHz followed by "M".
QStringList tuningColumnHeaders(double lowerLimit, double upperLimit);
QStringList tuningColumnHeaders(const Document& document);

// The value of a committed tuning editor: its leading digits (none gives 0), at most 255.
int tuningValueFromText(const QString& text);

// The bytes of the first `count` segments (at most 16).
QList<int> readTuningRow(const RadioImage& image, TuningRow row, int count);
// Writes one value per segment from segment 0 on, each clamped to 0..255; values
// beyond segment 15 are ignored.
void writeTuningRow(RadioImage& image, TuningRow row, const QList<int>& values);

// The band-limit row of the tuning window. Its two values can be edited between 100 and
// 550 MHz, but they are only checked against each other: the limit bytes always come from
// the band choice (see applyBandLimits and writeBandLimitBytes).
constexpr int kLowestEditedLimit = 100;
constexpr int kHighestEditedLimit = 550;

// A band limit as the row shows it: plain decimal text ("400", "136").
QString bandLimitText(double limit);
// The text a committed limit editor leaves in its cell: empty restores `savedText`,
// anything else is its whole number clamped to 100..550.
QString committedBandLimitText(const QString& text, const QString& savedText);
// The apply check: the lower text must sort strictly before the upper one, character by
// character (the same as numeric order for the row's three-digit values).
bool bandLimitRowInOrder(const QString& lowerText, const QString& upperText);

// Each radio is tuned at the factory: its SQ and Noise bytes (0x0384..0x03A3) belong to the
// unit, not to the file. The rows of the radio's memory that hold them, in reading order.
QList<int> radioTuningRows();
// Puts the radio's own tuning bytes into `toWrite`; the band-limit bytes 0x0380..0x0383 and
// everything else stay as `toWrite` has them.
void keepRadioTuning(RadioImage& toWrite, const RadioImage& radio);

} // namespace k39
