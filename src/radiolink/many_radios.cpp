/*
 * Writes an image to radios on several serial ports at once and, in a continuous run, takes one
 * radio after another on each port. start() gives each port its own link, write operation, probe
 * and poll timer, whose signals then move the port from state to state through setState(), which
 * tells the listeners. A continuous run is a loop: probe until a radio answers, write it, probe
 * until it no longer answers, and again. takingNew_ keeps that loop going, while running_ stays
 * set until endIfDone() finds no operation running and no poll timer active.
 */
#include "many_radios.h"

#include "diagnosis.h"
#include "radio_probe.h"
#include "serial_link.h"

#include <QPointer>

namespace k39 {

// What one port needs for the whole run. The signal handlers keep a raw pointer to it, so it must
// stay at the same address while its objects can still signal.
struct ManyRadiosWriter::Port {
    QString name;
    // Declared before the operation and the probe, which are built on it: members are destroyed in
    // reverse order, so the link outlives both.
    std::unique_ptr<SerialLink> link;
    std::unique_ptr<RadioOperation> operation;
    std::unique_ptr<RadioProbe> probe;
    std::unique_ptr<QTimer> pollTimer;
    UnitState state = UnitState::Idle;
    int percent = 0;
    QString failure; // of the last unit, when it failed
    // Started with each unit and not reset afterwards, so isValid() also tells whether the port
    // has had a unit in this run.
    QElapsedTimer clock;
};

ManyRadiosWriter::ManyRadiosWriter(LinkFactory makeLink, QObject* parent)
    : QObject(parent), makeLink_(std::move(makeLink))
{}

ManyRadiosWriter::~ManyRadiosWriter()
{
    // The operations and probes close their ports before the links go.
    for (auto& port : ports_) {
        port->operation.reset();
        port->probe.reset();
    }
}

QString ManyRadiosWriter::failureText(const RadioOperationResult& result)
{
    // The operation says what happened; when the link failed, the connection check's finding
    // says what to do. One line: it is a table cell and a field of the record.
    QString text = result.message();
    if (!result.stoppedByUser) {
        const QString diagnosis = diagnosisText(result);
        if (!diagnosis.isEmpty())
            text += QLatin1Char(' ') + diagnosis;
    }
    // Line breaks and runs of spaces become single spaces here.
    return text.simplified();
}

void ManyRadiosWriter::start(const QStringList& portNames, const ManyRadiosOptions& options)
{
    if (running_)
        stop();
    // The old ports may hold the sender of the signal being handled.
    auto* retired = new QObject;
    for (auto& old : ports_) {
        // The link is handed over last: a parent deletes its children in the order they were
        // added, and the operation and the probe are built on the link.
        old->operation.release()->setParent(retired);
        old->probe.release()->setParent(retired);
        old->pollTimer.release()->setParent(retired);
        old->link.release()->setParent(retired);
    }
    retired->deleteLater();
    ports_.clear();

    options_ = options;
    running_ = true;
    takingNew_ = true;
    for (const QString& name : portNames) {
        auto port = std::make_unique<Port>();
        Port* raw = port.get();
        raw->name = name;
        raw->link = makeLink_(name);
        raw->operation = std::make_unique<RadioOperation>(*raw->link);
        RadioOperation& operation = *raw->operation;
        operation.setTimings(options_.timings);
        operation.setBackupFolder(options_.backupFolder);
        operation.setBeforeWrite(options_.beforeWrite);
        // With 2 retries, a stall with 0 or 1 rounds granted gets another and one with 2 is
        // refused; with 0 the first stall is refused already.
        const int retries = options_.retries;
        operation.setRetryPolicy(
            [retries](const RadioStall& stall) { return stall.retriesGranted < retries; });
        connect(&operation, &RadioOperation::stageStarted, this, [this, raw](RadioStage stage) {
            raw->percent = 0;
            setState(*raw, stage == RadioStage::Reading   ? UnitState::Reading
                           : stage == RadioStage::Writing ? UnitState::Writing
                                                          : UnitState::Checking);
        });
        connect(&operation, &RadioOperation::progressChanged, this,
                [this, raw](int value, int maximum) {
                    // 3 of 8 gives 37, as the division drops the fraction. A maximum of 0 gives 0
                    // instead of a division by zero.
                    raw->percent = maximum > 0 ? value * 100 / maximum : 0;
                    Q_EMIT portChanged(raw->name);
                });
        connect(&operation, &RadioOperation::finished, this,
                [this, raw](const RadioOperationResult& result) { onUnitFinished(*raw, result); });
        raw->probe = std::make_unique<RadioProbe>(*raw->link);
        connect(raw->probe.get(), &RadioProbe::answered, this,
                [this, raw](bool present) { onProbeAnswered(*raw, present); });
        raw->pollTimer = std::make_unique<QTimer>();
        raw->pollTimer->setInterval(kPollMs);
        connect(raw->pollTimer.get(), &QTimer::timeout, this, [this, raw] { poll(*raw); });
        ports_.push_back(std::move(port));
    }
    for (auto& port : ports_) {
        if (options_.continuous) {
            setState(*port, UnitState::WaitingForRadio);
            // The first probe goes out now; the timer alone would leave the port unasked for the
            // first kPollMs.
            poll(*port);
            port->pollTimer->start();
        } else {
            startUnit(*port);
        }
    }
    // With an empty list of ports no signal would ever end the run, so it has to end here.
    endIfDone();
}

void ManyRadiosWriter::startUnit(Port& port)
{
    port.failure.clear();
    port.percent = 0;
    port.clock.start();
    port.operation->startWrite(port.name, options_.image, options_.check);
    Q_EMIT unitStarted(port.name);
}

void ManyRadiosWriter::onUnitFinished(Port& port, const RadioOperationResult& result)
{
    port.percent = 100;
    port.failure = result.succeeded() ? QString() : failureText(result);
    // With Check::None a plain success is enough; otherwise the outcome has to be Verified.
    const bool verified =
        result.succeeded() && (result.outcome == RadioOperationResult::Outcome::Verified ||
                               options_.check == RadioOperation::Check::None);
    setState(port, verified ? UnitState::Verified : UnitState::Failed);
    // A slot on unitFinished() may delete this writer, and the port with it, so the pointer is
    // checked before either is used again.
    const QPointer<ManyRadiosWriter> self(this);
    Q_EMIT unitFinished(port.name, result, port.clock.elapsed());
    if (!self)
        return;
    // takingNew_ is read after the signal, so a slot that ends the run there keeps the port from
    // waiting again. The timer has to start before endIfDone(), which would otherwise count this
    // port as done.
    if (options_.continuous && takingNew_) {
        setState(port, UnitState::WaitingForRemoval);
        port.pollTimer->start();
    }
    endIfDone();
}

void ManyRadiosWriter::poll(Port& port)
{
    const bool waiting =
        port.state == UnitState::WaitingForRadio || port.state == UnitState::WaitingForRemoval;
    // The probe and the operation share the port's link, so a tick is dropped while either runs; a
    // later tick asks again.
    if (!waiting || port.probe->isRunning() || port.operation->isRunning())
        return;
    port.probe->start(port.name);
}

void ManyRadiosWriter::onProbeAnswered(Port& port, bool radioPresent)
{
    if (!takingNew_)
        return;
    // The radio just written has to fall silent once before an answer counts as a new radio, or it
    // would be written again. The timer runs on through this change, so the next polls look for
    // the new one.
    if (port.state == UnitState::WaitingForRemoval && !radioPresent) {
        setState(port, UnitState::WaitingForRadio);
    } else if (port.state == UnitState::WaitingForRadio && radioPresent) {
        port.pollTimer->stop();
        startUnit(port);
    }
}

// A waiting port gets a closing state: Idle when its clock never started, otherwise Verified or
// Failed by the failure text of its last unit. Units under way go on, and onUnitFinished() then
// leads to the end of the run.
void ManyRadiosWriter::finishUnderWay()
{
    takingNew_ = false;
    for (auto& port : ports_) {
        port->pollTimer->stop();
        port->probe->cancel();
        if (port->state == UnitState::WaitingForRadio ||
            port->state == UnitState::WaitingForRemoval)
            setState(*port, port->failure.isEmpty() && port->clock.isValid() ? UnitState::Verified
                            : port->clock.isValid()                          ? UnitState::Failed
                                                                             : UnitState::Idle);
    }
    endIfDone();
}

QStringList ManyRadiosWriter::stop()
{
    QStringList interrupted;
    takingNew_ = false;
    // Collected first and reported in a second loop, so that each port has been told to stop
    // before the first stopped unit is announced.
    std::vector<std::pair<Port*, RadioOperationResult>> stopped;
    for (auto& port : ports_) {
        port->pollTimer->stop();
        port->probe->cancel();
        if (!port->operation->isRunning())
            continue;
        const RadioOperationResult result = port->operation->stoppedResult();
        port->operation->cancel();
        interrupted.append(result.message());
        stopped.emplace_back(port.get(), result);
    }
    // Each stopped unit ends as a failed one: counted, shown and recorded.
    const QPointer<ManyRadiosWriter> self(this);
    for (auto& [port, result] : stopped) {
        port->failure = result.radioChanged ? tr("stopped halfway") : tr("stopped before writing");
        setState(*port, UnitState::Failed);
        Q_EMIT unitFinished(port->name, result, port->clock.elapsed());
        if (!self)
            return interrupted;
    }
    endIfDone();
    return interrupted;
}

// Called wherever a port may have become idle. An active poll timer counts as work, since that
// port still waits for a radio. running_ is cleared before the signal, so finished() comes once
// per run and a slot may start the next one.
void ManyRadiosWriter::endIfDone()
{
    if (!running_)
        return;
    for (const auto& port : ports_) {
        if (port->operation->isRunning() || port->pollTimer->isActive())
            return;
    }
    running_ = false;
    Q_EMIT finished();
}

void ManyRadiosWriter::setState(Port& port, UnitState state)
{
    // Stored before the signal, so a slot that asks state() or statusText() gets the new state.
    port.state = state;
    Q_EMIT portChanged(port.name);
}

ManyRadiosWriter::Port* ManyRadiosWriter::port(const QString& portName) const
{
    for (const auto& port : ports_) {
        if (port->name == portName)
            return port.get();
    }
    return nullptr;
}

QStringList ManyRadiosWriter::portNames() const
{
    QStringList names;
    for (const auto& port : ports_)
        names.append(port->name);
    return names;
}

UnitState ManyRadiosWriter::state(const QString& portName) const
{
    const Port* found = port(portName);
    return found ? found->state : UnitState::Idle;
}

int ManyRadiosWriter::percent(const QString& portName) const
{
    const Port* found = port(portName);
    return found ? found->percent : 0;
}

QString ManyRadiosWriter::statusText(const QString& portName) const
{
    const Port* found = port(portName);
    if (!found)
        return {};
    switch (found->state) {
    case UnitState::Idle:
        return {};
    case UnitState::WaitingForRadio:
        return tr("waiting for a radio");
    case UnitState::WaitingForRemoval:
        // The result of the last unit stays readable while the port waits, as in "verified;
        // connect the next radio".
        return (found->failure.isEmpty() ? tr("verified") : tr("failed: %1").arg(found->failure)) +
               QStringLiteral("; ") + tr("connect the next radio");
    case UnitState::Reading:
        return tr("reading %1 %").arg(found->percent);
    case UnitState::Writing:
        return tr("writing %1 %").arg(found->percent);
    case UnitState::Checking:
        return tr("checking %1 %").arg(found->percent);
    case UnitState::Verified:
        return tr("verified");
    case UnitState::Failed:
        return tr("failed: %1").arg(found->failure);
    }
    return {};
}

} // namespace k39
