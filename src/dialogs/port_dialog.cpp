#include "port_dialog.h"

#include "widgets/user_dialogs.h"
#include "widgets/window_look.h"
#include "app/app_state.h"
#include "radiolink/port_names.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace k39 {

namespace {

// Geometry in twips.
constexpr int kClientWidth = 3255;
constexpr int kClientHeight = 1290;
constexpr int kLabelLeft = 60;
constexpr int kLabelWidth = 810;
constexpr int kBoxLeft = 930;
constexpr int kBoxWidth = 2190;
constexpr int kRowTop = 240;
constexpr int kRowHeight = 330;
constexpr int kButtonTop = 780;
constexpr int kButtonWidth = 975;
constexpr int kButtonHeight = 375;
constexpr int kOkLeft = 480;
constexpr int kCancelLeft = 1800;

} // namespace

PortDialog::PortDialog(AppState& state, UserDialogs& dialogs, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      state_(state), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("portDialog"));
    buildControls();
    setWindowTitle(tr("Communication Port"));
    portLabel_->setText(tr("COMM"));
    okButton_->setText(tr("OK"));
    cancelButton_->setText(tr("Cancel"));
    fillPorts();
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
    portBox_->setInsertPolicy(QComboBox::NoInsert);
    portBox_->setGeometry(twips(kBoxLeft), twips(kRowTop), twips(kBoxWidth), twips(kRowHeight));
    portLabel_->setBuddy(portBox_);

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
    const std::vector<SerialPortEntry> ports = listSerialPorts();
    for (const SerialPortEntry& port : ports) {
        portBox_->addItem(port.name);
        portBox_->setItemData(portBox_->count() - 1, port.description, Qt::ToolTipRole);
    }
    // The popup shows whole device paths even where the box is narrow.
    portBox_->view()->setMinimumWidth(portBox_->view()->sizeHintForColumn(0) + 24);

    const int current = portBox_->findText(state_.comPort);
    if (current >= 0)
        portBox_->setCurrentIndex(current);
    else if (!portsAreComNumbers() && !state_.comPort.isEmpty())
        portBox_->setEditText(state_.comPort); // a typed port the system does not list
    else if (portBox_->count() > 0)
        portBox_->setCurrentIndex(0);
    else
        portBox_->setEditText(QString());
}

void PortDialog::accept()
{
    const auto name = portNameFromText(portBox_->currentText());
    if (const auto* error = std::get_if<PortNameError>(&name)) {
        QString text = error->message;
        if (!state_.comPort.isEmpty())
            text += QLatin1Char(' ') + tr("The port stays %1.").arg(state_.comPort);
        dialogs_.tell(this, QMessageBox::Warning, tr("Communication Port"), text);
        return;
    }
    state_.comPort = std::get<QString>(name);
    QDialog::accept();
}

} // namespace k39
