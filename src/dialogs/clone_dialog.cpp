#include "clone_dialog.h"

#include "widgets/user_dialogs.h"
#include "widgets/window_look.h"
#include "app/app_state.h"
#include "radiolink/port_names.h"
#include "radiolink/read_result.h"
#include "radiolink/serial_link.h"

#include <QCheckBox>
#include <QCoreApplication>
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
constexpr int kBarWidth = 5310;
constexpr int kBarHeight = 375;
constexpr int kVerifyTop = 960;
constexpr int kVerifyHeight = 255;
constexpr int kButtonTop = 1250;
constexpr int kButtonWidth = 1215;
constexpr int kButtonHeight = 375;
constexpr int kStartLeft = 1200;
constexpr int kCancelLeft = 3360;

// The port-open message carries "Error" as its title in both languages.
QString portErrorTitle()
{
    return QCoreApplication::translate("k39::PortError", "Error");
}

} // namespace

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
    operation_.setRetryPolicy([this](const RadioStall& stall) { return askRetry(stall); });
    operation_.setReadAdoption([this](RadioImage& image) { adoptedReadImage(image); });
    connect(&operation_, &RadioOperation::progressChanged, this, &CloneDialog::showProgress);
    connect(&operation_, &RadioOperation::finished, this, &CloneDialog::onFinished);
}

void CloneDialog::buildControls()
{
    const auto twips = [this](int value) { return look::twipsToPixels(this, value); };
    setFixedSize(twips(kClientWidth), twips(kClientHeight));

    percentLabel_ = new QLabel(this);
    percentLabel_->setObjectName(QStringLiteral("percentLabel"));
    percentLabel_->setFont(QFont(QStringLiteral("Arial"), 9));
    percentLabel_->setGeometry(twips(kMargin), twips(kLabelTop), twips(kBarWidth),
                               twips(kLabelHeight));
    percentLabel_->hide();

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
    startButton_->setGeometry(twips(kStartLeft), twips(kButtonTop), twips(kButtonWidth),
                              twips(kButtonHeight));
    startButton_->setDefault(true);
    connect(startButton_, &QPushButton::clicked, this, &CloneDialog::start);

    cancelButton_ = new QPushButton(this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->setGeometry(twips(kCancelLeft), twips(kButtonTop), twips(kButtonWidth),
                               twips(kButtonHeight));
    cancelButton_->setAutoDefault(false);
    connect(cancelButton_, &QPushButton::clicked, this, &CloneDialog::reject);
    // The choice about the check comes before the buttons that start or cancel.
    setTabOrder(verifyBox_, startButton_);
    setTabOrder(startButton_, cancelButton_);
}

void CloneDialog::setCaptions()
{
    setWindowTitle(isRead() ? tr("Read data from radio") : tr("Write data to radio"));
    startButton_->setText(isRead() ? tr("Read") : tr("Write"));
    cancelButton_->setText(tr("&Cancel"));
    percentLabel_->setText(cloneProgressText(0, clone::progressMaximum(direction_)));
    verifyBox_->setText(isRead() ? tr("Read every block twice and check that the readings agree")
                                 : tr("Read the radio back and check it after writing"));
}

void CloneDialog::start()
{
    percentLabel_->show();
    startButton_->setEnabled(false);
    verifyBox_->setEnabled(false);
    const std::optional<QString> port =
        portForExchange(state_.comPort, scanCandidates(QString(), link_.portNames()));
    if (!port) {
        dialogs_.tell(this, QMessageBox::Warning, portErrorTitle(),
                      tr("No serial port was found. Connect the programming cable, or choose a "
                         "port with Communication Port."));
        startButton_->setEnabled(true);
        return;
    }
    if (isRead()) {
        operation_.startRead(*port, state_.image,
                             verifyBox_->isChecked() ? RadioOperation::ReadCheck::Twice
                                                     : RadioOperation::ReadCheck::Once);
        return;
    }
    operation_.startWrite(*port, state_.image,
                          verifyBox_->isChecked() ? RadioOperation::Check::ReadBack
                                                  : RadioOperation::Check::None);
}

void CloneDialog::showProgress(int value, int maximum)
{
    progressBar_->setMaximum(maximum);
    progressBar_->setValue(value);
    percentLabel_->setText(cloneProgressText(value, maximum));
}

bool CloneDialog::askRetry(const RadioStall& stall)
{
    if (stall.stage == RadioStage::ReadingBack)
        return false;
    keepAnsweringPort();
    QString question = tr("Check Connection. Retry or Cancel?");
    if (stall.atWakeUp) {
        question = tr("No answer on %1.").arg(stall.triedPorts.join(QStringLiteral(", "))) +
                   QStringLiteral("\n") + question;
    }
    const QMessageBox::StandardButton answer =
        dialogs_.ask(this, QMessageBox::Critical, tr("Error"), question,
                     QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry);
    return answer == QMessageBox::Retry;
}

void CloneDialog::keepAnsweringPort()
{
    const QString port = operation_.answeringPort();
    if (!port.isEmpty())
        state_.comPort = port;
}

void CloneDialog::onFinished(const RadioOperationResult& result)
{
    keepAnsweringPort();
    using Outcome = RadioOperationResult::Outcome;
    switch (result.outcome) {
    case Outcome::Completed:
        if (isRead()) {
            onReadCompleted(result);
            return;
        }
        dialogs_.tell(this, QMessageBox::Information, tr("K39"), tr("Writing completed!"));
        break;
    case Outcome::Verified:
        dialogs_.tell(this, QMessageBox::Information, tr("K39"),
                      (tr("Writing completed!") + QLatin1Char(' ') +
                       tr("The radio was read back and holds every written row.") +
                       QLatin1Char(' ') + result.mendedText())
                          .trimmed());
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
        if (!result.mixedDataNote().isEmpty())
            dialogs_.tell(this, QMessageBox::Warning, tr("Error"), result.mixedDataNote());
        QDialog::reject();
        return;
    }
    accept();
}

void CloneDialog::onFailed(const RadioOperationResult& result)
{
    const CloneFailure& failure = result.failure;
    if (failure.kind == CloneFailure::Kind::OpenFailed && portDeviceMissing(failure.portName))
        dialogs_.tell(this, QMessageBox::Warning, portErrorTitle(),
                      tr("The device %1 is not there (yet). Plug in the programming cable, "
                         "then try again.")
                          .arg(failure.portName));
    else if (failure.kind == CloneFailure::Kind::OpenFailed)
        dialogs_.tell(this, QMessageBox::Warning, portErrorTitle(), failure.message());
    else
        dialogs_.tell(this, QMessageBox::Critical, tr("Error"), result.message());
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
    if (showReadImage_) {
        state_.image = result.image;
        showReadImage_();
    } else {
        adoptReadImage(state_, result.image);
    }
    if (!result.backupError.isEmpty())
        dialogs_.tell(this, QMessageBox::Warning, tr("K39"),
                      tr("No backup of this read was saved: %1").arg(result.backupError));
    accept();
}

void CloneDialog::adoptedReadImage(RadioImage& image) const
{
    AppState adopted = state_;
    adoptReadImage(adopted, image);
    image = adopted.image;
}

void CloneDialog::reject()
{
    // Cancel, Escape: stop at once, whatever the exchange is doing.
    if (operation_.isRunning())
        keepAnsweringPort();
    operation_.cancel();
    QDialog::reject();
}

} // namespace k39
