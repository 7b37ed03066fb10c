#pragma once

#include "edit_history.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace k39 {

struct AppState;
struct SettingBinding;
class ByteLimitedEdit;
class UserDialogs;

// The second page: the band list, the function settings and the custom information.
// The controls keep state.settings current as the user changes them; the lists offer
// their entries only (nothing can be typed over them).
//
// The controls are made by buildControls, which the page calls itself when it is first
// shown: a start then draws the channel page without paying for a page nobody sees yet.
// Until then state.settings is all there is, so the refresh and store calls have nothing
// to do; the controls start from state.settings and the current language when made.
class SettingsPage : public QWidget
{
    Q_OBJECT

public:
    SettingsPage(AppState& state, UserDialogs& dialogs, QWidget* parent = nullptr);

    // Makes the controls, once; later calls do nothing.
    void buildControls();
    bool controlsBuilt() const { return controlsBuilt_; }

    // Every control from state.settings (after the core loaded them from the image).
    void refreshSettings();
    // Selects state.bandIndex in the band list without treating it as a band change.
    void selectCurrentBand();
    // Flushes an edit in progress (the custom information) into state.settings.
    void storeSettings();
    // The name of a change of the custom information.
    static QString customInfoName();
    // Captions and list entries in the installed language; every list keeps its entry.
    void refreshCaptions();

Q_SIGNALS:
    // A confirmed band change emptied the channel records; the grid must be redrawn.
    void channelsCleared();
    // The user changed a setting (a list, a check box, the custom information once its
    // box is left); `name` names the change for the Edit menu.
    void edited(const k39::EditHistory::StepName& name);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // One visible setting: a labelled list, or a check box.
    struct SettingControl {
        const SettingBinding* binding = nullptr;
        QLabel* label = nullptr;
        QComboBox* list = nullptr;
        QCheckBox* box = nullptr;
    };

    QGroupBox* buildBandFrame();
    QGroupBox* buildFunctionFrame();
    QGroupBox* buildCustomInfoFrame();
    void addSetting(QWidget* frame, const char* key, int row, bool rightColumn);
    void chooseBand(int index);
    void checkBoxChanged(const SettingBinding& binding, bool checked);
    void showCheckBoxes();
    // Runs `placement` (a frame's size, a control's place), and again from placeControls
    // when the language's face changes the controls' heights.
    void addPlacement(std::function<void()> placement);
    void placeControls();

    AppState& state_;
    UserDialogs& dialogs_;
    bool controlsBuilt_ = false;

    QGroupBox* bandFrame_ = nullptr;
    QLabel* rangeLabel_ = nullptr;
    QComboBox* bandList_ = nullptr;
    QGroupBox* functionFrame_ = nullptr;
    std::vector<SettingControl> settings_;
    std::vector<std::function<void()>> placements_;
    QGroupBox* customInfoFrame_ = nullptr;
    QLabel* customInfoLabel_ = nullptr;
    ByteLimitedEdit* customInfo_ = nullptr;
    QLabel* serialNumberLabel_ = nullptr;
    QLineEdit* serialNumber_ = nullptr;
};

} // namespace k39
