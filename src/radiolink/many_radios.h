#pragma once

#include "radio_operation.h"

#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace k39 {

class RadioProbe;

// Where one port of a many-radios run stands.
enum class UnitState {
    Idle, // not in the run, or the run ended
    WaitingForRadio, // polled once a second until a radio answers
    WaitingForRemoval, // the last unit ended; the next starts once this radio is gone
    Reading, // the radio's memory before the write
    Writing,
    Checking, // the read-back after the write
    Verified,
    Failed,
};

struct ManyRadiosOptions {
    RadioImage image; // what every radio gets
    RadioOperation::Check check = RadioOperation::Check::ReadBack;
    // Many radios keep their own tuning and their previous memory unless told otherwise.
    RadioOperation::BeforeWrite beforeWrite{true, true};
    // After each unit the port waits for the next radio, until the run is told to end;
    // the first radio too is awaited rather than written at once.
    bool continuous = false;
    int retries = 0; // rounds allowed after a stall, per unit
    CloneTimings timings;
    std::optional<QString> backupFolder; // nothing keeps no backup
};

// Writes one image to the radios on several ports at once, one operation per port, all in
// the caller's event loop; each write ends with its check. The window's many-radios dialog
// and the command line's write to several ports both run through it.
class ManyRadiosWriter : public QObject
{
    Q_OBJECT

public:
    using LinkFactory = std::function<std::unique_ptr<SerialLink>(const QString& portName)>;
    static constexpr int kPollMs = 1000;

    explicit ManyRadiosWriter(LinkFactory makeLink, QObject* parent = nullptr);
    ~ManyRadiosWriter() override;

    void start(const QStringList& portNames, const ManyRadiosOptions& options);
    // No new radio is taken; units under way end as usual, then finished().
    void finishUnderWay();
    // Stops every port at once. Returns one message per radio the stop caught in the middle
    // of its unit, naming the port and what the radio holds now; finished() follows.
    QStringList stop();

    bool isRunning() const { return running_; }
    QStringList portNames() const;
    UnitState state(const QString& portName) const;
    // The port's status in the user's words: "waiting for a radio", "writing 40 %", ...
    QString statusText(const QString& portName) const;
    int percent(const QString& portName) const;

    // Why a unit failed, as the status and the record say it.
    static QString failureText(const RadioOperationResult& result);

Q_SIGNALS:
    void portChanged(const QString& portName);
    void unitStarted(const QString& portName);
    void unitFinished(const QString& portName, const RadioOperationResult& result,
                      qint64 elapsedMs);
    // Every port is done (or the run was stopped).
    void finished();

private:
    struct Port;

    Port* port(const QString& portName) const;
    void startUnit(Port& port);
    void onUnitFinished(Port& port, const RadioOperationResult& result);
    void poll(Port& port);
    void onProbeAnswered(Port& port, bool radioPresent);
    void setState(Port& port, UnitState state);
    void endIfDone();

    LinkFactory makeLink_;
    ManyRadiosOptions options_;
    std::vector<std::unique_ptr<Port>> ports_;
    bool running_ = false;
    bool takingNew_ = false;
};

} // namespace k39
