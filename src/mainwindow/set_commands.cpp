/*
 * Offers channel sets found in folders as menu entries and makes the chosen one the document's
 * channel list. fillMenu() rebuilds the entries when the menu is about to show, so they are judged
 * against the current band limits, and a change of folders or captions refills a menu that is
 * already open. startFrom() replaces the shown channels only after the save question, the reading
 * and the error check have passed, so stopping at one of these keeps the channel list.
 */
#include "set_commands.h"

#include "command_host.h"
#include "file_commands.h"
#include "widgets/user_dialogs.h"
#include "widgets/window_look.h"

#include "model/bands.h"
#include "model/channel_row_values.h"
#include "model/document.h"
#include "model/shown_channels.h"

#include <QDesktopServices>
#include <QDir>
#include <QMenu>
#include <QUrl>

namespace k39 {

SetCommands::SetCommands(CommandHost& host, FileCommands& files, QWidget& menuParent,
                         const QString& appDir)
    : QObject(&menuParent), host_(host), files_(files), menu_(new QMenu(&menuParent)),
      shippedFolders_(shippedChannelSetFolders(appDir)), ownFolder_(ownChannelSetFolder())
{
    menu_->setObjectName(QStringLiteral("newFromMenu"));
    menu_->setToolTipsVisible(true);
    look::paintMenu(menu_);
    // Judging whether a set fits the band reads every set's file: done only when the menu opens.
    connect(menu_, &QMenu::aboutToShow, this, &SetCommands::fillMenu);
    refreshCaptions();
}

void SetCommands::setFolders(const QStringList& shipped, const QString& own)
{
    shippedFolders_ = shipped;
    ownFolder_ = own;
    refillIfOpen();
}

void SetCommands::refreshCaptions()
{
    menu_->setTitle(tr("New From"));
    refillIfOpen();
}

void SetCommands::refillIfOpen()
{
    // A closed menu needs no work: aboutToShow fills it at the next opening.
    if (menu_->isVisible())
        fillMenu();
}

void SetCommands::fillMenu()
{
    menu_->clear();
    const QList<ChannelSet> sets = listChannelSets(shippedFolders_, ownFolder_);
    auto* own = new QMenu(tr("My Sets"), menu_);
    own->setObjectName(QStringLiteral("mySetsMenu"));
    own->setToolTipsVisible(true);
    look::paintMenu(own);
    for (const ChannelSet& set : sets)
        addSetAction(set.ownSet ? own : menu_, set);
    // Looking at the first set alone relies on shipped sets being listed ahead of the user's own.
    // With no shipped set there is nothing to separate.
    if (!sets.isEmpty() && !sets.first().ownSet)
        menu_->addSeparator();
    // Tested before the separator and the folder entry are added, as the submenu would no longer
    // be empty after them.
    if (own->isEmpty()) {
        QAction* none = own->addAction(tr("(none yet)"));
        none->setEnabled(false);
    }
    own->addSeparator();
    QAction* folder = own->addAction(tr("Open My Sets Folder"));
    folder->setObjectName(QStringLiteral("openMySetsFolderAction"));
    folder->setToolTip(QDir::toNativeSeparators(ownFolder_));
    connect(folder, &QAction::triggered, this, [this] {
        // The folder may not exist yet; mkpath() creates it, parents included, and leaves an
        // existing one as it is.
        QDir().mkpath(ownFolder_);
        QDesktopServices::openUrl(QUrl::fromLocalFile(ownFolder_));
    });
    menu_->addMenu(own);
}

void SetCommands::addSetAction(QMenu* menu, const ChannelSet& set)
{
    QAction* action = menu->addAction(channelSetTitle(set));
    action->setObjectName(QStringLiteral("newFrom_") + set.name);
    if (!channelSetFits(set, host_.document().bandLimits)) {
        const QStringList bands = bandsHoldingSet(set);
        action->setEnabled(false);
        action->setToolTip(bands.isEmpty() ? tr("No band of the radio holds these channels.")
                                           : tr("Needs the band %1.").arg(bands.join(tr(" or "))));
    } else {
        action->setToolTip(QDir::toNativeSeparators(set.path));
    }
    // The set is captured by value, because the list it comes from ends with fillMenu() while the
    // action lives on.
    connectCommand(action, host_, action, [this, set] { startFrom(set); });
}

void SetCommands::startFrom(const ChannelSet& set)
{
    if (!files_.offerToSave())
        return;
    Document& document = host_.document();
    UserDialogs& dialogs = host_.dialogs();
    // The first reading uses the default placement and also finds the range of locations. If some
    // lie outside the radio's, the user chooses and the file is read a second time with that
    // choice.
    ChannelCsvImport list = readChannelSet(set, document.bandLimits);
    if (list.outsideLocations > 0) {
        // More channels than the radio has: which of them, as Import CSV asks.
        const std::optional<CsvImportOptions> options = dialogs.choosePlacement(
            host_.dialogParent(), list.lowestLocation, list.highestLocation);
        if (!options)
            return;
        list = readChannelSet(set, document.bandLimits, *options);
    }
    // Stands after the possible second reading, so that it judges whichever result is about to be
    // used.
    if (!list.report.ok()) {
        QStringList lines;
        for (const ExchangeIssue& error : list.report.errors)
            lines << describeIssueByLine(error);
        dialogs.tell(host_.dialogParent(), QMessageBox::Warning, QStringLiteral("K39"),
                     tr("The channel set %1 could not be read; the channels are as they were.")
                             .arg(QDir::toNativeSeparators(set.path)) +
                         QStringLiteral("\n\n") + lines.join(QLatin1Char('\n')));
        return;
    }
    // The new list is built in a copy and handed over whole; the step is recorded after that, so
    // that it holds the new channels.
    ChannelTable table = host_.shownChannels().table();
    replaceChannelList(table, list.channels);
    host_.shownChannels().setTable(table);
    host_.shownChannels().refresh();
    // The title is copied into the step's name, which can then be asked for without the set.
    const QString title = channelSetTitle(set);
    host_.recordChange([title] { return tr("New From %1").arg(title); }); // one undo step
    host_.showChannels();
}

} // namespace k39
