#pragma once

#include "connection_probe.h"

#include <QObject>
#include <QString>
#include <QTimer>

namespace k39 {

class SerialLink;

// Asks once whether a radio is on a port: the connection check's wake-up and handshake,
// which leave the radio as it was. A radio that has not answered within kAnswerMs is taken
// as absent, as is a port that cannot be opened.
class RadioProbe : public QObject
{
    Q_OBJECT

public:
    static constexpr int kAnswerMs = 600;

    RadioProbe(SerialLink& link, QObject* parent = nullptr);

    void start(const QString& portName);
    void cancel();
    bool isRunning() const { return probe_.isRunning(); }

Q_SIGNALS:
    void answered(bool radioPresent);

private:
    void end(bool radioPresent);

    ConnectionProbe probe_;
    QTimer deadline_;
};

} // namespace k39
