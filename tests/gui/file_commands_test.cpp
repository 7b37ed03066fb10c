/*
 * Triggers the File actions of a real main window, or presses their keys, and compares the
 * document, the recorded dialogs and the files on disk with what is expected. For each test run
 * init() builds a new window over fresh temporary folders and cleanup() destroys it. Answers and
 * file names are scripted before a command is triggered, because the command goes through its
 * dialogs before trigger() returns. An edit passes from the open cell editor to the grid and from
 * there to the image, and the tests start commands from each of these stages.
 */
#include "gui_fixture.h"
#include "modal_step.h"
#include "started_window.h"

#include "datafiles/data_file.h"
#include "datafiles/eliminator.h"
#include "mainwindow/channel_grid_view.h"
#include "model/channel_texts.h"
#include "model/commit_normalisation.h"
#include "model/image_layout.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace k39;
using namespace Qt::StringLiterals;

// The answer is a column of newAsksAndClearsOnlyTheChannels_data(), and QTest needs the enum known
// as a meta-type for that.
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// An inclusive range of 256 bytes, tested below with >= and <=.
constexpr int kFirstChannelByte = 0x0010;
constexpr int kLastChannelByte = 0x010F;

using guitest::readAll;
using guitest::writeAll;

// An image of band 5 (600-620MHz) with a channel and a squelch level of its own.
RadioImage imageToOpen()
{
    // checkOpened() relies on these bytes: band code 0x73 must give band index 5 with a lower
    // limit starting 0x60, and 0x05 at 0x0134 must be read as squelch 5.
    RadioImage image = factoryImage();
    image.set(layout::kBandCode, 0x73);
    image.set(layout::channelRecord(2), 0x25);
    image.set(0x0134, 0x05);
    return image;
}

} // namespace

