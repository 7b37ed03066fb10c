#pragma once

#include "radiolink/many_radios.h"
#include "radiolink/port_names.h"
#include "radiolink/write_record.h"

#include <QDialog>

#include <functional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace k39 {

struct AppState;
class UserDialogs;

// Program › Program Many Radios…: the document's image written to the radios on several
// cables at once. Each port has a check box, its description, a bar and a status; Start
// and Stop; with "start by itself" every chosen port is asked once a second whether a
// radio answers, and each new radio is written as it comes. Counters show the units done
// and failed and the time per unit. Every unit is recorded.
class ManyRadiosDialog : public QDialog
{
    Q_OBJECT

public:
    using PortSource = std::function<std::vector<SerialPortEntry>()>;

    // The image written is `state.document.image` as it is when Start is pressed.
    ManyRadiosDialog(AppState& state, UserDialogs& dialogs, PortSource ports,
                     ManyRadiosWriter::LinkFactory makeLink, QWidget* parent = nullptr);

    void setTimings(const CloneTimings& timings) { timings_ = timings; }
    void setRecordPlace(const WriteRecordPlace& place) { recordPlace_ = place; }
    void setBackupFolder(const std::optional<QString>& folder) { backupFolder_ = folder; }

public Q_SLOTS:
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void fillPorts();
    void addPortRow(const SerialPortEntry& port, bool chosen);
    void addTypedPort();
    void start();
    void stop();
    QStringList chosenPorts() const;
    int rowOf(const QString& portName) const;
    void showPort(const QString& portName);
    void onUnitFinished(const QString& portName, const RadioOperationResult& result,
                        qint64 elapsedMs);
    void onFinished();
    void showCounters();

    AppState& state_;
    UserDialogs& dialogs_;
    PortSource ports_;
    ManyRadiosWriter writer_;
    CloneTimings timings_;
    WriteRecordPlace recordPlace_;
    std::optional<QString> backupFolder_;

    QTableWidget* table_ = nullptr;
    QLineEdit* otherPortEdit_ = nullptr;
    QPushButton* addPortButton_ = nullptr;
    QCheckBox* keepTuningBox_ = nullptr;
    QCheckBox* backupBox_ = nullptr;
    QCheckBox* byItselfBox_ = nullptr;
    QLabel* countersLabel_ = nullptr;
    QPushButton* startButton_ = nullptr;
    QPushButton* stopButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;

    int done_ = 0;
    int failed_ = 0;
    qint64 doneMs_ = 0; // of the units done, for the time per unit
    RadioImage imageWritten_;
};

} // namespace k39
