// The row commands of the Edit menu and the grid, and the changes to many rows at once,
// driven through their host interface: a grid and a menu bar of their own.
#include "grid_command_host.h"

#include "app/app_state.h"
#include "mainwindow/channel_grid_rules.h"
#include "mainwindow/channel_grid_view.h"
#include "mainwindow/command_host.h"
#include "mainwindow/edit_commands.h"
#include "mainwindow/edit_history.h"
#include "mainwindow/file_commands.h"
#include "mainwindow/set_commands.h"
#include "model/bands.h"
#include "model/image_layout.h"
#include "model/words.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

using namespace k39;

namespace {

// Typed cells are recorded as undo steps here, which the step counts in the tests build on. The
// grid is shown so that it has a real layout for the mouse and keyboard tests.
class RowHost : public GridCommandHost
{
public:
    RowHost() : GridCommandHost(CellSteps::Recorded) { grid.show(); }

    // Channels typed in as a user would, each its own step.
    void typeChannels(const QStringList& rxFrequencies)
    {
        // An empty string still uses up a channel number: {"446.3", "", "446.1"} fills channels 1
        // and 3 and leaves 2 empty.
        int channel = 1;
        for (const QString& rx : rxFrequencies)
            typeChannel(channel++, rx);
    }
    void run(const char* name) { action(name)->trigger(); }
    // Edits still held by the grid are stored into the image first, otherwise the byte could be
    // stale. Bit 0 stands for channel 1, bit 1 for channel 2 and so on, so this byte covers
    // channels 1 to 8.
    quint8 scanBits()
    {
        storeEdits();
        return state.document.image.at(layout::kScanAddLow);
    }
};

// The 16 bytes expected of a cleared record. They are not all FF, so a record simply filled with
// FF would not compare equal.
const QByteArray kEmptied = QByteArray::fromHex("ffffffffffffffffffffffff"
                                                "f8f0fcff");

} // namespace

