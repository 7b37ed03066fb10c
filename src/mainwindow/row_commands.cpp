/*
 * Turns commands on channel rows into edits that are recorded in the undo history. Insert, delete,
 * move and sort go through changeRows(), which commits pending edits, runs the change on the
 * document's image, then refreshes the shown channels, the history and the grid in that order. The
 * two fills take another path: they alter a copy of the shown table, set it back and record the
 * step. On both paths the step is recorded only once the change is in place.
 */
#include "row_commands.h"

#include "channel_grid_view.h"
#include "channel_table_model.h"
#include "command_host.h"
#include "fill_frequencies_dialog.h"
#include "widgets/user_dialogs.h"
#include "widgets/window_look.h"

#include "model/channel_fill.h"
#include "model/channel_rows.h"
#include "model/channel_texts.h"
#include "model/document.h"
#include "model/shown_channels.h"

#include <QMenu>

namespace k39 {

// The edit menu owns this object, which in turn owns the actions; the context menu belongs to the
// grid. The same action objects serve both menus and the grid's shortcuts, so enabling or renaming
// one shows everywhere.
RowCommands::RowCommands(CommandHost& host, EditHistory& history, ChannelGridView& grid,
                         QMenu& editMenu, const QList<QAction*>& clipboardActions)
    : QObject(&editMenu), host_(host), history_(history), grid_(grid),
      contextMenu_(new QMenu(&grid))
{
    contextMenu_->setObjectName(QStringLiteral("channelContextMenu"));
    look::paintMenu(contextMenu_);
    contextMenu_->addActions(clipboardActions);
    contextMenu_->addSeparator();
    editMenu.addSeparator();

    insert_ = addAction("insertChannelAction", &RowCommands::insertChannel);
    insert_->setShortcut(QKeySequence(Qt::Key_Insert));
    delete_ = addAction("deleteChannelAction", &RowCommands::deleteChannel);
    delete_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    moveUp_ = addAction("moveUpAction", &RowCommands::moveUp);
    moveUp_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Up));
    moveDown_ = addAction("moveDownAction", &RowCommands::moveDown);
    moveDown_->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Down));
    sort_ = addAction("sortChannelsAction", &RowCommands::sortChannels);
    fillDown_ = addAction("fillDownAction", &RowCommands::fillDown);
    fillDown_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    fillFrequencies_ = addAction("fillFrequenciesAction", &RowCommands::fillFrequencies);

    const QList<QAction*> rowActions{insert_, delete_, moveUp_, moveDown_, sort_};
    editMenu.addActions(rowActions);
    editMenu.addSeparator();
    editMenu.addActions({fillDown_, fillFrequencies_});
    contextMenu_->addActions(rowActions);
    contextMenu_->addSeparator();
    contextMenu_->addActions({fillDown_, fillFrequencies_});
    // Their keys belong to the grid, as the clipboard's do.
    for (QAction* action : rowActions + QList<QAction*>{fillDown_, fillFrequencies_}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        grid_.addAction(action);
    }
    grid_.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&grid_, &QWidget::customContextMenuRequested, this, &RowCommands::showContextMenu);
    connect(&grid_, &ChannelGridView::rowsDropped, this, &RowCommands::moveSelectionTo);
    // Must come after the last addAction() call, since it sets the text of every action pointer.
    refreshCaptions();
}

QAction* RowCommands::addAction(const char* objectName, void (RowCommands::*run)())
{
    auto* action = new QAction(this);
    action->setObjectName(QLatin1String(objectName));
    connectCommand(action, host_, this, [this, run] { (this->*run)(); });
    return action;
}

void RowCommands::setEnabled(bool enabled)
{
    for (QAction* action :
         {insert_, delete_, moveUp_, moveDown_, sort_, fillDown_, fillFrequencies_})
        action->setEnabled(enabled);
}

