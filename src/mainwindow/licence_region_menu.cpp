/*
 * Builds the View menu with its list of licence regions and keeps three things in step: the grid
 * model, the stored preference and the check marks. The constructor takes the region from the
 * preferences to the model; chooseRegion later sets the model and then the preference. Both end in
 * refreshCaptions, which reads the region back from the model, so the model decides what is
 * checked.
 */
#include "licence_region_menu.h"

#include "channel_grid_view.h"
#include "channel_table_model.h"
#include "main_window.h"
#include "widgets/window_look.h"

#include "platform/preferences.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace k39 {

namespace {

const QString kRegionPreference = QStringLiteral("LicenceRegion");

} // namespace

// Uses the window's menu bar, preferences and channel grid at once, so all three must exist before
// this is built.
LicenceRegionMenu::LicenceRegionMenu(MainWindow& window, QAction* before)
    : QObject(&window), window_(window), viewMenu_(new QMenu(window.menuBar())),
      hintsMenu_(new QMenu(viewMenu_))
{
    viewMenu_->setObjectName(QStringLiteral("viewMenu"));
    hintsMenu_->setObjectName(QStringLiteral("licenceHintsMenu"));
    look::paintMenu(viewMenu_);
    look::paintMenu(hintsMenu_);
    window.menuBar()->insertMenu(before, viewMenu_);
    viewMenu_->addMenu(hintsMenu_);
    auto* group = new QActionGroup(this);
    // Same order as kRegions, as are the texts in refreshCaptions: index 1 is Europe in each. A
    // new region needs an entry in all of them.
    const char* names[] = {"noRegionAction", "europeAction", "usaAction", "chinaAction"};
    for (std::size_t i = 0; i < kRegions.size(); ++i) {
        QAction* action = hintsMenu_->addAction(QString());
        action->setObjectName(QLatin1String(names[i]));
        action->setCheckable(true);
        group->addAction(action);
        const LicenceRegion region = kRegions[i];
        // Connected to triggered, which setChecked does not emit, so refreshCaptions cannot start
        // chooseRegion again.
        connect(action, &QAction::triggered, this, [this, region] { chooseRegion(region); });
        actions_[i] = action;
    }
    // An unknown stored word counts as no region.
    const LicenceRegion stored =
        regionFromKey(window.preferences().value(kRegionPreference)).value_or(LicenceRegion::None);
    window.channelGrid()->channelModel()->setLicenceRegion(stored);
    refreshCaptions();
}

void LicenceRegionMenu::refreshCaptions()
{
    viewMenu_->setTitle(tr("View(&W)")); // Alt+V opens Communication Port
    hintsMenu_->setTitle(tr("Licence Hints"));
    actions_[0]->setText(tr("None"));
    actions_[1]->setText(tr("Europe (PMR446)"));
    actions_[2]->setText(tr("USA (FRS, GMRS)"));
    actions_[3]->setText(tr("China (409 MHz public band)"));
    const LicenceRegion current = window_.channelGrid()->channelModel()->licenceRegion();
    for (std::size_t i = 0; i < kRegions.size(); ++i)
        actions_[i]->setChecked(kRegions[i] == current);
}

void LicenceRegionMenu::chooseRegion(LicenceRegion region)
{
    window_.channelGrid()->channelModel()->setLicenceRegion(region);
    // A region that cannot be remembered still applies until the program ends.
    window_.preferences().setValue(kRegionPreference, regionKey(region));
    refreshCaptions();
}

} // namespace k39
