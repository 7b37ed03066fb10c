/*
 * Lets the user choose or type a serial port, try it, and store it in the application state. A
 * timer asks the port source again and rebuilds the box when the list has changed; ports_ holds
 * the list last shown, which the next one is compared with and from which the details and the
 * diagnosis are drawn. A connection test runs through a probe that is created when first needed
 * and answers by a signal. The chosen port reaches state_.comPort only in accept(), once its name
 * has been found valid.
 */
#include "port_dialog.h"

#include "widgets/user_dialogs.h"
#include "widgets/window_look.h"
#include "app/app_state.h"
#include "platform/system_view.h"
#include "radiolink/connection_probe.h"
#include "radiolink/diagnosis.h"
#include "radiolink/port_names.h"
#include "radiolink/serial_port_link.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace k39 {

namespace {

// Geometry in twips: the port row of the original picker, widened for the chip and the
// connection check's answer below it.
constexpr int kClientWidth = 6600;
constexpr int kClientHeight = 3360;
constexpr int kLabelLeft = 60;
constexpr int kLabelWidth = 810;
constexpr int kBoxLeft = 930;
constexpr int kBoxWidth = 3780;
// The bands must not overlap when a height changes: the port row spans 240 to 570, the details 630
// to 930, the status 1020 to 2580 and the buttons 2820 to 3195, within a client height of 3360.
constexpr int kRowTop = 240;
constexpr int kRowHeight = 330;
constexpr int kTestLeft = 4830;
constexpr int kTestWidth = 1650;
constexpr int kDetailTop = 630;
constexpr int kDetailHeight = 300;
constexpr int kStatusLeft = 120;
constexpr int kStatusTop = 1020;
constexpr int kStatusWidth = 6360;
constexpr int kStatusHeight = 1560;
constexpr int kButtonTop = 2820;
constexpr int kButtonWidth = 975;
constexpr int kButtonHeight = 375;
constexpr int kOkLeft = 3660;
constexpr int kCancelLeft = 4980;

} // namespace

// link_ and system_ first point at objects the dialog owns; setLink and setSystemView point them
// at the caller's instead.
PortDialog::PortDialog(AppState& state, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state), dialogs_(dialogs), portSource_(listSerialPorts),
      ownLink_(std::make_unique<SerialPortLink>()), link_(ownLink_.get()), ownSystem_(systemView()),
      system_(ownSystem_.get())
{
    setObjectName(QStringLiteral("portDialog"));
    buildControls();
    setWindowTitle(tr("Communication Port"));
    portLabel_->setText(tr("COMM"));
    okButton_->setText(tr("OK"));
    cancelButton_->setText(tr("Cancel"));
    testButton_->setText(tr("&Test Connection"));
    fillPorts();

    // Started after the first fillPorts, so that refreshPorts has a list in ports_ to compare
    // with.
    refreshTimer_.setInterval(kRefreshMs);
    connect(&refreshTimer_, &QTimer::timeout, this, &PortDialog::refreshPorts);
    refreshTimer_.start();
}

PortDialog::~PortDialog()
{
    // The probe is a child of the dialog, and children are deleted only after the dialog's own
    // members, ownLink_ among them. Cancelling here ends a running test while the link still
    // exists.
    if (probe_)
        probe_->cancel();
}

void PortDialog::setPortSource(PortSource source)
{
    portSource_ = std::move(source);
    // fillPorts only appends, so the names from the earlier source have to go first.
    portBox_->clear();
    fillPorts();
}

void PortDialog::setLink(SerialLink& link)
{
    // The probe is bound to the link it was built with, so it is dropped and the next test builds
    // another. Its timings go with it: call setProbeTimings after setLink, not before.
    delete probe_;
    probe_ = nullptr;
    link_ = &link;
}

void PortDialog::setSystemView(const SystemView& system)
{
    // Only the address is kept, so the object must live as long as the dialog uses it; the same
    // holds for the link in setLink.
    system_ = &system;
}

void PortDialog::setProbeTimings(int replyTimeoutMs, int quietMs)
{
    // The signal is connected only when the probe is created, so that repeated calls do not
    // deliver each result several times.
    if (!probe_) {
        probe_ = new ConnectionProbe(*link_, this);
        connect(probe_, &ConnectionProbe::finished, this, &PortDialog::onProbeFinished);
    }
    probe_->setTimings(replyTimeoutMs, quietMs);
}

