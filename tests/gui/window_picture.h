#pragma once

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

#include <cstdio>

// Shows a window, waits until it is on the screen, and saves what it draws as a picture;
// the picture tools print each file they write so a run can be looked through.
inline bool saveWindowPicture(QWidget& window, const QString& path)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return false;
    QApplication::processEvents();
    const bool ok = window.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}
