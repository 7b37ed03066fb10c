#pragma once

#include <QIcon>

namespace k39 {

// The icon drawn from `baseName`.png (100 %) and `baseName`@2x.png (200 %). Each file is
// decoded when the icon is first drawn at a scale that needs it, so a window starting on
// one scale decodes one picture per icon, and a screen at twice the scale still finds its
// own picture later.
QIcon pngPairIcon(const QString& baseName);

} // namespace k39
