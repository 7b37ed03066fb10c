#pragma once

#include "model/licence_rules.h"

#include <QObject>

#include <array>

class QAction;
class QMenu;

namespace k39 {

class MainWindow;

// View › Licence Hints: the region whose licence-free services the grid checks its channels
// against (none at first). The choice is a preference, kept from one start to the next.
class LicenceRegionMenu : public QObject
{
    Q_OBJECT

public:
    // Adds the menu to the window's menu bar, before `before` (at the end when null), and
    // gives the grid the region the preferences hold.
    LicenceRegionMenu(MainWindow& window, QAction* before);

    void refreshCaptions();
    void chooseRegion(LicenceRegion region);

private:
    static constexpr std::array<LicenceRegion, 4> kRegions{
        LicenceRegion::None, LicenceRegion::Europe, LicenceRegion::Usa, LicenceRegion::China};

    MainWindow& window_;
    QMenu* viewMenu_;
    QMenu* hintsMenu_;
    std::array<QAction*, 4> actions_{};
};

} // namespace k39
