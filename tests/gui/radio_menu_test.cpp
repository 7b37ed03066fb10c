/*
 * Drives the main window through whole exchanges with a simulated radio: a simulator process
 * serves or saves an image, a menu action or key opens a dialog, and a handler armed beforehand
 * answers it. Once the dialog has closed, the tests compare the document, the messages, the undo
 * history and the files on disk with what was sent. A fresh program folder with its own
 * preferences is made for each test, while one data folder serves them all. In the exchange tests
 * the port goes into the state before the action, as the exchange runs inside that call.
 */
#include "gui_fixture.h"
#include "modal_step.h"
#include "started_window.h"

#include "../radio/sim_process.h"

#include "datafiles/data_file.h"
#include "dialogs/clone_dialog.h"
#include "dialogs/port_dialog.h"
#include "mainwindow/channel_grid_view.h"
#include "mainwindow/edit_history.h"
#include "model/channel_texts.h"
#include "model/image_layout.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace k39;

// Read, Write and Communication Port from the main window's menus and keys, with
// k39-radio-sim on a pseudo-terminal.
class RadioMenuTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Backups of reads go below a folder of the test's own.
    void initTestCase() { qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome_.path())); }

    // Qt Test runs this before each test function, so preferences changed by one test do not reach
    // the next. The new folder is created before the assignment deletes the previous one.
    void init()
    {
        programDir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(writeTestSoftNames(programDir_->path()));
        PreferenceStore::inFile(prefsPath())
            .setValue(QStringLiteral("Language"), QStringLiteral("0"));
    }

    // The test sets no port and its preferences hold just the language, so the three commands must
    // be enabled without either being prepared.
    void commandsAreEnabled()
    {
        StartedWindow started(prefsPath(), programDir_->path());
        for (const char* name : {"readAction", "writeAction", "portAction"})
            QVERIFY2(action(started.window, name)->isEnabled(), name);
    }

    void ctrlRReadsTheRadioAndShowsItsBandAndChannels()
    {
        // The image is the factory one with two changes, so whatever differs after the read came
        // from the simulator.
        RadioImage radio = factoryImage();
        radio.set(layout::kBandCode, 0x01); // 136-174 MHz
        // Frequencies are stored as packed decimal digits, lowest byte first: 00 50 52 14 reads
        // backwards as 14525000, which the grid shows as 145.25000. The same four bytes follow
        // again for the second frequency.
        const quint8 channel[] = {0x00, 0x50, 0x52, 0x14, 0x00, 0x50, 0x52, 0x14,
                                  0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x30, 0xFF, 0x00};
        for (int i = 0; i < 16; ++i)
            radio.set(layout::channelRecord(1) + i, channel[i]);
        const QString served = programDir_->filePath(QStringLiteral("served.tw"));
        QFile file(served);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(encodeDataFile(radio));
        // Closing flushes the data, which must be on disk before the simulator process is given
        // the path.
        file.close();
        SimProcess sim({QStringLiteral("--image"), served});

        StartedWindow started(prefsPath(), programDir_->path());
        started.state.comPort = sim.devicePath();
        started.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&started.window));
        // A channel typed and not saved: the read replaces it, and Undo brings it back.
        QAbstractItemModel* grid = started.window.channelGrid()->model();
        // Model rows count from 0 and channels from 1, so row 0, column 1 is the cell that
        // channelCellText(..., 1, 1) reads further down.
        QVERIFY(grid->setData(grid->index(0, 1), QStringLiteral("446.25")));
        QWidget* parent = nullptr;
        QString title;
        // Has to be armed before the key press: the dialog is modal and the press does not return
        // until it is closed. For the same reason the captured locals are still alive when the
        // handler runs.
        onNextModal([&](QWidget* modal) { startExchange(modal, parent, title); });
        QTest::keyClick(&started.window, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(parent, &started.window);
        QCOMPARE(title, QStringLiteral("Read data from radio"));
        QCOMPARE(started.dialogs.shown.size(), 1);
        QCOMPARE(started.dialogs.shown.first().text,
                 QStringLiteral("Reading completed! The memory was read twice and every block "
                                "read the same."));
        // The index is not the stored code: the image carries 0x01, and the document ends up with
        // index 6.
        QCOMPARE(started.state.document.bandIndex, quint8(6));
        QCOMPARE(started.state.document.confirmedBand, quint8(6));
        QCOMPARE(started.state.document.bandLimits.upperMHz, qint16(174));
        QCOMPARE(channelCellText(started.channels(), 1, 1), QStringLiteral("145.25000"));
        QVERIFY(started.state.document.isModified()); // no snapshot after a read
        QVERIFY(started.window.isWindowModified()); // and the title says it is unsaved
        // The status bar says where the read's backup went, and it is there.
        const QString status = started.window.statusBar()->currentMessage();
        const QString said = QStringLiteral("Read from %1; backup: ").arg(sim.devicePath());
        QVERIFY2(status.startsWith(said), qPrintable(status));
        const QString backup = QDir::fromNativeSeparators(status.mid(said.size()));
        // The slash keeps a neighbouring folder whose name merely begins with the same text from
        // passing.
        QVERIFY2(backup.startsWith(dataHome_.path() + QLatin1Char('/')), qPrintable(backup));
        QVERIFY2(QFileInfo(backup).isFile(), qPrintable(backup));

        QCOMPARE(started.window.editHistory()->undoName(), QStringLiteral("Read From Radio"));
        // One undo must restore both the channel and the band limits, so the read is a single
        // step, separate from the typing before it: 145.25 goes back to 446.25 and 174 to 500.
        QTest::keyClick(&started.window, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(started.state.document.bandLimits.upperMHz, qint16(500));
        QCOMPARE(channelCellText(started.channels(), 1, 1), QStringLiteral("446.25000"));
    }

    void writeSendsThePanelsEdits()
    {
        const QString saved = programDir_->filePath(QStringLiteral("saved.tw"));
        SimProcess sim({QStringLiteral("--save"), saved, QStringLiteral("--verbose")});
        StartedWindow started(prefsPath(), programDir_->path());
        started.state.comPort = sim.devicePath();
        // The setting is changed in the window and never stored by hand, so the write itself has
        // to collect it before sending.
        started.chooseSetting(QStringLiteral("squelch"), 7);
        QWidget* parent = nullptr;
        QString title;
        onNextModal([&](QWidget* modal) { startExchange(modal, parent, title); });
        action(started.window, "writeAction")->trigger();
        QCOMPARE(title, QStringLiteral("Write data to radio"));
        QCOMPARE(started.dialogs.shown.size(), 1);
        QCOMPARE(started.dialogs.shown.first().text,
                 QStringLiteral("Writing completed! The radio was read back and holds every "
                                "written row."));
        QVERIFY(started.state.document.isModified()); // on the radio, not in a file: still unsaved
        // The simulator is a separate process, so its log is awaited before the saved file is
        // opened; without this the file might not be there yet.
        QVERIFY(sim.waitForLog(QStringLiteral("write completed")));
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        FunctionSettings written;
        // The saved file is decoded back into settings, so the 7 is checked after the full trip
        // from panel to image, port, simulator and file.
        loadSettings(written, decodeDataFile(file.readAll()));
        QCOMPARE(written.squelch, 7);
    }

    void communicationPortTakesATypedDevice()
    {
        SimProcess sim({});
        StartedWindow started(prefsPath(), programDir_->path());
        onNextModal([&](QWidget* modal) {
            if (auto* picker = qobject_cast<PortDialog*>(modal)) {
                QLineEdit* edit = picker->findChild<QComboBox*>()->lineEdit();
                // Selecting everything first makes the typed path replace the text already in the
                // field instead of being added to it.
                edit->selectAll();
                QTest::keyClicks(edit, sim.devicePath());
                QTest::keyClick(edit, Qt::Key_Return);
            } else {
                // An unexpected dialog is closed, or trigger() would never return; the port
                // comparison then fails instead.
                modal->close();
            }
        });
        action(started.window, "portAction")->trigger();
        QCOMPARE(started.state.comPort, sim.devicePath());
    }

private:
    // Starts the exchange window's exchange with Enter; it closes itself when done (or
    // is cancelled after 15 s, so that a failure cannot hang the test).
    static void startExchange(QWidget* modal, QWidget*& parent, QString& title)
    {
        // With any other dialog, parent and title keep their initial null and empty values, so the
        // caller's comparisons fail rather than the test waiting forever.
        auto* clone = qobject_cast<CloneDialog*>(modal);
        if (!clone) {
            modal->close();
            return;
        }
        parent = clone->parentWidget();
        title = clone->windowTitle();
        // Giving the dialog as context drops the timer if the dialog is destroyed first, so reject
        // is not called on a dead object.
        QTimer::singleShot(15000, clone, &CloneDialog::reject);
        QTest::keyClick(clone, Qt::Key_Return); // the start button is the default
    }
    static QAction* action(MainWindow& window, const char* name)
    {
        return guitest::findAction(window, name);
    }
    QString prefsPath() const { return programDir_->filePath(QStringLiteral("prefs.ini")); }
    std::unique_ptr<QTemporaryDir> programDir_;
    // Lives as long as the test object, because the environment variable naming it is set once for
    // all tests.
    QTemporaryDir dataHome_;
};

QTEST_MAIN(RadioMenuTest)
#include "radio_menu_test.moc"
