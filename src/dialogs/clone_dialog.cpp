#include "clone_dialog.h"

#include "datafiles/read_backups.h"
#include "mainwindow/user_dialogs.h"
#include "mainwindow/window_look.h"
#include "model/app_state.h"
#include "radiolink/port_names.h"
#include "radiolink/read_result.h"
#include "radiolink/serial_link.h"
#include "radiolink/write_verify.h"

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

clone::Direction directionOf(const AppState& state)
{
    return state.cloneDirection == 1 ? clone::Direction::Write : clone::Direction::Read;
}

// The port-open message carries "Error" as its title in both languages.
QString portErrorTitle()
{
    return QCoreApplication::translate("k39::PortError", "Error");
}

} // namespace

CloneDialog::CloneDialog(AppState& state, UserDialogs& dialogs, SerialLink& link,
                         std::function<void()> showReadImage, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), state_(state),
      dialogs_(dialogs), link_(link), showReadImage_(std::move(showReadImage)),
      exchange_(directionOf(state), link), originalPort_(state.comPort)
{
    setObjectName(QStringLiteral("cloneDialog"));
    buildControls();
    setCaptions();

    connect(&exchange_, &CloneExchange::progressChanged, this, &CloneDialog::showProgress);
    connect(&exchange_, &CloneExchange::portChanged, this, [this](const QString& port) {
        state_.comPort = port;
        state_.portList = link_.portNames();
    });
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
    verifyBox_->setVisible(!isRead());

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
    verifyBox_->setText(tr("Read the radio back and check it after writing"));
}

void CloneDialog::start()
{
    percentLabel_->show();
    startButton_->setEnabled(false);
    verifyBox_->setEnabled(false);
    const std::optional<QString> port = portForExchange(state_.comPort, link_.portNames());
    if (!port) {
        dialogs_.tell(this, QMessageBox::Warning, portErrorTitle(),
                      tr("No serial port was found. Connect the programming cable, or choose a "
                         "port with Communication Port."));
        startButton_->setEnabled(true);
        return;
    }
    if (!isRead())
        exchange_.setSource(state_.image);
    exchange_.start(*port);
}

void CloneDialog::showProgress(int value, int maximum)
{
    progressBar_->setMaximum(maximum);
    progressBar_->setValue(value);
    percentLabel_->setText(cloneProgressText(value, maximum));
}

void CloneDialog::onStalled()
{
    const QMessageBox::StandardButton answer = dialogs_.ask(
        this, QMessageBox::Critical, tr("Error"), tr("Check Connection. Retry or Cancel?"),
        QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry);
    if (answer == QMessageBox::Retry) {
        exchange_.retry();
        return;
    }
    if (exchange_.atWakeUp())
        state_.comPort = originalPort_; // the radio never answered: no scanned port is kept
    exchange_.cancel();
    if (!mixedRadioNote().isEmpty())
        dialogs_.tell(this, QMessageBox::Warning, tr("Error"), mixedRadioNote());
    QDialog::reject();
}

void CloneDialog::onFailed(const CloneFailure& failure)
{
    if (failure.kind == CloneFailure::Kind::OpenFailed)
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
    if (!isRead() && verifyBox_->isChecked()) {
        checkWrittenRadio();
        return;
    }
    dialogs_.tell(this, QMessageBox::Information, tr("K39"),
                  isRead() ? tr("Reading completed!") : tr("Writing completed!"));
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

void CloneDialog::checkWrittenRadio()
{
    readBack_ = std::make_unique<CloneExchange>(clone::Direction::Read, link_);
    readBack_->setTimings(timings_);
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
    const QList<int> differ = writtenBytesThatDiffer(state_.image, radio);
    if (differ.isEmpty()) {
        dialogs_.tell(this, QMessageBox::Information, tr("K39"),
                      tr("Writing completed!") + QLatin1Char(' ') +
                          tr("The radio was read back and holds every written row."));
    } else {
        dialogs_.tell(this, QMessageBox::Critical, tr("Error"),
                      tr("The radio holds other bytes than were written at: %1.")
                              .arg(addressRanges(differ)) +
                          QLatin1Char(' ') +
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
    exchange_.cancel();
    if (readBack_)
        readBack_->cancel();
    QDialog::reject();
}

} // namespace k39
