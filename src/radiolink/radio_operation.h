#pragma once

#include "clone_exchange.h"
#include "clone_failure.h"
#include "verify_and_mend.h"

#include "model/radio_image.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace k39 {

class SerialLink;

// The part of an operation an exchange is running for.
enum class RadioStage {
    Reading, // a read of the radio
    Writing, // a write to the radio
    ReadingBack, // the read after a write that checks what the radio now holds
};

// What the radio did when an exchange ran out of resends, for the retry policy.
struct RadioStall {
    RadioStage stage = RadioStage::Reading;
    CloneFailure failure;
    // The radio never acknowledged the wake-up: then `triedPorts` names every port the
    // wake-up went to since the start or the last retry.
    bool atWakeUp = false;
    QStringList triedPorts;
    int retriesGranted = 0; // retries the policy already granted in this stage
};

// How an operation ended; `message()` says it in the user's terms.
struct RadioOperationResult {
    enum class Outcome {
        Completed, // a read, or a write without the check
        Verified, // a write read back, every written row as sent
        Differs, // a write read back and mended, still with other rows at `differingAddresses`
        OutOfStep, // a write without the check whose answers slipped: a block may be unwritten
        ReadBackFailed, // written, but the read-back stopped short
        Failed, // the port would not open, or the link was lost
        GaveUp, // the resends ran out and the retry policy said stop
    };

    Outcome outcome = Outcome::Completed;
    clone::Direction direction = clone::Direction::Read;
    QString portName; // where the last exchange ran
    CloneFailure failure; // for ReadBackFailed, Failed and GaveUp; Differs when mending failed
    bool mendFailed = false; // Differs because an exchange of the mending stopped short
    bool radioChanged = false; // a write packet went out
    QList<int> differingAddresses; // rows, for Differs
    QList<ImageDifference> differences; // what those rows hold otherwise, for Differs
    int rowsWrittenAgain = 0; // after the read-back: rows that read back otherwise and were mended
    bool readTwice = false; // a read whose every block was read until two readings agreed
    // After a read: the image read (see RadioOperation::setReadAdoption); after a write:
    // the image sent.
    RadioImage image;
    QString backupPath; // the read's backup, when it was saved
    QString backupError; // why it was not
    // A write that read the radio first (see RadioOperation::BeforeWrite): the radio's own
    // tuning went into the image sent; or the read (or its backup) failed and nothing was
    // written.
    bool keptTuning = false;
    bool failedBeforeWrite = false;
    // Cancelled by the user partway (see RadioOperation::stoppedResult).
    bool stoppedByUser = false;

    bool succeeded() const { return outcome == Outcome::Completed || outcome == Outcome::Verified; }
    // The sentence about a write that stopped after changing the radio; empty otherwise.
    QString mixedDataNote() const;
    // What went wrong, naming the port and the packet; empty after a success.
    QString message() const;
    // After Verified: "" or "2 rows were written again."
    QString mendedText() const;
};

// One read of the radio, or one write with its check, over a SerialLink: the exchanges,
// the retry after a silent radio, the limited port scan, the backup of a read and the
// comparison after a write. The window and the command line both run their radio
// commands through it; several can run at once in one event loop, one per link.
//
// The scan (PortScan::CablePorts): when the radio does not answer the wake-up on the
// start's port, each other port that can be a programming cable (scanCandidates) gets one
// wake-up, and ports that cannot be opened are passed over without a word. When none
// answered the exchange goes back to the start's port before the retry policy is asked,
// so that a retry talks to that port again. The scan runs once per operation.
class RadioOperation : public QObject
{
    Q_OBJECT

public:
    enum class PortScan { Off, CablePorts };
    enum class Check { None, ReadBack };
    // Once: each block as it comes. Twice: each block until two readings agree.
    enum class ReadCheck { Once, Twice };
    // Decides after a stall: true retries the exchange from the wake-up, false gives up.
    // May show a modal question; cancel() during it is honoured.
    using RetryPolicy = std::function<bool(const RadioStall&)>;
    // A write may read the radio first: the whole memory, kept as a read backup, and/or
    // the rows of its own tuning, which then replace the tuning bytes of the image sent.
    // A read that fails, or a backup that cannot be saved, ends the write before it sends
    // anything.
    struct BeforeWrite {
        bool keepTuning = false;
        bool backup = false;
        bool readsRadio() const { return keepTuning || backup; }
    };