void RowCommands::refreshCaptions()
{
    insert_->setText(tr("Insert Channel(&I)"));
    delete_->setText(tr("Delete Channel(&L)"));
    moveUp_->setText(tr("Move Up"));
    moveDown_->setText(tr("Move Down"));
    sort_->setText(tr("Sort Channels by Receive Frequency"));
    fillDown_->setText(tr("Fill Down"));
    fillFrequencies_->setText(tr("Fill Frequencies…"));
}

void RowCommands::showContextMenu(const QPoint& at)
{
    // A press inside the selection leaves it alone, so that the menu acts on all the selected
    // rows. Column 0 is passed over, because it is not a channel's cell.
    const QModelIndex pressed = grid_.indexAt(at);
    if (pressed.isValid() && pressed.column() > 0 &&
        !grid_.selectedChannels().contains(ChannelTableModel::channelOf(pressed)))
        grid_.setCurrentIndex(pressed); // the channel under the pointer, as a click would
    contextMenu_->popup(grid_.viewport()->mapToGlobal(at));
}

void RowCommands::changeRows(const std::function<bool()>& change, const EditHistory::StepName& name,
                             int first, int last)
{
    // Committing first matters: the change works on the image, and the refresh below would
    // otherwise bring back rows without the pending text.
    host_.storeEdits(); // what is still being typed is in the image
    // False means nothing was changed, so no undo step is recorded and the grid is neither redrawn
    // nor reselected.
    if (!change())
        return;
    host_.shownChannels().refresh();
    history_.recordChange(name); // one undo step
    grid_.refreshChannels();
    // Channel numbers start at 1, which leaves the default 0 free to mean "select nothing".
    if (first > 0)
        grid_.selectChannels(first, last);
}

void RowCommands::insertChannel()
{
    const QList<int> chosen = grid_.chosenChannels();
    if (chosen.isEmpty())
        return;
    const int at = chosen.first();
    Document& document = host_.document();
    // Stored before the test below, so that a channel just typed into the last row counts as in
    // use. changeRows() stores again, but only after the test.
    host_.storeEdits();
    if (!channelrows::isEmptyChannel(document.image, ChannelTable::kRows)) {
        host_.dialogs().tell(host_.dialogParent(), QMessageBox::Information, QStringLiteral("K39"),
                             tr("Channel 16 is in use: no channel can be inserted. Delete or "
                                "move channel 16 first."));
        return;
    }
    changeRows([&] { return channelrows::insertChannel(document.image, at); },
               [] { return tr("Insert Channel"); }, at, at);
}

void RowCommands::deleteChannel()
{
    QList<int> chosen = grid_.chosenChannels();
    if (chosen.isEmpty())
        return;
    Document& document = host_.document();
    // From the bottom up, so that each number still names the channel chosen.
    std::sort(chosen.rbegin(), chosen.rend());
    // After the descending sort, last() is the lowest number: with 3, 5 and 6 chosen, the
    // deletions run 6, 5, 3 and row 3 is selected afterwards.
    changeRows(
        [&] {
            for (int channel : chosen)
                channelrows::deleteChannel(document.image, channel);
            return true;
        },
        [] { return tr("Delete Channel"); }, chosen.last(), chosen.last());
}

void RowCommands::moveUp()
{
    moveBy(-1);
}

void RowCommands::moveDown()
{
    moveBy(1);
}

