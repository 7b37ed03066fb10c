#pragma once

#include "radiolink/clone_exchange.h"

#include <QDialog>
#include <QStringList>

#include <functional>
#include <memory>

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
// When the radio does not answer the wake-up on the user's port, the window tries each
// other port that can be a programming cable once (scanCandidates), passing over ports
// that cannot be opened without a word. A port that answers is kept as the user's port;
// when none answered the exchange goes back to the user's port and the question names
// the ports tried, so Retry talks to the user's port again.
class CloneDialog : public QDialog
{
    Q_OBJECT

public:
    // After a read the blocks go into the image and `showReadImage` adopts its band and
    // redraws the main window; without it the state alone is brought up to date.
    CloneDialog(AppState& state, UserDialogs& dialogs, SerialLink& link, clone::Direction direction,
                std::function<void()> showReadImage, QWidget* parent = nullptr);

    void setTimings(const CloneTimings& timings);
    CloneExchange& exchange() { return exchange_; }

public Q_SLOTS:
    void reject() override;

private:
    void buildControls();
    void setCaptions();
    void start();
    void showProgress(int value, int maximum);
    void onStalled();
    void onFailed(const CloneFailure& failure);
    // The scan's next step after a silent or unopenable port; false once the exchange is
    // back on the user's port and the user must be asked.
    bool scanOn();
    void askRetryOrCancel();
    // The exchange got past the wake-up on its port: that port is the user's from now on.
    void keepAnsweringPort();
    void onCompleted();
    void checkWrittenRadio();
    QString readCompletedText() const;
    static QString outOfStepMessage();
    void onReadBackEnded(const CloneFailure* failure);
    // The sentence added to a message about a write that stopped after changing the radio.
    QString mixedRadioNote() const;
    // Every read is also kept in the backups folder (datafiles/read_backups.h).
    void saveBackup();
    bool isRead() const;

    AppState& state_;
    UserDialogs& dialogs_;
    SerialLink& link_;
    std::function<void()> showReadImage_;
    CloneExchange exchange_;

    enum class Scan { NotYet, Scanning, Returning, Done };
    Scan scan_ = Scan::NotYet;
    QString userPort_; // the port the exchange started on
    QStringList toScan_; // ports the scan has still to try
    QStringList triedPorts_;
    std::unique_ptr<CloneExchange> readBack_;
    CloneTimings timings_;

    QLabel* percentLabel_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QCheckBox* verifyBox_ = nullptr;
};

} // namespace k39
