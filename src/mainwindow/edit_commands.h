#pragma once

#include "edit_history.h"

#include <QList>
#include <QObject>
#include <QString>

#include <optional>

class QAction;
class QMenu;
class QMenuBar;

namespace k39 {

struct BandLimits;
struct ChannelPaste;
class ChannelTable;
class ChannelGridView;
class CommandHost;
class Document;
class RowCommands;

// The Edit menu: undo and redo of the channel and band edits, and the channel rows
// through the clipboard, over the host's document and the grid's selection. Every command
// commits an open grid editor first. The menu goes after the first menu of `menuBar`.
class EditCommands : public QObject
{
    Q_OBJECT

public:
    EditCommands(CommandHost& host, EditHistory& history, ChannelGridView& grid, QMenuBar& menuBar);

    // Captions in the current language.
    void refreshCaptions();
    // The commands on channels (Cut, Copy, Paste, Delete, Select All) act only while the
    // channel grid shows; another page shows nothing they could change.
    void setChannelCommandsEnabled(bool enabled);
    // What Delete on a single cell of `column` writes into it: an empty tx frequency (a
    // receive-only channel), an empty rx frequency (no channel), a tone Off. Nothing for
    // the other cells, which cannot be empty.
    static std::optional<QString> clearedCellText(int column);

private:
    QAction* addAction(const char* objectName, void (EditCommands::*run)());
    void placeMenu(QMenuBar& menuBar);

    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void deleteChannels();
    void selectAll();

    void putOnClipboard(const QList<int>& rows);
    void emptyChannels(const QList<int>& rows, const EditHistory::StepName& name);
    // The Edit menu's Undo and Redo, named after the steps they would take.
    void refreshUndoCaptions();
    // Cells without a header, in the grid's column order from the cursor on; one undo
    // step, and the result in the status bar.
    void pasteCells(const QString& text);
    enum class CellPaste { Taken, Clamped, Refused };
    // One cell: Clamped when a frequency lay outside the band and was moved into it;
    // Refused (the cell stays) for a text that is no value of the column.
    static CellPaste pasteCell(ChannelTable& table, const BandLimits& band, int channel, int column,
                               const QString& text);
    // One message for rows that were not pasted or were changed on the way.
    void reportPaste(const ChannelPaste& pasted);

    CommandHost& host_;
    EditHistory& history_;
    ChannelGridView& grid_;
    QMenu* menu_;
    QAction* undo_;
    QAction* redo_;
    QAction* cut_;
    QAction* copy_;
    QAction* paste_;
    QAction* delete_;
    QAction* selectAll_;
    RowCommands* rows_;
};

} // namespace k39
