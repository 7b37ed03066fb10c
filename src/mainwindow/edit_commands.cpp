/*
 * Builds the Edit menu and carries out its commands on the channel table. Commands that change
 * whole channels follow one pattern: take a copy of the table or let a helper change the shown
 * channels, store the result, record one undo step, then redraw the grid. Paste has two routes:
 * text with a header goes to pasteChannels and is reported in a message, while text without one
 * goes cell by cell through pasteCell into a copy of the table and is reported through the host.
 * Undo and redo work on the stack of the history, whose signals keep their actions and captions
 * current.
 */
#include "edit_commands.h"

#include "channel_grid_rules.h"
#include "channel_grid_view.h"
#include "command_host.h"
#include "edit_history.h"
#include "row_commands.h"
#include "widgets/user_dialogs.h"
#include "widgets/window_look.h"

#include "clipboard_cells.h"

#include "exchange/channel_csv.h"
#include "exchange/channel_paste.h"
#include "model/channel_choices.h"
#include "model/channel_texts.h"
#include "model/channels.h"
#include "model/frequency_text.h"
#include "model/tones.h"
#include "model/document.h"
#include "model/shown_channels.h"
#include "model/bands.h"
#include "model/words.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QUndoStack>

#include <algorithm>

namespace k39 {

namespace {

// Copied channels carry their records in a format of k39's own beside the text.
const QString kRecordsFormat = QStringLiteral("application/x-k39-channel-records");
const QString kCsvFormat = QStringLiteral("text/csv");

// "Pasted into channel 13.", "Pasted into channels 3-8, 10."
QString pastedText(const QList<int>& rows)
{
    // A single channel has a text of its own, in the singular; the loop below is for two or more.
    if (rows.size() == 1)
        return EditCommands::tr("Pasted into channel %1.").arg(rows.first());
    QStringList runs;
    // Joins neighbouring numbers into runs, which needs the rows in ascending order. For 3, 4, 5,
    // 6, 7, 8, 10 the first pass runs from index 0 to 5 and gives "3-8"; the next starts at index
    // 6 and gives "10".
    for (int i = 0; i < rows.size();) {
        int last = i;
        while (last + 1 < rows.size() && rows.at(last + 1) == rows.at(last) + 1)
            ++last;
        runs << (last == i ? QString::number(rows.at(i))
                           : QStringLiteral("%1-%2").arg(rows.at(i)).arg(rows.at(last)));
        i = last + 1;
    }
    return EditCommands::tr("Pasted into channels %1.").arg(runs.join(QStringLiteral(", ")));
}

// Returns pointers into the given list, so that list must outlive the result and stay unchanged
// meanwhile; a temporary must not be passed.
QList<const ExchangeIssue*> byLine(const QList<ExchangeIssue>& issues)
{
    QList<const ExchangeIssue*> sorted;
    for (const ExchangeIssue& issue : issues)
        sorted << &issue;
    // The stable sort keeps several issues of one line in the order in which they were found.
    std::stable_sort(
        sorted.begin(), sorted.end(),
        [](const ExchangeIssue* a, const ExchangeIssue* b) { return a->line < b->line; });
    return sorted;
}

} // namespace

EditCommands::EditCommands(CommandHost& host, EditHistory& history, ChannelGridView& grid,
                           QMenuBar& menuBar)
    : QObject(&menuBar), host_(host), history_(history), grid_(grid),
      menu_(new QMenu(menuBar.window()))
{
    menu_->setObjectName(QStringLiteral("editMenu"));
    look::paintMenu(menu_);

    undo_ = addAction("undoAction", &EditCommands::undo);
    undo_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redo_ = addAction("redoAction", &EditCommands::redo);
    redo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // The stack's signals report changes only, so the state at the start has to be set by hand.
    undo_->setEnabled(false);
    redo_->setEnabled(false);
    connect(history_.stack(), &QUndoStack::canUndoChanged, undo_, &QAction::setEnabled);
    connect(history_.stack(), &QUndoStack::canRedoChanged, redo_, &QAction::setEnabled);
    // The captions name the next step, which changes with each move of the index, even when undo
    // and redo both stay possible.
    connect(history_.stack(), &QUndoStack::indexChanged, this, &EditCommands::refreshUndoCaptions);
    menu_->addSeparator();

    // The channel commands act on the grid's selected channels, or the cursor's channel;
    // their keys belong to the grid, and the window disables them while another page
    // shows, so that neither keys nor menu reach channels the user cannot see.
    cut_ = addAction("cutAction", &EditCommands::cut);
    cut_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
    copy_ = addAction("copyAction", &EditCommands::copy);
    copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    paste_ = addAction("pasteAction", &EditCommands::paste);
    paste_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    delete_ = addAction("deleteAction", &EditCommands::deleteChannels);
    delete_->setShortcut(QKeySequence(Qt::Key_Delete));
    menu_->addSeparator();
    selectAll_ = addAction("selectAllAction", &EditCommands::selectAll);
    selectAll_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
    for (QAction* action : {cut_, copy_, paste_, delete_, selectAll_}) {
        // This context limits a key to the widgets that hold the action and their children, so the
        // action must also be added to the grid; being in the menu is not enough. Ctrl+C in a
        // field outside the grid thus stays with that field.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        grid_.addAction(action);
    }

    // RowCommands receives the four actions and adds to the same menu, so it comes after them. It
    // must also exist before refreshCaptions, which calls it.
    rows_ = new RowCommands(host_, history_, grid_, *menu_, {cut_, copy_, paste_, delete_});
    placeMenu(menuBar);
    refreshCaptions();
}

QAction* EditCommands::addAction(const char* objectName, void (EditCommands::*run)())
{
    auto* action = new QAction(menu_);
    action->setObjectName(QLatin1String(objectName));
    // Going through connectCommand means that each command of this menu starts with the grid
    // editor already committed, so the methods below need not do it themselves.
    connectCommand(action, host_, this, [this, run] { (this->*run)(); });
    menu_->addAction(action);
    return action;
}

void EditCommands::placeMenu(QMenuBar& menuBar)
{
    // After the File menu, the first one of the bar.
    const QList<QAction*> menus = menuBar.actions();
    // Inserting before the second menu puts this one right after the first. With one menu or none
    // there is nothing to insert before, and appending gives the same place.
    if (menus.size() > 1)
        menuBar.insertMenu(menus.at(1), menu_);
    else
        menuBar.addMenu(menu_);
}

void EditCommands::refreshCaptions()
{
    menu_->setTitle(tr("Edit(&E)"));
    refreshUndoCaptions();
    cut_->setText(tr("Cut(&T)"));
    copy_->setText(tr("Copy(&C)"));
    paste_->setText(tr("Paste(&P)"));
    delete_->setText(tr("Delete(&D)"));
    selectAll_->setText(tr("Select All(&A)"));
    rows_->refreshCaptions();
}

void EditCommands::setChannelCommandsEnabled(bool enabled)
{
    // Undo and Redo are left out on purpose: their state follows the stack, and setting it here
    // would break that link until the next signal.
    for (QAction* action : {cut_, copy_, paste_, delete_, selectAll_})
        action->setEnabled(enabled);
    rows_->setEnabled(enabled);
}

void EditCommands::refreshUndoCaptions()
{
    // "Undo Squelch Level": the step the command would take, in the current language.
    const QString undoName = history_.undoName();
    const QString redoName = history_.redoName();
    // An empty name means there is no step to name, and the plain caption is used.
    undo_->setText(undoName.isEmpty() ? tr("Undo(&U)") : tr("Undo %1(&U)").arg(undoName));
    redo_->setText(redoName.isEmpty() ? tr("Redo(&R)") : tr("Redo %1(&R)").arg(redoName));
}

void EditCommands::undo()
{
    host_.storeEdits(); // what is still being typed becomes a step first
    history_.stack()->undo();
}

void EditCommands::redo()
{
    // If this adds a step, the stack drops the steps that had been undone, and the redo that
    // follows does nothing.
    host_.storeEdits();
    history_.stack()->redo();
}

void EditCommands::cut()
{
    // The rows are fetched once so that the channels copied and the channels emptied are the same.
    // The copy comes first because it reads the table that emptyChannels then clears.
    const QList<int> rows = grid_.chosenChannels();
    putOnClipboard(rows);
    emptyChannels(rows, [] { return tr("Cut"); });
}

void EditCommands::copy()
{
    putOnClipboard(grid_.chosenChannels());
}

void EditCommands::deleteChannels()
{
    // Asks for the selected channels alone, not for chosenChannels as Cut and Copy do. That one
    // falls back to the cursor's channel, and Delete on a single cell would then empty the whole
    // channel.
    const QList<int> rows = grid_.selectedChannels();
    if (!rows.isEmpty()) {
        emptyChannels(rows, [] { return tr("Delete"); });
        return;
    }
    // A single cell: that cell is cleared where the grid allows it; an empty channel or
    // the tx tone of a receive-only channel has nothing to clear.
    const QModelIndex cursor = grid_.currentIndex();
    if (!cursor.isValid())
        return;
    // Nothing here means the column cannot be cleared, while an empty text is a value to write, so
    // the two must not be treated alike.
    const auto cleared = clearedCellText(cursor.column());
    const auto empty = [&](int column) {
        // Judges by the text the grid displays in the cursor's row.
        return cursor.siblingAtColumn(column).data(Qt::DisplayRole).toString().isEmpty();
    };
    if (!cleared || empty(gridRules::kRxFrequencyColumn) ||
        (cursor.column() == gridRules::kTxToneColumn && empty(gridRules::kTxFrequencyColumn)))
        return;
    // A single cell is written through the model, as a cell editor does, and not through a copy of
    // the table.
    grid_.model()->setData(cursor, *cleared);
}

std::optional<QString> EditCommands::clearedCellText(int column)
{
    switch (column) {
    case gridRules::kRxFrequencyColumn:
    case gridRules::kTxFrequencyColumn:
        return QString();
    case gridRules::kRxToneColumn:
    case gridRules::kTxToneColumn:
        return words::off();
    default:
        return std::nullopt;
    }
}

void EditCommands::putOnClipboard(const QList<int>& rows)
{
    if (rows.isEmpty())
        return;
    const Document& state = host_.document();
    // Takes the image as well as the table, since the copied records go onto the clipboard beside
    // the two texts.
    const CopiedChannels copied = copyChannels(host_.shownChannels().table(), state.image, rows);
    // Spreadsheets take tab-separated text into their cells (comma text would land in
    // one column); the comma list goes as CSV beside it.
    auto* data = new QMimeData;
    data->setText(copied.tabText);
    data->setData(kCsvFormat, copied.text.toUtf8());
    data->setData(kRecordsFormat, copied.records);
    // The clipboard takes ownership of the data object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

void EditCommands::emptyChannels(const QList<int>& rows, const EditHistory::StepName& name)
{
    // All rows are emptied in a copy that is stored in one piece, so the shown channels change
    // once, however many rows there are.
    ChannelTable emptied = host_.shownChannels().table();
    for (int row : rows)
        emptied.setChannel(row, std::nullopt);
    host_.shownChannels().setTable(emptied);
    // Must follow setTable, since a step holds what changed since the one before it.
    history_.recordChange(name); // one undo step
    grid_.refreshChannels();
}

void EditCommands::paste()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return;
    CopiedChannels copied{data->text(), data->data(kRecordsFormat), {}};
    // Some programs offer CSV without plain text. It is used only when the text is empty, so
    // tab-separated text keeps precedence.
    if (copied.text.isEmpty() && data->hasFormat(kCsvFormat))
        copied.text = QString::fromUtf8(data->data(kCsvFormat));
    const QList<int> chosen = grid_.chosenChannels();
    Document& state = host_.document();
    // Without a header the text is cells in the grid's own order, from the cursor on.
    if (!readChannelCsv(copied.text, state.bandLimits, {CsvPlacement::EveryRow, 0, 0, false})
             .header) {
        // The reading in the condition only looked for a header; its channels are dropped and the
        // text is split anew as plain cells.
        pasteCells(copied.text);
        return;
    }
    // The paste starts at the first chosen channel, or at channel 1 when none is chosen.
    const ChannelPaste pasted =
        pasteChannels(copied, chosen.value(0, 1), host_.shownChannels(), state.bandLimits);
    history_.recordChange([] { return tr("Paste"); }); // one undo step
    grid_.refreshChannels();
    if (!pasted.pastedRows.isEmpty())
        grid_.selectChannels(pasted.pastedRows.first(), pasted.pastedRows.last());
    reportPaste(pasted);
}

void EditCommands::pasteCells(const QString& text)
{
    const QModelIndex cursor = grid_.currentIndex();
    // Counted from zero like the model's rows, while channels count from one: with the cursor on
    // row 12, the first line goes to channel 13.
    const int firstRow = cursor.isValid() ? cursor.row() : 0;
    // Where the locale writes decimals with a comma, a comma belongs to the number and does not
    // separate cells.
    const PlacedCells placed =
        placeCells(clipboardCells(text, QLocale().decimalPoint() == QLatin1String(",")),
                   cursor.isValid() ? cursor.column() : gridRules::kRxFrequencyColumn);
    const Document& state = host_.document();
    // Cells are tried on a copy, so a paste in which no cell fits leaves the shown channels and
    // the undo history alone.
    ChannelTable table = host_.shownChannels().table();
    QList<int> channels;
    int clamped = 0;
    int refused = 0;
    for (int line = 0; line < placed.rows.size(); ++line) {
        // Lines that would go past the last channel are dropped and do not count as refused.
        const int channel = firstRow + line + 1;
        if (channel > ChannelTable::kRows)
            break;
        const QStringList& cells = placed.rows.at(line);
        // One accepted cell is enough for the channel to count as pasted, even if others in its
        // row are refused. The cells go left to right into the same table, so a later cell meets
        // what an earlier one wrote.
        bool taken = false;
        for (int at = 0; at < cells.size(); ++at) {
            switch (pasteCell(table, state.bandLimits, channel, placed.firstColumn + at,
                              cells.at(at))) {
            case CellPaste::Clamped:
                // A clamped cell was still written, so it is counted and then treated as taken.
                ++clamped;
                [[fallthrough]];
            case CellPaste::Taken:
                taken = true;
                break;
            case CellPaste::Refused:
                ++refused;
                break;
            }
        }
        if (taken)
            channels << channel;
    }
    if (channels.isEmpty()) {
        host_.dialogs().tell(host_.dialogParent(), QMessageBox::Information, QStringLiteral("K39"),
                             tr("The clipboard holds no channels to paste."));
        return;
    }
    host_.shownChannels().setTable(table);
    history_.recordChange([] { return tr("Paste"); }); // one undo step
    grid_.refreshChannels();
    grid_.selectChannels(channels.first(), channels.last());
    QString report = pastedText(channels);
    // The band is named in the report so that the user can tell why a frequency was moved.
    const QString band =
        QStringLiteral("%1-%2MHz").arg(state.bandLimits.lowerMHz).arg(state.bandLimits.upperMHz);
    if (clamped == 1)
        report +=
            QLatin1Char(' ') + tr("1 frequency outside %1 set to the band's limit.").arg(band);
    else if (clamped > 1)
        report += QLatin1Char(' ') +
                  tr("%1 frequencies outside %2 set to the band's limit.").arg(clamped).arg(band);
    if (refused == 1)
        report +=
            QLatin1Char(' ') + tr("1 cell left as it was: its text fits no value of the column.");
    else if (refused > 1)
        report +=
            QLatin1Char(' ') +
            tr("%1 cells left as they were: their text fits no value of the column.").arg(refused);
    // Goes through the host, which may show it briefly without a dialog, while reportPaste opens a
    // message that has to be closed.
    host_.reportResult(report);
}

EditCommands::CellPaste EditCommands::pasteCell(ChannelTable& table, const BandLimits& band,
                                                int channel, int column, const QString& text)
{
    // The caller keeps using the table after a refusal, so each Refused below must leave it
    // exactly as it was passed in.
    switch (column) {
    case gridRules::kRxFrequencyColumn:
    case gridRules::kTxFrequencyColumn: {
        // A word is no frequency: it would become the band's lower limit.
        if (!text.isEmpty() && !text.at(0).isDigit())
            return CellPaste::Refused;
        // An empty text gets here too and is written as an empty frequency, which is how a pasted
        // blank cell clears one.
        if (column == gridRules::kRxFrequencyColumn)
            table.setChannelRx(channel, text, band);
        else
            table.setChannelTx(channel, text, band);
        // The test looks at the pasted text, because the table no longer shows whether the value
        // had to be moved.
        const bool clamped = !text.isEmpty() && frequencytext::typedTextOutsideBand(text, band);
        return clamped ? CellPaste::Clamped : CellPaste::Taken;
    }
    case gridRules::kRxToneColumn:
    case gridRules::kTxToneColumn: {
        // The word for Off counts in any case and gives a default Tone. For other texts the
        // locale's decimal sign becomes a point before the lookup, so with a decimal comma "88,5"
        // is looked up as "88.5".
        const std::optional<Tone> tone = text.compare(words::off(), Qt::CaseInsensitive) == 0
                                             ? std::optional<Tone>(Tone{})
                                             : tonetext::fromListWord(QString(text).replace(
                                                   QLocale().decimalPoint(), QStringLiteral(".")));
        if (!tone)
            return CellPaste::Refused;
        // Writes the grid's own spelling of the tone instead of the pasted one, so different
        // spellings end up as the same cell text.
        setChannelCellText(table, channel, column, tonetext::gridText(*tone));
        return CellPaste::Taken;
    }
    default: {
        // The choice columns take their own words only.
        const ChannelTable before = table;
        // The write gives no answer here, so the cell is read back: if it now shows the pasted
        // word, apart from case, the word was accepted. Otherwise the copy undoes whatever the
        // attempt did to the table.
        setChannelCellText(table, channel, column, text);
        if (channelCellText(table, channel, column).compare(text, Qt::CaseInsensitive) == 0)
            return CellPaste::Taken;
        table = before;
        // A word of the other language's grid names the same entry.
        std::optional<ChannelValues> values = table.channel(channel);
        const std::optional<int> entry = cellChoiceOfWord(column, text);
        // An empty channel has no values to hold a choice, so it refuses the word even when the
        // column knows it.
        if (!values || !entry)
            return CellPaste::Refused;
        setCellChoice(*values, column, entry);
        // The values are a copy, so the changed entry reaches the table only by being set again.
        table.setChannel(channel, values);
        return CellPaste::Taken;
    }
    }
}

void EditCommands::reportPaste(const ChannelPaste& pasted)
{
    const ExchangeReport& report = pasted.report;
    // A paste without errors or notes stays silent; the grid already shows and selects the new
    // channels.
    if (report.errors.isEmpty() && report.notes.isEmpty() && !pasted.pastedRows.isEmpty())
        return;
    QStringList text;
    if (pasted.pastedRows.isEmpty()) {
        // Tells a clipboard without channels from one whose channels were all turned down; the
        // reasons for the latter follow below.
        text << (report.errors.isEmpty() ? tr("The clipboard holds no channels to paste.")
                                         : tr("Nothing was pasted."));
    } else {
        text << pastedText(pasted.pastedRows);
    }
    if (!report.errors.isEmpty()) {
        // The empty string becomes a blank line that sets the section apart once the lines are
        // joined.
        text << QString() << tr("Not pasted:");
        for (const ExchangeIssue* issue : byLine(report.errors))
            text << describeIssueByLine(*issue);
    }
    if (!report.notes.isEmpty()) {
        text << QString() << tr("Changed on the way:");
        for (const ExchangeIssue* issue : byLine(report.notes))
            text << describeIssueByLine(*issue);
    }
    // Notes alone keep the information icon, since those rows did arrive; a row left out makes it
    // a warning.
    const QMessageBox::Icon icon =
        report.errors.isEmpty() ? QMessageBox::Information : QMessageBox::Warning;
    host_.dialogs().tell(host_.dialogParent(), icon, QStringLiteral("K39"),
                         text.join(QLatin1Char('\n')));
}

void EditCommands::selectAll()
{
    grid_.selectAll();
}

} // namespace k39
