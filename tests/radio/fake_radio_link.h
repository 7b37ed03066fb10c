#pragma once

#include "radiolink/serial_link.h"
#include "sim/simulated_radio.h"

#include <QIODevice>
#include <QMap>
#include <QStringList>
#include <QTimer>

#include <memory>

// A port with a simulated radio behind it, answering on the next turn of the event loop
// and in pieces of `pieceSize` bytes, as a real port delivers them.
class FakeRadioDevice : public QIODevice
{
public:
    FakeRadioDevice(std::function<k39::sim::SimulatedRadio*()> radio, int pieceSize,
                    std::function<void()> onHangUp)
        : radio_(std::move(radio)), pieceSize_(pieceSize), onHangUp_(std::move(onHangUp))
    {
        open(QIODevice::ReadWrite | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override
    {
        return incoming_.size() + QIODevice::bytesAvailable();
    }
    void discard() { incoming_.clear(); }
    // Bytes on the line that answer nothing (another device talking).
    void inject(const QByteArray& bytes)
    {
        incoming_.append(bytes);
        Q_EMIT readyRead();
    }

    QByteArray written; // everything the exchange sent

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        const qint64 count = std::min<qint64>(maxSize, incoming_.size());
        std::copy_n(incoming_.constData(), count, data);
        incoming_.remove(0, count);
        return count;
    }

    qint64 writeData(const char* data, qint64 size) override
    {
        written.append(data, size);
        k39::sim::SimulatedRadio* radio = radio_();
        if (!radio)
            return size; // nothing on the line
        const QByteArray answer = radio->receive(QByteArrayView(data, size));
        if (radio->hungUp()) {
            QTimer::singleShot(0, onHangUp_);
            return size;
        }
        for (qsizetype at = 0; at < answer.size(); at += pieceSize_) {
            const QByteArray piece = answer.mid(at, pieceSize_);
            QTimer::singleShot(0, this, [this, piece] {
                incoming_.append(piece);
                Q_EMIT readyRead();
            });
        }
        return size;
    }

private:
    std::function<k39::sim::SimulatedRadio*()> radio_;
    int pieceSize_;
    std::function<void()> onHangUp_;
    QByteArray incoming_;
};

// Ports by name: a radio, an empty line (no radio), or absent (cannot be opened).
class FakeRadioLink : public k39::SerialLink
{
public:
    void addPort(const QString& name, std::shared_ptr<k39::sim::SimulatedRadio> radio = {})
    {
        ports_.append(name);
        radios_[name] = std::move(radio);
    }
    // A port with a new simulated radio holding `image` behind it.
    std::shared_ptr<k39::sim::SimulatedRadio>
    addRadio(const QString& name, const k39::RadioImage& image, k39::sim::Faults faults = {})
    {
        auto radio = std::make_shared<k39::sim::SimulatedRadio>(image, std::move(faults));
        addPort(name, radio);
        return radio;
    }
    void setRadio(const QString& name, std::shared_ptr<k39::sim::SimulatedRadio> radio)
    {
        radios_[name] = radio;
    }
    void setPieceSize(int size) { pieceSize_ = size; }
    // Listed by the system, but it cannot be opened (busy, or no access).
    void addLockedPort(const QString& name)
    {
        ports_.append(name);
        locked_.append(name);
    }

    std::optional<QString> open(const QString& portName) override
    {
        close();
        if (locked_.contains(portName))
            return QStringLiteral("The port %1 cannot be opened: Permission denied.").arg(portName);
        if (!ports_.contains(portName))
            return QStringLiteral("The port %1 cannot be opened: No such file or directory.")
                .arg(portName);
        opened.append(portName);
        events.append(QStringLiteral("open ") + portName);
        const auto radio = [this, portName] { return radios_.value(portName).get(); };
        device_ = std::make_unique<FakeRadioDevice>(radio, pieceSize_, [this] {
            close();
            Q_EMIT lost(QStringLiteral("the device hung up"));
        });
        return std::nullopt;
    }
    void close() override
    {
        if (!device_)
            return;
        wire[currentName()] += device_->written;
        if (!device_->written.isEmpty())
            events.append(QStringLiteral("wrote ") + QString::number(device_->written.size()));
        events.append(QStringLiteral("close"));
        device_.reset();
    }
    QIODevice* device() override { return device_.get(); }
    FakeRadioDevice* fakeDevice() { return device_.get(); }
    void discardBuffers() override
    {
        if (device_)
            device_->discard();
    }
    void drain() override
    {
        if (device_)
            events.append(QStringLiteral("drain after ") +
                          QString::number(device_->written.size()));
    }
    QStringList portNames() const override { return ports_; }

    QStringList opened; // every open, in order
    QStringList events; // open, drain, close
    QMap<QString, QByteArray> wire; // bytes sent to each port

private:
    QString currentName() const { return opened.isEmpty() ? QString() : opened.last(); }

    QStringList ports_;
    QStringList locked_;
    QMap<QString, std::shared_ptr<k39::sim::SimulatedRadio>> radios_;
    std::unique_ptr<FakeRadioDevice> device_;
    int pieceSize_ = 1 << 20;
};
