/*
 * Takes the user through one read from the radio or one write to it, around a RadioOperation that
 * does the exchange. The start button picks a port and starts the operation, which then reports
 * back through progress and finished signals, a retry question and a hook that adjusts a read
 * image. The shared application state supplies the image to write and the port to use, and
 * receives the image read and any port that answered. A finished exchange closes the window,
 * except after a failure, when the user may start again.
 */
#include "clone_dialog.h"

#include "widgets/user_dialogs.h"
#include "widgets/window_look.h"
#include "app/app_state.h"
#include "platform/system_view.h"
#include "radiolink/diagnosis.h"
#include "radiolink/port_names.h"
#include "radiolink/read_result.h"
#include "radiolink/serial_link.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace k39 {

namespace {

// Geometry in twips.
constexpr int kClientWidth = 5790;
constexpr int kClientHeight = 1750;
constexpr int kMargin = 240;
constexpr int kLabelTop = 180;
constexpr int kLabelHeight = 300;
constexpr int kBarTop = 540;
// Leaves the left margin on the right as well: 240 + 5310 = 5550, and 5790 - 5550 = 240.
constexpr int kBarWidth = 5310;
constexpr int kBarHeight = 375;
constexpr int kVerifyTop = 960;
constexpr int kVerifyHeight = 255;
constexpr int kButtonTop = 1250;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
// In a write's window the second check box ends at 960 + 300 + 255 = 1515 and the buttons start at
// 1250 + 300 = 1550, so the two do not overlap.
constexpr int kStartLeft = 1200;
// A write's window has one more check box, below the first: the rows below move down.
constexpr int kWriteExtraHeight = 300;
constexpr int kCancelLeft = 3360;

// The port-open message carries "Error" as its title in both languages.
QString portErrorTitle()
{
    return QCoreApplication::translate("k39::PortError", "Error");
}

} // namespace

// The window flags give a title bar without a close button, which leaves Cancel and Escape as the
// ways out. The controls must exist before setCaptions fills them in, and the operation's hooks
// are set here so that they are in place before start can run.
CloneDialog::CloneDialog(AppState& state, UserDialogs& dialogs, SerialLink& link,
                         clone::Direction direction, std::function<void()> showReadImage,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state),
      dialogs_(dialogs), link_(link), showReadImage_(std::move(showReadImage)),
      direction_(direction), operation_(link)
{
    setObjectName(QStringLiteral("cloneDialog"));
    buildControls();
    setCaptions();

    operation_.setPortScan(RadioOperation::PortScan::CablePorts);
    // The answer decides whether the stalled exchange goes on: true tries again, false gives up.
    operation_.setRetryPolicy([this](const RadioStall& stall) { return askRetry(stall); });
    operation_.setReadAdoption([this](RadioImage& image) { adoptedReadImage(image); });
    connect(&operation_, &RadioOperation::progressChanged, this, &CloneDialog::showProgress);
    connect(&operation_, &RadioOperation::finished, this, &CloneDialog::onFinished);
}

