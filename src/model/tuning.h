#pragma once

#include "radio_image.h"

#include <QList>
#include <QStringList>

namespace k39 {

struct AppState;

// The tuning table: one SQ and one Noise byte per 10 MHz segment, counted from the
// band's lower limit rounded down to a multiple of 10 MHz.
enum class TuningRow { Sq, Noise };

// Segments of the band that are shown, read and written (1 to 16).
int segmentCount(double lowerLimit, double upperLimit);
int segmentCount(const AppState& state);

// The header of each shown segment: its centre in whole MHz followed by "M".
QStringList tuningColumnHeaders(double lowerLimit, double upperLimit);
QStringList tuningColumnHeaders(const AppState& state);

// The bytes of the first `count` segments (at most 16).
QList<int> readTuningRow(const RadioImage& image, TuningRow row, int count);
// Writes one value per segment from segment 0 on, each clamped to 0..255; values
// beyond segment 15 are ignored.
void writeTuningRow(RadioImage& image, TuningRow row, const QList<int>& values);

} // namespace k39