// The window, its dialogs and its folders are shared by the slots through the members at the end,
// and are valid from init() to cleanup(). The dialogs record cumulatively within one test, so the
// expected number of shown dialogs grows from step to step.
class FileCommandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Assigning a new QTemporaryDir deletes the previous one together with its folder, so no
        // file of an earlier test can be found by a later one.
        programDir_.reset(new QTemporaryDir);
        prefsDir_.reset(new QTemporaryDir);
        filesDir_.reset(new QTemporaryDir);
        // The names file must be in place before the window is constructed with this folder as its
        // program directory.
        QVERIFY(writeTestSoftNames(programDir_->path()));
        started_.reset(new StartedWindow(prefsDir_->filePath("prefs.ini"), programDir_->path()));
        // The tests compare dialog texts word for word, so the language is fixed to English and
        // the window refreshed with it, whatever the start would have chosen.
        started_->language.apply(kEnglish);
        started_->state.language = kEnglish;
        started_->window.refreshAll();
    }
    // The window goes first. Its folders stay until the next init() or the end of the test object,
    // so it never outlives the directories it was given.
    void cleanup() { started_.reset(); }

    void newAsksAndClearsOnlyTheChannels_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::newRow("Cancel") << QMessageBox::Cancel;
        QTest::newRow("OK") << QMessageBox::Ok;
    }

    void newAsksAndClearsOnlyTheChannels()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        AppState& state = started_->state;
        // The cast keeps the low byte, so address 20 gets 260 - 256 = 4. As 13 is odd, 256
        // neighbouring addresses hold 256 different values, and a byte moved or cleared by mistake
        // shows up.
        for (int a = 0; a < RadioImage::kSize; ++a)
            state.document.image.set(a, static_cast<quint8>(a * 13));
        const RadioImage before = state.document.image;
        const RadioImage snapshot = state.document.savedImage();
        // The scripted answer has to be set before the trigger, which returns only after the
        // question has been answered.
        started_->dialogs.answers = {answer};

        command("newAction")->trigger();

        QCOMPARE(started_->dialogs.shown.size(), 1);
        const ScriptedDialogs::Shown& question = started_->dialogs.shown.first();
        QCOMPARE(question.title, "Alert!");
        QCOMPARE(question.text, "All data will be cleared.");
        QCOMPARE(question.icon, QMessageBox::Warning);
        QCOMPARE(question.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        // With Cancel as the default, pressing Enter at the question without reading it clears
        // nothing.
        QCOMPARE(question.defaultButton, QMessageBox::Cancel);
        for (int a = 0; a < RadioImage::kSize; ++a) {
            // After Cancel this is false at each address, so the whole image must equal the copy
            // taken before.
            const bool cleared =
                answer == QMessageBox::Ok && a >= kFirstChannelByte && a <= kLastChannelByte;
            QCOMPARE(state.document.image.at(a),
                     cleared ? guitest::emptiedChannelByte(a) : before.at(a));
        }
        // New changes the live image only. The snapshot remains the last saved state, so the
        // cleared channels can still be recognised as a change.
        QVERIFY(state.document.savedImage() == snapshot);
    }

    void openRightAfterStartUpAsks()
    {
        // Nothing is edited here: Open asks about a document that has just been started, whereas
        // exitAsksAboutUnsavedEdits() closes an unedited window without a question.
        started_->dialogs.answers = {QMessageBox::Cancel};
        command("openAction")->trigger();
        QCOMPARE(started_->dialogs.shown.size(), 1);
        const ScriptedDialogs::Shown& question = started_->dialogs.shown.first();
        QCOMPARE(question.text, "File has been modified, save it now?");
        QCOMPARE(question.title, QString());
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(question.defaultButton, QMessageBox::Yes);
        QVERIFY(started_->dialogs.fileDialogs.isEmpty()); // Cancel ends the command
    }

    void saveThenOpenDoesNotAsk()
    {
        const QString saved = filesDir_->filePath("saved.tw");
        // No answer is scripted in this test, since neither the save nor the Open after it may ask
        // anything.
        started_->dialogs.fileNames = {saved};
        command("saveAction")->trigger();
        QCOMPARE(started_->dialogs.fileDialogs.size(), 1);
        QCOMPARE(started_->dialogs.fileDialogs.first().proposed, "Untitled.tw");
        QCOMPARE(started_->dialogs.fileDialogs.first().filter, "tw Files (*.tw)");
        QCOMPARE(started_->state.document.filePath, saved);
        // The comparison is with the image after the command, because saving first stores the
        // pages' edits into it.
        QCOMPARE(readAll(saved), encodeDataFile(started_->state.document.image));

        const QString other = fileToOpen();
        started_->dialogs.fileNames = {other};
        command("openAction")->trigger();
        QVERIFY(started_->dialogs.shown.isEmpty());
        // Open also offers all files, a choice the save dialog does not give.
        QCOMPARE(started_->dialogs.fileDialogs.last().filter, "tw Files (*.tw);;All files (*)");
        checkOpened();
        QCOMPARE(started_->state.document.filePath, other); // the title names the file shown
    }

    // Only a written file counts as saved: a cancelled save leaves the edit unsaved, and
    // Open asks about it.
    void cancelledSaveLeavesTheEditsUnsaved()
    {
        // The byte is set directly in the image, past the panel. No file name is scripted, so the
        // save dialog returns nothing.
        started_->state.document.image.set(layout::kTuningSq, 0x12);
        command("saveAction")->trigger();
        QVERIFY(started_->state.document.isModified());
        QCOMPARE(started_->state.document.filePath, "Untitled"); // nothing chosen
        started_->dialogs.answers = {QMessageBox::Cancel};
        command("openAction")->trigger();
        QCOMPARE(started_->dialogs.shown.size(), 1);
        QCOMPARE(started_->dialogs.shown.first().text, "File has been modified, save it now?");
    }

    // Yes, then a cancelled save: Open stops rather than drop the edits.
    void openAnsweredYesWithTheSaveCancelledKeepsTheEdits()
    {
        started_->state.document.image.set(layout::kTuningSq, 0x12);
        // Storing may normalise bytes of the image. It is done before the copy is taken, so that
        // the store made by Open itself cannot look like a lost edit.
        started_->window.storeEdits();
        const RadioImage edited = started_->state.document.image;
        started_->dialogs.answers = {QMessageBox::Yes};
        // The empty name cancels the save. The second name would be used only if Open went on, and
        // the single recorded dialog below shows that it did not.
        started_->dialogs.fileNames = {QString(), fileToOpen()};
        command("openAction")->trigger();
        QCOMPARE(started_->dialogs.fileDialogs.size(), 1);
        QVERIFY(started_->dialogs.fileDialogs[0].saving);
        QVERIFY(started_->state.document.image == edited);
    }

    // Channels typed into the grid are edits before anything commits them: (a) typed, then
    // Open answered Yes: the saved file holds them; (b) saved, typed again, then Open: the
    // question comes, and No drops them only then.
    void typedChannelsCountAsEdits()
    {
        MainWindow& window = started_->window;
        window.show();
        window.activateWindow();
        // Keys are sent to the focus widget, and there is none until the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        typeChannel(1, "446.25");
        typeChannel(2, "446.5");
        const QString saved = filesDir_->filePath("typed.tw");
        started_->dialogs.answers = {QMessageBox::Yes};
        // The first name goes to the save; the empty one cancels the open dialog that follows, so
        // the typed channels stay in the document.
        started_->dialogs.fileNames = {saved, QString()};
        command("openAction")->trigger();
        QCOMPARE(started_->dialogs.shown.size(), 1);
        const RadioImage file = decodeDataFile(readAll(saved));
        // A record holds its receive frequency with two decimal digits a byte, the lowest pair
        // first. 446.25000 splits into 44 62 50 00, which puts 0x62 at offset 2; 446.50000 gives
        // 0x65 there.
        QCOMPARE(file.at(layout::channelRecord(1) + 2), quint8(0x62));
        QCOMPARE(file.at(layout::channelRecord(2) + 2), quint8(0x65));
        QVERIFY(!started_->state.document.isModified());

        typeChannel(3, "447");
        started_->dialogs.answers = {QMessageBox::Cancel};
        command("openAction")->trigger();
        // This is the second question in the test: the save cleared the modified state, and
        // channel 3 typed afterwards set it again.
        QCOMPARE(started_->dialogs.shown.size(), 2);
        QCOMPARE(started_->dialogs.shown.last().text, "File has been modified, save it now?");
        // Cancel must leave the typed channel in the grid, shown with five decimals.
        QCOMPARE(channelCellText(started_->channels(), 3, 1), "447.00000");
    }

    // Closing the window with unsaved edits asks the question of Open: Cancel stays, Yes
    // saves and closes, No closes; without edits nothing is asked.
    void exitAsksAboutUnsavedEdits()
    {
        MainWindow& window = started_->window;
        QVERIFY(showActive());
        // Closing does not destroy the window here, so the same object can be shown and closed
        // again in the steps below.
        QVERIFY(window.close()); // nothing edited since start-up
        QVERIFY(started_->dialogs.shown.isEmpty());

        QVERIFY(showActive());
        // The editor is left open on purpose: Exit has to take in text that has not even reached
        // the grid before it decides whether to ask.
        typeChannelWithoutEnter(4, "440");
        started_->dialogs.answers = {QMessageBox::Cancel};
        command("exitAction")->trigger();
        QCOMPARE(started_->dialogs.shown.size(), 1);
        QCOMPARE(started_->dialogs.shown.first().text, "File has been modified, save it now?");
        QCOMPARE(started_->dialogs.shown.first().buttons,
                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QVERIFY(window.isVisible());

        const QString saved = filesDir_->filePath("at-exit.tw");
        started_->dialogs.answers = {QMessageBox::Yes};
        started_->dialogs.fileNames = {QString()}; // a cancelled save: the window stays
        // The edit is still unsaved after the Cancel above, so the question comes again. A save
        // that wrote nothing must stop the close just as Cancel does.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        started_->dialogs.answers = {QMessageBox::Yes};
        started_->dialogs.fileNames = {saved};
        QVERIFY(window.close());
        // 440 MHz splits into 44 00 00 00, and the highest pair lies at offset 3 of the record.
        QCOMPARE(decodeDataFile(readAll(saved)).at(layout::channelRecord(4) + 3), quint8(0x44));

        QVERIFY(showActive());
        typeChannel(5, "441");
        started_->dialogs.answers = {QMessageBox::No};
        QVERIFY(window.close());
        // Four closes asked: Cancel, Yes with a cancelled save, Yes with a save, and No. The first
        // close of the test had nothing to ask about.
        QCOMPARE(started_->dialogs.shown.size(), 4);
    }

    void fileKeys()
    {
        // The shortcuts are compared with fixed key sequences and not with Qt's standard keys,
        // which can differ by platform.
        QCOMPARE(command("newAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(command("openAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(command("saveAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        MainWindow& window = started_->window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        typeChannelWithoutEnter(1, "446"); // from an open grid editor
        const QString saved = filesDir_->filePath("ctrl-s.tw");
        started_->dialogs.fileNames = {saved};
        // The key goes to the cell editor, which has the focus. The save must still start, and
        // must commit the editor first, or the file would lack the channel.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(decodeDataFile(readAll(saved)).at(layout::channelRecord(1) + 3), quint8(0x44));
    }

    void openAnsweredNoOpensWithoutSaving()
    {
        started_->dialogs.answers = {QMessageBox::No};
        started_->dialogs.fileNames = {fileToOpen()};
        command("openAction")->trigger();
        // One file dialog in total means that No led straight to Open, with no save dialog before
        // it.
        QCOMPARE(started_->dialogs.fileDialogs.size(), 1);
        checkOpened();
    }

    // A file that is refused or cannot be read leaves everything as it was and says why.
    void refusedAndUnreadableFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("says");
        QTest::newRow("text file") << "text.tw"
                                   << "Error"
                                   << "Incorrect File Type.";
        // This file is encoded like a genuine one and differs only in the case of its first six
        // characters, so it is the comparison of the decoded signature that must refuse it.
        QTest::newRow("lower-case signature") << "lower.tw"
                                              << "K39"
                                              << "Incorrect File Type.";
        QTest::newRow("directory") << "folder.tw"
                                   << "K39" << qt_error_string(EISDIR);
        // Opening a pipe for reading normally blocks until a writer appears. The command has to
        // notice that this is no regular file before it opens it, or the test would hang.
        QTest::newRow("pipe without a writer") << "pipe.tw"
                                               << "K39"
                                               << "not a regular file";
        // No step of the test creates this file, so the system's message for a missing file is
        // expected.
        QTest::newRow("vanished") << "vanished.tw"
                                  << "K39" << qt_error_string(ENOENT);
        QTest::newRow("no read permission") << "locked.tw"
                                            << "K39" << qt_error_string(EACCES);
    }

    void refusedAndUnreadableFiles()
    {
        QFETCH(QString, name);
        const QString path = filesDir_->filePath(name);
        // Each row creates the whole set of files and then opens just the one it names.
        QVERIFY(writeAll(filesDir_->filePath("text.tw"), "CH1 446.00625\r\n"));
        // The plain form is cut after its first six bytes, given the other signature, and only
        // then encoded, so the rest of the contents stays valid.
        QVERIFY(writeAll(filesDir_->filePath("lower.tw"),
                         eliminatorEncode("slqfeo" + plainDataFile(imageToOpen()).mid(6))));
        QVERIFY(QDir(filesDir_->path()).mkdir("folder.tw"));
        QCOMPARE(mkfifo(QFile::encodeName(filesDir_->filePath("pipe.tw")).constData(), 0666), 0);
        QVERIFY(writeAll(filesDir_->filePath("locked.tw"), encodeDataFile(imageToOpen())));
        // Write permission alone leaves the file in place but makes reading it fail with EACCES.
        QVERIFY(QFile::setPermissions(filesDir_->filePath("locked.tw"), QFileDevice::WriteOwner));
        // A user such as root can read the file whatever its mode says, and the expected refusal
        // would not come. Only this row is skipped.
        if (name == "locked.tw" && access(QFile::encodeName(path).constData(), R_OK) == 0)
            QSKIP("file permissions do not bind this user");

        AppState& state = started_->state;
        state.document.image.set(layout::kTuningSq, 0x12); // an unsaved edit
        // Stored before the copies are made, since the command stores again and must find nothing
        // left to change.
        started_->window.storeEdits();
        const RadioImage image = state.document.image;
        const RadioImage snapshot = state.document.savedImage();
        const quint8 band = state.document.bandIndex;
        // No lets Open go on to the file dialog; Cancel would end the command before the bad file
        // is reached.
        started_->dialogs.answers = {QMessageBox::No};
        started_->dialogs.fileNames = {path};

        command("openAction")->trigger();

        QCOMPARE(started_->dialogs.shown.size(), 2); // the question, then why the file was refused
        const ScriptedDialogs::Shown& told = started_->dialogs.shown.last();
        QFETCH(QString, title);
        QFETCH(QString, says);
        QCOMPARE(told.title, title);
        // The message must give both the reason and the path, and a failure prints the whole text
        // that was shown.
        QVERIFY2(told.text.contains(says), qPrintable(told.text));
        QVERIFY2(told.text.contains(QDir::toNativeSeparators(path)), qPrintable(told.text));
        // Image, snapshot and band are checked apart, because a load broken off halfway could have
        // replaced one of them and not the others.
        QVERIFY(state.document.image == image);
        QVERIFY(state.document.savedImage() == snapshot);
        QCOMPARE(state.document.bandIndex, band);
    }

    void saveFailureSaysWhy()
    {
        const QString readOnly = filesDir_->filePath("read-only.tw");
        QVERIFY(writeAll(readOnly, "keep me"));
        // The owner keeps read permission so that readAll() can show at the end that the old
        // contents are still there.
        QVERIFY(QFile::setPermissions(readOnly, QFileDevice::ReadOwner));
        started_->dialogs.fileNames = {readOnly};
        command("saveAction")->trigger();
        QCOMPARE(started_->dialogs.shown.size(), 1);
        QCOMPARE(started_->dialogs.shown.first().title, "K39");
        QVERIFY(started_->dialogs.shown.first().text.contains(readOnly));
        QCOMPARE(readAll(readOnly), QByteArray("keep me"));
    }

    // Qt's own save dialog, as a user meets it: the proposed name, a name typed without an
    // extension that gets ".tw", then a second save over it, confirmed in the dialog.
    void saveThroughQtsFileDialog()
    {
        // From here the scripted file names are not used and QFileDialog itself runs. Native
        // dialogs are switched off because typeFileName() looks for a child widget that exists
        // only in Qt's own dialog.
        started_->dialogs.realFileDialogs = true;
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        started_->window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&started_->window));
        // The dialog opens in the working directory.
        const QString previousDir = QDir::currentPath();
        QVERIFY(QDir::setCurrent(filesDir_->path()));
        const QString typed = filesDir_->filePath("radio");
        QString proposed;
        // The step is registered before the trigger, since the action does not return until the
        // dialog has been closed.
        onNextModal([&](QWidget* modal) { proposed = typeFileName(modal, "radio"); });
        command("saveAction")->trigger();
        QCOMPARE(proposed, "Untitled.tw");
        // Only the name with the extension may exist, not a second file under the bare name as
        // typed.
        QVERIFY(!QFileInfo::exists(typed));
        QCOMPARE(readAll(typed + ".tw"), encodeDataFile(started_->state.document.image));

        // Saving over it again: the dialog asks first.
        started_->state.document.image.set(0x0020, 0x12);
        bool confirmed = false;
        onNextModal([&](QWidget* modal) {
            // The step for the question is set up before the name is typed: Enter in the file
            // dialog opens the question at once and waits there for its answer.
            onNextModal(
                [&](QWidget* question) {
                    // Some other window is closed instead of answered, so the nested dialog loops
                    // can end and the test fails on confirmed rather than hanging.
                    auto* box = qobject_cast<QMessageBox*>(question);
                    confirmed = box != nullptr;
                    if (box)
                        box->button(QMessageBox::Yes)->click();
                    else
                        question->close();
                },
                modal);
            typeFileName(modal, "radio.tw");
        });
        command("saveAction")->trigger();
        // The working directory belongs to the whole process. It is restored ahead of the checks,
        // because a failing QVERIFY returns immediately and would leave later tests in this
        // folder.
        QVERIFY(QDir::setCurrent(previousDir));
        QVERIFY(confirmed);
        QCOMPARE(readAll(typed + ".tw"), encodeDataFile(started_->state.document.image));
    }

    // With the keyboard alone: a channel typed into the grid, its editor still open, then
    // Alt+F, S.
    void saveThroughTheMenuAcceleratorCommitsTheOpenEditor()
    {
        MainWindow& window = started_->window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ChannelGridView* grid = window.channelGrid();
        // Rows count from 0 and channels from 1, so row 2 is channel 3; column 1 is its rx cell.
        grid->setCurrentIndex(grid->model()->index(2, 1));
        grid->setFocus();
        // Each key goes where a user's key goes: the first one opens the editor.
        for (const QChar key : QStringLiteral("446.25"))
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        QVERIFY(grid->openEditor());
        const QString saved = filesDir_->filePath("keys.tw");
        started_->dialogs.fileNames = {saved};

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
        // The menu may open only after further events have been handled, so the check is retried
        // instead of being made once.
        QTRY_VERIFY(QApplication::activePopupWidget());
        QCOMPARE(QApplication::activePopupWidget()->objectName(), "fileMenu");
        // An open popup takes the keyboard, so S is sent to the menu and not to the focus widget.
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_S);
        QTRY_COMPARE(started_->dialogs.fileDialogs.size(), 1);

        // The save must have closed the editor and committed its text. An editor still open would
        // mean that the file was written without it.
        QVERIFY(!grid->openEditor());
        QCOMPARE(channelCellText(started_->channels(), 3, 1), "446.25000");
        const RadioImage file = decodeDataFile(readAll(saved));
        QVERIFY(file == started_->state.document.image);
        QVERIFY(file.at(layout::channelRecord(3)) != 0xFF); // the typed channel is in the file
        QVERIFY(!started_->state.document.isModified());
    }

private:
    // Returns false if the window does not become active within Qt's time limit, so callers wrap
    // it in QVERIFY.
    bool showActive()
    {
        started_->window.show();
        started_->window.activateWindow();
        return QTest::qWaitForWindowActive(&started_->window);
    }
    // A frequency typed into the rx cell of `channel`, its editor left open.
    void typeChannelWithoutEnter(int channel, const char* frequency)
    {
        ChannelGridView* grid = started_->window.channelGrid();
        // Channel 1 is row 0.
        grid->setCurrentIndex(grid->model()->index(channel - 1, 1));
        grid->setFocus();
        // The focus widget is asked for again at each key, because the first key opens the editor
        // and moves the focus from the grid into it.
        for (const QChar key : QString::fromLatin1(frequency))
            QTest::keyClick(QApplication::focusWidget(), key.toLatin1());
        // A failing QVERIFY returns from this helper only: the test is marked as failed, but its
        // caller carries on.
        QVERIFY(grid->openEditor());
    }
    // The same, committed with Enter into the grid (not into the image).
    void typeChannel(int channel, const char* frequency)
    {
        typeChannelWithoutEnter(channel, frequency);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // Types `name` over the proposed one in Qt's file dialog and presses Enter; returns the
    // proposed name.
    static QString typeFileName(QWidget* modal, const QString& name)
    {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        // Closing the unexpected window lets the blocked command return, and the text handed back
        // then fails the caller's comparison of the proposed name.
        if (!dialog) {
            modal->close();
            return QStringLiteral("<not a file dialog>");
        }
        // The offscreen platform does not activate a new window by itself.
        QApplication::setActiveWindow(dialog);
        // This is the object name Qt gives the name field in its own dialog; a native dialog has
        // no such child.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        edit->setFocus();
        // The proposal has to be read before the typing replaces it.
        const QString proposed = edit->text();
        edit->selectAll();
        QTest::keyClicks(edit, name);
        QTest::keyClick(edit, Qt::Key_Return);
        return proposed;
    }

    // Actions are found by object name. A missing one aborts the program with its name, so callers
    // can use the result without a null check.
    QAction* command(const char* name) const
    {
        auto* found = started_->window.findChild<QAction*>(QLatin1String(name));
        if (!found)
            qFatal("no action %s", name);
        return found;
    }

    // Writes the file anew on each call, under the same name and with the same contents, so a test
    // can call it at the point where it needs the path.
    QString fileToOpen() const
    {
        const QString path = filesDir_->filePath("band5.tw");
        if (!writeAll(path, encodeDataFile(imageToOpen())))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // The image, the band and the snapshot reflect fileToOpen(); the band's limits are
    // written after the snapshot.
    void checkOpened() const
    {
        const AppState& state = started_->state;
        const RadioImage file = imageToOpen();
        QVERIFY(state.document.savedImage() == file);
        // The image holds the file as the grid and the panel store what they show of it.
        RadioImage shown = file;
        // Works on a copy, as the unchanged file is what the snapshot is compared with above.
        normaliseForCommit(shown, settingsOf(factoryImage()));
        for (int a = 0; a < RadioImage::kSize; ++a) {
            // The four bytes skipped are the two limits of two bytes each. The live image holds
            // those of the newly adopted band there, not what the file had.
            if (a < layout::kBandLowerLimit || a >= layout::kBandLowerLimit + 4)
                QCOMPARE(state.document.image.at(a), shown.at(a));
        }
        QCOMPARE(state.document.bandIndex, quint8(5));
        QCOMPARE(state.document.confirmedBand, quint8(5));
        // 600.0 MHz is written as 0x60 0x00, so its first byte is 0x60.
        QCOMPARE(state.document.image.at(layout::kBandLowerLimit), quint8(0x60));
        QCOMPARE(started_->settings().squelch, 5);
    }

    // Members are destroyed in reverse order, so the window, declared last, goes before the
    // folders even if cleanup() has not run.
    std::unique_ptr<QTemporaryDir> programDir_;
    std::unique_ptr<QTemporaryDir> prefsDir_;
    std::unique_ptr<QTemporaryDir> filesDir_;
    std::unique_ptr<StartedWindow> started_;
};

// The test drives widgets, so the main function generated here creates a QApplication before it
// runs the slots.
QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
