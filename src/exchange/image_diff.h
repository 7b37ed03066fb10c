#pragma once

#include "model/radio_image.h"

#include <QJsonValue>
#include <QList>
#include <QString>

namespace k39 {

// One difference between two images, in the words the program shows. Values are texts,
// except entry numbers and check boxes of settings (numbers, true/false) and tuning
// values (numbers), as `show --json` gives them.
struct ImageDifference {
    enum class Area { Band, BandLimits, Channel, Setting, CustomInfo, Message, Tuning, Byte };
    Area area = Area::Byte;
    int index = 0; // channel 1-16, message 1-2, tuning segment 1-16, or the byte's address
    QString key; // the cell, setting or tuning row as show --json names it
    QString label; // tuning: the segment's column header in the first image's band
    QJsonValue before;
    QJsonValue after;
    // Channel cells: the values as configuration documents write them, the same in every
    // language ("high", "off", "D023N"); before and after hold the grid's words.
    QString beforeToken;
    QString afterToken;
};

// Band, band limits, channels cell by cell, settings, custom information, messages and
// tuning values that differ, then every other differing byte by its address. Empty
// exactly when the images are equal. Words are those of the installed language; the
// channel cells also carry their language-free tokens.
QList<ImageDifference> diffImages(const RadioImage& before, const RadioImage& after);

} // namespace k39
