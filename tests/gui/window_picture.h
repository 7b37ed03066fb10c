#pragma once

#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>

#include <cstdio>

// The picture tools print each file they write, so a run can be looked through.
inline bool reportPicture(bool ok, const QString& path)
{
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Shows a window, waits until it is on the screen, and saves what it draws as a picture.
inline bool saveWindowPicture(QWidget& window, const QString& path)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    QApplication::processEvents();
    return reportPicture(window.grab().save(path), path);
}

// Saves an area of the screen, after `settleMs` for what was just opened to be drawn: open
// menus, tooltips and frames are in the picture too.
inline bool saveScreenPicture(const QRect& area, const QString& path, int settleMs)
{
    QApplication::processEvents();
    QTest::qWait(settleMs);
    QScreen* screen = QApplication::primaryScreen();
    return reportPicture(
        screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(path), path);
}
