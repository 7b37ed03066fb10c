#include "radio_probe.h"

#include "clone_exchange.h"

namespace k39 {

RadioProbe::RadioProbe(SerialLink& link, QObject* parent) : QObject(parent), link_(link)
{
    deadline_.setSingleShot(true);
    deadline_.setInterval(kAnswerMs);
    connect(&deadline_, &QTimer::timeout, this, [this] { end(false); });
}

RadioProbe::~RadioProbe()
{
    delete exchange_;
}

void RadioProbe::start(const QString& portName)
{
    cancel();
    exchange_ = new CloneExchange(clone::Direction::Read, link_, this);
    exchange_->setRows({0x0000});
    connect(exchange_, &CloneExchange::completed, this, [this] { end(true); });
    connect(exchange_, &CloneExchange::failed, this, [this] { end(false); });
    connect(exchange_, &CloneExchange::stalled, this, [this] { end(false); });
    deadline_.start();
    exchange_->start(portName);
}

void RadioProbe::cancel()
{
    deadline_.stop();
    if (!exchange_)
        return;
    exchange_->cancel();
    // It may be the sender of the signal being handled.
    exchange_->deleteLater();
    exchange_ = nullptr;
}

void RadioProbe::end(bool radioPresent)
{
    if (!exchange_)
        return;
    cancel();
    Q_EMIT answered(radioPresent);
}

} // namespace k39
