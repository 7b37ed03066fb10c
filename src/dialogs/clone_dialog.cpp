#include "clone_dialog.h"

#include "datafiles/read_backups.h"
#include "widgets/user_dialogs.h"
#include "widgets/window_look.h"
#include "model/app_state.h"
#include "radiolink/port_names.h"
#include "radiolink/read_result.h"
#include "radiolink/serial_link.h"
#include "radiolink/verify_and_mend.h"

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
      exchange_(direction, link)
{
    setObjectName(QStringLiteral("cloneDialog"));
    buildControls();
    setCaptions();

    exchange_.setPortScan(false); // the window scans, keeping the user's port (see above)
    connect(&exchange_, &CloneExchange::progressChanged, this, &CloneDialog::showProgress);
    connect(&exchange_, &CloneExchange::stalled, this, &CloneDialog::onStalled);
    connect(&exchange_, &CloneExchange::failed, this, &CloneDialog::onFailed);
    connect(&exchange_, &CloneExchange::completed, this, &CloneDialog::onCompleted);
}

void CloneDialog::setTimings(const CloneTimings& timings)
{
    timings_ = timings;
    exchange_.setTimings(timings);
}

bool CloneDialog::isRead() const
{
    return exchange_.direction() == clone::Direction::Read;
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
    progressBar_->setRange(0, exchange_.progressMaximum());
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
}

void CloneDialog::setCaptions()
{
    setWindowTitle(isRead() ? tr("Read data from radio") : tr("Write data to radio"));
    startButton_->setText(isRead() ? tr("Read") : tr("Write"));
    cancelButton_->setText(tr("&Cancel"));
    percentLabel_->setText(cloneProgressText(0, exchange_.progressMaximum()));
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
    if (!isRead())
        exchange_.setSource(state_.image);
    exchange_.setReadTwice(isRead() && verifyBox_->isChecked());
    userPort_ = *port;
    triedPorts_ = QStringList{userPort_};
    scan_ = Scan::NotYet;
    exchange_.start(userPort_);
}

void CloneDialog::showProgress(int value, int maximum)
{
    progressBar_->setMaximum(maximum);
    progressBar_->setValue(value);
    percentLabel_->setText(cloneProgressText(value, maximum));
}

void CloneDialog::onStalled()
{
    if (exchange_.atWakeUp() && scanOn())
        return;
    keepAnsweringPort();
    askRetryOrCancel();
}

