/*
 * Drives editing in a whole main window through simulated keys, clicks and menu actions, and
 * checks the shown cells, the stored bytes and the undo stack against one another. Before each
 * test Qt Test calls init, which makes fresh folders for the program files and the preferences;
 * the test then builds its window on those two paths. Changes come from typing, from direct work
 * on the channel table, from the clipboard or from another window, and undo has to return to the
 * state before them. Where a command asks for confirmation, the answer is queued before the
 * command runs.
 */
#include "grid_window.h"
#include "modal_step.h"
#include "started_window.h"

#include "mainwindow/channel_grid_view.h"
#include "mainwindow/edit_history.h"
#include "mainwindow/main_window.h"
#include "mainwindow/settings_page.h"
#include "app/app_state.h"
#include "model/bands.h"
#include "model/channel_texts.h"
#include "model/image_layout.h"
#include "locale/language.h"
#include "platform/preferences.h"
#include "platform/soft_names.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTabWidget>
#include <QUndoStack>
#include <QtTest>

using namespace k39;

namespace {

using Cursor = QPair<int, int>;
using Channels = QList<int>;

} // namespace

class EditingTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // QTemporaryDir deletes its folder when it is destroyed, so reset also removes what the
        // previous test left, and preferences saved by one test can't reach the next. If the soft
        // names can't be written, the failed check in init makes Qt Test skip the test function.
        programDir_.reset(new QTemporaryDir);
        prefsDir_.reset(new QTemporaryDir);
        QVERIFY(writeTestSoftNames(programDir_->path()));
    }

    void undoAndRedoOfCellEdits()
    {
        GridWindow w(prefsPath(), programDir());
        QVERIFY(w.showActive());
        QVERIFY(!w.action("undoAction")->isEnabled());
        w.type(QStringLiteral("446.25\r"));
        // This row holds the defaults that came with the new frequency. It is the state expected
        // once the power change is undone.
        const QStringList created = w.row(1);
        // Column 5 is the power, edited in a list: the first Return opens it, Up goes to Low and
        // the second Return commits. That is the second undo step.
        w.moveTo(1, 5);
        w.type(QStringLiteral("\r"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // Low
        w.type(QStringLiteral("\r"));
        QCOMPARE(w.cell(1, 5), QStringLiteral("Low"));
        w.moveTo(2, 1);
        w.type(QStringLiteral("450")); // left open: undo commits it first, then undoes it

        // The stack holds two steps and the open 450 is about to be the third. Ctrl+Z commits it
        // and takes it back at once, so cell 2,1 is empty while the Low of step two stays.
        w.key(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QVERIFY(!w.grid()->openEditor());
        QCOMPARE(w.cell(2, 1), QString());
        QCOMPARE(w.cell(1, 5), QStringLiteral("Low"));
        w.key(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(w.row(1), created);
        w.key(QKeySequence(Qt::CTRL | Qt::Key_Z));
        // A row has nine cells, and an empty channel shows no text in any of them, so undoing the
        // first step takes the defaults away together with the frequency.
        QCOMPARE(w.row(1), QStringList(9, QString()));
        QVERIFY(!w.action("undoAction")->isEnabled());
        QCOMPARE(w.cursor(), Cursor(2, 1)); // undo leaves the cursor where it was

        w.key(QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(w.row(1), created);
        // Redo answers to two key sequences; this one is used between two Ctrl+Y to show that they
        // walk the same stack.
        w.key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QCOMPARE(w.cell(1, 5), QStringLiteral("Low"));
        w.key(QKeySequence(Qt::CTRL | Qt::Key_Y));
        // The 450 was committed only by the undo itself, yet redo brings it back, in the
        // five-decimal form the grid shows.
        QCOMPARE(w.cell(2, 1), QStringLiteral("450.00000"));
        QVERIFY(!w.action("redoAction")->isEnabled());

        // An editor committed without a change is no step.
        w.moveTo(2, 1);
        w.type(QStringLiteral("\r\r"));
        // The first Return opens the editor and the second closes it unchanged. Three is the count
        // from before: the new channel, the power and the 450.
        QCOMPARE(w.window.editHistory()->stack()->count(), 3);
    }

    void undoAfterALanguageSwitchUsesTheNewWords()
    {
        GridWindow w(prefsPath(), programDir());
        QVERIFY(w.showActive());
        w.type(QStringLiteral("446.25\r"));
        // Column 7 is the bandwidth. The step is recorded while the window is English, and the
        // language changes only afterwards.
        w.moveTo(1, 7);
        w.type(QStringLiteral("\r"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // Narrow
        w.type(QStringLiteral("\r"));
        w.window.switchLanguage(kChinese);
        // The step is named after its channel and column, in the new language too.
        QCOMPARE(w.action("undoAction")->text(), QStringLiteral("撤销信道 1 宽\\窄带(&U)"));
        QCOMPARE(w.cell(1, 7), QStringLiteral("窄带"));
        w.action("undoAction")->trigger();
        // The step was made when this cell read Wide. Undo has to show the Chinese word, so it
        // can't simply put back the text the cell had before.
        QCOMPARE(w.cell(1, 7), QStringLiteral("宽带"));
        // The power was not part of the step, and it too is shown in the new language after the
        // undo.
        QCOMPARE(w.cell(1, 5), QStringLiteral("高"));
        w.action("redoAction")->trigger();
        QCOMPARE(w.cell(1, 7), QStringLiteral("窄带"));
    }

    // A language switch only redraws: cells that show no text stay so, a tx tone filled
    // onto a receive-only channel stays shown and stored, and no undo step is added.
    void aLanguageSwitchChangesOnlyTheWords()
    {
        GridWindow w(prefsPath(), programDir());
        QVERIFY(w.showActive());
        w.fill(1, QStringLiteral("446.1"));
        w.fill(2, QStringLiteral("446.2"));
        w.change([&](ChannelTable& table) {
            setChannelCellText(table, 1, ChannelTable::TxTone, QStringLiteral("D023N"));
            table.setChannelTx(2, QString(), w.state.document.bandLimits); // receive only
            setChannelCellText(table, 1, ChannelTable::BusyLock, QStringLiteral("?")); // no word
        });
        w.grid()->selectChannels(1, 2);
        // NoUpdate moves the current cell without touching the selection. Channels 1 and 2 stay
        // selected while the tone column of channel 1 becomes current, which makes the fill copy
        // that tone from channel 1 to channel 2.
        w.grid()->selectionModel()->setCurrentIndex(w.index(1, ChannelTable::TxTone),
                                                    QItemSelectionModel::NoUpdate);
        w.action("fillDownAction")->trigger();
        QCOMPARE(w.cell(2, ChannelTable::TxTone), QStringLiteral("D023N"));
        const QStringList channel1 = w.row(1);
        const QByteArray record2 = w.record(2);
        // Bytes 10 and 11 of a record hold the tone compared here. Channel 2 is receive only and
        // still stores the same two bytes as channel 1, so the tone is more than a text on the
        // screen.
        QCOMPARE(record2.mid(10, 2), w.record(1).mid(10, 2)); // the tone's code
        // The count is taken after the fill, so that only steps added by the language switches
        // could change it.
        const int steps = w.window.editHistory()->stack()->count();

        w.window.switchLanguage(kChinese);
        QCOMPARE(w.cell(2, ChannelTable::TxTone), QStringLiteral("D023N"));
        QCOMPARE(w.cell(1, ChannelTable::BusyLock), QString());
        // The rows were read in English, so the switch back is needed before their texts can be
        // compared. The bytes of channel 2 don't depend on the language.
        w.window.switchLanguage(kEnglish);
        QCOMPARE(w.row(1), channel1);
        QCOMPARE(w.cell(2, ChannelTable::TxTone), QStringLiteral("D023N"));
        QCOMPARE(w.record(2), record2);
        QCOMPARE(w.window.editHistory()->stack()->count(), steps);
    }

    void undoAfterNewBringsTheChannelsBack()
    {
        GridWindow w(prefsPath(), programDir());
        QVERIFY(w.showActive());
        // The last digit of the channel picks the frequency: channel 7 gets 447.5, channel 10 gets
        // 440.5 and channel 16 gets 446.5, the same as channel 6. The values stay inside the band.
        for (int channel = 1; channel <= 16; ++channel)
            w.fill(channel, QStringLiteral("44%1.5").arg(channel % 10));
        // Pending edits have to be in the image before it is copied, or the comparison after the
        // undo would be made with an older state.
        w.window.commitEdits();
        const RadioImage saved = w.state.document.image;
        QList<QStringList> rows;
        for (int channel = 1; channel <= 16; ++channel)
            rows << w.row(channel);

        // New asks before it empties the channels, and the scripted answer must be waiting when it
        // does.
        w.dialogs.answers << QMessageBox::Ok;
        w.action("newAction")->trigger();
        QCOMPARE(w.row(7), QStringList(9, QString()));
        w.key(QKeySequence::Undo);
        for (int channel = 1; channel <= 16; ++channel)
            QCOMPARE(w.row(channel), rows.at(channel - 1));
        QVERIFY(w.state.document.image == saved); // the records New emptied are back too
        QVERIFY(!w.state.document.isModified());
        // Redo empties the channels again with no second answer queued.
        w.key(QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(w.row(16), QStringList(9, QString()));
    }

    void undoOfABandChange()
    {
        GridWindow w(prefsPath(), programDir());
        QVERIFY(w.showActive());
        w.fill(3, QStringLiteral("446.5"));
        const QStringList channel3 = w.row(3);
        auto* pages = w.window.findChild<QTabWidget*>(QStringLiteral("pages"));
        pages->setCurrentIndex(1);
        auto* bands = w.window.findChild<QComboBox*>(QStringLiteral("bandList"));
        QVERIFY(bands);
        // The focus stays in the band list from here on, so the later Ctrl+Z and Ctrl+Y also show
        // that the shortcuts work from a control outside the grid.
        bands->setFocus();
        w.dialogs.answers << QMessageBox::Ok;
        QTest::keyClick(bands, Qt::Key_Down); // the next band, confirmed
        QCOMPARE(w.state.document.bandIndex, quint8(1));
        // Changing the band empties the channels, so the undo below has to restore channel 3 along
        // with the band.
        QCOMPARE(w.row(3), QStringList(9, QString()));

        w.key(QKeySequence::Undo); // from the band list itself
        QCOMPARE(w.state.document.bandIndex, quint8(0));
        // The band is kept in several places: the index, the confirmed index, the list, the code
        // byte in the image and the limits. Undo must bring them back together, or the list could
        // show one band while frequencies are checked against another.
        QCOMPARE(w.state.document.confirmedBand, quint8(0));
        QCOMPARE(bands->currentIndex(), 0);
        QCOMPARE(w.state.document.image.at(layout::kBandCode), kBandTable[0].bandCode);
        QCOMPARE(w.state.document.bandLimits.upperMHz, kBandTable[0].upperMHz);
        QCOMPARE(w.row(3), channel3);

        w.key(QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(w.state.document.bandIndex, quint8(1));
        QCOMPARE(bands->currentIndex(), 1);
        QCOMPARE(w.row(3), QStringList(9, QString()));
        QCOMPARE(w.dialogs.shown.size(), 1); // undo and redo ask nothing
    }

    // Delete on a single cell clears that cell where the grid allows it; the others stay.
    void deleteOnACell_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("after");
        // These are the texts of columns 1 to 9, so a list index is one less than its column:
        // receiveOnly[2] is column 3, the tx frequency, and receiveOnly[3] is column 4, the tx
        // tone.
        const QStringList full{"446.25000", "88.5", "447.00000", "D023N", "Hight",
                               "Off",       "Wide", "Yes",       "0"};
        QStringList receiveOnly = full;
        // Without a tx frequency the tx tone goes blank too, though only one cell was deleted.
        receiveOnly[2] = receiveOnly[3] = QString();
        QStringList rxToneOff = full;
        rxToneOff[1] = QStringLiteral("Off");
        QStringList txToneOff = full;
        txToneOff[3] = QStringLiteral("Off");
        QTest::newRow("rx frequency: no channel") << 1 << QStringList(9, QString());
        QTest::newRow("rx tone: Off") << 2 << rxToneOff;
        QTest::newRow("tx frequency: receive only") << 3 << receiveOnly;
        QTest::newRow("tx tone: Off") << 4 << txToneOff;
        // For power and scrambler the expected row is the full one: the key must change nothing,
        // neither to a default nor to a blank.
        QTest::newRow("power: stays") << 5 << full;
        QTest::newRow("scrambler: stays") << 9 << full;
    }

    void deleteOnACell()
    {
        QFETCH(int, column);
        QFETCH(QStringList, after);
        GridWindow w(prefsPath(), programDir());
        QVERIFY(w.showActive());
        w.fill(1, QStringLiteral("446.25"));
        // Tones and a tx frequency that differs from the rx one are set first, so that each cell
        // that can be cleared has something to lose.
        w.change([&](ChannelTable& table) {
            table.setChannelTx(1, QStringLiteral("447"), w.state.document.bandLimits);
            setChannelCellText(table, 1, 2, QStringLiteral("88.5"));
            setChannelCellText(table, 1, 4, QStringLiteral("D023N"));
        });
        const QStringList before = w.row(1);
        w.moveTo(1, column);
        w.key(QKeySequence::Delete);
        QCOMPARE(w.row(1), after);
        // Where Delete changed nothing there is nothing to take back, and Ctrl+Z would reach the
        // setup above instead. Undo is therefore tried only for columns whose row changed.
        if (after != before) {
            w.key(QKeySequence::Undo);
            QCOMPARE(w.row(1), before);
        }
    }

    // Every change of the image is one named step, so Ctrl+Z takes back the latest one
    // whatever page or window it came from: a setting, the tuning window, then channels.
    void undoCoversSettingsAndTheTuningWindow()
    {
        StartedWindow started(prefsPath(), programDir());
        MainWindow& window = started.window;
        // The step names below are compared as English texts, so the language is set before the
        // first step is made.
        window.switchLanguage(kEnglish);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* undo = window.findChild<QAction*>(QStringLiteral("undoAction"));
        auto* pages = window.findChild<QTabWidget*>(QStringLiteral("pages"));

        // First of three steps. It is made directly on the table and not in a cell, and its name
        // is the general Channels instead of a channel and a column.
        started.changeChannels([&](ChannelTable& table) {
            table.setChannelRx(1, QStringLiteral("446.25"), started.state.document.bandLimits);
        });
        pages->setCurrentIndex(1);
        auto* squelch = window.findChild<QComboBox*>(QStringLiteral("squelchList"));
        squelch->setFocus();
        // The value is read first and compared as a difference, so the test doesn't depend on the
        // factory squelch level.
        const int squelchBefore = started.settings().squelch;
        QTest::keyClick(squelch, Qt::Key_Down);
        QCOMPARE(started.settings().squelch, squelchBefore + 1);
        QCOMPARE(undo->text(), QStringLiteral("Undo Squelch Level(&U)"));

        const quint8 sqBefore = started.state.document.image.at(layout::kTuningSq);
        // This has to be arranged before the action is triggered. The tuning window is modal, so
        // trigger returns only after it has closed, and the closing is done in here.
        onNextModal([&](QWidget* tuning) {
            // The byte is written straight into the image, past the controls of the window. The
            // Tune step checked below thus shows that a change of the image made while the window
            // is open becomes a step.
            started.state.document.image.set(layout::kTuningSq, 0x30); // what the window stores
            tuning->close();
        });
        window.findChild<QAction*>(QStringLiteral("advancedAction"))->trigger();
        QCOMPARE(undo->text(), QStringLiteral("Undo Tune(&U)"));

        // The stack is now Channels, Squelch Level, Tune. The three undos take them off from the
        // end, and after each one the older changes must still be in place.
        window.findChild<QAction*>(QStringLiteral("undoAction"))->trigger();
        QCOMPARE(started.state.document.image.at(layout::kTuningSq), sqBefore);
        QCOMPARE(started.settings().squelch, squelchBefore + 1); // older steps stay
        QCOMPARE(channelCellText(started.channels(), 1, 1), QStringLiteral("446.25000"));
        undo->trigger();
        QCOMPARE(started.settings().squelch, squelchBefore);
        // The list has to follow the restored setting; its index equals the squelch value.
        QCOMPARE(squelch->currentIndex(), squelchBefore);
        QCOMPARE(channelCellText(started.channels(), 1, 1), QStringLiteral("446.25000"));
        QCOMPARE(undo->text(), QStringLiteral("Undo Channels(&U)"));
        undo->trigger();
        QCOMPARE(channelCellText(started.channels(), 1, 1), QString());
        QVERIFY(!undo->isEnabled());
        // One redo goes one step forward, from the empty stack position to Channels only.
        window.findChild<QAction*>(QStringLiteral("redoAction"))->trigger();
        QCOMPARE(channelCellText(started.channels(), 1, 1), QStringLiteral("446.25000"));
    }

    void editMenuFollowsTheFileMenu()
    {
        GridWindow w(prefsPath(), programDir());
        // An entry of the menu bar that opens no menu is listed by its own name, so it would show
        // up here if it stood between the expected menus. Only the first three are compared, which
        // leaves the rest of the bar free to change.
        QStringList menus;
        for (const QAction* entry : w.window.menuBar()->actions())
            menus << (entry->menu() ? entry->menu()->objectName() : entry->objectName());
        QCOMPARE(menus.mid(0, 3),
                 (QStringList{QStringLiteral("fileMenu"), QStringLiteral("editMenu"),
                              QStringLiteral("programmingMenu")}));
        auto* edit = w.window.findChild<QMenu*>(QStringLiteral("editMenu"));
        QCOMPARE(edit->title(), QStringLiteral("Edit(&E)"));
        // Separators have no text of their own, so a dash stands for them and the grouping is
        // compared along with the order.
        QStringList entries;
        for (const QAction* entry : edit->actions())
            entries << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        QCOMPARE(entries, (QStringList{"Undo(&U)", "Redo(&R)", "-", "Cut(&T)", "Copy(&C)",
                                       "Paste(&P)", "Delete(&D)", "-", "Select All(&A)", "-",
                                       "Insert Channel(&I)", "Delete Channel(&L)", "Move Up",
                                       "Move Down", "Sort Channels by Receive Frequency", "-",
                                       "Fill Down", "Fill Frequencies…"}));
        w.window.switchLanguage(kChinese);
        // The menu was looked up before the switch and is used again here, so switching has to
        // rename the existing menu and not replace it with another.
        QCOMPARE(edit->title(), QStringLiteral("编辑(&E)"));
        QCOMPARE(w.action("pasteAction")->text(), QStringLiteral("粘贴(&P)"));
        QCOMPARE(w.action("importCsvAction")->text(), QStringLiteral("导入 CSV(&I)…"));
    }

    void rowNumbersSelectChannels()
    {
        GridWindow w(prefsPath(), programDir());
        QVERIFY(w.showActive());
        // With no row selected, chosenChannels falls back to the channel of the cursor, while
        // selectedChannels holds selected rows only.
        QCOMPARE(w.grid()->chosenChannels(), Channels{1}); // the cursor's channel
        // Column 0 holds the row numbers. Shift then extends from the channel clicked last, 4, to
        // 6, and Ctrl turns single channels off and on, so the selection may have gaps: 4, 6 and
        // 9.
        w.click(4, 0);
        QCOMPARE(w.grid()->selectedChannels(), Channels{4});
        w.click(6, 0, Qt::ShiftModifier);
        QCOMPARE(w.grid()->selectedChannels(), (Channels{4, 5, 6}));
        w.click(5, 0, Qt::ControlModifier);
        QCOMPARE(w.grid()->selectedChannels(), (Channels{4, 6}));
        w.click(9, 0, Qt::ControlModifier);
        QCOMPARE(w.grid()->chosenChannels(), (Channels{4, 6, 9}));
        QCOMPARE(w.cursor(), Cursor(1, 1)); // the cursor stays, no editor opens
        QVERIFY(!w.grid()->openEditor());

        // A drag over the numbers extends the selection.
        const QPoint from = w.grid()->visualRect(w.index(10, 0)).center();
        const QPoint to = w.grid()->visualRect(w.index(12, 0)).center();
        QTest::mousePress(w.grid()->viewport(), Qt::LeftButton, {}, from);
        // The move is built by hand because it must say that the left button is held: NoButton is
        // the button that changed, LeftButton the one still down. Without the held button it would
        // be a plain move and no drag.
        QMouseEvent move(QEvent::MouseMove, to, w.grid()->viewport()->mapToGlobal(to), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.grid()->viewport(), &move);
        QTest::mouseRelease(w.grid()->viewport(), Qt::LeftButton, {}, to);
        // The drag starts a new selection; 4, 6 and 9 are no longer in it.
        QCOMPARE(w.grid()->selectedChannels(), (Channels{10, 11, 12}));
        QVERIFY(!w.grid()->openEditor());

        // A click on a cell opens its editor and ends the row selection.
        w.click(3, 1);
        QVERIFY(w.grid()->openEditor());
        QCOMPARE(w.grid()->selectedChannels(), Channels{});
        // The row selection is empty, so the chosen channel is again that of the cursor, which the
        // click moved to 3.
        QCOMPARE(w.grid()->chosenChannels(), Channels{3});
    }

    void keysSelectChannels()
    {
        GridWindow w(prefsPath(), programDir());
        QVERIFY(w.showActive());
        w.moveTo(5, 3);
        // The first press takes channel 5 and the one below, the second adds 7. Shift+Up then
        // gives back 7 and not 5, because the selection stays anchored at the cursor.
        w.key(QKeySequence(Qt::SHIFT | Qt::Key_Down));
        w.key(QKeySequence(Qt::SHIFT | Qt::Key_Down));
        QCOMPARE(w.grid()->selectedChannels(), (Channels{5, 6, 7}));
        w.key(QKeySequence(Qt::SHIFT | Qt::Key_Up));
        QCOMPARE(w.grid()->selectedChannels(), (Channels{5, 6}));
        QCOMPARE(w.cursor(), Cursor(5, 3));
        // A plain Down counts from the cursor, which stayed on 5 while the selection grew, so it
        // lands on 6 in the same column.
        QTest::keyClick(w.grid(), Qt::Key_Down); // moving the cursor ends it
        QCOMPARE(w.grid()->selectedChannels(), Channels{});
        QCOMPARE(w.cursor(), Cursor(6, 3));
        w.key(QKeySequence(Qt::CTRL | Qt::Key_A));
        QCOMPARE(w.grid()->selectedChannels().size(), 16);
    }

    void copiedRowsPasteAsIdenticalRecords()
    {
        GridWindow w(prefsPath(), programDir());
        QVERIFY(w.showActive());
        w.fill(1, QStringLiteral("446.1"));
        w.fill(2, QStringLiteral("446.2"));
        // Channel 2 gets a tone and a busy lock besides its frequency, so the comparison of
        // records covers more than frequencies.
        w.change([](ChannelTable& table) {
            setChannelCellText(table, 2, 4, QStringLiteral("D023N"));
            setChannelCellText(table, 2, 6, QStringLiteral("Carrier"));
        });
        w.window.commitEdits(); // empty rows stored empty: other bits than new channels
        w.click(1, 0);
        w.click(2, 0, Qt::ShiftModifier);
        w.key(QKeySequence::Copy);
        // The copied text starts with a header line, which is also the form the spreadsheet paste
        // below relies on.
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Location\t")));
        // Only the first target row is chosen. Two copied channels fill 5 and 6, and the paste
        // then selects the rows it has filled.
        w.click(5, 0);
        w.key(QKeySequence::Paste);
        QCOMPARE(w.grid()->selectedChannels(), (Channels{5, 6}));
        QCOMPARE(w.row(5), w.row(1));
        QCOMPARE(w.row(6), w.row(2));
        // Two rows can show the same texts and still differ in stored bits, hence the comparison
        // of the records as well.
        QCOMPARE(w.record(5), w.record(1));
        QCOMPARE(w.record(6), w.record(2));
        QVERIFY(w.dialogs.shown.isEmpty());

        w.key(QKeySequence::Undo); // a paste is one step
        QCOMPARE(w.row(5), QStringList(9, QString()));
        QCOMPARE(w.row(6), QStringList(9, QString()));
        w.key(QKeySequence(Qt::CTRL | Qt::Key_Y));
        QCOMPARE(w.record(6), w.record(2));
    }

    void pastedSpreadsheetRowsWithABadRow()
    {
        GridWindow w(prefsPath(), programDir());
        QVERIFY(w.showActive());
        // Channel 4 is filled beforehand because the bad row would land there; its old value shows
        // whether the paste left it alone.
        w.fill(4, QStringLiteral("430"));
        QGuiApplication::clipboard()->setText(QStringLiteral("Location\tFrequency\tPower\n"
                                                             "1\t446.1\tLow\n"
                                                             "2\t999\tHigh\n"
                                                             "3\t446.3\tHigh\n"));
        w.moveTo(3, 2);
        w.key(QKeySequence::Paste);
        QCOMPARE(w.lastMessage(), QStringLiteral("Pasted into channels 3, 5.\n\nNot pasted:\n"
                                                 "Line 3: Rx Frequency 999 MHz is "
                                                 "outside 400-500MHz."));
        QCOMPARE(w.cell(3, 1), QStringLiteral("446.10000"));
        QCOMPARE(w.cell(3, 5), QStringLiteral("Low"));
        QCOMPARE(w.cell(4, 1), QStringLiteral("430.00000"));
        QCOMPARE(w.cell(5, 1), QStringLiteral("446.30000"));

        QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
        w.key(QKeySequence::Paste);
        QCOMPARE(w.lastMessage(), QStringLiteral("The clipboard holds no channels to paste."));
        QCOMPARE(w.cell(3, 1), QStringLiteral("446.10000"));
    }

    void cutAndDeleteEmptyChannels()
    {
        GridWindow w(prefsPath(), programDir());
        QVERIFY(w.showActive());
        for (int channel = 1; channel <= 4; ++channel)
            w.fill(channel, QStringLiteral("44%1").arg(channel));
        const QStringList channel3 = w.row(3);
        w.moveTo(2, 1);
        w.key(QKeySequence::Delete); // no rows selected: the cursor's rx frequency, the channel
        QCOMPARE(w.row(2), QStringList(9, QString()));
        w.click(3, 0);
        w.click(4, 0, Qt::ShiftModifier);
        w.key(QKeySequence::Cut);
        QCOMPARE(w.row(3), QStringList(9, QString()));
        QCOMPARE(w.row(4), QStringList(9, QString()));
        // Two channels were cut, so the paste fills 10 and 11. The first of them is compared with
        // the old channel 3.
        w.click(10, 0);
        w.key(QKeySequence::Paste);
        QCOMPARE(w.row(10), channel3);
        // The first undo takes back the paste, the second the cut. The delete of channel 2 lies
        // further down the stack and stays in effect.
        w.key(QKeySequence::Undo);
        w.key(QKeySequence::Undo);
        QCOMPARE(w.row(3), channel3);
        QCOMPARE(w.row(10), QStringList(9, QString()));

        // The keys belong to the grid: on the other page they empty nothing.
        auto* pages = w.window.findChild<QTabWidget*>(QStringLiteral("pages"));
        pages->setCurrentIndex(1);
        QWidget* control = w.window.settingsPage()->findChild<QComboBox*>();
        // If the settings page has no list to take the focus, the tab bar serves: the keys only
        // need a widget outside the grid.
        if (!control)
            control = pages->tabBar();
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Delete);
        QTest::keySequence(control, QKeySequence::Cut);
        QCOMPARE(w.row(3), channel3);

        // Nor do they reach past an open editor.
        pages->setCurrentIndex(0);
        // The click on the power cell opens its editor, so the keys below arrive while editing is
        // under way. The clipboard still holds the cut channels, so a paste that got through to
        // the grid would overwrite channel 3.
        w.click(3, 5);
        QVERIFY(w.grid()->openEditor());
        w.key(QKeySequence::Delete);
        w.key(QKeySequence::Paste);
        QCOMPARE(w.row(3), channel3);
    }

    // Pictures of selected channels and the Edit menu in both languages, for a person to
    // look at; written when K39_SCREENSHOT_DIR names a directory.
    void screenshotsInBothLanguages()
    {
        const QString dir = qEnvironmentVariable("K39_SCREENSHOT_DIR");
        // Without the variable the test is skipped, not failed, so a normal run writes no
        // pictures.
        if (dir.isEmpty())
            QSKIP("K39_SCREENSHOT_DIR is not set");
        GridWindow w(prefsPath(), programDir());
        QVERIFY(w.showActive());
        for (int channel = 1; channel <= 6; ++channel)
            w.fill(channel, QStringLiteral("446.%1").arg(channel));
        w.click(2, 0);
        w.click(4, 0, Qt::ShiftModifier);
        for (UiLanguage language : {kChinese, kEnglish}) {
            w.window.switchLanguage(language);
            // The rows are selected again after the switch, so the picture shows channels 2 to 4
            // marked whatever the switch does to the selection.
            w.click(2, 0);
            w.click(4, 0, Qt::ShiftModifier);
            const QString suffix =
                language == kChinese ? QStringLiteral("-zh.png") : QStringLiteral("-en.png");
            QVERIFY(w.window.grab().save(QDir(dir).filePath(QStringLiteral("rows") + suffix)));
            for (const char* name : {"editMenu", "fileMenu"}) {
                auto* menu = w.window.findChild<QMenu*>(QLatin1String(name));
                // popup returns at once, unlike exec, which would wait for a choice. The menu then
                // needs to be exposed before it is grabbed, and it is hidden again so that it
                // doesn't stay open over the next picture.
                menu->popup(w.window.mapToGlobal(QPoint(40, 30)));
                QVERIFY(QTest::qWaitForWindowExposed(menu));
                QVERIFY(menu->grab().save(QDir(dir).filePath(QLatin1String(name) + suffix)));
                menu->hide();
            }
        }
    }

private:
    QString programDir() const { return programDir_->path(); }
    QString prefsPath() const { return prefsDir_->filePath(QStringLiteral("prefs.ini")); }
    // Both folders are owned here and replaced by init. The windows are local to the test
    // functions and so are gone before their folders are deleted.
    std::unique_ptr<QTemporaryDir> programDir_;
    std::unique_ptr<QTemporaryDir> prefsDir_;
};

QTEST_MAIN(EditingTest)
#include "editing_test.moc"
