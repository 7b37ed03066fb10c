#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace k39 {

class CloneExchange;
class SerialLink;

// Asks once whether a radio is on a port: the wake-up, the handshake and the read of one
// row, a complete exchange that leaves the radio as it was. A radio that has not answered
// within kAnswerMs is taken as absent, as is a port that cannot be opened.
class RadioProbe : public QObject
{
    Q_OBJECT

public:
    static constexpr int kAnswerMs = 600;

    RadioProbe(SerialLink& link, QObject* parent = nullptr);
    ~RadioProbe() override;

    void start(const QString& portName);
    void cancel();
    bool isRunning() const { return exchange_ != nullptr; }

Q_SIGNALS:
    void answered(bool radioPresent);

private:
    void end(bool radioPresent);

    SerialLink& link_;
    CloneExchange* exchange_ = nullptr;
    QTimer deadline_;
};

} // namespace k39
