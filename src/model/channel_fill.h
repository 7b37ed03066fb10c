#pragma once

#include "channels.h"

#include <QList>
#include <QtGlobal>

namespace k39 {

struct BandLimits;

// Receive frequencies from `startUnits` on, `stepUnits` apart (10 Hz units), into `rows` in
// their order, each normalised as a typed frequency is (clamped to the band, on the raster
// at or below it). An empty row becomes a new channel; a row whose transmit frequency
// equals its receive frequency keeps transmitting where it receives; a row with an offset
// keeps its offset; a receive-only row stays one.
void fillFrequencies(ChannelTable& table, const QList<int>& rows, qint64 startUnits,
                     qint64 stepUnits, const BandLimits& band);

} // namespace k39