void PortDialog::buildControls()
{
    const auto twips = [this](int value) { return look::twipsToPixels(this, value); };
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSizeF(10.5);
    setFont(font);
    setFixedSize(twips(kClientWidth), twips(kClientHeight));

    portLabel_ = new QLabel(this);
    portLabel_->setObjectName(QStringLiteral("portLabel"));
    portLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    portLabel_->setGeometry(twips(kLabelLeft), twips(kRowTop), twips(kLabelWidth),
                            twips(kRowHeight));

    portBox_ = new QComboBox(this);
    portBox_->setObjectName(QStringLiteral("portBox"));
    portBox_->setEditable(true);
    // Keeps Enter in the editable box from adding the typed text to the list as if it were a port
    // found.
    portBox_->setInsertPolicy(QComboBox::NoInsert);
    portBox_->setGeometry(twips(kBoxLeft), twips(kRowTop), twips(kBoxWidth), twips(kRowHeight));
    portLabel_->setBuddy(portBox_);
    // The signal comes for typing as well as for choosing, so the details follow both.
    connect(portBox_, &QComboBox::currentTextChanged, this, &PortDialog::showPortDetails);

    testButton_ = new QPushButton(this);
    testButton_->setObjectName(QStringLiteral("testButton"));
    testButton_->setAutoDefault(false);
    // The button is 45 twips taller than the row, and starting 30 higher nearly centres it on the
    // row.
    testButton_->setGeometry(twips(kTestLeft), twips(kRowTop - 30), twips(kTestWidth),
                             twips(kButtonHeight));
    connect(testButton_, &QPushButton::clicked, this, &PortDialog::testConnection);

    detailLabel_ = new QLabel(this);
    detailLabel_->setObjectName(QStringLiteral("detailLabel"));
    detailLabel_->setGeometry(twips(kBoxLeft), twips(kDetailTop), twips(kBoxWidth + kTestWidth),
                              twips(kDetailHeight));

    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("statusLabel"));
    statusLabel_->setWordWrap(true);
    statusLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Lets the user select the answer with the mouse and copy it.
    statusLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusLabel_->setFrameShape(QFrame::StyledPanel);
    statusLabel_->setGeometry(twips(kStatusLeft), twips(kStatusTop), twips(kStatusWidth),
                              twips(kStatusHeight));

    okButton_ = new QPushButton(this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    okButton_->setDefault(true);
    okButton_->setGeometry(twips(kOkLeft), twips(kButtonTop), twips(kButtonWidth),
                           twips(kButtonHeight));
    connect(okButton_, &QPushButton::clicked, this, &PortDialog::accept);

    cancelButton_ = new QPushButton(this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    cancelButton_->setAutoDefault(false);
    cancelButton_->setGeometry(twips(kCancelLeft), twips(kButtonTop), twips(kButtonWidth),
                               twips(kButtonHeight));
    connect(cancelButton_, &QPushButton::clicked, this, &PortDialog::reject);
}

void PortDialog::fillPorts()
{
    ports_ = portSource_();
    for (const SerialPortEntry& port : ports_) {
        portBox_->addItem(port.name);
        portBox_->setItemData(portBox_->count() - 1, port.description, Qt::ToolTipRole);
    }
    // The popup shows whole device paths even where the box is narrow.
    portBox_->view()->setMinimumWidth(portBox_->view()->sizeHintForColumn(0) + 24);

    // The stored port is preferred when listed. An unlisted one is shown as typed text unless
    // ports are COM numbers; failing that the first port is chosen, or the box is left empty.
    // state_.comPort is not changed by this.
    const int current = portBox_->findText(state_.comPort);
    if (current >= 0)
        portBox_->setCurrentIndex(current);
    else if (!portsAreComNumbers() && !state_.comPort.isEmpty())
        portBox_->setEditText(state_.comPort); // a typed port the system does not list
    else if (portBox_->count() > 0)
        portBox_->setCurrentIndex(0);
    else
        portBox_->setEditText(QString());
    // Called directly because the box sends no signal when its text ends up as it was.
    showPortDetails();
}

void PortDialog::refreshPorts()
{
    const std::vector<SerialPortEntry> now = portSource_();
    const PortChanges changes = portChanges(ports_, now);
    // Without a change the box is not rebuilt, so typing or an open list is not disturbed on each
    // tick.
    if (changes.added.empty() && changes.removed.isEmpty())
        return;
    // Read before clear(), which also empties the edit field.
    const QString chosen = portBox_->currentText();
    ports_ = now;
    // Silences the box while it is emptied and refilled; the details are therefore brought up to
    // date by the call at the end.
    const QSignalBlocker blocker(portBox_);
    portBox_->clear();
    for (const SerialPortEntry& port : ports_) {
        portBox_->addItem(port.name);
        portBox_->setItemData(portBox_->count() - 1, port.description, Qt::ToolTipRole);
    }
    portBox_->view()->setMinimumWidth(portBox_->view()->sizeHintForColumn(0) + 24);
    // A newly plugged cable replaces the present choice, even a name the user has typed.
    if (const std::optional<SerialPortEntry> cable = changes.newCable()) {
        portBox_->setCurrentIndex(portBox_->findText(cable->name));
        say(tr("New cable found: %1").arg(portLabel(*cable)));
    } else {
        // Otherwise the earlier text is kept whether or not it is still listed, so an unplugged
        // port stays named in the box and the status tells what happened.
        const int index = portBox_->findText(chosen);
        if (index >= 0)
            portBox_->setCurrentIndex(index);
        else
            portBox_->setEditText(chosen);
        if (changes.removed.contains(chosen))
            say(tr("%1 was unplugged.").arg(chosen));
    }
    showPortDetails();
}

void PortDialog::showPortDetails()
{
    const QString name = portBox_->currentText();
    for (const SerialPortEntry& port : ports_) {
        if (port.name != name)
            continue;
        QStringList details;
        for (const QString& field : {chipText(port), port.description, port.manufacturer,
                                     port.usbId ? usbIdText(*port.usbId) : QString()}) {
            // Empty fields are skipped and repeated ones shown once: a description equal to the
            // manufacturer appears a single time.
            if (!field.isEmpty() && !details.contains(field))
                details.append(field);
        }
        detailLabel_->setText(details.join(QStringLiteral(" · ")));
        return;
    }
    // Reached when no listed port has exactly this name, as with one that is half typed.
    detailLabel_->clear();
}

void PortDialog::testConnection()
{
    // Lets the name of a missing device through, so that the probe can run and its diagnosis can
    // explain the trouble.
    const auto name = portNameFromText(portBox_->currentText(), MissingDevice::Accepted);
    if (const auto* error = std::get_if<PortNameError>(&name)) {
        say(error->message);
        return;
    }
    // Creates the probe with these default timings, unless setProbeTimings has been called since
    // the link was set.
    if (!probe_)
        setProbeTimings(300, 100);
    // Stays disabled until onProbeFinished, so a second click cannot start a test during the
    // first.
    testButton_->setEnabled(false);
    say(tr("Calling the radio on %1…").arg(portLabel(std::get<QString>(name), ports_)));
    // Comes last, so that a result reported at once would still follow the calling message and
    // enable the button again.
    probe_->start(std::get<QString>(name));
}

void PortDialog::onProbeFinished(const ProbeOutcome& outcome)
{
    testButton_->setEnabled(true);
    say(diagnoseProbe(outcome, *system_, ports_).text());
}

void PortDialog::say(const QString& text)
{
    statusLabel_->setText(text);
}

void PortDialog::accept()
{
    const auto name = portNameFromText(portBox_->currentText());
    if (const auto* error = std::get_if<PortNameError>(&name)) {
        QString text = error->message;
        // state_.comPort has not been touched yet, so the message can name the port that remains
        // in use. The dialog stays open for another try.
        if (!state_.comPort.isEmpty())
            text += QLatin1Char(' ') + tr("The port stays %1.").arg(state_.comPort);
        dialogs_.tell(this, QMessageBox::Warning, tr("Communication Port"), text);
        return;
    }
    // Ends a running test before the port is stored and the dialog closes.
    if (probe_)
        probe_->cancel();
    state_.comPort = std::get<QString>(name);
    QDialog::accept();
}

} // namespace k39
