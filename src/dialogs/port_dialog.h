#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace k39 {

struct AppState;
class UserDialogs;

// The serial-port picker: the system's ports in an editable box (a port the system does
// not list, such as a pseudo-terminal, may be typed). OK takes the port; a text that is
// no port keeps the old one and says why.
class PortDialog : public QDialog
{
    Q_OBJECT

public:
    PortDialog(AppState& state, UserDialogs& dialogs, QWidget* parent = nullptr);

    void accept() override;

private:
    void buildControls();
    void fillPorts();

    AppState& state_;
    UserDialogs& dialogs_;
    QLabel* portLabel_ = nullptr;
    QComboBox* portBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
};

} // namespace k39
