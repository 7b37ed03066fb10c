#pragma once

#include "radiolink/port_list.h"

#include <QDialog>
#include <QTimer>

#include <memory>

class QComboBox;
class QLabel;
class QPushButton;

namespace k39 {

struct AppState;
class ConnectionProbe;
struct ProbeOutcome;
class SerialLink;
class SystemView;
class UserDialogs;

// The serial-port picker: the system's ports in an editable box (a port the system does
// not list, such as a pseudo-terminal, may be typed), each with its chip below the box.
// OK takes the port; a text that is no port keeps the old one and says why.
//
// The list follows the system while the window is open: a cable plugged in appears by
// itself, and when exactly one new USB serial port appears it is chosen and named; the
// chosen port being unplugged is said too. "Test Connection" calls the radio on the
// chosen port (wake-up and handshake only) and shows what is wrong.
class PortDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kRefreshMs = 1000;

    PortDialog(AppState& state, UserDialogs& dialogs, QWidget* parent = nullptr);
    ~PortDialog() override;

    // For tests: where the ports, the link and the system's facts come from.
    void setPortSource(PortSource source);
    void setLink(SerialLink& link);
    void setSystemView(const SystemView& system);
    void setProbeTimings(int replyTimeoutMs, int quietMs);

    void accept() override;
    // Reads the list again and tells what changed; the timer calls it every second.
    void refreshPorts();

private:
    void buildControls();
    void fillPorts();
    void showPortDetails();
    void testConnection();
    void onProbeFinished(const ProbeOutcome& outcome);
    void say(const QString& text);

    AppState& state_;
    UserDialogs& dialogs_;
    PortSource portSource_;
    std::vector<SerialPortEntry> ports_;
    std::unique_ptr<SerialLink> ownLink_;
    SerialLink* link_ = nullptr;
    std::unique_ptr<SystemView> ownSystem_;
    const SystemView* system_ = nullptr;
    ConnectionProbe* probe_ = nullptr;
    QTimer refreshTimer_;

    QLabel* portLabel_ = nullptr;
    QComboBox* portBox_ = nullptr;
    QLabel* detailLabel_ = nullptr;
    QPushButton* testButton_ = nullptr;
    QLabel* statusLabel_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace k39
