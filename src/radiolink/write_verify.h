#pragma once

#include "model/radio_image.h"

#include <QList>
#include <QString>

namespace k39 {

// The addresses of the rows a write sends where the image read back from the radio
// differs from the image that was sent (rows 24 and 50 are not written, so not compared).
QList<int> writtenBytesThatDiffer(const RadioImage& sent, const RadioImage& readBack);

// Addresses as ranges: "0x0010-0x001F, 0x0300".
QString addressRanges(const QList<int>& addresses);

} // namespace k39
