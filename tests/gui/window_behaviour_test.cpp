/*
 * Starts the whole main window on temporary directories and works it through its actions, grid
 * model and keys, checking the title, status bar, recent files, clipboard and page switching. File
 * names and answers have to be queued in the scripted dialogs before the action that asks for them
 * is triggered. Rows count from 0 and channels from 1, so row 12 is channel 13. A further start on
 * the same installation reads the same preference file, which is how a test sees what one run
 * leaves to the next.
 */
#include "gui_fixture.h"
#include "started_window.h"

#include "mainwindow/channel_grid_view.h"
#include "mainwindow/channel_table_model.h"
#include "mainwindow/clipboard_cells.h"
#include "mainwindow/recent_files.h"
#include "mainwindow/status_bar.h"
#include "model/channel_texts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

using namespace k39;

namespace {

// "400.00000" in the system's decimal separator, as the grid shows it.
QString gridMHz(const char* whole, const char* fraction)
{
    // The separator comes from the system, so the expected text also holds where a comma is used:
    // "446" and "10000" give 446,10000 there.
    return QLatin1String(whole) + QLocale().decimalPoint() + QLatin1String(fraction);
}

} // namespace

// Each test, and each row of a test with data, gets its own installation and window from init().
// The preferences and recent files of one never reach the next.
class WindowBehaviourTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        installation_ = std::make_unique<Installation>();
        started_ = std::make_unique<StartedWindow>(*installation_);
        // The texts expected below are English, so the language is fixed here and not left to what
        // the program picks at its start.
        window().switchLanguage(kEnglish);
    }
    void cleanup()
    {
        // The window goes first, while the directories it was started on still exist; destroying
        // the installation removes them.
        started_.reset();
        installation_.reset();
    }

    void channelCommandsActOnlyWhileTheChannelsShow()
    {
        // Channel 1 needs content: a cut or delete that got through on an empty channel would
        // change nothing and go unnoticed.
        setCell(0, 1, QStringLiteral("446.5"));
        const QString before = cell(0, 1);
        started_->pages()->setCurrentIndex(1);
        for (const char* name :
             {"cutAction", "pasteAction", "deleteAction", "copyAction", "insertChannelAction",
              "deleteChannelAction", "moveUpAction", "moveDownAction", "sortChannelsAction",
              "fillDownAction", "fillFrequenciesAction"}) {
            QAction* action = guitest::findAction(window(), name);
            QVERIFY2(!action->isEnabled(), name);
            action->trigger(); // a disabled action does nothing, even when triggered
        }
        QCOMPARE(cell(0, 1), before);
        QVERIFY(started_->channels().channel(1).has_value());
        // The commands come back with the page, without any edit or click in the grid.
        started_->pages()->setCurrentIndex(0);
        QVERIFY(guitest::findAction(window(), "cutAction")->isEnabled());
        QVERIFY(guitest::findAction(window(), "deleteChannelAction")->isEnabled());
    }

    void titleNamesTheFileAndMarksUnsavedEdits()
    {
        // Qt returns the title with its [*] placeholder, whether or not the asterisk is drawn. The
        // unsaved state therefore has to be asked for separately.
        QCOMPARE(window().windowTitle(), QString::fromUtf16(u"Untitled[*] — Title"));
        QVERIFY(!window().isWindowModified());

        setCell(0, 1, QStringLiteral("446.5"));
        QVERIFY(window().isWindowModified());

        const QString path = folder_.filePath(QStringLiteral("radio.tw"));
        started_->dialogs.fileNames << path;
        guitest::findAction(window(), "saveAction")->trigger();
        QCOMPARE(window().windowTitle(), QString::fromUtf16(u"radio.tw[*] — Title"));
        QVERIFY(!window().isWindowModified());
        QCOMPARE(window().statusBar()->currentMessage(), QStringLiteral("Saved radio.tw"));

        // The mark follows the distance from the saved state, not the number of edits: undoing
        // past the save sets it, redoing back to the save clears it.
        guitest::findAction(window(), "undoAction")->trigger();
        QVERIFY(window().isWindowModified());
        guitest::findAction(window(), "redoAction")->trigger();
        QVERIFY(!window().isWindowModified());

        // A switch of language changes the program's part of the title and leaves the file name.
        window().switchLanguage(kChinese);
        QCOMPARE(window().windowTitle(), QString::fromUtf16(u"radio.tw[*] — 标题"));
    }

    void anOpenedFileIsNamedInTheTitle()
    {
        const QString path = folder_.filePath(QStringLiteral("kept.tw"));
        started_->dialogs.fileNames << path;
        // The first window writes the file that the second one opens, so the test needs no data
        // file of its own.
        guitest::findAction(window(), "saveAction")->trigger();
        StartedWindow second(*installation_);
        second.window.switchLanguage(kEnglish);
        second.window.openAtStartUp(path);
        QCOMPARE(second.window.windowTitle(), QString::fromUtf16(u"kept.tw[*] — Title"));
        QVERIFY(!second.window.isWindowModified());
    }

    // A frequency outside the band is not refused but set to the nearer limit. With 400-500MHz,
    // 145.5 becomes 400, the status bar tells it and the cell is marked.
    void anOutOfBandFrequencyIsClampedAndTold()
    {
        setCell(2, 1, QStringLiteral("145.5"));
        QCOMPARE(cell(2, 1), gridMHz("400", "00000"));
        QCOMPARE(window().statusBar()->currentMessage(),
                 QStringLiteral("145.5 is outside 400-500MHz: set to ") + gridMHz("400", "00000"));
        QCOMPARE(model().markedCell(), model().index(2, 1));
        QVERIFY(model().index(2, 1).data(Qt::BackgroundRole).isValid());

        setCell(3, 1, QStringLiteral("446.5")); // in the band: nothing to tell
        // A good entry in another cell leaves the mark where it was, on row 2.
        QCOMPARE(model().markedCell(), model().index(2, 1));
    }

    void theStatusBarShowsBandAndPort()
    {
        started_->state.comPort = QStringLiteral("/dev/ttyUSB0");
        // The port is written straight into the state, which tells nobody, so the window has to be
        // refreshed before its labels can show it.
        window().refreshAll();
        auto* band = window().findChild<QLabel*>(QStringLiteral("bandStatus"));
        auto* port = window().findChild<QLabel*>(QStringLiteral("portStatus"));
        QCOMPARE(band->text(), QStringLiteral("Band: 400-500MHz"));
        QCOMPARE(port->text(), QStringLiteral("Port: /dev/ttyUSB0"));
        window().showReadImage(QStringLiteral("/home/u/read-2026-12-17-10-31-05.tw"));
        QCOMPARE(
            window().statusBar()->currentMessage(),
            QStringLiteral("Read from /dev/ttyUSB0; backup: ") +
                QDir::toNativeSeparators(QStringLiteral("/home/u/read-2026-12-17-10-31-05.tw")));
    }

    // A result longer than the room left of the band is shortened in its middle, never
    // drawn under the band: the backup's file name at its end stays readable.
    void aLongResultStaysClearOfTheBandAndKeepsItsEnd()
    {
        // The room for the message depends on the real layout, so the window must be on screen
        // before anything is measured.
        window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&window()));
        started_->state.comPort = QStringLiteral("/dev/ttyUSB0");
        window().refreshAll();
        const QString backup = QDir::toNativeSeparators(
            QStringLiteral("/home/a-user-with-a-long-name/.local/share/k39/backups/"
                           "read-2026-12-17_23-41-05.tw"));
        window().showReadImage(backup);
        auto* bar = window().findChild<WindowStatusBar*>(QStringLiteral("statusBar"));
        auto* band = window().findChild<QLabel*>(QStringLiteral("bandStatus"));
        // The bar keeps two texts: currentMessage() stays whole and also serves as the tool tip,
        // while shownMessage() is the shortened one that is drawn.
        QVERIFY(bar->currentMessage().endsWith(backup)); // the whole text, as told
        QCOMPARE(bar->toolTip(), bar->currentMessage());
        const QString shown = bar->shownMessage();
        // Makes sure the text really was shortened; otherwise the checks below would hold without
        // proving anything.
        QVERIFY2(shown != bar->currentMessage(), qPrintable(shown));
        QVERIFY(shown.startsWith(QStringLiteral("Read from")));
        QVERIFY(shown.endsWith(QStringLiteral("read-2026-12-17_23-41-05.tw")));
        // Both are in pixels: the drawn text has to end before the left edge of the band label.
        QVERIFY(bar->fontMetrics().horizontalAdvance(shown) < band->x());
    }

    void recentFilesKeepTheLastEight()
    {
        QStringList saved;
        for (int i = 1; i <= 9; ++i) {
            // New paths go to the front, so the list ends up as file9 down to file1, the order
            // expected of the recent files.
            saved.prepend(folder_.filePath(QStringLiteral("file%1.tw").arg(i)));
            started_->dialogs.fileNames << saved.first();
            guitest::findAction(window(), "saveAction")->trigger();
        }
        saved.removeLast(); // the first of nine drops out
        QCOMPARE(window().recentFiles()->files(), saved);
        // The preference keys count from 1, and RecentFile1 is the newest.
        QCOMPARE(started_->prefs.value(QStringLiteral("RecentFile1")), saved.first());

        // Saving one again moves it up, without a second entry.
        started_->dialogs.fileNames << saved.last();
        guitest::findAction(window(), "saveAction")->trigger();
        QCOMPARE(window().recentFiles()->files().first(), saved.last());
        QCOMPARE(window().recentFiles()->files().size(), 8);

        // The next start offers them, and the dialogs start in their folder.
        const QStringList kept = window().recentFiles()->files();
        // The old window has to be gone before the new one starts. Assigning directly would build
        // the second window while the first still lived.
        started_.reset();
        started_ = std::make_unique<StartedWindow>(*installation_);
        QCOMPARE(window().recentFiles()->files(), kept);
        QCOMPARE(started_->dialogs.startFolder(), QFileInfo(saved.first()).absolutePath());
        auto* menu = window().findChild<QMenu*>(QStringLiteral("recentFilesMenu"));
        QCOMPARE(menu->actions().size(), 8);
        // An entry shows its number as the access key and the file's name without its folder.
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("&1 file2.tw")); // saved again
    }

    void recentFileListRules()
    {
        // The rules without a window: a known file moves to the front and the others keep their
        // order, while a new one pushes out the last when the list is full. With a limit of 3,
        // adding 4.tw drops 3.tw.
        const QStringList three{QStringLiteral("/a/1.tw"), QStringLiteral("/a/2.tw"),
                                QStringLiteral("/a/3.tw")};
        QCOMPARE(withRecentFile(three, QStringLiteral("/a/3.tw"), 8),
                 (QStringList{QStringLiteral("/a/3.tw"), QStringLiteral("/a/1.tw"),
                              QStringLiteral("/a/2.tw")}));
        QCOMPARE(withRecentFile(three, QStringLiteral("/a/4.tw"), 3),
                 (QStringList{QStringLiteral("/a/4.tw"), QStringLiteral("/a/1.tw"),
                              QStringLiteral("/a/2.tw")}));
    }

    void saveAddsTheSuffixAndOpenOffersAllFiles()
    {
        // The suffix is added to the name the dialog returns. No file may be left under the bare
        // name.
        started_->dialogs.fileNames << folder_.filePath(QStringLiteral("mylist"));
        guitest::findAction(window(), "saveAction")->trigger();
        QVERIFY(QFileInfo::exists(folder_.filePath(QStringLiteral("mylist.tw"))));
        QVERIFY(!QFileInfo::exists(folder_.filePath(QStringLiteral("mylist"))));
        QCOMPARE(window().windowTitle(), QString::fromUtf16(u"mylist.tw[*] — Title"));

        // The name with ".tw" exists now: replacing it is asked, No writes nothing.
        started_->dialogs.fileNames << folder_.filePath(QStringLiteral("mylist"));
        started_->dialogs.answers << QMessageBox::No;
        // The edit makes the channels differ from the file, so a write in spite of the No would
        // show in the bytes compared below.
        setCell(0, 1, QStringLiteral("446.5"));
        const QByteArray kept = guitest::readAll(folder_.filePath(QStringLiteral("mylist.tw")));
        guitest::findAction(window(), "saveAction")->trigger();
        // The question names the file with its suffix, the one that would really be replaced, and
        // not the name as typed.
        QCOMPARE(started_->dialogs.shown.last().text,
                 QDir::toNativeSeparators(folder_.filePath(QStringLiteral("mylist.tw"))) +
                     QStringLiteral(" already exists. Replace it?"));
        QCOMPARE(guitest::readAll(folder_.filePath(QStringLiteral("mylist.tw"))), kept);

        // Opening asks twice here: first whether to save the edit, then for a file. An empty file
        // name stands for a cancelled dialog, and the filter can still be read from the record of
        // that dialog.
        started_->dialogs.answers << QMessageBox::No; // the edit is not saved first
        started_->dialogs.fileNames << QString(); // cancelled
        guitest::findAction(window(), "openAction")->trigger();
        QCOMPARE(started_->dialogs.fileDialogs.last().filter,
                 QStringLiteral("tw Files (*.tw);;All files (*)"));
    }

    void ctrlTabAndCtrlPageKeysSwitchPages()
    {
        window().show();
        // Keyboard focus is only dependable in an active window, and the checks below read the
        // focus widget.
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        grid().setFocus();
        // A cell away from the start, so that a cursor reset by the page switches would be
        // noticed.
        grid().setCurrentIndex(model().index(4, 2));
        QTest::keyClick(&grid(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(window().currentPage(), 1);
        // The keys go on to a control of the page shown, one that takes typed keys.
        QWidget* settingsFocus = QApplication::focusWidget();
        QVERIFY(settingsFocus);
        QVERIFY(started_->pages()->currentWidget()->isAncestorOf(settingsFocus));
        QVERIFY(settingsFocus->focusPolicy() & Qt::TabFocus);
        QTest::keyClick(settingsFocus, Qt::Key_PageUp, Qt::ControlModifier);
        QCOMPARE(window().currentPage(), 0);
        QCOMPARE(QApplication::focusWidget(), &grid());
        QTest::keyClick(&grid(), Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(window().currentPage(), 1);
        // Shift with Tab arrives in Qt as Backtab, so this is Ctrl+Shift+Tab, the way back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(window().currentPage(), 0);
        QCOMPARE(QApplication::focusWidget(), &grid());
        QCOMPARE(grid().currentIndex(), model().index(4, 2)); // the cursor stayed
        // A digit typed after coming back opens the cell's editor with it.
        grid().setCurrentIndex(model().index(4, 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
        // The focus has gone from the grid to the editor the digit opened.
        QVERIFY(QApplication::focusWidget() != &grid());
    }

    void toolTipsSayWhatAndTheKey()
    {
        auto* save = window().findChild<QToolButton*>(QStringLiteral("saveButton"));
        QCOMPARE(save->toolTip(), QStringLiteral("Save to a data file (Ctrl+S)"));
        QCOMPARE(model().headerData(2, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("Receive tone"));
        QCOMPARE(model().headerData(4, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 QStringLiteral("Transmit tone"));
        // The caption does not say that this tone is the transmit one; only the tool tip does.
        QCOMPARE(model().headerData(4, Qt::Horizontal).toString(), QStringLiteral("QT/DQT"));
    }

    void undoNamesTheChannelAndColumn()
    {
        setCell(5, 1, QStringLiteral("446.5"));
        setCell(5, 4, QStringLiteral("67.0"));
        // Undo names the latest edit alone: row 5 is channel 6. Here the column gets a "Tx" that
        // its caption in the grid lacks.
        QCOMPARE(guitest::findAction(window(), "undoAction")->text(),
                 QStringLiteral("Undo Channel 6 Tx QT/DQT(&U)"));
    }

    void copyPutsTabsForSpreadsheetsAndCsvBeside()
    {
        setCell(0, 1, QStringLiteral("446.5"));
        grid().setCurrentIndex(model().index(0, 1));
        guitest::findAction(window(), "copyAction")->trigger();
        // One copy carries two forms: plain text with tabs, and the same list as text/csv.
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        const QStringList lines = data->text().split(QLatin1Char('\n'));
        QVERIFY(lines.at(0).startsWith(QStringLiteral("Location\tName\tFrequency")));
        // The name is empty, hence the two tabs. The frequency has six decimals and a point,
        // whatever the system's separator, where the grid shows five decimals.
        QVERIFY(lines.at(1).startsWith(QStringLiteral("1\t\t446.500000")));
        const QString csv = QString::fromUtf8(data->data(QStringLiteral("text/csv")));
        QVERIFY(csv.startsWith(QStringLiteral("Location,Name,Frequency")));

        // Pasted back into channel 13: the tab list with its header.
        grid().setCurrentIndex(model().index(12, 1));
        guitest::findAction(window(), "pasteAction")->trigger();
        QCOMPARE(cell(12, 1), cell(0, 1));
    }

    // Cells without a header fill the grid from the cursor on, to the right and down. Each row
    // gives the clipboard text, the cursor, the rx cells to be found afterwards and the exact
    // status message.
    void headerlessCellsPasteInTheGridsOrder_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("rxCells"); // rows row.. of the rx column afterwards
        QTest::addColumn<QString>("message");
        // Six lines from row 2 on fill channels 3 to 8. The first two cells are compared, and the
        // message vouches for the range.
        QTest::newRow("one column into rx")
            << "446.1\n446.2\n446.3\n446.4\n446.5\n446.6\n"
            << 2 << 1 << QStringList{gridMHz("446", "10000"), gridMHz("446", "20000")}
            << "Pasted into channels 3-8.";
        QTest::newRow("one cell") << "446.1" << 12 << 1 << QStringList{gridMHz("446", "10000")}
                                  << "Pasted into channel 13.";
        // Row 15 is the last channel, so the second line has no place. It is dropped, and the
        // message counts only the channel that was filled.
        QTest::newRow("past the last channel")
            << "446.1\n446.2\n"
            << 15 << 1 << QStringList{gridMHz("446", "10000")} << "Pasted into channel 16.";
        // Pasted frequencies are held to the band like typed ones: 145 becomes 400 and, in the
        // next row, 520 becomes 500. The message counts them, with its own wording for one and for
        // several.
        QTest::newRow("out of band") << "145\n"
                                     << 0 << 1 << QStringList{gridMHz("400", "00000")}
                                     << "Pasted into channel 1. 1 frequency outside 400-500MHz "
                                        "set to the band's limit.";
        QTest::newRow("two out of band")
            << "145\n520\n"
            << 0 << 1 << QStringList{gridMHz("400", "00000"), gridMHz("500", "00000")}
            << "Pasted into channels 1-2. 2 frequencies outside 400-500MHz set to the band's "
               "limit.";
        // "loud" falls into the tone column beside the frequency and fits nothing there. That cell
        // is left as it was, while the frequency in the same line is still pasted.
        QTest::newRow("a cell that fits no value")
            << "446.1\tloud\n"
            << 0 << 1 << QStringList{gridMHz("446", "10000")}
            << "Pasted into channel 1. 1 cell left as it was: its text fits no value of the "
               "column.";
        QTest::newRow("two cells that fit no value")
            << "446.1\tloud\n446.2\tquiet\n"
            << 0 << 1 << QStringList{gridMHz("446", "10000"), gridMHz("446", "20000")}
            << "Pasted into channels 1-2. 2 cells left as they were: their text fits no value "
               "of the column.";
    }

    void headerlessCellsPasteInTheGridsOrder()
    {
        QFETCH(QString, clipboard);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QStringList, rxCells);
        QFETCH(QString, message);
        QGuiApplication::clipboard()->setText(clipboard);
        grid().setCurrentIndex(model().index(row, column));
        guitest::findAction(window(), "pasteAction")->trigger();
        for (int i = 0; i < rxCells.size(); ++i)
            QCOMPARE(cell(row + i, 1), rxCells.at(i));
        QCOMPARE(window().statusBar()->currentMessage(), message);
        // Dropped lines, clamped values and misfits are told in the status bar; none of them
        // brings up a message box.
        QVERIFY(started_->dialogs.shown.isEmpty());
    }

    // Choice words copied from the window in the other language name the same entries.
    void choiceWordsOfTheOtherLanguagePaste()
    {
        // The window is in English, so the Chinese words below have to be found among the other
        // language's entries. The cells then show the English names of the same choices.
        setCell(0, 1, QStringLiteral("446.1"));
        setCell(0, 5, QStringLiteral("Hight"));
        QGuiApplication::clipboard()->setText(
            QStringLiteral("\u4F4E\t\u8F7D\u6CE2\t\u7A84\u5E26\n")); // low, carrier, narrow
        // The three words go into columns 5, 6 and 7, starting at the cursor.
        grid().setCurrentIndex(model().index(0, 5));
        guitest::findAction(window(), "pasteAction")->trigger();
        QCOMPARE(cell(0, 5), QStringLiteral("Low"));
        QCOMPARE(cell(0, 6), QStringLiteral("Carrier"));
        QCOMPARE(cell(0, 7), QStringLiteral("Narrow"));
        QCOMPARE(window().statusBar()->currentMessage(), QStringLiteral("Pasted into channel 1."));
    }

    void wholeGridRowsPasteIntoTheirColumns()
    {
        setCell(0, 1, QStringLiteral("446.00625"));
        setCell(0, 2, QStringLiteral("67.0"));
        setCell(0, 4, QStringLiteral("D023N"));
        // Takes the word that column 5 does not show yet, so that the copied cell is a real change
        // and not just the starting value.
        setCell(0, 5,
                model().index(0, 5).data().toString() == QStringLiteral("High")
                    ? QStringLiteral("Low")
                    : QStringLiteral("High"));
        // As the grid shows a row, the channel number first, tabs between the cells.
        QStringList row;
        for (int column = 0; column < ChannelTableModel::kColumns; ++column)
            row << cell(0, column);
        QGuiApplication::clipboard()->setText(row.join(QLatin1Char('\t')) + QLatin1Char('\n'));
        grid().setCurrentIndex(model().index(3, 5)); // whole rows go from the first column
        guitest::findAction(window(), "pasteAction")->trigger();
        // Starts at 1, because column 0 is the channel's own number: the pasted row says 1, but
        // row 3 remains channel 4.
        for (int column = 1; column < ChannelTableModel::kColumns; ++column)
            QCOMPARE(cell(3, column), cell(0, column));
        QCOMPARE(guitest::findAction(window(), "undoAction")->text(),
                 QStringLiteral("Undo Paste(&U)"));

        // Fewer cells start at the cursor's column: a tone and a tx frequency.
        QGuiApplication::clipboard()->setText(QStringLiteral("D023N\t") + gridMHz("446", "5"));
        grid().setCurrentIndex(model().index(3, 2));
        guitest::findAction(window(), "pasteAction")->trigger();
        // Two cells from column 2 on fill columns 2 and 3. Column 1 must still hold the frequency
        // from the paste before.
        QCOMPARE(cell(3, 2), QStringLiteral("D023N"));
        QCOMPARE(cell(3, 3), gridMHz("446", "50000"));
        QCOMPARE(cell(3, 1), gridMHz("446", "00625"));
    }

    // Unlike a misfit beside a usable cell, a text with nothing to paste is answered with a
    // message box, and channel 1 stays empty.
    void aWordPastesNothing()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("hello"));
        grid().setCurrentIndex(model().index(0, 1));
        guitest::findAction(window(), "pasteAction")->trigger();
        QVERIFY(!started_->channels().channel(1).has_value());
        QCOMPARE(started_->dialogs.shown.last().text,
                 QStringLiteral("The clipboard holds no channels to paste."));
    }

    void clipboardCellRules()
    {
        // Windows line ends are taken off, and the line end after the last row does not add an
        // empty one.
        QCOMPARE(clipboardCells(QStringLiteral("1\t2\r\n3\t4\r\n"), false),
                 (QList<QStringList>{{"1", "2"}, {"3", "4"}}));
        // The second argument decides what a comma means where there are no tabs: with true
        // "446,1" stays one cell, with false "a,b" is split in two.
        QCOMPARE(clipboardCells(QStringLiteral("446,1\n"), true), (QList<QStringList>{{"446,1"}}));
        QCOMPARE(clipboardCells(QStringLiteral("a,b"), false), (QList<QStringList>{{"a", "b"}}));
        // A short row starts at the cursor's column. Nine cells are a whole row and start at
        // column 1 wherever the cursor is; ten have the channel number in front, which is dropped
        // and leaves nine.
        QCOMPARE(placeCells({{"x"}}, 4).firstColumn, 4);
        const PlacedCells nine = placeCells({QStringList(9, QStringLiteral("v"))}, 4);
        QCOMPARE(nine.firstColumn, 1);
        const PlacedCells ten = placeCells({QStringList(10, QStringLiteral("v"))}, 4);
        QCOMPARE(ten.firstColumn, 1);
        QCOMPARE(ten.rows.first().size(), 9);
        QCOMPARE(placeCells({{"a", "b", "c"}}, 8).rows.first().size(), 2); // up to column 9
    }

private:
    // The three helpers go through started_ on each call, so they also reach the new window after
    // a test has replaced it.
    MainWindow& window() { return started_->window; }
    ChannelGridView& grid() { return *window().channelGrid(); }
    ChannelTableModel& model() { return *grid().channelModel(); }
    // The text goes in through the model, as an editor's commit would. A refused text marks the
    // test as failed, but QVERIFY leaves just this helper, so the calling test runs on.
    void setCell(int row, int column, const QString& text)
    {
        QVERIFY(model().setData(model().index(row, column), text));
    }
    QString cell(int row, int column) { return model().index(row, column).data().toString(); }

    std::unique_ptr<Installation> installation_;
    // Declared after installation_ and so destroyed before it, in the same order as cleanup()
    // uses.
    std::unique_ptr<StartedWindow> started_;
    // Unlike the two above, this folder is shared by the whole run, and files saved by one test
    // are still there in the next. Give each test its own file names, or a save may meet a file
    // that exists already.
    QTemporaryDir folder_;
};

// Supplies main() with a QApplication, which the window and the clipboard need. The moc file below
// belongs to the class defined in this source file.
QTEST_MAIN(WindowBehaviourTest)
#include "window_behaviour_test.moc"
