#include "settings_page.h"

#include "model/app_state.h"

namespace k39 {

SettingsPage::SettingsPage(AppState& state, UserDialogs& dialogs, QWidget* parent)
    : QWidget(parent), state_(state), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("settingsPage"));
}

void SettingsPage::refreshSettings() {}

void SettingsPage::refreshRange() {}

void SettingsPage::storeSettings() {}

} // namespace k39
