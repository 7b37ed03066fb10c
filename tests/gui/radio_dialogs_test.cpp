/*
 * Runs the read/write window and the port picker against simulated radios and checks what the user
 * is told, what the image holds and which port stays chosen. Some tests go through a simulator
 * process and the real serial link, others through an in-process fake link whose ports and faults
 * are scripted. Every test calls startUpState() first, as it replaces the state, the language and
 * the recorded dialogs; the windows are built after that and work on these shared members. An
 * exchange runs on the event loop, so a test starts it, waits until the window hides or a message
 * is recorded, and only then looks at the results.
 */
#include "scripted_dialogs.h"

#include "../radio/fake_radio_link.h"
#include "../radio/fake_system_view.h"
#include "../radio/sim_process.h"

#include "app/startup.h"
#include "datafiles/data_file.h"
#include "dialogs/clone_dialog.h"
#include "dialogs/port_dialog.h"
#include "app/app_state.h"
#include "model/bands.h"
#include "model/image_layout.h"
#include "locale/language.h"
#include "platform/preferences.h"
#include "radiolink/serial_port_link.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace k39;

namespace {

// A radio of band 370-390 MHz with one channel.
RadioImage servedImage()
{
    RadioImage image = factoryImage();
    // The band code and the limits below belong together: from them a read has to arrive at band
    // index 3, while the state starts at 0.
    image.set(layout::kBandCode, 0x63);
    const quint8 limits[] = {0x37, 0x00, 0x39, 0x00}; // as the band writes them
    for (int i = 0; i < 4; ++i)
        image.set(layout::kBandLowerLimit + i, limits[i]);
    const quint8 channel[] = {0x00, 0x50, 0x12, 0x38, 0x00, 0x50, 0x12, 0x38,
                              0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x30, 0xFF, 0x00};
    // Fills exactly one row of 16 bytes, row 1, which holds channel 1.
    for (int i = 0; i < 16; ++i)
        image.set(0x0010 + i, channel[i]);
    return image;
}

// Compares rows 0 to 58, 59 rows of 16 bytes or addresses 0x0000 to 0x03AF; differences beyond
// that are not noticed. Rows in `skipRows` are left out: 24, for example, passes over 0x0180 to
// 0x018F.
bool sameBlocks(const RadioImage& a, const RadioImage& b, std::initializer_list<int> skipRows = {})
{
    for (int row = 0; row <= 58; ++row) {
        if (std::find(skipRows.begin(), skipRows.end(), row) != skipRows.end())
            continue;
        if (!std::equal(a.data() + row * 16, a.data() + row * 16 + 16, b.data() + row * 16))
            return false;
    }
    return true;
}

} // namespace

class RadioDialogsTest : public QObject
{
    Q_OBJECT

private:
    // The state after a start-up in `language`, over preferences of its own.
    void startUpState(UiLanguage language)
    {
        // A new folder each time, so no preference saved by an earlier test is read back.
        prefsDir_.reset(new QTemporaryDir);
        PreferenceStore prefs =
            PreferenceStore::inFile(prefsDir_->filePath(QStringLiteral("p.ini")));
        // Must be stored before startUp(), which takes the language from these preferences.
        prefs.setValue(QStringLiteral("Language"), QString::number(int(language)));
        state_ = AppState();
        startUp(state_, prefs, languageSwitch_, QString());
        // Forgets earlier messages and answers, because the tests count what was shown from zero.
        dialogs_ = ScriptedDialogs();
    }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    // Returns the path to hand to the simulator. The file is closed when this function returns, so
    // it is complete before a simulator started with that path reads it.
    QString writeServedImage()
    {
        QFile file(filePath(QStringLiteral("served.tw")));
        file.open(QIODevice::WriteOnly);
        file.write(encodeDataFile(servedImage()));
        return file.fileName();
    }
    // Finds a button by its object name, which is the same in both languages, unlike its caption.
    // An unknown name gives null.
    static QPushButton* button(QDialog& dialog, const char* name)
    {
        return dialog.findChild<QPushButton*>(QLatin1String(name));
    }
    static QString percentText(QDialog& dialog)
    {
        return dialog.findChild<QLabel*>(QStringLiteral("percentLabel"))->text();
    }

