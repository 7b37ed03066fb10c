/*
 * Lists serial ports as table rows and hands the checked ones, together with the document's image
 * and the chosen options, to a ManyRadiosWriter. The writer answers through signals that carry a
 * port name, and rowOf turns that name back into a row, so the text in the port column is the key
 * between table and writer. start() locks the controls and onFinished() unlocks them, which keeps
 * the user from changing rows, check marks and options during a run. Each finished unit updates
 * the counters and is recorded against the image kept at Start.
 */
#include "many_radios_dialog.h"

#include "widgets/user_dialogs.h"

#include "app/app_state.h"
#include "datafiles/read_backups.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace k39 {

namespace {

// The order must match the header labels set in buildControls. ColumnCount stays last, so that its
// value, 4, is the number of columns.
enum Column { PortColumn, DescriptionColumn, ProgressColumn, StatusColumn, ColumnCount };

constexpr int kMinimumWidth = 720;
constexpr int kMinimumHeight = 380;

} // namespace

ManyRadiosDialog::ManyRadiosDialog(AppState& state, UserDialogs& dialogs, PortSource ports,
                                   ManyRadiosWriter::LinkFactory makeLink, QWidget* parent)
    : QDialog(parent), state_(state), dialogs_(dialogs), ports_(std::move(ports)),
      writer_(std::move(makeLink)), backupFolder_(backupFolder())
{
    setObjectName(QStringLiteral("manyRadiosDialog"));
    // Must come before fillPorts, which adds rows to table_ and may write into countersLabel_.
    buildControls();
    fillPorts();
    connect(&writer_, &ManyRadiosWriter::portChanged, this, &ManyRadiosDialog::showPort);
    connect(&writer_, &ManyRadiosWriter::unitFinished, this, &ManyRadiosDialog::onUnitFinished);
    connect(&writer_, &ManyRadiosWriter::finished, this, &ManyRadiosDialog::onFinished);
}

