#pragma once

#include "edit_history.h"
#include "model/function_settings.h"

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
class ShownChannels;
struct SettingBinding;
class ByteLimitedEdit;
class UserDialogs;

// The second page: the band list, the function settings and the custom information.
// Every change of a list or check box is written into the image at once; the custom
// information when its box is left (or storeCustomInfo is called), so that a text typed
// letter by letter stores as the whole text does. The lists offer their entries only
// (nothing can be typed over them).
//
// The controls are made by buildControls, which the page calls itself when it is first
// shown: a start then draws the channel page without paying for a page nobody sees yet.
// Until then the settings the page shows are kept without controls; the controls start
// from them and the current language when made.
class SettingsPage : public QWidget
{
    Q_OBJECT

public:
    // `channels` are the grid's, which a band change empties.
    SettingsPage(AppState& state, ShownChannels& channels, UserDialogs& dialogs,
                 QWidget* parent = nullptr);

    // Makes the controls, once; later calls do nothing.
    void buildControls();
    bool controlsBuilt() const { return controlsBuilt_; }

    // The settings loaded from the image again (a byte no entry stands for keeps the
    // entry shown before), the image then holding them as they are stored, and every
    // control showing them.
    void refreshSettings();
    // Selects state.document.bandIndex in the band list without treating it as a band change.
    void selectCurrentBand();
    // The custom information as typed so far written into the image.
    void storeCustomInfo();
    // The settings as the page shows them.
    const FunctionSettings& shownSettings() const { return shown_; }
    // The name of a change of the custom information.
    static QString customInfoName();
    // Captions and list entries in the installed language; every list keeps its entry.
    void refreshCaptions();

Q_SIGNALS:
    // A confirmed band change emptied the channels; the grid must be redrawn.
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
    FunctionSettings shown_;
    ShownChannels& channels_;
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
