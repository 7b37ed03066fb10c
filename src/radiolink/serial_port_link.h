#pragma once

#include "serial_link.h"

#include <QSerialPort>

namespace k39 {

// A serial port at 9600 baud, 8 data bits, no parity, 2 stop bits, no flow control.
class SerialPortLink : public SerialLink
{
    Q_OBJECT

public:
    explicit SerialPortLink(QObject* parent = nullptr);
    ~SerialPortLink() override;

    std::optional<QString> open(const QString& portName) override;
    void close() override;
    QIODevice* device() override;
    void push() override;
    void discardBuffers() override;
    void drain() override;
    QStringList portNames() const override;
    PortOpenFault lastOpenFault() const override { return openFault_; }

private:
    void onError(QSerialPort::SerialPortError error);
    static QString inUseText(const QString& portName);

    QSerialPort port_;
    PortOpenFault openFault_ = PortOpenFault::None;
};

// The message for a port that cannot be opened: its name, the system's description and,
// when the user has no access to the device, how to get it.
QString portOpenFailureText(const QString& portName, const QString& systemDescription,
                            bool accessDenied);

} // namespace k39
