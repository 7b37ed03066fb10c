#include "edit_commands.h"

#include "channel_grid_view.h"
#include "edit_history.h"
#include "main_window.h"
#include "window_look.h"

#include <QMenu>
#include <QMenuBar>
#include <QUndoStack>

namespace k39 {

EditCommands::EditCommands(MainWindow& window, EditHistory& history)
    : QObject(&window),
      window_(window),
      history_(history),
      grid_(*window.channelGrid()),
      menu_(new QMenu(&window))
{
    menu_->setObjectName(QStringLiteral("editMenu"));
    look::paintBackground(menu_, look::kMenuAndToolbar);

    undo_ = addAction("undoAction", &EditCommands::undo);
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = addAction("redoAction", &EditCommands::redo);
    redo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    undo_->setEnabled(false);
    redo_->setEnabled(false);
    connect(history_.stack(), &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
    connect(history_.stack(), &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
    menu_->addSeparator();

    // The channel commands act on the grid's selection; their keys belong to the grid,
    // so they never reach channels from another page's controls.
    selectAll_ = addAction("selectAllAction", &EditCommands::selectAll);
    selectAll_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    for (QAction* action : {selectAll_}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        grid_.addAction(action);
    }

    placeMenu();
    refreshCaptions();
}

QAction* EditCommands::addAction(const char* objectName, void (EditCommands::*run)())
{
    auto* action = new QAction(menu_);
    action->setObjectName(QLatin1String(objectName));
    connect(action, &QAction::triggered, this, run);
    menu_->addAction(action);
    return action;
}

void EditCommands::placeMenu()
{
    // After the File menu, the first one of the bar.
    QMenuBar* bar = window_.menuBar();
    const QList<QAction*> menus = bar->actions();
    if (menus.size() > 1)
        bar->insertMenu(menus.at(1), menu_);
    else
        bar->addMenu(menu_);
}

void EditCommands::refreshCaptions()
{
    menu_->setTitle(tr("Edit(&E)"));
    undo_->setText(tr("Undo(&U)"));
    redo_->setText(tr("Redo(&R)"));
    selectAll_->setText(tr("Select All(&A)"));
}

void EditCommands::undo()
{
    window_.transferFocus();
    history_.stack()->undo();
}

void EditCommands::redo()
{
    window_.transferFocus();
    history_.stack()->redo();
}

void EditCommands::selectAll()
{
    window_.transferFocus();
    grid_.selectAll();
}

} // namespace k39
