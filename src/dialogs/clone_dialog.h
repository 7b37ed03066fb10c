#pragma once

#include "radiolink/radio_operation.h"
#include "radiolink/write_record.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace k39 {

struct AppState;
class SerialLink;
class UserDialogs;

// The read/write window: nothing is sent until the start button (the default button)
// is pressed; the bar and its label follow the exchange; a stalled exchange asks
// Retry/Cancel; a completed one says so and closes. The window is made for one
// direction, reading from the radio or writing to it. A write is read back and compared afterwards
// unless its check box is cleared.
//
// When the radio does not answer the wake-up on the user's port, the operation tries the
// other ports that can be a programming cable (RadioOperation::PortScan::CablePorts). A
// port that answers is kept as the user's port; when none answered the question names
// the ports tried, and Retry talks to the user's port again.
class CloneDialog : public QDialog
{
    Q_OBJECT

public:
    // After a read the blocks go into the image and `showReadImage` adopts its band and
    // redraws the main window; without it the state alone is brought up to date.
    CloneDialog(AppState& state, UserDialogs& dialogs, SerialLink& link, clone::Direction direction,
                std::function<void()> showReadImage, QWidget* parent = nullptr);

    void setTimings(const CloneTimings& timings) { operation_.setTimings(timings); }
    // Where writes are recorded: the data folder's record unless set.
    void setRecordPlace(const WriteRecordPlace& place) { recordPlace_ = place; }
    // Where the completed read's backup was saved; empty before, or when none was.
    QString readBackupPath() const { return readBackupPath_; }

public Q_SLOTS:
    void reject() override;

private:
    void buildControls();
    void setCaptions();
    void start();
    void showProgress(int value, int maximum);
    // The retry policy: Retry/Cancel, asked for the read or the write itself; a failed
    // read-back is reported, not retried.
    bool askRetry(const RadioStall& stall);
    // The radio answered on the operation's port: that port is the user's from now on.
    void keepAnsweringPort();
    void onFinished(const RadioOperationResult& result);
    void onFailed(const RadioOperationResult& result);
    void onReadCompleted(const RadioOperationResult& result);
    // A write that reached a port goes on the record; a failure to record is told.
    void recordWriteResult(const RadioOperationResult& result);
    // "Writing completed!" and what else the write did.
    QString writeCompletedText(const RadioOperationResult& result) const;
    // The image the window keeps of a read, the band adopted, without showing it yet:
    // the read's backup holds it.
    void adoptedReadImage(RadioImage& image) const;
    bool isRead() const { return direction_ == clone::Direction::Read; }

    AppState& state_;
    UserDialogs& dialogs_;
    SerialLink& link_;
    std::function<void()> showReadImage_;
    QString readBackupPath_;
    const clone::Direction direction_;
    RadioOperation operation_;

    // The port the exchange uses, named beside the percentage.
    void showPort(const QString& portName);
    // The line that says what is wrong and what to do, for a failure on the link.
    QString diagnosisOf(const CloneFailure& failure) const;

    QLabel* percentLabel_ = nullptr;
    QLabel* portLabel_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QCheckBox* verifyBox_ = nullptr;
    QCheckBox* keepTuningBox_ = nullptr; // writes only
    WriteRecordPlace recordPlace_;
    RadioImage imageWritten_; // as it was when the write started
};

} // namespace k39