// Every test builds its own host, so channels, history and scripted answers do not carry over from
// one to the next.
class RowCommandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void insertAndDeleteMoveWholeRecordsAndUndoInOneStep()
    {
        RowHost host;
        host.typeChannels({"446.1", "446.2", "446.3"});
        // A bit the grid does not show, and channel 3 out of the scan.
        host.storeEdits();
        // The typed channels were stored just before, so these direct writes go on top of them.
        // The byte marks channel 2: a command that moved just the visible cells would leave 0x5A
        // behind, and the record comparisons would fail.
        host.state.document.image.set(layout::channelRecord(2) + layout::kUninterpretedByte, 0x5A);
        host.state.document.image.set(layout::kScanAddLow, 0b0000'0011);
        // The image was changed behind the grid's back, so the grid is refreshed from it. The
        // change is then recorded as a step of its own, which keeps it out of the insert's step
        // and lets the two undos below stop right after it.
        host.shownChannels().refresh();
        host.history.recordChange([] { return QStringLiteral("Bits"); });
        const QByteArray second = host.record(2);
        const QByteArray third = host.record(3);
        const int steps = host.history.stack()->count();

        // Inserting at 2 pushes 2 to 3 and 3 to 4. The scan bits move along: 0011 becomes 0101, as
        // channel 1 keeps its bit, the new channel 2 has none and the old channel 2 takes its bit
        // to 3.
        host.grid.selectChannels(2, 2);
        host.run("insertChannelAction");
        QCOMPARE(host.record(2), kEmptied);
        QCOMPARE(host.record(3), second);
        QCOMPARE(host.record(4), third);
        QCOMPARE(host.scanBits(), quint8(0b0000'0101)); // channels 1 and 3 (was 2)
        QCOMPARE(host.grid.selectedChannels(), QList<int>{2});
        QCOMPARE(host.history.stack()->count(), steps + 1);
        QCOMPARE(host.history.undoName(), QStringLiteral("Insert Channel"));

        // Deleting the inserted channel is the exact reverse: 3 returns to 2, 4 to 3, and the gap
        // at the end is filled with a cleared record in 16.
        host.grid.selectChannels(2, 2);
        host.run("deleteChannelAction");
        QCOMPARE(host.record(2), second);
        QCOMPARE(host.record(3), third);
        QCOMPARE(host.record(16), kEmptied);
        QCOMPARE(host.scanBits(), quint8(0b0000'0011));

        // The first undo takes back the delete, the second the insert. As the two cancel out, the
        // state expected is the one from before both.
        host.history.stack()->undo();
        host.history.stack()->undo();
        QCOMPARE(host.record(2), second);
        QCOMPARE(host.record(3), third);
        QCOMPARE(host.scanBits(), quint8(0b0000'0011));
    }

    void insertIsRefusedWhileChannelSixteenIsInUse()
    {
        RowHost host;
        host.typeChannels({"446.1"});
        // Row 15 is channel 16, the last one. An insert would push it off the end, so the command
        // has to refuse.
        QVERIFY(host.grid.model()->setData(host.grid.model()->index(15, 1), "446.9"));
        host.storeEdits();
        // Taken after storing the edits, so that the comparison at the end sees changes made by
        // the command and not typing that was stored late.
        const RadioImage before = host.state.document.image;
        host.grid.selectChannels(1, 1);
        host.run("insertChannelAction");
        QCOMPARE(host.scripted.shown.size(), 1);
        QVERIFY(host.scripted.shown.first().text.contains(QStringLiteral("Channel 16")));
        host.storeEdits();
        QVERIFY(host.state.document.image == before);
    }

    void moveDownAndUpTakeTheSelectionAlong()
    {
        RowHost host;
        host.typeChannels({"446.1", "446.2", "446.3"});
        // The block 1-2 trades places with the channel below it: 446.1, 446.2, 446.3 becomes
        // 446.3, 446.1, 446.2. The selection follows to 2-3, so that Move Up can act on the same
        // channels without a new selection.
        host.grid.selectChannels(1, 2);
        host.run("moveDownAction");
        QCOMPARE(host.cell(1, 1), QStringLiteral("446.30000"));
        QCOMPARE(host.cell(2, 1), QStringLiteral("446.10000"));
        QCOMPARE(host.grid.selectedChannels(), (QList<int>{2, 3}));
        host.run("moveUpAction");
        QCOMPARE(host.cell(1, 1), QStringLiteral("446.10000"));
        QCOMPARE(host.grid.selectedChannels(), (QList<int>{1, 2}));
        host.run("moveUpAction"); // already at the top: nothing
        QCOMPARE(host.history.undoName(), QStringLiteral("Move Up"));
        QCOMPARE(host.cell(1, 1), QStringLiteral("446.10000"));
        // The keys reach the grid.
        QCOMPARE(guitest::findAction(host.menuBar, "moveDownAction")->shortcut(),
                 QKeySequence(Qt::ALT | Qt::Key_Down));
    }

    void sortPutsEmptyChannelsLast()
    {
        RowHost host;
        // The gap in the middle shows that empty channels are sorted behind the used ones: 446.3,
        // empty, 446.1 becomes 446.1, 446.3, empty.
        host.typeChannels({"446.3", "", "446.1"});
        host.run("sortChannelsAction");
        QCOMPARE(host.cell(1, 1), QStringLiteral("446.10000"));
        QCOMPARE(host.cell(2, 1), QStringLiteral("446.30000"));
        QCOMPARE(host.cell(3, 1), QString());
        host.history.stack()->undo();
        QCOMPARE(host.cell(1, 1), QStringLiteral("446.30000"));
    }

    void dragOfSelectedRowNumbersMovesThem()
    {
        RowHost host;
        host.typeChannels({"446.1", "446.2", "446.3", "446.4"});
        host.grid.selectChannels(1, 2);
        QWidget* viewport = host.grid.viewport();
        // Gives the middle of a channel's number cell. visualRect answers in viewport coordinates,
        // which is why the mouse events go to the viewport and not to the grid.
        const auto rowNumber = [&](int channel) {
            return host.grid.visualRect(host.grid.model()->index(channel - 1, 0)).center();
        };
        // The press lands on a row that is already selected, so it takes hold of the whole block
        // 1-2 instead of starting a new selection.
        QTest::mousePress(viewport, Qt::LeftButton, {}, rowNumber(2));
        QTest::mouseMove(viewport, rowNumber(4));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, rowNumber(4));
        // Channel 2 was taken and let go on 4: the block 1-2 now lies at 3-4.
        QCOMPARE(host.cell(1, 1), QStringLiteral("446.30000"));
        // Channels 3 and 4 close up to 1 and 2, and the block keeps its inner order, ending on the
        // row where it was let go.
        QCOMPARE(host.cell(3, 1), QStringLiteral("446.10000"));
        QCOMPARE(host.cell(4, 1), QStringLiteral("446.20000"));
        QCOMPARE(host.grid.selectedChannels(), (QList<int>{3, 4}));
    }

    void fillDownCopiesTheTopCellInOneStep()
    {
        RowHost host;
        host.typeChannels({"446.1", "446.2", "446.3"});
        QVERIFY(host.grid.model()->setData(host.grid.model()->index(0, 5), words::low()));
        // Puts the change made through the model into a step of its own before the steps are
        // counted, so that the fill accounts for exactly one more.
        host.history.recordChange([] { return QStringLiteral("Typing"); });
        // The current cell chooses the column to fill, the selection the rows. It is set first
        // because setting it can itself change the selection.
        host.grid.setCurrentIndex(host.grid.model()->index(0, 5));
        host.grid.selectChannels(1, 4);
        const int steps = host.history.stack()->count();
        host.run("fillDownAction");
        QCOMPARE(host.cell(2, 5), words::low());
        QCOMPARE(host.cell(3, 5), words::low());
        QCOMPARE(host.cell(4, 5), QString()); // an empty channel stays empty
        QCOMPARE(host.history.stack()->count(), steps + 1);
    }

    void ctrlEnterSetsTheValueInEverySelectedRow()
    {
        RowHost host;
        host.typeChannels({"446.1", "446.2", "446.3"});
        host.grid.setCurrentIndex(host.grid.model()->index(0, 1));
        host.grid.selectChannels(1, 3);
        host.grid.setFocus();
        const int steps = host.history.stack()->count();
        // The key that opens the editor is also its first character, so typing "46.5" afterwards
        // gives 446.5.
        QTest::keyClick(&host.grid, '4'); // a digit opens the frequency editor
        QWidget* editor = host.grid.openEditor();
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("46.5"));
        // With Ctrl held, Enter commits to all selected rows and not just the edited one. Channel
        // 4 lies outside the selection and must stay empty, and a single undo has to restore the
        // three old values.
        QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
        for (int channel : {1, 2, 3})
            QCOMPARE(host.cell(channel, 1), QStringLiteral("446.50000"));
        QCOMPARE(host.cell(4, 1), QString());
        QCOMPARE(host.history.stack()->count(), steps + 1);
        host.history.stack()->undo();
        QCOMPARE(host.cell(2, 1), QStringLiteral("446.20000"));
    }

    void fillFrequenciesFromAStartWithAStep()
    {
        RowHost host;
        host.typeChannels({"446.1", "446.2"});
        // Channel 2 gets an offset: it keeps it.
        QVERIFY(host.grid.model()->setData(host.grid.model()->index(1, 3), "441.2"));
        host.history.recordChange([] { return QStringLiteral("Typing"); });
        host.grid.selectChannels(1, 3);
        // The command blocks in its dialog, so the answer is queued first; the timer fires once
        // the dialog's own event loop is running.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->findChild<QLineEdit*>(QStringLiteral("startEdit"))->setText("446.00625");
            // The third choice is the one that makes the typed step count, so it is selected
            // before the step is filled in.
            dialog->findChild<QComboBox*>(QStringLiteral("stepChoice"))->setCurrentIndex(2);
            auto* step = dialog->findChild<QLineEdit*>(QStringLiteral("typedStepEdit"));
            step->setText("6.2"); // off the raster: each value goes to the point below
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        });
        host.run("fillFrequenciesAction");
        // Row n gets the start plus n times 6.2 kHz, counted from 0, and is lowered to the raster
        // only afterwards. The start itself already lies on the raster and is kept.
        QCOMPARE(host.cell(1, 1), QStringLiteral("446.00625"));
        QCOMPARE(host.cell(1, 3), QStringLiteral("446.00625"));
        QCOMPARE(host.cell(2, 1), QStringLiteral("446.01000")); // 446.01245 typed
        // Transmit follows the lowered receive value, 446.01 - 5 = 441.01. Channel 3 was empty and
        // has no offset to keep, so both its frequencies become the same.
        QCOMPARE(host.cell(2, 3), QStringLiteral("441.01000")); // the -5 MHz offset kept
        QCOMPARE(host.cell(3, 1), QStringLiteral("446.01500")); // 446.01865 typed
        QCOMPARE(host.cell(3, 3), QStringLiteral("446.01500")); // a new channel
        QCOMPARE(host.history.undoName(), QStringLiteral("Fill Frequencies"));
    }

    void newFromOffersTheSetsTheBandHolds()
    {
        RowHost host;
        FileCommands files(host);
        QWidget parent;
        SetCommands sets(host, files, parent, QString());
        QTemporaryDir own;
        // The sets come from two places, the channel sets folder named at build time and a
        // temporary one, so the user's own folder is not touched.
        sets.setFolders({QStringLiteral(K39_CHANNEL_SETS_DIR)}, own.path());
        QFile shop(QDir(own.path()).filePath(QStringLiteral("Shop.csv")));
        QVERIFY(shop.open(QIODevice::WriteOnly));
        shop.write("Location,Frequency,Mode,Power\n1,433.5,FM,High\n2,433.525,NFM,Low\n");
        shop.close();
        // The signal is sent before each lookup because the menu is brought up to date when it is
        // about to open. The action is looked up anew every time, so no pointer from an earlier
        // state of the menu is used.
        const auto entry = [&](const char* name) {
            Q_EMIT sets.menu()->aboutToShow();
            return sets.menu()->findChild<QAction*>(QLatin1String(name));
        };
        QVERIFY(entry("newFrom_pmr446"));
        QVERIFY(entry("newFrom_pmr446")->isEnabled());
        // The action's name is built from the file name without its ending, so Shop.csv appears as
        // newFrom_Shop.
        QVERIFY(entry("newFrom_Shop"));

        // On the 450-490MHz band PMR446 cannot be held; the tooltip names the band it needs.
        host.state.document.bandIndex = 1;
        // Changing the index alone leaves the old limits in the document; they have to be applied
        // before the menu is asked again.
        applyBandLimits(host.state.document);
        QVERIFY(!entry("newFrom_pmr446")->isEnabled());
        QCOMPARE(entry("newFrom_pmr446")->toolTip(), QStringLiteral("Needs the band 400-500MHz."));
        QVERIFY(entry("newFrom_gmrs")->isEnabled());
        // Back to the first band before the next step, since the 446.1 typed there lies below 450
        // MHz.
        host.state.document.bandIndex = 0;
        applyBandLimits(host.state.document);

        // A set longer than the radio asks which rows; the answer takes Locations 17-22.
        host.typeChannels({"446.1"});
        // Both replies are queued before the command runs, as it asks its questions while it is
        // being triggered: first about the unsaved channel, then about the rows.
        host.scripted.answers << QMessageBox::No; // do not save the typed channel
        // The range 17-22 is six rows and lands from channel 1 on, so location 17 goes to 1 and 22
        // to 6. Channel 7 must be empty.
        host.scripted.placements << CsvImportOptions{CsvPlacement::LocationRange, 17, 22};
        entry("newFrom_frs")->trigger();
        QCOMPARE(host.scripted.placementQuestions.size(), 1);
        QCOMPARE(host.scripted.placementQuestions.first().highestLocation, 22);
        QCOMPARE(host.cell(1, 1), QStringLiteral("462.60000")); // FRS 17
        QCOMPARE(host.cell(6, 1), QStringLiteral("462.72500")); // FRS 22
        QCOMPARE(host.cell(7, 1), QString());
        QCOMPARE(host.history.undoName(), QStringLiteral("New From FRS (USA, 22 channels)"));
        // Declining to save does not lose the typed channel: the replacement is an undo step like
        // any other and brings it back.
        host.history.stack()->undo();
        QCOMPARE(host.cell(1, 1), QStringLiteral("446.10000"));
    }
};

QTEST_MAIN(RowCommandsTest)
#include "row_commands_test.moc"
