/*
 * Runs the dialog that programs several radios against simulated ones, with no serial port opened.
 * The dialog receives its port list and its links through functions, and the fixture answers both
 * from ports() and the radios_ map. A test fills the map, builds the dialog, presses its buttons
 * and waits until the table or the Start button shows the result. It then looks into the simulated
 * radios, the record file and the messages shown.
 */
#include "scripted_dialogs.h"

#include "../radio/radio_test_support.h"

#include "app/app_state.h"
#include "dialogs/many_radios_dialog.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <map>
#include <memory>

using namespace k39;

class ManyRadiosDialogTest : public QObject
{
    Q_OBJECT

private:
    // Ports as the port list gives them; each link finds its radio (or silence) here.
    std::vector<SerialPortEntry> ports() const
    {
        // The first two ports share one USB id, the third has another and the last has none. The
        // dialog is expected to describe the first three by their ids and, outside Windows, to
        // leave the last one unchecked.
        const UsbId ch340{0x1a86, 0x7523};
        return {{"/dev/ttyUSB0", "USB serial A", "", ch340},
                {"/dev/ttyUSB1", "USB serial B", "", ch340},
                {"/dev/ttyUSB2", "USB serial C", "", UsbId{0x1234, 0x5678}},
                {"/dev/ttyS0", "Built-in port", "", std::nullopt}};
    }

    // Call it after state_ and the radios are set up: the dialog works on state_ by reference, and
    // the chosen port is expected in its table at once.
    std::unique_ptr<ManyRadiosDialog> newDialog()
    {
        auto dialog = std::make_unique<ManyRadiosDialog>(
            state_, dialogs_, [this] { return ports(); },
            [this](const QString& port) {
                auto link = std::make_unique<FakeRadioLink>();
                // radios_[port] adds a null entry for a port that no test gave a radio, so an
                // unknown port does not fail here.
                link->addPort(port, radios_[port]);
                return link;
            });
        dialog->setTimings({kFastReplyMs});
        // The record and the backups go below the temporary directory, away from the user's own
        // files.
        dialog->setRecordPlace({true, dir_.filePath("programmed.csv")});
        dialog->setBackupFolder(dir_.filePath("backups"));
        return dialog;
    }

    static QString cell(ManyRadiosDialog& dialog, int row, int column)
    {
        return dialog.findChild<QTableWidget*>("portTable")->item(row, column)->text();
    }
    // The progress bar is a widget set into column 2, not an item, so cell() cannot read that
    // column.
    static int bar(ManyRadiosDialog& dialog, int row)
    {
        auto* table = dialog.findChild<QTableWidget*>("portTable");
        return static_cast<QProgressBar*>(table->cellWidget(row, 2))->value();
    }
    // The first line of the record is its heading and is dropped, so the size is the number of
    // radios recorded. Without a file the list is empty.
    QStringList recordLines() const
    {
        QFile file(dir_.filePath("programmed.csv"));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts).mid(1);
    }

    // One directory serves the whole run, unlike the state and the radios, which init() resets.
    QTemporaryDir dir_;
    AppState state_;
    ScriptedDialogs dialogs_;
    // Shared with the links, so a test can still look at a radio's image after the writing is
    // over.
    std::map<QString, std::shared_ptr<sim::SimulatedRadio>> radios_;

