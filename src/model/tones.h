#pragma once

#include "channels.h"
#include "radio_image.h"

#include <QString>
#include <QStringList>

namespace k39 {

// The 261 entries of the tone drop-down; entry 0 is "None" in the current language.
QStringList BuildToneList();

QString DecodeTone(const RadioImage& image, Side side, int channel);
void EncodeTone(RadioImage& image, Side side, int channel, const QString& text);
QString NormalizeToneText(const QString& typed);

// Code <-> text without an image, for tests and the command line.
QString decodeToneCode(quint8 low, quint8 high);
void encodeToneCode(const QString& text, quint8& low, quint8& high);

} // namespace k39
