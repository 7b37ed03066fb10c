/*
 * Runs one radio command as a chain of exchanges: a start makes an exchange, and its completed,
 * failed or stalled signal either leads to the next step or ends in finish(), which builds the
 * result and emits it. A write can pass through a read of the radio, the write itself and a
 * read-back that is compared and mended. stage_ tells the handlers which of these is under way;
 * readBack_ is set for the last one alone. cancel() and finish() clear running_, and the signal
 * handlers check it first, so a late signal changes nothing.
 */
#include "radio_operation.h"

#include "port_names.h"
#include "serial_link.h"

#include "datafiles/read_backups.h"
#include "model/tuning.h"

#include <QPointer>

namespace k39 {

QString RadioOperation::mixedDataText()
{
    return tr("The radio now holds a mix of old and new data: write it again.");
}

QString RadioOperation::outOfStepText(const QString& portName)
{
    return tr("The radio's answers on %1 were out of step during the write, so a block may not "
              "have been written: read the radio back to check it, or write it again.")
        .arg(portName);
}

QString RadioOperationResult::mendedText() const
{
    // Only the count is filled in; the wording comes from MendOutcome.
    MendOutcome mend;
    mend.rowsWrittenAgain = rowsWrittenAgain;
    return mend.mendedText();
}

QString RadioOperationResult::mixedDataNote() const
{
    // Differs and OutOfStep are left out because message() gives them their own sentences.
    const bool stoppedShort = outcome == Outcome::Failed || outcome == Outcome::GaveUp;
    if (direction != clone::Direction::Write || !radioChanged || !stoppedShort)
        return {};
    return RadioOperation::mixedDataText();
}

QString RadioOperationResult::message() const
{
    switch (outcome) {
    case Outcome::Completed:
    case Outcome::Verified:
        return {};
    case Outcome::Differs: {
        MendOutcome mend;
        mend.differingRows = differingAddresses;
        mend.differences = differences;
        // Without mendFailed, `failure` is a default one with nothing to tell, so the text is made
        // from the differing rows.
        const QString why = mendFailed ? failure.message() : mend.differenceText(portName);
        return why + QLatin1Char(' ') + RadioOperation::mixedDataText();
    }
    case Outcome::OutOfStep:
        return RadioOperation::outOfStepText(portName);
    case Outcome::ReadBackFailed:
        return failure.message() + QLatin1Char(' ') +
               RadioOperation::tr("The radio was written but could not be read back to check it.");
    case Outcome::Failed:
    case Outcome::GaveUp:
        break;
    }
    // Must come before the failure texts: stoppedResult() reports Failed but leaves `failure`
    // empty. A stop during the read before a write also sets failedBeforeWrite, and is told here
    // too.
    if (stoppedByUser) {
        if (!radioChanged)
            return RadioOperation::tr("The write to the radio on %1 was stopped before anything "
                                      "was written.")
                .arg(portName);
        return RadioOperation::tr("The write to the radio on %1 was stopped halfway.")
                   .arg(portName) +
               QLatin1Char(' ') + RadioOperation::mixedDataText();
    }
    if (failedBeforeWrite) {
        // When the backup could not be saved, finish() was called without a failure, so
        // backupError is the only reason there is.
        const QString why =
            backupError.isEmpty()
                ? failure.message()
                : RadioOperation::tr("No backup of the radio on %1 could be saved: %2")
                      .arg(portName, backupError);
        return why + QLatin1Char(' ') +
               RadioOperation::tr("The radio's memory is read before the write, so nothing "
                                  "was written.");
    }
    const QString note = mixedDataNote();
    return note.isEmpty() ? failure.message() : failure.message() + QLatin1Char(' ') + note;
}

RadioOperation::RadioOperation(SerialLink& link, QObject* parent)
    : QObject(parent), link_(link), backupFolder_(backupFolder())
{}

RadioOperation::~RadioOperation()
{
    // The exchanges close the port as they go, before the link they use may go.
    delete readBack_;
    delete exchange_;
}

void RadioOperation::startRead(const QString& portName, const RadioImage& image, ReadCheck check)
{
    check_ = Check::None;
    readCheck_ = check;
    direction_ = clone::Direction::Read;
    readingBeforeWrite_ = false;
    start(RadioStage::Reading, portName, image);
}

void RadioOperation::startWrite(const QString& portName, const RadioImage& image, Check check)
{
    check_ = check;
    direction_ = clone::Direction::Write;
    // The operation then begins in the Reading stage although its direction is Write. This flag is
    // what makes onCompleted() go on to the write instead of reporting a finished read.
    readingBeforeWrite_ = beforeWrite_.readsRadio();
    // The tuning bytes go back into the radio: their reading must be sure.
    readCheck_ = ReadCheck::Twice;
    start(readingBeforeWrite_ ? RadioStage::Reading : RadioStage::Writing, portName, image);
}

void RadioOperation::start(RadioStage stage, const QString& portName, const RadioImage& image)
{
    cancel();
    // The exchanges of an earlier operation may be the senders of the signal being handled.
    for (CloneExchange* old : {exchange_, readBack_}) {
        if (old)
            old->deleteLater();
    }
    // Has to be null until a read-back begins: onStalled(), finish() and stoppedResult() take a
    // non-null readBack_ as the current exchange.
    readBack_ = nullptr;
    mended_ = {};
    keptTuning_ = false;
    backupPath_.clear();
    backupError_.clear();
    image_ = image;
    running_ = true;
    startPort_ = portName;
    triedPorts_ = QStringList{portName};
    // With the scan off it counts as done already, so scanOn() returns false and the first silence
    // goes straight to the retry policy.
    scan_ = portScan_ == PortScan::CablePorts ? Scan::NotYet : Scan::Done;
    exchange_ = newExchange(stage);
    if (stage == RadioStage::Writing)
        exchange_->setSource(image_);
    // For the tuning alone its own rows are enough; a backup needs the whole memory, so then the
    // rows are not narrowed.
    if (readingBeforeWrite_ && !beforeWrite_.backup)
        exchange_->setRows(radioTuningRows());
    exchange_->start(portName);
}

CloneExchange* RadioOperation::newExchange(RadioStage stage)
{
    stage_ = stage;
    // Each exchange stands for one stage, so the retries are counted afresh here.
    retriesGranted_ = 0;
    const clone::Direction direction =
        stage == RadioStage::Writing ? clone::Direction::Write : clone::Direction::Read;
    auto* exchange = new CloneExchange(direction, link_, this);
    exchange->setTimings(timings_);
    // The read-back is always checked: a reading corrupted on the line must not pass for
    // a row the write got wrong.
    exchange->setReadTwice(stage == RadioStage::ReadingBack ||
                           (stage == RadioStage::Reading && readCheck_ == ReadCheck::Twice));
    connect(exchange, &CloneExchange::progressChanged, this, &RadioOperation::progressChanged);
    connect(exchange, &CloneExchange::stalled, this, &RadioOperation::onStalled);
    connect(exchange, &CloneExchange::failed, this, &RadioOperation::onFailed);
    connect(exchange, &CloneExchange::completed, this, &RadioOperation::onCompleted);
    Q_EMIT stageStarted(stage);
    return exchange;
}

void RadioOperation::cancel()
{
    // Cleared first, so that a signal sent while the exchanges are being cancelled is ignored.
    running_ = false;
    if (exchange_)
        exchange_->cancel();
    if (readBack_)
        readBack_->cancel();
}

RadioOperationResult RadioOperation::stoppedResult() const
{
    RadioOperationResult result;
    result.outcome = RadioOperationResult::Outcome::Failed;
    result.direction = direction_;
    result.stoppedByUser = true;
    result.failedBeforeWrite = readingBeforeWrite_;
    // Before the first start there is no exchange: the port name stays empty and radioChanged
    // false.
    if (exchange_) {
        result.portName = (readBack_ ? readBack_ : exchange_)->portName();
        // A write packet may be on its way without an answer yet.
        result.radioChanged = stage_ != RadioStage::Reading;
    }
    result.keptTuning = keptTuning_;
    result.backupPath = backupPath_;
    result.image = image_;
    return result;
}

QString RadioOperation::answeringPort() const
{
    // A read-back runs on the port the write got through on.
    if (!exchange_ || exchange_->atWakeUp())
        return {};
    return exchange_->portName();
}

void RadioOperation::onStalled(const CloneFailure& failure)
{
    if (!running_)
        return;
    CloneExchange* current = readBack_ ? readBack_ : exchange_;
    // Only silence at the wake-up moves the scan on; a later stall means a radio did answer on
    // this port. When scanOn() returns true it has already started the exchange again.
    if (current->atWakeUp() && scanOn())
        return;
    const RadioStall stall{stage_, failure, current->atWakeUp(), triedPorts_, retriesGranted_};
    // The policy may run a modal question, in which the operation can be cancelled or
    // even destroyed.
    const QPointer<RadioOperation> self(this);
    // Without a policy nothing is retried.
    const bool retry = retryPolicy_ && retryPolicy_(stall);
    if (!self || !running_)
        return;
    if (retry) {
        ++retriesGranted_;
        // The next stall lists only what was tried since this retry. After a scan of COM1, COM3
        // and COM4 the exchange is back on COM1, so the list shrinks to COM1.
        triedPorts_ = QStringList{current->portName()};
        current->retry();
        return;
    }
    current->cancel();
    // In the read-back the write itself has already gone through, so the outcome says that only
    // the check is lacking.
    finish(stage_ == RadioStage::ReadingBack ? RadioOperationResult::Outcome::ReadBackFailed
                                             : RadioOperationResult::Outcome::GaveUp,
           failure);
}

void RadioOperation::onFailed(const CloneFailure& failure)
{
    if (!running_)
        return;
    // A port the scan cannot open is passed over; the start's own port is reported.
    if (scan_ == Scan::Scanning && exchange_->atWakeUp() && scanOn())
        return;
    finish(stage_ == RadioStage::ReadingBack ? RadioOperationResult::Outcome::ReadBackFailed
                                             : RadioOperationResult::Outcome::Failed,
           failure);
}

// One step per silent port. Start on COM1 with candidates COM3 and COM4: the first silence starts
// COM3, the second COM4, the third finds the list empty and returns to COM1, and the fourth sets
// Done and gives false, so the policy is asked. Done then stays, and retries do not scan again.
bool RadioOperation::scanOn()
{
    if (stage_ == RadioStage::ReadingBack)
        return false; // the radio was just written on this port
    switch (scan_) {
    case Scan::NotYet:
        // The list is made once, at the first silence; a port plugged in later is not tried.
        toScan_ = scanCandidates(startPort_, link_.portNames());
        if (toScan_.isEmpty()) {
            scan_ = Scan::Done;
            return false;
        }
        scan_ = Scan::Scanning;
        break;
    case Scan::Scanning:
        break;
    case Scan::Returning:
        scan_ = Scan::Done;
        return false;
    case Scan::Done:
        return false;
    }
    // The same exchange object is started again on the next port, so its source and rows need not
    // be set again.
    exchange_->cancel();
    if (toScan_.isEmpty()) {
        // Nothing answered: back to the start's port, so that a retry talks to it.
        scan_ = Scan::Returning;
        exchange_->start(startPort_);
        return true;
    }
    const QString next = toScan_.takeFirst();
    triedPorts_.append(next);
    exchange_->start(next);
    return true;
}

void RadioOperation::onCompleted()
{
    if (!running_)
        return;
    switch (stage_) {
    case RadioStage::Reading:
        if (readingBeforeWrite_)
            onReadBeforeWriteCompleted();
        else
            onReadCompleted();
        break;
    case RadioStage::Writing:
        // Without a read-back the answers are the only evidence of the write, so their being out
        // of step decides the outcome. With one, the comparison of the rows decides.
        if (check_ == Check::None) {
            finish(exchange_->answersOutOfStep() ? RadioOperationResult::Outcome::OutOfStep
                                                 : RadioOperationResult::Outcome::Completed);
            break;
        }
        // exchange_ is kept beside the read-back: finish() takes radioChanged from it. Its port is
        // used because a scan may have left the start's port.
        readBack_ = newExchange(RadioStage::ReadingBack);
        readBack_->start(exchange_->portName());
        break;
    case RadioStage::ReadingBack:
        onReadBackCompleted();
        break;
    }
}

void RadioOperation::onReadCompleted()
{
    exchange_->copyBlocksInto(image_);
    if (adopt_)
        adopt_(image_);
    finish(RadioOperationResult::Outcome::Completed);
}

void RadioOperation::onReadBeforeWriteCompleted()
{
    // The blocks read go over a copy, so image_ stays what is to be sent and the backup holds the
    // radio's own bytes.
    RadioImage radio = image_;
    exchange_->copyBlocksInto(radio);
    // With no backup folder set, the backup is skipped and the write goes on.
    if (beforeWrite_.backup && backupFolder_) {
        try {
            backupPath_ = saveReadBackup(radio, *backupFolder_);
        } catch (const DataFileError& e) {
            backupError_ = e.message();
            // readingBeforeWrite_ is still true here, so the result says that nothing was written.
            finish(RadioOperationResult::Outcome::Failed);
            return;
        }
    }
    if (beforeWrite_.keepTuning) {
        // Changes image_ itself, so the write, the later comparison and the reported image all
        // hold the radio's tuning.
        keepRadioTuning(image_, radio);
        keptTuning_ = true;
    }
    // The read's exchange is the sender of the signal being handled.
    const QString port = exchange_->portName();
    exchange_->deleteLater();
    // From here on a failure counts as one of the write, no longer as one before it.
    readingBeforeWrite_ = false;
    scan_ = Scan::Done; // the radio answered on this port
    exchange_ = newExchange(RadioStage::Writing);
    exchange_->setSource(image_);
    exchange_->start(port);
}

void RadioOperation::onReadBackCompleted()
{
    // Starting from the image sent, only blocks actually read back can show a difference.
    RadioImage radio = image_;
    readBack_->copyBlocksInto(radio);
    // Runs its own exchanges on the read-back's port, each to its end.
    const QPointer<RadioOperation> self(this);
    // Kept in a local until the check below: the operation may be gone by then, and mended_ with
    // it.
    MendOutcome mended = verifyAndMend(link_, readBack_->portName(), image_, radio, timings_);
    if (!self || !running_)
        return; // cancelled meanwhile
    mended_ = std::move(mended);
    finish(mended_.holdsEveryRow ? RadioOperationResult::Outcome::Verified
                                 : RadioOperationResult::Outcome::Differs,
           mended_.failure.value_or(CloneFailure{}));
}

void RadioOperation::finish(RadioOperationResult::Outcome outcome, const CloneFailure& failure)
{
    // Cleared before the signal, so that a slot of finished() sees the operation as ended and can
    // start the next one.
    running_ = false;
    RadioOperationResult result;
    result.outcome = outcome;
    result.direction = direction_;
    result.portName = (readBack_ ? readBack_ : exchange_)->portName();
    result.failure = failure;
    // Asked of exchange_ even after a read-back, which only reads.
    result.radioChanged = exchange_->radioChanged();
    result.keptTuning = keptTuning_;
    result.failedBeforeWrite = readingBeforeWrite_;
    if (direction_ == clone::Direction::Write) {
        result.backupPath = backupPath_;
        result.backupError = backupError_;
    }
    result.image = image_;
    result.readTwice = result.direction == clone::Direction::Read && exchange_->readTwice();
    result.rowsWrittenAgain = mended_.rowsWrittenAgain;
    if (outcome == RadioOperationResult::Outcome::Differs) {
        result.differingAddresses = mended_.differingRows;
        result.differences = mended_.differences;
        result.mendFailed = mended_.failure.has_value();
    }
    // The backup comes before the signal, so the result already carries its path or its error.
    if (result.direction == clone::Direction::Read && result.succeeded())
        saveBackup(result);
    // Stays last: a slot may start a new operation, which resets these members.
    Q_EMIT finished(result);
}

// A backup that cannot be saved does not spoil the read: the outcome stays Completed and only
// backupError is set. Before a write the same error ends the operation.
void RadioOperation::saveBackup(RadioOperationResult& result) const
{
    if (!backupFolder_)
        return;
    try {
        result.backupPath = saveReadBackup(result.image, *backupFolder_);
    } catch (const DataFileError& e) {
        result.backupError = e.message();
    }
}

} // namespace k39