void ManyRadiosDialog::buildControls()
{
    setWindowTitle(tr("Program Many Radios"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    table_ = new QTableWidget(0, ColumnCount, this);
    table_->setObjectName(QStringLiteral("portTable"));
    table_->setHorizontalHeaderLabels(
        {tr("Port"), tr("Description"), tr("Progress"), tr("Status")});
    table_->horizontalHeader()->setSectionResizeMode(StatusColumn, QHeaderView::Stretch);
    table_->verticalHeader()->hide();
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    // Without edit triggers a port's name cannot be retyped in its cell, and rowOf depends on that
    // name. The check boxes still work.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // A port the system does not list (a simulated radio, a device of an unusual name) is
    // typed here and joins the table, chosen.
    auto* otherPortLabel = new QLabel(tr("&Other port:"), this);
    otherPortEdit_ = new QLineEdit(this);
    otherPortEdit_->setObjectName(QStringLiteral("otherPortEdit"));
    otherPortLabel->setBuddy(otherPortEdit_);
    // The line edit passes Enter on to the dialog, which would press its default button, Start.
    // eventFilter catches the key first.
    otherPortEdit_->installEventFilter(this);
    addPortButton_ = new QPushButton(tr("Add"), this);
    addPortButton_->setObjectName(QStringLiteral("addPortButton"));
    // An auto-default button takes Enter for itself while it has the focus. Turning this off
    // leaves Enter to Start, the default button.
    addPortButton_->setAutoDefault(false);
    connect(addPortButton_, &QPushButton::clicked, this, &ManyRadiosDialog::addTypedPort);

    keepTuningBox_ = new QCheckBox(tr("Keep each radio's own tuning"), this);
    keepTuningBox_->setObjectName(QStringLiteral("keepTuningBox"));
    keepTuningBox_->setChecked(true);
    backupBox_ = new QCheckBox(tr("Keep each radio's previous memory as a backup"), this);
    backupBox_->setObjectName(QStringLiteral("backupBox"));
    backupBox_->setChecked(true);
    byItselfBox_ = new QCheckBox(tr("Start by itself when a radio answers"), this);
    byItselfBox_->setObjectName(QStringLiteral("byItselfBox"));
    byItselfBox_->setChecked(true);
    countersLabel_ = new QLabel(this);
    countersLabel_->setObjectName(QStringLiteral("countersLabel"));

    startButton_ = new QPushButton(tr("Start"), this);
    startButton_->setObjectName(QStringLiteral("startButton"));
    startButton_->setDefault(true);
    stopButton_ = new QPushButton(tr("Stop"), this);
    stopButton_->setObjectName(QStringLiteral("stopButton"));
    // Start and Stop are enabled in turn: start() swaps them and onFinished() swaps them back.
    stopButton_->setEnabled(false);
    closeButton_ = new QPushButton(tr("Close"), this);
    closeButton_->setObjectName(QStringLiteral("closeButton"));
    closeButton_->setAutoDefault(false);
    connect(startButton_, &QPushButton::clicked, this, &ManyRadiosDialog::start);
    connect(stopButton_, &QPushButton::clicked, this, &ManyRadiosDialog::stop);
    connect(closeButton_, &QPushButton::clicked, this, &ManyRadiosDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(countersLabel_, 1);
    buttons->addWidget(startButton_);
    buttons->addWidget(stopButton_);
    buttons->addWidget(closeButton_);
    auto* otherPort = new QHBoxLayout;
    otherPort->addWidget(otherPortLabel);
    otherPort->addWidget(otherPortEdit_, 1);
    otherPort->addWidget(addPortButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_, 1);
    layout->addLayout(otherPort);
    layout->addWidget(keepTuningBox_);
    layout->addWidget(backupBox_);
    layout->addWidget(byItselfBox_);
    layout->addLayout(buttons);
    // Fills the label with zero counts; fillPorts may then replace them with its note that there
    // are no ports.
    showCounters();
}

namespace {

// The system's description with the chip it implies, as the port list shows a port.
QString portDescription(const SerialPortEntry& port)
{
    QStringList facts;
    const QString chip = chipText(port);
    if (!chip.isEmpty())
        facts.append(chip);
    if (port.usbId)
        facts.append(usbIdText(*port.usbId));
    if (facts.isEmpty())
        return port.description;
    // A description "Cable" with the facts "X" and "Y" gives "Cable (X, Y)". With an empty
    // description the text would begin with a space, which trimmed() removes.
    return QStringLiteral("%1 (%2)")
        .arg(port.description, facts.join(QStringLiteral(", ")))
        .trimmed();
}

} // namespace

void ManyRadiosDialog::fillPorts()
{
    // The source is asked once, when the dialog is built; later rows come only from addTypedPort.
    const std::vector<SerialPortEntry> ports = ports_();
    for (const SerialPortEntry& port : ports)
        // The cables are chosen to begin with, the machine's own ports are not.
        addPortRow(port, mayBeProgrammingCable(port.name));
    // The port chosen under Communication Port is there even when the system does not list it.
    if (!state_.comPort.isEmpty() && rowOf(state_.comPort) < 0)
        addPortRow(SerialPortEntry{state_.comPort, {}, {}, std::nullopt}, true);
    table_->resizeColumnsToContents();
    if (table_->rowCount() == 0)
        countersLabel_->setText(tr("No serial ports found."));
}

void ManyRadiosDialog::addPortRow(const SerialPortEntry& entry, bool chosen)
{
    // The row count before the insertion is the index of the new last row.
    const int row = table_->rowCount();
    table_->insertRow(row);
    auto* port = new QTableWidgetItem(entry.name);
    // The flags leave out editing and selecting: the name is read back by chosenPorts and rowOf
    // and must stay as it was added.
    port->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    port->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    table_->setItem(row, PortColumn, port);
    table_->setItem(row, DescriptionColumn, new QTableWidgetItem(portDescription(entry)));
    auto* bar = new QProgressBar(table_);
    // The range matches showPort, which sets a percentage or one of the two ends.
    bar->setRange(0, 100);
    bar->setValue(0);
    table_->setCellWidget(row, ProgressColumn, bar);
    // The empty item is needed at once, because showPort and onUnitFinished set its text without
    // checking that it exists.
    table_->setItem(row, StatusColumn, new QTableWidgetItem);
}

void ManyRadiosDialog::addTypedPort()
{
    const auto name = portNameFromText(otherPortEdit_->text());
    // Returning before the field is cleared leaves the refused text there to be corrected.
    if (const auto* error = std::get_if<PortNameError>(&name)) {
        dialogs_.tell(this, QMessageBox::Warning, tr("K39"), error->message);
        return;
    }
    const QString& port = std::get<QString>(name);
    // A port already in the table is only checked, not added again. With two rows of one name,
    // rowOf would find just the first, so the second would never show progress, and chosenPorts
    // could name the port twice.
    const int known = rowOf(port);
    if (known >= 0)
        table_->item(known, PortColumn)->setCheckState(Qt::Checked);
    else
        addPortRow(SerialPortEntry{port, {}, {}, std::nullopt}, true);
    table_->resizeColumnToContents(PortColumn);
    otherPortEdit_->clear();
    showCounters(); // "No serial ports found." no longer holds
}

bool ManyRadiosDialog::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the port field adds the port; it must not start the write.
    if (watched == otherPortEdit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // The key is consumed even while the button is disabled, so it cannot reach the
            // dialog's default button either way.
            if (addPortButton_->isEnabled())
                addTypedPort();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

QStringList ManyRadiosDialog::chosenPorts() const
{
    // The names come in row order, which is the order the writer receives them in.
    QStringList ports;
    for (int row = 0; row < table_->rowCount(); ++row) {
        if (table_->item(row, PortColumn)->checkState() == Qt::Checked)
            ports.append(table_->item(row, PortColumn)->text());
    }
    return ports;
}

int ManyRadiosDialog::rowOf(const QString& portName) const
{
    // The comparison is exact, including case. The result is -1 when no row has the name, and
    // callers use that to tell a new port from a known one.
    for (int row = 0; row < table_->rowCount(); ++row) {
        if (table_->item(row, PortColumn)->text() == portName)
            return row;
    }
    return -1;
}

void ManyRadiosDialog::start()
{
    const QStringList ports = chosenPorts();
    if (ports.isEmpty()) {
        dialogs_.tell(this, QMessageBox::Warning, tr("K39"),
                      tr("Choose at least one port to write to."));
        return;
    }
    // Kept for onUnitFinished, so that a unit ending later is recorded with the image given to the
    // writer, not with whatever the document holds by then. The counters are not reset here: they
    // add up over all runs of this dialog.
    imageWritten_ = state_.document.image;
    ManyRadiosOptions options;
    options.image = imageWritten_;
    // The two values are matched by position, tuning first and backup second; swapping them would
    // silently exchange the options.
    options.beforeWrite = {keepTuningBox_->isChecked(), backupBox_->isChecked()};
    options.continuous = byItselfBox_->isChecked();
    options.timings = timings_;
    options.backupFolder = backupFolder_;
    for (QWidget* control :
         {static_cast<QWidget*>(startButton_), static_cast<QWidget*>(keepTuningBox_),
          static_cast<QWidget*>(backupBox_), static_cast<QWidget*>(byItselfBox_),
          static_cast<QWidget*>(table_), static_cast<QWidget*>(otherPortEdit_),
          static_cast<QWidget*>(addPortButton_)})
        control->setEnabled(false);
    stopButton_->setEnabled(true);
    // The writer starts last. If it reported its end at once, onFinished would have to find the
    // controls already locked, or they would stay locked after the run.
    writer_.start(ports, options);
}

void ManyRadiosDialog::stop()
{
    // The writer returns one text for each port it has to report as interrupted, and they are
    // shown one per line. The controls are left alone here; they are released in onFinished when
    // the writer signals its end.
    const QStringList interrupted = writer_.stop();
    if (!interrupted.isEmpty())
        dialogs_.tell(this, QMessageBox::Warning, tr("K39"), interrupted.join(QLatin1Char('\n')));
}

void ManyRadiosDialog::showPort(const QString& portName)
{
    // A name without a row is ignored.
    const int row = rowOf(portName);
    if (row < 0)
        return;
    table_->item(row, StatusColumn)->setText(writer_.statusText(portName));
    // The cast relies on addPortRow having put a QProgressBar into this column.
    auto* bar = static_cast<QProgressBar*>(table_->cellWidget(row, ProgressColumn));
    const UnitState state = writer_.state(portName);
    const bool working =
        state == UnitState::Reading || state == UnitState::Writing || state == UnitState::Checking;
    // These states fill the bar, a failure included, so the status text is what tells success from
    // failure. A state in neither group empties the bar: a unit at 40 percent shows 40, a failed
    // one 100, a port in another state 0.
    const bool ended = state == UnitState::Verified || state == UnitState::Failed ||
                       state == UnitState::WaitingForRemoval;
    bar->setValue(working ? writer_.percent(portName) : ended ? 100 : 0);
}

void ManyRadiosDialog::onUnitFinished(const QString& portName, const RadioOperationResult& result,
                                      qint64 elapsedMs)
{
    // Only verified units add to the time, so a write that broke off early does not distort the
    // average.
    if (result.outcome == RadioOperationResult::Outcome::Verified) {
        ++done_;
        doneMs_ += elapsedMs;
    } else {
        ++failed_;
    }
    showCounters();
    // An existing file is recorded by its absolute path; otherwise the document's path is passed
    // on as it stands.
    const QFileInfo file(state_.document.filePath);
    const QString notRecorded = recordWrite(
        recordPlace_, portName, result,
        file.exists() ? file.absoluteFilePath() : state_.document.filePath, imageWritten_);
    // The writer's text is fetched again so that the note follows the plain status. The note lasts
    // until the next portChanged for this port, when showPort sets the text anew.
    if (!notRecorded.isEmpty())
        table_->item(rowOf(portName), StatusColumn)
            ->setText(writer_.statusText(portName) + QStringLiteral("; ") +
                      tr("not recorded: %1").arg(notRecorded));
}

void ManyRadiosDialog::onFinished()
{
    // Releases what start() locked. The check marks are untouched, so the same ports can be
    // started again.
    startButton_->setEnabled(true);
    stopButton_->setEnabled(false);
    for (QWidget* control :
         {static_cast<QWidget*>(keepTuningBox_), static_cast<QWidget*>(backupBox_),
          static_cast<QWidget*>(byItselfBox_), static_cast<QWidget*>(table_),
          static_cast<QWidget*>(otherPortEdit_), static_cast<QWidget*>(addPortButton_)})
        control->setEnabled(true);
}

void ManyRadiosDialog::showCounters()
{
    QString text = tr("Done: %1   Failed: %2").arg(done_).arg(failed_);
    // The check avoids dividing by zero while no unit is done. With 4 units and 50000 ms in total,
    // 50000 / 1000 / 4 gives "12.5 s".
    if (done_ > 0)
        text += QStringLiteral("   ") +
                tr("Time per unit: %1 s").arg(double(doneMs_) / 1000 / done_, 0, 'f', 1);
    countersLabel_->setText(text);
}

// QDialog sends Escape and the window's close box here as well, and the Close button is connected
// to it. Stopping comes before the base call, so the message about interrupted radios still has an
// open dialog as its parent.
void ManyRadiosDialog::reject()
{
    // Closing stops every port; a radio caught halfway is named.
    if (writer_.isRunning())
        stop();
    QDialog::reject();
}

} // namespace k39