private Q_SLOTS:
    void init()
    {
        state_ = AppState();
        // The tests give their radios other patterns, 9 and 7, so bytes that came from the
        // document can be told from the radio's own.
        state_.document.image = patternedImage(3);
        dialogs_ = ScriptedDialogs();
        radios_.clear();
        // Lines left by an earlier test would spoil the counts of recordLines().
        QFile::remove(dir_.filePath("programmed.csv"));
    }

    void listsThePortsAndWritesTheChosenOnesAtOnce()
    {
        radios_["/dev/ttyUSB0"] = std::make_shared<sim::SimulatedRadio>(patternedImage(9));
        radios_["/dev/ttyUSB1"] = std::make_shared<sim::SimulatedRadio>(patternedImage(7));
        sim::Faults silent;
        // This radio is there but never answers, which gives the run one failure beside two
        // successes.
        silent.silent = true;
        radios_["/dev/ttyUSB2"] = std::make_shared<sim::SimulatedRadio>(patternedImage(9), silent);
        auto dialog = newDialog();
        dialog->show();

        auto* table = dialog->findChild<QTableWidget*>("portTable");
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(cell(*dialog, 1, 0), QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(cell(*dialog, 1, 1), QStringLiteral("USB serial B (CH340, 1a86:7523)"));
        QCOMPARE(cell(*dialog, 2, 1), QStringLiteral("USB serial C (USB serial, 1234:5678)"));
        QCOMPARE(table->item(0, 0)->checkState(), Qt::Checked);
#ifndef Q_OS_WIN // where every COM port may be a cable
        QCOMPARE(table->item(3, 0)->checkState(), Qt::Unchecked); // the machine's own port
#endif
        QVERIFY(dialog->findChild<QCheckBox*>("keepTuningBox")->isChecked());
        QVERIFY(dialog->findChild<QCheckBox*>("backupBox")->isChecked());
        QCOMPARE(dialog->findChild<QLabel*>("countersLabel")->text(),
                 QStringLiteral("Done: 0   Failed: 0"));

        // With this off, Start writes to the checked ports at once and the run ends by itself.
        dialog->findChild<QCheckBox*>("byItselfBox")->setChecked(false);
        QTest::mouseClick(dialog->findChild<QPushButton*>("startButton"), Qt::LeftButton);
        QVERIFY(!dialog->findChild<QPushButton*>("startButton")->isEnabled());
        QVERIFY(dialog->findChild<QPushButton*>("stopButton")->isEnabled());
        // Start is disabled while the run lasts, so its return marks the end. The work needs the
        // event loop, which this wait keeps running.
        QTRY_VERIFY_WITH_TIMEOUT(dialog->findChild<QPushButton*>("startButton")->isEnabled(),
                                 20000);

        QCOMPARE(cell(*dialog, 0, 3), QStringLiteral("verified"));
        QCOMPARE(cell(*dialog, 1, 3), QStringLiteral("verified"));
        QVERIFY2(
            cell(*dialog, 2, 3)
                .startsWith("failed: No answer from the radio on /dev/ttyUSB2 to the wake-up."),
            qPrintable(cell(*dialog, 2, 3)));
        // The unchecked port was left alone: no result text, and its bar still at 0.
        QCOMPARE(cell(*dialog, 3, 3), QString());
        QCOMPARE(bar(*dialog, 0), 100);
        QCOMPARE(bar(*dialog, 3), 0);
        QVERIFY2(dialog->findChild<QLabel*>("countersLabel")
                     ->text()
                     .startsWith("Done: 2   Failed: 1   Time per unit: "),
                 qPrintable(dialog->findChild<QLabel*>("countersLabel")->text()));
        // Each kept its own tuning and got the rest from the document.
        QCOMPARE(radios_["/dev/ttyUSB1"]->image().at(0x0384), patternedImage(7).at(0x0384));
        QCOMPARE(radios_["/dev/ttyUSB1"]->image().at(0x0010), state_.document.image.at(0x0010));
        // The failed radio has a record line too: two verified and one failed make three.
        QCOMPARE(recordLines().size(), 3);
        // The failure is told in the table only, with no message to hold up the other ports.
        QVERIFY(dialogs_.shown.isEmpty());
    }

    // Ports the system does not list: the one chosen under Communication Port is there at
    // once; another is typed, Enter adds it chosen (and starts nothing); nonsense is refused.
    // The write then reaches the added ports too.
    void portsTheSystemDoesNotListCanBeAdded()
    {
#ifdef Q_OS_WIN
        const QString chosen = QStringLiteral("COM7");
        const QString typed = QStringLiteral("com8");
        const QString added = QStringLiteral("COM8");
        const QString nonsense = QStringLiteral("COM0");
#else
        // A port must exist to be taken; plain files stand in for the devices.
        const QString chosen = dir_.filePath("simulated-a");
        const QString typed = dir_.filePath("simulated-b");
        const QString added = typed;
        const QString nonsense = dir_.filePath("not-there");
        for (const QString& device : {chosen, typed}) {
            QFile file(device);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
#endif
        state_.comPort = chosen;
        radios_[chosen] = std::make_shared<sim::SimulatedRadio>(patternedImage(9));
        // Filed under the name the table shows and not the one typed, because a link is asked for
        // by the listed name: com8 becomes COM8.
        radios_[added] = std::make_shared<sim::SimulatedRadio>(patternedImage(7));
        auto dialog = newDialog();
        dialog->show();
        auto* table = dialog->findChild<QTableWidget*>("portTable");
        // The four listed ports and the one chosen in the state.
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(cell(*dialog, 4, 0), chosen);
        QCOMPARE(table->item(4, 0)->checkState(), Qt::Checked);

        auto* edit = dialog->findChild<QLineEdit*>("otherPortEdit");
        QTest::keyClicks(edit, nonsense);
        QTest::keyClick(edit, Qt::Key_Return);
        // The refusal is one message that names the port, and the table keeps its five rows.
        QCOMPARE(dialogs_.shown.size(), 1);
        QVERIFY2(dialogs_.shown.first().text.contains(nonsense),
                 qPrintable(dialogs_.shown.first().text));
        QCOMPARE(table->rowCount(), 5);

        edit->clear();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(table->rowCount(), 6);
        QCOMPARE(cell(*dialog, 5, 0), added);
        QCOMPARE(table->item(5, 0)->checkState(), Qt::Checked);
        QVERIFY(edit->text().isEmpty());
        QVERIFY(dialog->findChild<QPushButton*>("startButton")->isEnabled()); // nothing started
        edit->setText(typed); // a port already in the table is not added twice
        QTest::mouseClick(dialog->findChild<QPushButton*>("addPortButton"), Qt::LeftButton);
        QCOMPARE(table->rowCount(), 6);

        // Leaves only the two added ports checked; the four listed ones have no radio in this
        // test.
        for (int row = 0; row < 4; ++row)
            table->item(row, 0)->setCheckState(Qt::Unchecked);
        dialog->findChild<QCheckBox*>("byItselfBox")->setChecked(false);
        QTest::mouseClick(dialog->findChild<QPushButton*>("startButton"), Qt::LeftButton);
        // No port can be typed in while the run lasts.
        QVERIFY(!edit->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(dialog->findChild<QPushButton*>("startButton")->isEnabled(),
                                 20000);
        QCOMPARE(cell(*dialog, 4, 3), QStringLiteral("verified"));
        QCOMPARE(cell(*dialog, 5, 3), QStringLiteral("verified"));
        QCOMPARE(radios_[added]->image().at(0x0010), state_.document.image.at(0x0010));
    }

    void startsByItselfWhenARadioAnswersAndStopsOnRequest()
    {
        radios_["/dev/ttyUSB0"] = std::make_shared<sim::SimulatedRadio>(patternedImage(9));
        auto dialog = newDialog();
        auto* table = dialog->findChild<QTableWidget*>("portTable");
        // Only the port with a radio is left to be watched among the USB ports.
        table->item(1, 0)->setCheckState(Qt::Unchecked);
        table->item(2, 0)->setCheckState(Qt::Unchecked);
        dialog->show();
        QVERIFY(dialog->findChild<QCheckBox*>("byItselfBox")->isChecked());

        QTest::mouseClick(dialog->findChild<QPushButton*>("startButton"), Qt::LeftButton);
        // In this mode a finished port does not end the run; it goes on to wait for the next
        // radio.
        QTRY_COMPARE_WITH_TIMEOUT(cell(*dialog, 0, 3),
                                  QStringLiteral("verified; connect the next radio"), 20000);
        QCOMPARE(radios_["/dev/ttyUSB0"]->writesCompleted(), 1);

        // Start must be enabled again as soon as the click returns; there is no wait here, since
        // no write is under way.
        QTest::mouseClick(dialog->findChild<QPushButton*>("stopButton"), Qt::LeftButton);
        QVERIFY(dialog->findChild<QPushButton*>("startButton")->isEnabled());
        QVERIFY(!dialog->findChild<QPushButton*>("stopButton")->isEnabled());
        QVERIFY(dialogs_.shown.isEmpty()); // no radio was caught halfway
        QCOMPARE(recordLines().size(), 1);
    }
};

// The window tests need a QApplication, which QTEST_MAIN creates before it runs the private slots.
QTEST_MAIN(ManyRadiosDialogTest)
#include "many_radios_dialog_test.moc"
