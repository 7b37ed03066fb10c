// PLACEHOLDER: replaced by the tone codec.
#include "tones.h"
namespace k39 {
QStringList BuildToneList() { return {}; }
QString DecodeTone(const RadioImage&, Side, int) { return {}; }
void EncodeTone(RadioImage&, Side, int, const QString&) {}
QString NormalizeToneText(const QString&) { return {}; }
QString decodeToneCode(quint8, quint8) { return {}; }
void encodeToneCode(const QString&, quint8&, quint8&) {}
}