    // Shared by all tests of a run: names such as saved.tw are used by more than one test and get
    // overwritten.
    QTemporaryDir dir_;
    // Takes the backups of every test, not of one alone, which matters wherever backup files are
    // counted.
    QTemporaryDir dataHome_;
    std::unique_ptr<QTemporaryDir> prefsDir_;
    LanguageSwitch languageSwitch_;
    AppState state_;
    ScriptedDialogs dialogs_;

private Q_SLOTS:
    // Backups of reads go below a folder of the test's own.
    void initTestCase() { qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome_.path())); }
    // The switch is shared by all tests, so a Chinese test must not leave its language to the next
    // one.
    void cleanup() { languageSwitch_.apply(kEnglish); }

    void readStartsOnEnterAndAdoptsTheRadiosBand()
    {
        startUpState(kEnglish);
        SimProcess sim({QStringLiteral("--image"), writeServedImage()});
        // The simulator's device path is known only once it runs, and it has to be in the state
        // before the exchange starts.
        state_.comPort = sim.devicePath();
        SerialPortLink link;
        bool shown = false;
        // Called when the read has succeeded. It takes over the band from the new image, and
        // `shown` proves that the call happened.
        CloneDialog dialog(state_, dialogs_, link, clone::Direction::Read, [&] {
            shown = true;
            adoptImageBand(state_.document);
        });
        dialog.show();
        // The key press below is meant for a window that is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Read data from radio"));
        QCOMPARE(button(dialog, "startButton")->text(), QStringLiteral("&Read"));
        QCOMPARE(button(dialog, "cancelButton")->text(), QStringLiteral("&Cancel"));
        // The label is hidden until the exchange starts, although its text is already set.
        QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("percentLabel"))->isVisible());
        QCOMPARE(percentText(dialog), QStringLiteral("Completion percentage:  0%"));

        // Sent to the window and not to a button: Enter has to reach Read as the default button.
        QTest::keyClick(&dialog, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialogs_.shown.size(), 1);
        QCOMPARE(dialogs_.shown.first().title, QStringLiteral("K39"));
        QCOMPARE(dialogs_.shown.first().text,
                 QStringLiteral("Reading completed! The memory was read twice and every block "
                                "read the same."));
        QVERIFY(shown);
        // The index was 0 before, so 3 can only come from the band bytes the radio sent.
        QCOMPARE(state_.document.bandIndex, quint8(3));
        QCOMPARE(state_.document.confirmedBand, quint8(3));
        QVERIFY(sameBlocks(state_.document.image, servedImage()));
        // One step for each row from 0 to 58.
        QCOMPARE(dialog.findChild<QProgressBar*>()->value(), 59);
        QCOMPARE(percentText(dialog), QStringLiteral("Completion percentage: 100%"));

        // The read is also kept in the backups folder.
        const QDir backups(dataHome_.filePath(QStringLiteral("k39/backups")));
        const QStringList kept = backups.entryList({QStringLiteral("read-*.tw")}, QDir::Files);
        // Holds because this test runs first: test functions run in the order they are declared,
        // and later ones add backups to the same folder. A test that reads successfully must not
        // be placed before this one.
        QCOMPARE(kept.size(), 1);
        QFile backup(backups.filePath(kept.first()));
        QVERIFY(backup.open(QIODevice::ReadOnly));
        // Here the whole image is compared, not only the rows that sameBlocks() looks at.
        QVERIFY(decodeDataFile(backup.readAll()) == state_.document.image);
    }

    void writeSendsTheImageAndLeavesItAlone()
    {
        startUpState(kEnglish);
        SimProcess sim({QStringLiteral("--save"), filePath(QStringLiteral("saved.tw")),
                        QStringLiteral("--verbose")});
        state_.comPort = sim.devicePath();
        // Sets the image apart from the factory content, so that a radio holding factory data
        // would not pass for a written one.
        state_.document.image.set(0x0300, 'Z');
        // A copy taken before the exchange, to show later that writing changed nothing on this
        // side.
        const RadioImage before = state_.document.image;
        SerialPortLink link;
        CloneDialog dialog(state_, dialogs_, link, clone::Direction::Write, {});
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Write data to radio"));
        QCOMPARE(button(dialog, "startButton")->text(), QStringLiteral("&Write"));
        QTest::mouseClick(button(dialog, "startButton"), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
        QCOMPARE(dialogs_.shown.size(), 1);
        QCOMPARE(dialogs_.shown.first().text,
                 QStringLiteral(
                     "Writing completed! The radio was read back and holds every written row."));
        QVERIFY(state_.document.image == before);
        // The simulator is a process of its own and may still be busy when the window closes. Its
        // log line, printed because of --verbose, tells that the write is through and saved.tw can
        // be read.
        QVERIFY(sim.waitForLog(QStringLiteral("write completed")));
        QFile saved(filePath(QStringLiteral("saved.tw")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Rows 24 and 50, at 0x0180 and 0x0320, are left out of the comparison; the other 57 have
        // to match.
        QVERIFY(sameBlocks(decodeDataFile(saved.readAll()), before, {24, 50}));
    }

    // "Keep this radio's tuning" (off by default) reads the radio first: its own tuning
    // bytes go back with the image, its memory is kept as a backup, and the write is
    // recorded with both.
    void writeKeepsTheRadiosTuningWhenAskedAndIsRecorded()
    {
        startUpState(kEnglish);
        // The 32 bytes from 0x0384 to 0x03A3 get a value of their own, to be recognised in the
        // radio after the write. They begin inside row 56 and end inside row 58.
        RadioImage own = servedImage();
        for (int address = 0x0384; address <= 0x03A3; ++address)
            own.set(address, 0x5A);
        const QString ownPath = filePath(QStringLiteral("own.tw"));
        {
            // The block closes the file, so that its content is on disk before the simulator
            // starts.
            QFile file(ownPath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(encodeDataFile(own));
        }
        SimProcess sim({QStringLiteral("--image"), ownPath, QStringLiteral("--save"),
                        filePath(QStringLiteral("saved.tw")), QStringLiteral("--verbose")});
        state_.comPort = sim.devicePath();
        // Differs from the radio's 0x5A at the same address: a write that did not keep the tuning
        // would leave 0x21 there.
        state_.document.image.set(0x0384, 0x21);
        SerialPortLink link;
        CloneDialog dialog(state_, dialogs_, link, clone::Direction::Write, {});
        const QString record = filePath(QStringLiteral("record.csv"));
        // Set before the start, and into the test's own folder, so the record holds this write
        // alone.
        dialog.setRecordPlace({true, record});
        dialog.show();
        auto* keep = dialog.findChild<QCheckBox*>(QStringLiteral("keepTuningBox"));
        QVERIFY(keep);
        QCOMPARE(keep->text(), QStringLiteral("Keep this radio's tuning"));
        QVERIFY(!keep->isChecked());
        keep->setChecked(true);
        QTest::mouseClick(button(dialog, "startButton"), Qt::LeftButton);
        // Allows more time than the plain write, since the radio is read in full before anything
        // is sent.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 15000);

        QCOMPARE(dialogs_.shown.size(), 1);
        const QString text = dialogs_.shown.first().text;
        // Only the beginning is compared: the message goes on with the backup's path, which
        // differs from run to run.
        QVERIFY2(text.startsWith(QStringLiteral("Writing completed! The radio was read back and "
                                                "holds every written row. The radio's own tuning "
                                                "was kept. Its previous memory is kept in ")),
                 qPrintable(text));
        QVERIFY(sim.waitForLog(QStringLiteral("write completed")));
        QFile saved(filePath(QStringLiteral("saved.tw")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const RadioImage radio = decodeDataFile(saved.readAll());
        // The first and the last tuning byte come from the radio. 0x0380 lies in the same row as
        // 0x0384 but ahead of the tuning, and comes from the image: the row is put together from
        // both sources.
        QCOMPARE(radio.at(0x0384), quint8(0x5A));
        QCOMPARE(radio.at(0x03A3), quint8(0x5A));
        QCOMPARE(radio.at(0x0380), state_.document.image.at(0x0380));

        QFile lines(record);
        QVERIFY(lines.open(QIODevice::ReadOnly));
        // Lines end in CR LF. Dropping empty parts removes the piece after the last line end,
        // which leaves the heading and one line for this write.
        const QStringList recorded =
            QString::fromUtf8(lines.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(recorded.size(), 2);
        QVERIFY2(recorded[1].contains(QStringLiteral(",yes,verified,")), qPrintable(recorded[1]));
        // The line also names the backup, whose file name starts with "read-".
        QVERIFY(recorded[1].contains(QStringLiteral("read-")));
    }

    // The check box reads the radio back after a write (on by default); a block the radio
    // stored wrong is written again, and one it always stores wrong is named, and the user
    // told to write again.
    void writeIsCheckedUnlessTheBoxIsCleared()
    {
        startUpState(kEnglish);
        QStringList alwaysWrong{QStringLiteral("--corrupt"), QStringLiteral("4")}; // row 3
        // The first pass takes packets 1 to 57, row 3 being packet 4, so a repeated row goes out
        // as packet 58 at the earliest. Packets 58 to 64 spoil seven repeats in a row.
        for (int packet = 58; packet < 58 + 7; ++packet) // written again, once a round
            alwaysWrong << QStringLiteral("--corrupt") << QString::number(packet);
        // Only the first sending of row 3 is spoilt; its repeat arrives intact.
        const QStringList onceWrong{QStringLiteral("--corrupt"), QStringLiteral("4")};
        // 2 is a row that stays wrong with the check on, 1 a row that is wrong once with the check
        // on, and 0 the same single fault with the check off.
        for (const int check : {2, 1, 0}) {
            SimProcess sim(check == 2 ? alwaysWrong : onceWrong);
            state_.comPort = sim.devicePath();
            // startUpState() ran only once, before the loop, so the message of the previous round
            // has to be removed for the count below.
            dialogs_.shown.clear();
            SerialPortLink link;
            CloneDialog dialog(state_, dialogs_, link, clone::Direction::Write, {});
            dialog.show();
            auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("verifyBox"));
            QVERIFY(box && box->isVisible() && box->isChecked());
            box->setChecked(check != 0);
            QTest::mouseClick(button(dialog, "startButton"), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
            QCOMPARE(dialogs_.shown.size(), 1);
            if (check == 2) {
                // The fault sits in row 3, which the message translates into channel 3 and the
                // value that differs there.
                QCOMPARE(dialogs_.shown.first().title, QStringLiteral("Error"));
                QCOMPARE(dialogs_.shown.first().text,
                         QStringLiteral("The radio on %1 holds other values than were written, "
                                        "also when read again after writing them again: "
                                        "channel 3 receive frequency differs. The radio now "
                                        "holds a mix of old and new data: write it again.")
                             .arg(sim.devicePath()));
            } else if (check == 1) {
                QCOMPARE(dialogs_.shown.first().text,
                         QStringLiteral("Writing completed! The radio was read back and holds "
                                        "every written row. 1 row was written again."));
            } else {
                // The same spoilt packet as in case 1, but without the check nobody notices, and
                // the message makes no claim about the radio's content.
                QCOMPARE(dialogs_.shown.first().text, QStringLiteral("Writing completed!"));
            }
        }
    }

    void hangUpMidReadTellsTheUserAndLeavesTheImageUntouched()
    {
        startUpState(kEnglish);
        // The simulator drops the line part-way through the read, after some rows have already
        // arrived.
        SimProcess sim({QStringLiteral("--image"), writeServedImage(), QStringLiteral("--hangup"),
                        QStringLiteral("40")});
        state_.comPort = sim.devicePath();
        const RadioImage before = state_.document.image;
        SerialPortLink link;
        CloneDialog dialog(state_, dialogs_, link, clone::Direction::Read, {});
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Return);
        // Waits for the message and not for the window to close, because the window stays open
        // after this error.
        QTRY_VERIFY_WITH_TIMEOUT(!dialogs_.shown.isEmpty(), 10000);
        QCOMPARE(dialogs_.shown.first().title, QStringLiteral("Error"));
        // The pseudo-terminal is gone with the radio: the line after says so.
        QVERIFY2(dialogs_.shown.first().text.startsWith(
                     QStringLiteral("The link to the radio on %1 was lost: the device hung up or "
                                    "was unplugged.\n%1 does not exist: was the cable unplugged?")
                         .arg(sim.devicePath())),
                 qPrintable(dialogs_.shown.first().text));
        // The rows received before the break must not reach the document: a read is taken over as
        // a whole or not at all.
        QVERIFY(state_.document.image == before);
        QCOMPARE(state_.document.bandIndex, quint8(0));
        QVERIFY(dialog.isVisible());
        // The user can plug the cable in again and start over from the same window.
        QVERIFY(button(dialog, "startButton")->isEnabled());
        QTest::mouseClick(button(dialog, "cancelButton"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // Cancelling after the failure must not bring the partial read in either.
        QVERIFY(state_.document.image == before);
    }

    void portThatCannotBeOpenedSaysWhyAndAllowsAnotherStart()
    {
        startUpState(kChinese);
        // A path in the test's folder that no one creates, so opening it fails on any machine.
        state_.comPort = filePath(QStringLiteral("ttyGONE"));
        SerialPortLink link;
        CloneDialog dialog(state_, dialogs_, link, clone::Direction::Read, {});
        dialog.show();
        QTest::mouseClick(button(dialog, "startButton"), Qt::LeftButton);
        QTRY_VERIFY(!dialogs_.shown.isEmpty());
        QCOMPARE(dialogs_.shown.first().title, QStringLiteral("Error")); // in both languages
        // Only the path is looked for, which appears unchanged in the Chinese text.
        QVERIFY(dialogs_.shown.first().text.contains(state_.comPort));
        QVERIFY(button(dialog, "startButton")->isEnabled());
    }

    // Tab walks the check boxes top to bottom, then Write (or Read) and Cancel; every box
    // shows its whole text, in both languages.
    void checkBoxesComeFirstAndShowTheirWholeText()
    {
        for (const UiLanguage language : {kEnglish, kChinese}) {
            startUpState(language);
            FakeRadioLink link;
            for (const auto direction : {clone::Direction::Read, clone::Direction::Write}) {
                CloneDialog dialog(state_, dialogs_, link, direction, {});
                // Keeping the tuning concerns writing alone, so the read window has a single check
                // box.
                const QStringList boxes = direction == clone::Direction::Read
                                              ? QStringList{"verifyBox"}
                                              : QStringList{"verifyBox", "keepTuningBox"};
                QStringList order;
                QWidget* widget = dialog.findChild<QCheckBox*>(QStringLiteral("verifyBox"));
                // The walk covers the boxes and the two buttons: 3 widgets when reading, 4 when
                // writing. Another focusable widget in between would shift the names and fail the
                // comparison.
                for (int step = 0; step < boxes.size() + 2; ++step) {
                    order << widget->objectName();
                    widget = widget->nextInFocusChain();
                }
                QCOMPARE(order, boxes + QStringList({"startButton", "cancelButton"}));
                for (const QString& name : boxes) {
                    const auto* box = dialog.findChild<QCheckBox*>(name);
                    // A check box narrower than its size hint would cut its text; the next check
                    // makes sure that it also ends inside the window.
                    QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->text()));
                    QVERIFY(box->geometry().right() < dialog.width());
                }
            }
        }
    }

    void chineseCaptions()
    {
        startUpState(kChinese);
        FakeRadioLink link;
        // The window is never shown: the captions have to be in place once it is built.
        CloneDialog write(state_, dialogs_, link, clone::Direction::Write, {});
        QCOMPARE(write.windowTitle(), QString::fromUtf8("向对讲机写入数据"));
        QCOMPARE(button(write, "startButton")->text(), QString::fromUtf8("写频(&W)"));
        QCOMPARE(button(write, "cancelButton")->text(), QString::fromUtf8("取消(&C)"));
        QCOMPARE(percentText(write), QString::fromUtf8("完成进度:  0%"));
        CloneDialog read(state_, dialogs_, link, clone::Direction::Read, {});
        QCOMPARE(read.windowTitle(), QString::fromUtf8("从对讲机读取数据"));
        QCOMPARE(button(read, "startButton")->text(), QString::fromUtf8("读频(&R)"));
    }

    // With no radio anywhere: the user's port, then once each other port that can be a
    // programming cable (a port that cannot be opened is passed over without a word, the
    // machine's own serial port is never tried), then back to the user's port; the
    // question names the ports tried, and Retry talks to the user's port again.
    void theScanGivesTheUsersPortBackWhenNothingAnswered()
    {
        startUpState(kEnglish);
        FakeRadioLink link;
        link.addPort(QStringLiteral("/dev/ttyS0"));
        link.addPort(QStringLiteral("/dev/ttyUSB0"));
        link.addLockedPort(QStringLiteral("/dev/ttyUSB1"));
        link.addPort(QStringLiteral("/dev/ttyACM0"));
        // The port the user chose, on which nothing answers. ttyS0 is listed before it, to show
        // that the scan leaves it out.
        state_.comPort = QStringLiteral("/dev/ttyUSB0");
        // One answer for each question, in order: Retry leads to the second question, Cancel ends
        // the exchange.
        dialogs_.answers = {QMessageBox::Retry, QMessageBox::Cancel};
        CloneDialog dialog(state_, dialogs_, link, clone::Direction::Read, {});
        // A short wait for each answer, as every silent port has to run into its time limit.
        dialog.setTimings({20});
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
        QCOMPARE(dialogs_.shown.size(), 2); // the two questions, nothing about the locked port
        QCOMPARE(dialogs_.shown.first().title, QStringLiteral("Error"));
        const QString advice =
            QStringLiteral("Is the radio switched on, with its volume/power knob turned up? Most "
                           "often the plug is not pushed fully home: reseat it firmly and try "
                           "again.\n");
        // The locked port is named among those tried, although it had no message of its own; ttyS0
        // is missing because it was never tried.
        QCOMPARE(dialogs_.shown.first().text,
                 QStringLiteral("No answer on /dev/ttyUSB0, /dev/ttyUSB1, /dev/ttyACM0.\n") +
                     advice + QStringLiteral("Check Connection. Retry or Cancel?"));
        // Retry calls the user's port alone and does not scan the others again, so only that one
        // is named.
        QCOMPARE(dialogs_.shown.last().text,
                 QStringLiteral("No answer on /dev/ttyUSB0.\n") + advice +
                     QStringLiteral("Check Connection. Retry or Cancel?"));
        // Retry goes on over the user's port, which is open again by then.
        QCOMPARE(link.opened, (QStringList{"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/ttyUSB0"}));
        QCOMPARE(state_.comPort, QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    // A write given up after some blocks went out says the radio holds a mix.
    void cancelledWriteSaysTheRadioHoldsAMix()
    {
        startUpState(kEnglish);
        sim::Faults refusing;
        // Four answers come before the first write packet, so packet 10 is answer 14. Refusing
        // answers 14 to 21 covers the packet and seven resends, after nine packets were accepted.
        for (int answer = 4 + 10; answer < 4 + 10 + 8; ++answer)
            refusing.notAcknowledge.insert(answer); // write packet 10 and its resends
        FakeRadioLink link;
        link.addRadio(QStringLiteral("A"), servedImage(), refusing);
        state_.comPort = QStringLiteral("A");
        // A single answer is enough: the second message is a plain notice and not a question.
        dialogs_.answers = {QMessageBox::Cancel};
        CloneDialog dialog(state_, dialogs_, link, clone::Direction::Write, {});
        dialog.setTimings({20});
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
        QCOMPARE(dialogs_.shown.size(), 2);
        // The radio had answered before it refused, so the text speaks of stopping part-way and
        // not of no answer.
        QCOMPARE(dialogs_.shown.at(0).text,
                 QStringLiteral("The radio on A answered, then stopped part-way.\nKeep the plug "
                                "pushed fully home and the battery charged, and try again.\n"
                                "Check Connection. Retry or Cancel?"));
        QCOMPARE(dialogs_.shown.at(1).text,
                 QStringLiteral("The radio now holds a mix of old and new data: write it again."));
    }

    void aPortFoundByTheScanIsKept()
    {
        startUpState(kEnglish);
        FakeRadioLink link;
        link.addPort(QStringLiteral("/dev/ttyUSB0"));
        // The radio is on the other cable, so the read can only succeed through the scan.
        link.addRadio(QStringLiteral("/dev/ttyUSB1"), servedImage());
        state_.comPort = QStringLiteral("/dev/ttyUSB0");
        CloneDialog dialog(state_, dialogs_, link, clone::Direction::Read, {});
        dialog.setTimings({20});
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
        // The port that answered replaces the user's silent one, and later exchanges start there.
        QCOMPARE(state_.comPort, QStringLiteral("/dev/ttyUSB1"));
        QCOMPARE(state_.document.bandIndex, quint8(3)); // adopted without a main window too
    }

    // No port chosen: the exchange starts on the first cable the system lists, not on the
    // machine's own serial port.
    void withoutAChosenPortTheFirstCableIsUsed()
    {
        startUpState(kEnglish);
        FakeRadioLink link;
        link.addPort(QStringLiteral("/dev/ttyS0"));
        link.addRadio(QStringLiteral("/dev/ttyUSB3"), servedImage());
        // Empty means that no port was chosen.
        state_.comPort = QString();
        CloneDialog dialog(state_, dialogs_, link, clone::Direction::Read, {});
        dialog.setTimings({20});
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 10000);
        // The first opening counts: starting on ttyS0 and reaching the radio by a scan afterwards
        // would not pass.
        QCOMPARE(link.opened.first(), QStringLiteral("/dev/ttyUSB3"));
        QCOMPARE(state_.comPort, QStringLiteral("/dev/ttyUSB3"));
    }

    // A port given before its cable is plugged in: Read says the device is not there.
    void aDeviceThatIsNotThereYetIsNamed()
    {
        startUpState(kEnglish);
        state_.comPort = filePath(QStringLiteral("ttyUSB9"));
        SerialPortLink link;
        CloneDialog dialog(state_, dialogs_, link, clone::Direction::Read, {});
        dialog.show();
        QTest::mouseClick(button(dialog, "startButton"), Qt::LeftButton);
        // The window stays open after this message, so the test waits for the message itself.
        QTRY_COMPARE(dialogs_.shown.size(), 1);
        // Further advice may follow the quoted part. Both places marked %1 are filled by the one
        // arg() call.
        QVERIFY2(dialogs_.shown.first().text.startsWith(
                     QStringLiteral("The device %1 is not there (yet). Plug in the programming "
                                    "cable, then try again.\n%1 does not exist: was the cable "
                                    "unplugged?\n")
                         .arg(state_.comPort)),
                 qPrintable(dialogs_.shown.first().text));
        // The missing device stays chosen, so plugging in the cable and pressing Read again is
        // enough.
        QCOMPARE(state_.comPort, filePath(QStringLiteral("ttyUSB9")));
        QVERIFY(button(dialog, "startButton")->isEnabled());
    }

    void portPickerTakesATypedDeviceAndRefusesNonsense()
    {
        startUpState(kEnglish);
        // Supplies a device path that exists, for the accepted half of the test.
        SimProcess sim({});
        state_.comPort = QString();
        PortDialog picker(state_, dialogs_);
        picker.show();
        QCOMPARE(picker.windowTitle(), QStringLiteral("Communication Port"));
        QCOMPARE(picker.findChild<QLabel*>(QStringLiteral("portLabel"))->text(),
                 QStringLiteral("COMM"));
        QCOMPARE(button(picker, "okButton")->text(), QStringLiteral("OK"));
        QCOMPARE(button(picker, "cancelButton")->text(), QStringLiteral("Cancel"));

        auto* box = picker.findChild<QComboBox*>(QStringLiteral("portBox"));
        box->setFocus();
        // Typing then replaces the proposed port instead of adding to it.
        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), QStringLiteral("/dev/ttyNOPE3"));
        // Enter in the edit field works like OK.
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QCOMPARE(dialogs_.shown.size(), 1);
        QCOMPARE(dialogs_.shown.first().text, QStringLiteral("There is no device /dev/ttyNOPE3."));
        // A refused name neither closes the picker nor reaches the state, so the user can correct
        // it.
        QVERIFY(picker.isVisible());
        QCOMPARE(state_.comPort, QString());

        box->lineEdit()->selectAll();
        QTest::keyClicks(box->lineEdit(), sim.devicePath());
        QTest::keyClick(box->lineEdit(), Qt::Key_Return);
        QVERIFY(!picker.isVisible());
        QCOMPARE(state_.comPort, sim.devicePath());

        // Shown again: the typed port, which the system does not list; Cancel keeps it.
        PortDialog again(state_, dialogs_);
        // The list alone could not offer this path: it has to come from the state.
        QCOMPARE(again.findChild<QComboBox*>()->currentText(), sim.devicePath());
        // This path exists, so it would not be refused as a missing device; it is Cancel that
        // discards it.
        again.findChild<QComboBox*>()->setEditText(QStringLiteral("/dev/null"));
        QTest::mouseClick(button(again, "cancelButton"), Qt::LeftButton);
        QCOMPARE(state_.comPort, sim.devicePath());
    }

    // A cable plugged in while the picker is open shows up by itself and is chosen; the
    // chosen one unplugged is said.
    void portPickerFollowsTheCables()
    {
        startUpState(kEnglish);
        std::vector<SerialPortEntry> ports{{"/dev/ttyS0", "", "", std::nullopt}};
        state_.comPort = QString();
        PortDialog picker(state_, dialogs_);
        // The source reads `ports` by reference, so each change to the vector below is what the
        // picker finds at its next look.
        picker.setPortSource([&] { return ports; });
        picker.show();
        auto* box = picker.findChild<QComboBox*>(QStringLiteral("portBox"));
        auto* status = picker.findChild<QLabel*>(QStringLiteral("statusLabel"));
        QCOMPARE(box->currentText(), QStringLiteral("/dev/ttyS0"));
        QCOMPARE(picker.findChild<QLabel*>(QStringLiteral("detailLabel"))->text(),
                 QStringLiteral("on-board"));

        ports.push_back({"/dev/ttyUSB0", "USB Serial", "QinHeng", UsbId{0x1a86, 0x7523}});
        // refreshPorts() is deliberately not called in this step: the picker has to notice the
        // cable by itself within 3 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(status->text(),
                                  QStringLiteral("New cable found: /dev/ttyUSB0 (CH340)"), 3000);
        // A single new cable is taken as the one the user means, and the choice moves from ttyS0
        // to it.
        QCOMPARE(box->currentText(), QStringLiteral("/dev/ttyUSB0"));
        QCOMPARE(box->count(), 2);
        QCOMPARE(picker.findChild<QLabel*>(QStringLiteral("detailLabel"))->text(),
                 QStringLiteral("CH340 · USB Serial · QinHeng · 1a86:7523"));

        // Two at once: listed, neither chosen for the user.
        ports.push_back({"/dev/ttyUSB1", "", "", UsbId{0x10c4, 0xea60}});
        // Both are added before the picker looks again, so it meets them as one change.
        ports.push_back({"/dev/ttyACM0", "", "", UsbId{0x2341, 0x0043}});
        // Looks at once instead of waiting for the picker's own next look.
        picker.refreshPorts();
        QCOMPARE(box->count(), 4);
        QCOMPARE(box->currentText(), QStringLiteral("/dev/ttyUSB0"));

        // Index 1 is ttyUSB0, the chosen port; the three others stay in the list.
        ports.erase(ports.begin() + 1);
        picker.refreshPorts();
        QCOMPARE(status->text(), QStringLiteral("/dev/ttyUSB0 was unplugged."));
        QCOMPARE(box->count(), 3);
        QTest::mouseClick(button(picker, "cancelButton"), Qt::LeftButton);
        // The picker changed its choice along the way, but none of that reached the state without
        // OK.
        QCOMPARE(state_.comPort, QString());
    }

    // Test Connection calls the radio on the chosen port and shows the diagnosis.
    void portPickerTestsTheConnection()
    {
        startUpState(kEnglish);
        FakeRadioLink link;
        link.addPort(QStringLiteral("/dev/ttyUSB0"));
        link.addRadio(QStringLiteral("/dev/ttyUSB1"), servedImage());
        FakeSystemView system;
        const std::vector<SerialPortEntry> ports{{"/dev/ttyUSB0", "", "", UsbId{0x1a86, 0x7523}},
                                                 {"/dev/ttyUSB1", "", "", UsbId{0x067b, 0x2303}}};
        // Makes the silent port the chosen one when the picker opens.
        state_.comPort = QStringLiteral("/dev/ttyUSB0");
        PortDialog picker(state_, dialogs_);
        picker.setPortSource([&] { return ports; });
        picker.setLink(link);
        picker.setSystemView(system);
        // Short timings, so that the silent port is given up well within the 3 seconds allowed
        // below.
        picker.setProbeTimings(20, 10);
        picker.show();
        auto* status = picker.findChild<QLabel*>(QStringLiteral("statusLabel"));
        QTest::mouseClick(button(picker, "testButton"), Qt::LeftButton);
        // Only the first line is compared; advice follows it.
        QTRY_VERIFY_WITH_TIMEOUT(
            status->text().startsWith(QStringLiteral("Nothing answers on /dev/ttyUSB0 (CH340).\n")),
            3000);
        // The button has to be usable again after a failed test, as the next step presses it once
        // more.
        QVERIFY(button(picker, "testButton")->isEnabled());

        // Entry 1 is ttyUSB1, where the radio answers.
        picker.findChild<QComboBox*>()->setCurrentIndex(1);
        QTest::mouseClick(button(picker, "testButton"), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(
            status->text(), QStringLiteral("The radio answers on /dev/ttyUSB1 (PL2303)."), 3000);
        QCOMPARE(state_.comPort, QStringLiteral("/dev/ttyUSB0")); // only OK takes the port
    }

    void portPickerCaptionsInChinese()
    {
        startUpState(kChinese);
        PortDialog picker(state_, dialogs_);
        // Checked without showing the picker: its captions are set when it is built.
        QCOMPARE(picker.windowTitle(), QString::fromUtf8("通信端口"));
        QCOMPARE(picker.findChild<QLabel*>(QStringLiteral("portLabel"))->text(),
                 QString::fromUtf8("串口"));
        QCOMPARE(button(picker, "okButton")->text(), QString::fromUtf8("确定"));
        QCOMPARE(button(picker, "cancelButton")->text(), QString::fromUtf8("取消"));
    }
};

QTEST_MAIN(RadioDialogsTest)
#include "radio_dialogs_test.moc"
