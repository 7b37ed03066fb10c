// Writes pictures of the main window, each of its menus opened, and the About box, in
// both languages, for a look under a real X server:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/tests/window-screenshots OUTPUT_DIR
// (also with QT_SCALE_FACTOR=2).
#include "started_window.h"
#include "window_picture.h"

#include "mainwindow/about_box.h"
#include "widgets/png_pair_icon.h"

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace k39;

namespace {

// Open menus take a moment to be drawn.
constexpr int kSettleMs = 200;

} // namespace

// Goes through both languages, then draws the icon sheet. A failed step clears `ok` but doesn't
// end the run, so one bad picture still leaves the others to look at, and the exit code is 1.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The directory isn't created here; saving into one that doesn't exist is reported as FAILED.
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    // Taken from the executable's own place, so the tool can be started from any directory.
    const QString programDir = QApplication::applicationDirPath() + QStringLiteral("/../bin");
    QTemporaryDir prefsDir;
    bool ok = true;
    for (UiLanguage lang : {kEnglish, kChinese}) {
        const QString suffix = lang == kChinese ? QStringLiteral("zh") : QStringLiteral("en");
        // Both rounds use the same preferences file, so the language is set explicitly below and
        // doesn't depend on what the file holds.
        StartedWindow started(prefsDir.filePath(QStringLiteral("prefs.ini")), programDir);
        MainWindow& window = started.window;
        window.switchLanguage(lang);
        window.show();
        QApplication::setActiveWindow(&window);
        ok &= QTest::qWaitForWindowActive(&window);
        ok &= reportPicture(
            window.grab().save(out.filePath(QStringLiteral("main-%1.png").arg(suffix))),
            out.filePath(QStringLiteral("main-%1.png").arg(suffix)));

        for (QMenu* menu : window.menuBar()->findChildren<QMenu*>()) {
            window.menuBar()->setActiveAction(menu->menuAction());
            if (!QTest::qWaitForWindowExposed(menu)) {
                // No picture path exists yet, so the menu's object name is printed instead, and
                // the next menu gets its turn.
                ok = reportPicture(false, menu->objectName());
                continue;
            }
            // Both rectangles are in screen coordinates, so their union holds the window and a
            // menu that reaches beyond it, with 4 pixels to spare on each side.
            const QRect area =
                window.frameGeometry().united(menu->geometry()).adjusted(-4, -4, 4, 4);
            ok &= saveScreenPicture(
                area, out.filePath(QStringLiteral("%1-%2.png").arg(menu->objectName(), suffix)),
                kSettleMs);
            // Closed before the next menu opens, or it could be in that picture too.
            menu->close();
        }

        // File › New From and the grid's context menu, opened where a user opens them.
        auto* file = window.menuBar()->findChild<QMenu*>(QStringLiteral("fileMenu"));
        auto* newFrom = window.findChild<QMenu*>(QStringLiteral("newFromMenu"));
        auto* rows = window.findChild<QMenu*>(QStringLiteral("channelContextMenu"));
        if (file && newFrom && rows) {
            window.menuBar()->setActiveAction(file->menuAction());
            ok &= QTest::qWaitForWindowExposed(file);
            // The entry's rectangle is in the File menu's own coordinates and is mapped to the
            // screen for the popup, so File has to be open and placed first. The entry's top right
            // corner puts New From beside it.
            const QRect entry = file->actionGeometry(newFrom->menuAction());
            newFrom->popup(file->mapToGlobal(entry.topRight()));
            ok &= QTest::qWaitForWindowExposed(newFrom);
            ok &= saveScreenPicture(
                window.frameGeometry().united(newFrom->geometry()).adjusted(-4, -4, 4, 4),
                out.filePath(QStringLiteral("newFromMenu-%1.png").arg(suffix)), kSettleMs);
            newFrom->close();
            file->close();
            auto* grid = window.findChild<QWidget*>(QStringLiteral("channelGrid"));
            // A point inside the grid: in one of 900 by 400 it is (300, 100).
            rows->popup(grid->mapToGlobal(QPoint(grid->width() / 3, grid->height() / 4)));
            ok &= QTest::qWaitForWindowExposed(rows);
            ok &= saveScreenPicture(
                window.frameGeometry().united(rows->geometry()).adjusted(-4, -4, 4, 4),
                out.filePath(QStringLiteral("channelContextMenu-%1.png").arg(suffix)), kSettleMs);
            rows->close();
        } else {
            // Without one of the three menus both pictures are left out, and this single line
            // reports it.
            ok = reportPicture(false, QStringLiteral("newFromMenu"));
        }

        // Declared after `started`, so it is destroyed before the window that is its parent; the
        // other way round, the window would delete an object on the stack.
        AboutBox about(started.state, &window);
        about.show();
        ok &= QTest::qWaitForWindowExposed(&about);
        const QRect area = about.frameGeometry().adjusted(-2, -2, 2, 2);
        ok &= saveScreenPicture(area, out.filePath(QStringLiteral("about-%1.png").arg(suffix)),
                                kSettleMs);
        about.close();
    }
    // The toolbar's icons, enabled, at 100 % and 200 %, on the toolbar's colour.
    QPixmap icons(6 * 80, 80);
    // A new pixmap's content is undefined until it is filled.
    icons.fill(QColor(157, 185, 235));
    QPainter painter(&icons);
    int x = 4;
    for (const char* name : {"new", "open", "save", "read", "write", "about"}) {
        const QIcon icon = pngPairIcon(QStringLiteral(":/icons/%1").arg(QLatin1String(name)));
        // Each icon has a cell 80 wide: the small one starts at 4, the large one at 32 and ends at
        // 80, where the next cell begins.
        painter.drawPixmap(x, 4, icon.pixmap(24, 24));
        painter.drawPixmap(x + 28, 4, icon.pixmap(48, 48));
        x += 80;
    }
    // Painting ends before the pixmap is read for saving.
    painter.end();
    ok &= reportPicture(icons.save(out.filePath(QStringLiteral("icons.png"))),
                        out.filePath(QStringLiteral("icons.png")));
    return ok ? 0 : 1;
}