    explicit RadioOperation(SerialLink& link, QObject* parent = nullptr);
    ~RadioOperation() override;

    void setTimings(const CloneTimings& timings) { timings_ = timings; }
    void setRetryPolicy(RetryPolicy policy) { retryPolicy_ = std::move(policy); }
    void setPortScan(PortScan scan) { portScan_ = scan; }
    // Where reads are kept: backupFolder() unless set; nothing keeps no backup.
    void setBackupFolder(const std::optional<QString>& folder) { backupFolder_ = folder; }
    // Makes the blocks read (over the start's image) into the image the program keeps,
    // such as the radio's band adopted, before that image is backed up and reported.
    void setReadAdoption(std::function<void(RadioImage&)> adopt) { adopt_ = std::move(adopt); }
    // For the following writes; a backup goes to the backup folder (setBackupFolder).
    void setBeforeWrite(const BeforeWrite& beforeWrite) { beforeWrite_ = beforeWrite; }

    // Reads rows 0..58 into a copy of `image`.
    void startRead(const QString& portName, const RadioImage& image,
                   ReadCheck check = ReadCheck::Twice);
    // Writes `image`, then with Check::ReadBack reads the radio back (checked) and writes
    // again the rows that differ (verifyAndMend). Without the check, answers that slipped
    // out of step end in OutOfStep.
    void startWrite(const QString& portName, const RadioImage& image, Check check);
    // Stops at once and closes the port; finished() does not follow.
    void cancel();

    bool isRunning() const { return running_; }
    // What a cancel() now leaves behind, as a result: where the operation stood, and
    // whether the radio was already being written.
    RadioOperationResult stoppedResult() const;
    // The port whose radio answered the read's or the write's wake-up; empty if none did.
    QString answeringPort() const;
    RadioStage stage() const { return stage_; }

    // The sentence added when a write stopped after changing the radio.
    static QString mixedDataText();
    // Why a write whose answers slipped out of step on `portName` is not taken as done.
    static QString outOfStepText(const QString& portName);

Q_SIGNALS:
    // A new exchange began: the write's read-back, for one.
    void stageStarted(RadioStage stage);
    void progressChanged(int value, int maximum);
    void finished(const RadioOperationResult& result);

private:
    void start(RadioStage stage, const QString& portName, const RadioImage& image);
    CloneExchange* newExchange(RadioStage stage);
    void onStalled(const CloneFailure& failure);
    void onFailed(const CloneFailure& failure);
    void onCompleted();
    void onReadCompleted();
    void onReadBackCompleted();
    // The read before a write is done: back up, keep the tuning, then write.
    void onReadBeforeWriteCompleted();
    // The scan's next step after a silent or unopenable port; false once the exchange is
    // back on the start's port (or there was nothing to scan).
    bool scanOn();
    void finish(RadioOperationResult::Outcome outcome, const CloneFailure& failure = {});
    void saveBackup(RadioOperationResult& result) const;

    SerialLink& link_;
    CloneTimings timings_;
    RetryPolicy retryPolicy_;
    PortScan portScan_ = PortScan::Off;
    std::optional<QString> backupFolder_;
    std::function<void(RadioImage&)> adopt_;
    BeforeWrite beforeWrite_;
    clone::Direction direction_ = clone::Direction::Read;
    bool readingBeforeWrite_ = false;
    bool keptTuning_ = false;
    QString backupPath_; // of the read before a write
    QString backupError_;

    bool running_ = false;
    RadioStage stage_ = RadioStage::Reading;
    Check check_ = Check::None;
    ReadCheck readCheck_ = ReadCheck::Twice;
    MendOutcome mended_; // after the read-back
    RadioImage image_;
    // Children of the operation: one for the read or write, one for the read-back.
    CloneExchange* exchange_ = nullptr;
    CloneExchange* readBack_ = nullptr;
    int retriesGranted_ = 0;

    enum class Scan { NotYet, Scanning, Returning, Done };
    Scan scan_ = Scan::NotYet;
    QString startPort_;
    QStringList toScan_;
    QStringList triedPorts_;
};

} // namespace k39
