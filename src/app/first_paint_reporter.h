#pragma once

// For start-up measurements, shared by k39 and the benchmark's reference window so that
// both are timed to the same event.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace k39 {

// Once the first frame of the window is drawn (the first paint of any of its widgets, the
// rest following in the same pass), says "shown" and closes the window.
class FirstPaintReporter : public QObject
{
public:
    explicit FirstPaintReporter(QWidget* window) : QObject(window), window_(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && !reported_ && widget && widget->window() == window_) {
            reported_ = true;
            QTimer::singleShot(0, window_, [window = window_] {
                std::fputs("shown\n", stdout);
                std::fflush(stdout);
                window->close();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* window_;
    bool reported_ = false;
};

} // namespace k39
