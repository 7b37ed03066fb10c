#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

// Keys as a user types them: each goes to whichever widget has the focus at that moment.
namespace dialogtest {

inline QWidget* focused()
{
    return QApplication::focusWidget();
}

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(focused(), key, modifiers);
}

// Any text, one character at a time, including characters outside Latin-1.
inline void type(const QString& text)
{
    for (QChar c : text) {
        QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(focused(), &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(focused(), &up);
    }
}

inline void typeLatin1(const char* text)
{
    for (const char* c = text; *c; ++c)
        QTest::keyClick(focused(), *c);
}

// Shows a dialog modelessly and makes it the active window, as a modal opening would.
inline bool showActive(QWidget& dialog)
{
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    return QTest::qWaitForWindowActive(&dialog);
}

} // namespace dialogtest