// Places the controls by hand from the twip constants. The direction decides the window's height,
// the progress range and whether there is a second check box, so direction_ has to be set before
// this runs.
void CloneDialog::buildControls()
{
    const auto twips = [this](int value) { return look::twipsToPixels(this, value); };
    const int extra = isRead() ? 0 : kWriteExtraHeight;
    setFixedSize(twips(kClientWidth), twips(kClientHeight + extra));

    percentLabel_ = new QLabel(this);
    percentLabel_->setObjectName(QStringLiteral("percentLabel"));
    percentLabel_->setFont(QFont(QStringLiteral("Arial"), 9));
    percentLabel_->setGeometry(twips(kMargin), twips(kLabelTop), twips(kBarWidth),
                               twips(kLabelHeight));
    // There is no progress to tell before the first start, which shows the label.
    percentLabel_->hide();

    portLabel_ = new QLabel(this);
    portLabel_->setObjectName(QStringLiteral("portLabel"));
    portLabel_->setFont(QFont(QStringLiteral("Arial"), 9));
    portLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The same rectangle as the percentage: that text stands at the left and this one at the
    // right, so they share one line.
    portLabel_->setGeometry(twips(kMargin), twips(kLabelTop), twips(kBarWidth),
                            twips(kLabelHeight));

    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName(QStringLiteral("progressBar"));
    progressBar_->setTextVisible(false);
    progressBar_->setRange(0, clone::progressMaximum(direction_));
    progressBar_->setValue(0);
    progressBar_->setGeometry(twips(kMargin), twips(kBarTop), twips(kBarWidth), twips(kBarHeight));

    verifyBox_ = new QCheckBox(this);
    verifyBox_->setObjectName(QStringLiteral("verifyBox"));
    verifyBox_->setGeometry(twips(kMargin), twips(kVerifyTop), twips(kBarWidth),
                            twips(kVerifyHeight));
    verifyBox_->setChecked(true);
    verifyBox_->setVisible(true);

    startButton_ = new QPushButton(this);
    startButton_->setObjectName(QStringLiteral("startButton"));
    // For a read the pointer stays null, and code that serves both directions has to test it.
    if (!isRead()) {
        keepTuningBox_ = new QCheckBox(this);
        keepTuningBox_->setObjectName(QStringLiteral("keepTuningBox"));
        keepTuningBox_->setGeometry(twips(kMargin), twips(kVerifyTop + kWriteExtraHeight),
                                    twips(kBarWidth), twips(kVerifyHeight));
        keepTuningBox_->setChecked(false);
    }
    startButton_->setGeometry(twips(kStartLeft), twips(kButtonTop + extra), twips(kButtonWidth),
                              twips(kButtonHeight));
    startButton_->setDefault(true);
    connect(startButton_, &QPushButton::clicked, this, &CloneDialog::start);

    cancelButton_ = new QPushButton(this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->setGeometry(twips(kCancelLeft), twips(kButtonTop + extra), twips(kButtonWidth),
                               twips(kButtonHeight));
    // A dialog button is auto-default unless told otherwise and would become the default on
    // getting the focus; this leaves that role with the start button.
    cancelButton_->setAutoDefault(false);
    connect(cancelButton_, &QPushButton::clicked, this, &CloneDialog::reject);
    // The choices come before the buttons that start or cancel, top to bottom as shown.
    QWidget* lastChoice = verifyBox_;
    if (keepTuningBox_) {
        setTabOrder(verifyBox_, keepTuningBox_);
        lastChoice = keepTuningBox_;
    }
    setTabOrder(lastChoice, startButton_);
    setTabOrder(startButton_, cancelButton_);
}

void CloneDialog::setCaptions()
{
    setWindowTitle(isRead() ? tr("Read data from radio") : tr("Write data to radio"));
    startButton_->setText(isRead() ? tr("&Read") : tr("&Write"));
    cancelButton_->setText(tr("&Cancel"));
    percentLabel_->setText(cloneProgressText(0, clone::progressMaximum(direction_)));
    verifyBox_->setText(isRead() ? tr("Read every block twice and compare the readings")
                                 : tr("Read the radio back and check it after writing"));
    // Names the port that a start would use at this moment, or nothing when none is found.
    showPort(portForExchange(state_.comPort, scanCandidates(QString(), link_.portNames()))
                 .value_or(QString()));
    if (keepTuningBox_)
        keepTuningBox_->setText(tr("Keep this radio's tuning"));
}

// Chooses the port, then hands the image and the check box choices to the operation. The outcome
// arrives later in onFinished, not as a result of this call.
void CloneDialog::start()
{
    percentLabel_->show();
    // Keeps a second exchange from being started over a running one. The branch without a port and
    // onFailed enable the button again; the other outcomes close the window.
    startButton_->setEnabled(false);
    verifyBox_->setEnabled(false);
    if (keepTuningBox_)
        keepTuningBox_->setEnabled(false);
    // Looked up again instead of reusing the port shown at opening, since a cable may have been
    // plugged in or pulled out in the meantime.
    const std::optional<QString> port =
        portForExchange(state_.comPort, scanCandidates(QString(), link_.portNames()));
    if (!port) {
        dialogs_.tell(this, QMessageBox::Warning, portErrorTitle(),
                      tr("No serial port was found. Connect the programming cable, or choose a "
                         "port with Communication Port."));
        startButton_->setEnabled(true);
        return;
    }
    showPort(*port);
    if (isRead()) {
        operation_.startRead(*port, state_.document.image,
                             verifyBox_->isChecked() ? RadioOperation::ReadCheck::Twice
                                                     : RadioOperation::ReadCheck::Once);
        return;
    }
    // Reading the radio first for its tuning keeps its whole memory as a backup too.
    const bool keepTuning = keepTuningBox_->isChecked();
    operation_.setBeforeWrite({keepTuning, keepTuning});
    // The record of the write needs the image as it was sent, so it is copied before the start;
    // later changes to the document do not reach the copy.
    imageWritten_ = state_.document.image;
    operation_.startWrite(*port, state_.document.image,
                          verifyBox_->isChecked() ? RadioOperation::Check::ReadBack
                                                  : RadioOperation::Check::None);
}

void CloneDialog::showProgress(int value, int maximum)
{
    // The maximum goes first because QProgressBar ignores a value outside its range: with a
    // maximum of 100, a report of 150 out of 200 would be lost if the value were set before it.
    progressBar_->setMaximum(maximum);
    progressBar_->setValue(value);
    percentLabel_->setText(cloneProgressText(value, maximum));
}

// Builds the question from the last line up: the diagnosis goes above "Check Connection", and for
// a stall at the wake-up the list of tried ports goes above both. Any answer but Retry gives up.
bool CloneDialog::askRetry(const RadioStall& stall)
{
    if (stall.stage == RadioStage::ReadingBack)
        return false;
    keepAnsweringPort();
    // Comes after keepAnsweringPort, which may have put another port on the label: the question is
    // about the port that failed.
    showPort(stall.failure.portName);
    QString question = tr("Check Connection. Retry or Cancel?");
    if (stall.atWakeUp) {
        question = tr("No answer on %1.").arg(stall.triedPorts.join(QStringLiteral(", "))) +
                   QStringLiteral("\n") + diagnosisOf(stall.failure) + QStringLiteral("\n") +
                   question;
    } else {
        question = diagnosisOf(stall.failure) + QStringLiteral("\n") + question;
    }
    const QMessageBox::StandardButton answer =
        dialogs_.ask(this, QMessageBox::Critical, tr("Error"), question,
                     QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry);
    return answer == QMessageBox::Retry;
}

// Called when an exchange stalls, finishes or is cancelled, so that the next start begins with the
// port that worked. When no port has answered, the user's choice stays as it is.
void CloneDialog::keepAnsweringPort()
{
    const QString port = operation_.answeringPort();
    if (!port.isEmpty()) {
        state_.comPort = port;
        showPort(port);
    }
}

void CloneDialog::showPort(const QString& portName)
{
    portLabel_->setText(portName.isEmpty()
                            ? QString()
                            : tr("Port: %1").arg(portLabel(portName, listSerialPorts())));
}

// Turns a link failure into text for the user from the failure itself, the system's state and the
// serial ports present now. Callers put it below a headline of their own.
QString CloneDialog::diagnosisOf(const CloneFailure& failure) const
{
    const Diagnosis diagnosis = diagnoseFailure(failure, *systemView(), listSerialPorts());
    // After "No answer on ..." the silence needs no second headline.
    if (diagnosis.kind == Diagnosis::Kind::Silent && failure.atWakeUp)
        return diagnosis.advice;
    return diagnosis.text();
}

// Outcomes that break out of the switch close the window as accepted, even those that report
// differences, because the write itself ran to its end. Failed returns with the window still open,
// and GaveUp closes it as rejected.
void CloneDialog::onFinished(const RadioOperationResult& result)
{
    keepAnsweringPort();
    // Recorded before the outcome is told, so the record does not wait for a message box to be
    // dismissed.
    if (!isRead())
        recordWriteResult(result);
    using Outcome = RadioOperationResult::Outcome;
    switch (result.outcome) {
    case Outcome::Completed:
        if (isRead()) {
            onReadCompleted(result);
            return;
        }
        dialogs_.tell(this, QMessageBox::Information, tr("K39"), writeCompletedText(result));
        break;
    case Outcome::Verified:
        dialogs_.tell(this, QMessageBox::Information, tr("K39"), writeCompletedText(result));
        break;
    case Outcome::Differs:
    case Outcome::OutOfStep:
        dialogs_.tell(this, QMessageBox::Critical, tr("Error"), result.message());
        break;
    case Outcome::ReadBackFailed:
        dialogs_.tell(this, QMessageBox::Warning, tr("Error"), result.message());
        break;
    case Outcome::Failed:
        onFailed(result);
        return;
    case Outcome::GaveUp:
        // The user chose to stop, so nothing is said unless the result carries a note about mixed
        // data.
        if (!result.mixedDataNote().isEmpty())
            dialogs_.tell(this, QMessageBox::Warning, tr("Error"), result.mixedDataNote());
        // The base class's version: the exchange has already ended, so there is nothing left for
        // this class's reject to cancel.
        QDialog::reject();
        return;
    }
    accept();
}

QString CloneDialog::writeCompletedText(const RadioOperationResult& result) const
{
    QStringList sentences{tr("Writing completed!")};
    if (result.outcome == RadioOperationResult::Outcome::Verified)
        sentences << tr("The radio was read back and holds every written row.")
                  << result.mendedText();
    if (result.keptTuning)
        sentences << tr("The radio's own tuning was kept.");
    if (!result.backupPath.isEmpty())
        sentences << tr("Its previous memory is kept in %1.")
                         .arg(QDir::toNativeSeparators(result.backupPath));
    // Parts such as mendedText may be empty; joined as they are, they would leave double spaces
    // between the sentences.
    sentences.removeAll(QString());
    return sentences.join(QLatin1Char(' '));
}

void CloneDialog::recordWriteResult(const RadioOperationResult& result)
{
    // No radio was reached on a port that would not open: no unit to record.
    if (result.outcome == RadioOperationResult::Outcome::Failed &&
        result.failure.kind == CloneFailure::Kind::OpenFailed)
        return;
    const QFileInfo file(state_.document.filePath);
    // An existing file is recorded by its absolute path. A path that names no file is kept as it
    // stands, since making it absolute would resolve it against the working directory.
    const QString path = file.exists() ? file.absoluteFilePath() : state_.document.filePath;
    // An empty answer means that the write was recorded; otherwise it is the reason, shown to the
    // user without changing the outcome of the write.
    const QString notRecorded =
        recordWrite(recordPlace_, result.portName, result, path, imageWritten_);
    if (!notRecorded.isEmpty())
        dialogs_.tell(this, QMessageBox::Warning, tr("K39"),
                      tr("The write was not recorded: %1").arg(notRecorded));
}

void CloneDialog::onFailed(const RadioOperationResult& result)
{
    const CloneFailure& failure = result.failure;
    const QString why = QStringLiteral("\n") + diagnosisOf(failure);
    // A missing device is a special case of a port that would not open, so it has to be tested
    // before the general case below.
    if (failure.kind == CloneFailure::Kind::OpenFailed && portDeviceMissing(failure.portName))
        dialogs_.tell(this, QMessageBox::Warning, portErrorTitle(),
                      tr("The device %1 is not there (yet). Plug in the programming cable, "
                         "then try again.")
                              .arg(failure.portName) +
                          why);
    else if (failure.kind == CloneFailure::Kind::OpenFailed)
        dialogs_.tell(this, QMessageBox::Warning, portErrorTitle(), failure.message() + why);
    else
        dialogs_.tell(this, QMessageBox::Critical, tr("Error"), result.message() + why);
    // The port is closed; the user may start again or cancel.
    startButton_->setEnabled(true);
}

void CloneDialog::onReadCompleted(const RadioOperationResult& result)
{
    QString text = tr("Reading completed!");
    if (result.readTwice)
        text += QLatin1Char(' ') + tr("The memory was read twice and every block read the same.");
    dialogs_.tell(this, QMessageBox::Information, tr("K39"), text);
    readBackupPath_ = result.backupPath;
    // Calling an empty std::function throws, hence the test. With a callback the image is stored
    // first, because the callback works from the state; without one adoptReadImage updates the
    // document.
    if (showReadImage_) {
        state_.document.image = result.image;
        showReadImage_();
    } else {
        adoptReadImage(state_.document, result.image);
    }
    // The image is already in the document by now, so a backup that could not be saved is a
    // warning and the read still counts as completed.
    if (!result.backupError.isEmpty())
        dialogs_.tell(this, QMessageBox::Warning, tr("K39"),
                      tr("No backup of this read was saved: %1").arg(result.backupError));
    accept();
}

void CloneDialog::adoptedReadImage(RadioImage& image) const
{
    // adoptReadImage changes the document it is given, so it works on a copy and the image alone
    // is taken from it. The user's document stays untouched until the read is complete.
    Document adopted = state_.document;
    adoptReadImage(adopted, image);
    image = adopted.image;
}

// Overrides the dialog's own slot, so that Escape and the Cancel button both end the exchange
// before the window closes.
void CloneDialog::reject()
{
    // Cancel, Escape: stop at once, whatever the exchange is doing.
    if (operation_.isRunning())
        keepAnsweringPort();
    // Comes after keepAnsweringPort, which asks the operation for its port while the exchange is
    // still running.
    operation_.cancel();
    QDialog::reject();
}

} // namespace k39
