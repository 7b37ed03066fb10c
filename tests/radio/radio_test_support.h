#pragma once

#include "fake_radio_link.h"

#include "model/radio_image.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>

#include <functional>

// What the tests over fake ports share: the simulated radio answers on the next turn of the
// event loop, so a short reply timeout keeps the resends quick.
constexpr int kFastReplyMs = 25;

// An image whose every byte says where it is.
inline k39::RadioImage patternedImage(quint8 salt)
{
    k39::RadioImage image;
    for (int address = 0; address < k39::RadioImage::kSize; ++address)
        image.set(address, quint8(address * 5 + salt));
    return image;
}

// Runs the event loop until done() holds or `ms` pass; returns done().
inline bool waitFor(const std::function<bool()>& done, int ms = 20000)
{
    const QDeadlineTimer deadline(ms);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return done();
}