bool CloneDialog::scanOn()
{
    switch (scan_) {
    case Scan::NotYet:
        toScan_ = scanCandidates(userPort_, link_.portNames());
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
    exchange_.cancel();
    if (toScan_.isEmpty()) {
        // Nothing answered: back to the user's port, so that Retry talks to it.
        scan_ = Scan::Returning;
        exchange_.start(userPort_);
        return true;
    }
    const QString next = toScan_.takeFirst();
    triedPorts_.append(next);
    exchange_.start(next);
    return true;
}

void CloneDialog::askRetryOrCancel()
{
    QString question = tr("Check Connection. Retry or Cancel?");
    if (exchange_.atWakeUp()) {
        question = tr("No answer on %1.").arg(triedPorts_.join(QStringLiteral(", "))) +
                   QStringLiteral("\n") + question;
    }
    const QMessageBox::StandardButton answer =
        dialogs_.ask(this, QMessageBox::Critical, tr("Error"), question,
                     QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry);
    if (answer == QMessageBox::Retry) {
        triedPorts_ = QStringList{exchange_.portName()};
        exchange_.retry();
        return;
    }
    exchange_.cancel();
    if (!mixedRadioNote().isEmpty())
        dialogs_.tell(this, QMessageBox::Warning, tr("Error"), mixedRadioNote());
    QDialog::reject();
}

void CloneDialog::keepAnsweringPort()
{
    if (exchange_.atWakeUp() || exchange_.portName().isEmpty())
        return;
    state_.comPort = exchange_.portName();
}

void CloneDialog::onFailed(const CloneFailure& failure)
{
    // A port the scan cannot open is passed over; the user's own port is reported.
    if (scan_ == Scan::Scanning && exchange_.atWakeUp() && scanOn())
        return;
    keepAnsweringPort();
    if (failure.kind == CloneFailure::Kind::OpenFailed && portDeviceMissing(failure.portName))
        dialogs_.tell(this, QMessageBox::Warning, portErrorTitle(),
                      tr("The device %1 is not there (yet). Plug in the programming cable, "
                         "then try again.")
                          .arg(failure.portName));
    else if (failure.kind == CloneFailure::Kind::OpenFailed)
        dialogs_.tell(this, QMessageBox::Warning, portErrorTitle(), failure.message());
    else
        dialogs_.tell(this, QMessageBox::Critical, tr("Error"),
                      (failure.message() + QLatin1Char(' ') + mixedRadioNote()).trimmed());
    // The port is closed; the user may start again or cancel.
    startButton_->setEnabled(true);
}

QString CloneDialog::mixedRadioNote() const
{
    if (isRead() || !exchange_.radioChanged())
        return {};
    return tr("The radio now holds a mix of old and new data: write it again.");
}

void CloneDialog::onCompleted()
{
    keepAnsweringPort();
    if (!isRead() && verifyBox_->isChecked()) {
        checkWrittenRadio();
        return;
    }
    if (!isRead() && exchange_.answersOutOfStep()) {
        dialogs_.tell(this, QMessageBox::Critical, tr("Error"), outOfStepMessage());
        accept();
        return;
    }
    dialogs_.tell(this, QMessageBox::Information, tr("K39"),
                  isRead() ? readCompletedText() : tr("Writing completed!"));
    if (isRead() && showReadImage_) {
        exchange_.copyBlocksInto(state_.image);
        showReadImage_();
    } else if (isRead()) {
        adoptReadImage(state_, exchange_);
    }
    if (isRead())
        saveBackup();
    accept();
}

QString CloneDialog::readCompletedText() const
{
    if (!exchange_.readTwice())
        return tr("Reading completed!");
    return tr("Reading completed!") + QLatin1Char(' ') +
           tr("The memory was read twice and every block read the same.");
}

QString CloneDialog::outOfStepMessage()
{
    return tr("The radio's answers were out of step during the write, so a block may not have "
              "been written. Read the radio back to check it, or write it again.");
}

void CloneDialog::checkWrittenRadio()
{
    readBack_ = std::make_unique<CloneExchange>(clone::Direction::Read, link_);
    readBack_->setTimings(timings_);
    readBack_->setReadTwice(true);
    readBack_->setPortScan(false); // the radio was just written on this port
    connect(readBack_.get(), &CloneExchange::progressChanged, this, &CloneDialog::showProgress);
    connect(readBack_.get(), &CloneExchange::completed, this, [this] { onReadBackEnded(nullptr); });
    connect(readBack_.get(), &CloneExchange::failed, this,
            [this](const CloneFailure& failure) { onReadBackEnded(&failure); });
    connect(readBack_.get(), &CloneExchange::stalled, this, [this](const CloneFailure& failure) {
        readBack_->cancel();
        onReadBackEnded(&failure);
    });
    readBack_->start(exchange_.portName());
}

void CloneDialog::onReadBackEnded(const CloneFailure* failure)
{
    if (failure) {
        dialogs_.tell(this, QMessageBox::Warning, tr("Error"),
                      failure->message() + QLatin1Char(' ') +
                          tr("The radio was written but could not be read back to check it."));
        accept();
        return;
    }
    RadioImage radio = state_.image;
    readBack_->copyBlocksInto(radio);
    const MendOutcome outcome =
        verifyAndMend(link_, exchange_.portName(), state_.image, radio, timings_);
    if (outcome.holdsEveryRow) {
        dialogs_.tell(this, QMessageBox::Information, tr("K39"),
                      (tr("Writing completed!") + QLatin1Char(' ') +
                       tr("The radio was read back and holds every written row.") +
                       QLatin1Char(' ') + outcome.mendedText())
                          .trimmed());
    } else {
        const QString why = outcome.failure ? outcome.failure->message()
                                            : outcome.differenceText(exchange_.portName());
        dialogs_.tell(this, QMessageBox::Critical, tr("Error"),
                      why + QLatin1Char(' ') +
                          tr("The radio now holds a mix of old and new data: write it again."));
    }
    accept();
}

void CloneDialog::saveBackup()
{
    try {
        saveReadBackup(state_.image);
    } catch (const DataFileError& e) {
        dialogs_.tell(this, QMessageBox::Warning, tr("K39"),
                      tr("No backup of this read was saved: %1").arg(e.message()));
    }
}

void CloneDialog::reject()
{
    // Cancel, Escape: stop at once, whatever the exchange is doing.
    if (exchange_.state() == CloneExchange::State::Running)
        keepAnsweringPort();
    exchange_.cancel();
    if (readBack_)
        readBack_->cancel();
    QDialog::reject();
}

} // namespace k39
