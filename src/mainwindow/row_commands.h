#pragma once

#include "edit_history.h"

#include <QList>
#include <QObject>

class QAction;
class QMenu;

namespace k39 {

class ChannelGridView;
class CommandHost;

// The Edit menu's commands on whole channel rows and on many rows at once: insert, delete,
// move up and down, sort, a drag of selected rows, Fill Down and Fill Frequencies. A
// channel moves whole, with the bits the grid does not show and its scan-add bit; each
// command is one undo step and the selection follows the rows it moved. The grid's context
// menu offers them after `clipboardActions`.
class RowCommands : public QObject
{
    Q_OBJECT

public:
    RowCommands(CommandHost& host, EditHistory& history, ChannelGridView& grid, QMenu& editMenu,
                const QList<QAction*>& clipboardActions);

    void refreshCaptions();
    // Off while the channels do not show: no command acts on rows the user cannot see.
    void setEnabled(bool enabled);

    // The selected channels (or the cursor's) moved as a block so the first lands at `to`.
    void moveSelectionTo(int to);

private:
    QAction* addAction(const char* objectName, void (RowCommands::*run)());
    void showContextMenu(const QPoint& at);

    void insertChannel();
    void deleteChannel();
    void moveUp();
    void moveDown();
    void moveBy(int step);
    void sortChannels();
    void fillDown();
    void fillFrequencies();

    // The image holds what the grid shows, then `change` runs on it; the result is one
    // step named `name`, the grid redrawn and rows first..last selected (none: as it was).
    void changeRows(const std::function<bool()>& change, const EditHistory::StepName& name,
                    int first = 0, int last = 0);

    CommandHost& host_;
    EditHistory& history_;
    ChannelGridView& grid_;
    QMenu* contextMenu_;
    QAction* insert_;
    QAction* delete_;
    QAction* moveUp_;
    QAction* moveDown_;
    QAction* sort_;
    QAction* fillDown_;
    QAction* fillFrequencies_;
};

} // namespace k39