void RowCommands::moveBy(int step)
{
    const QList<int> chosen = grid_.chosenChannels();
    if (chosen.isEmpty())
        return;
    const int to = chosen.first() + step;
    // Takes the chosen channels as ascending and refuses the whole move when either end would
    // leave the table: 14 to 16 moved down gives 17, past the last row, so nothing happens.
    if (to < 1 || chosen.last() + step > ChannelTable::kRows)
        return;
    // Read before changeRows() redraws the grid, so that the later steps work from the state the
    // user acted on.
    const bool cursorOnly = grid_.selectedChannels().isEmpty();
    const QModelIndex cursor = grid_.currentIndex();
    Document& document = host_.document();
    QList<int> landed;
    const auto name = step < 0 ? EditHistory::StepName([] { return tr("Move Up"); })
                               : EditHistory::StepName([] { return tr("Move Down"); });
    // No rows are passed to select, because where the block lands is known only once the change
    // has run; the selection is set afterwards from `landed`.
    changeRows(
        [&] {
            landed = channelrows::moveChannels(document.image, chosen, to);
            return !landed.isEmpty();
        },
        name);
    // Still empty when the move was refused; first() and last() need at least one entry.
    if (landed.isEmpty())
        return;
    // The selection (or the cursor alone) follows the channels.
    if (cursorOnly)
        grid_.setCurrentIndex(grid_.model()->index(cursor.row() + step, cursor.column()));
    else
        grid_.selectChannels(landed.first(), landed.last());
}

void RowCommands::moveSelectionTo(int to)
{
    const QList<int> chosen = grid_.chosenChannels();
    if (chosen.isEmpty())
        return;
    Document& document = host_.document();
    QList<int> landed;
    // An empty answer from moveChannels() makes the change report false, so a drop that moves
    // nothing leaves no undo step.
    changeRows(
        [&] {
            landed = channelrows::moveChannels(document.image, chosen, to);
            return !landed.isEmpty();
        },
        [] { return tr("Move Channels"); });
    if (!landed.isEmpty())
        grid_.selectChannels(landed.first(), landed.last());
}

void RowCommands::sortChannels()
{
    Document& document = host_.document();
    // The sort's own result decides whether a step is recorded; no rows are selected afterwards.
    changeRows([&] { return channelrows::sortByReceiveFrequency(document.image); },
               [] { return tr("Sort Channels"); });
}

void RowCommands::fillDown()
{
    const QList<int> rows = grid_.selectedChannels();
    const QModelIndex cursor = grid_.currentIndex();
    // Needs a source row and at least one target, and a cursor in a channel column, since the
    // cursor's column says which field is copied.
    if (rows.size() < 2 || !cursor.isValid() || cursor.column() < 1)
        return;
    const int cell = cursor.column();
    ChannelTable table = host_.shownChannels().table();
    // The text comes from the topmost selected row, wherever the cursor stands: with rows 4 to 7
    // selected and the cursor in row 6, row 4's text goes to rows 5, 6 and 7.
    const QString top = channelCellText(table, rows.first(), cell);
    for (int row : rows.mid(1)) {
        if (!table.channel(row) && cell != ChannelTable::RxFrequency)
            continue; // an empty channel has no such field; a frequency makes one
        setChannelCellText(table, row, cell, top);
    }
    // The loop worked on a copy, so the shown channels change here in one go, ahead of the
    // recorded step.
    host_.shownChannels().setTable(table);
    history_.recordChange([] { return tr("Fill Down"); });
    grid_.refreshChannels();
}

void RowCommands::fillFrequencies()
{
    QList<int> rows = grid_.selectedChannels();
    if (rows.isEmpty())
        rows = grid_.chosenChannels();
    if (rows.isEmpty())
        return;
    Document& document = host_.document();
    const std::optional<FillFrequencies> fill =
        FillFrequenciesDialog::ask(document.bandLimits, host_.dialogParent());
    // The dialog is asked before the table is copied, so cancelling leaves no trace.
    if (!fill)
        return;
    ChannelTable table = host_.shownChannels().table();
    // The namespace must be spelled out: inside the class the plain name finds the member function
    // of the same name, which takes no arguments.
    k39::fillFrequencies(table, rows, fill->startUnits, fill->stepUnits, document.bandLimits);
    host_.shownChannels().setTable(table);
    history_.recordChange([] { return tr("Fill Frequencies"); });
    grid_.refreshChannels();
}

} // namespace k39
