#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace detail {

inline void pollForModal(const std::function<void(QWidget*)>& step, QWidget* previous,
                         QElapsedTimer clock, int timeoutMs)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != previous && modal->isVisible()) {
        step(modal);
        return;
    }
    if (clock.elapsed() < timeoutMs)
        QTimer::singleShot(10, [=] { pollForModal(step, previous, clock, timeoutMs); });
}

} // namespace detail

// Runs `step` on the next modal window once it is shown, from inside its event loop.
// A modal window that is already open (`previous`) does not count. Gives up after
// `timeoutMs` without a new modal window, so a test fails instead of hanging.
inline void onNextModal(const std::function<void(QWidget*)>& step, QWidget* previous = nullptr,
                        int timeoutMs = 5000)
{
    QElapsedTimer clock;
    clock.start();
    QTimer::singleShot(0, [=] { detail::pollForModal(step, previous, clock, timeoutMs); });
}
