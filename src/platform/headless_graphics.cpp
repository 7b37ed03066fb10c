/*
 * Forces Qt's offscreen platform outside Windows, replacing any QT_QPA_PLATFORM already set.
 */
#include "headless_graphics.h"

#include <QByteArray>
#include <QtGlobal>

namespace k39 {

void useHeadlessGraphics()
{
#ifndef Q_OS_WIN
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
#endif
}

} // namespace k39
