/*
 * Triggers two actions of the main window that open a modal dialog, and checks that dialog and
 * window work on the same data. Each test starts its own window over a fresh directory, edits a
 * value through that window, arms a handler for the next modal dialog and only then triggers the
 * action. The handler copies what it sees into local variables, and the checks run on those once
 * the dialog is closed.
 */
#include "gui_fixture.h"
#include "modal_step.h"
#include "started_window.h"

#include "dialogs/message_dialog.h"
#include "dialogs/tuning_dialog.h"
#include "mainwindow/settings_page.h"
#include "model/function_settings.h"
#include "model/image_layout.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace k39;

class AdvancedCommandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The directory holds the names file and the preferences, so a new one for each test keeps
    // stored preferences from reaching the next.
    void init()
    {
        programDir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(writeTestSoftNames(programDir_->path()));
    }

    // The panel's edits are in the image the window shows; the image still counts as
    // unsaved (only a written file is saved).
    void advancedOpensTheTuningWindowOverThePanelsEdits()
    {
        StartedWindow started(prefsPath(), programDir_->path());
        QAction* advanced = action(started.window, "advancedAction");
        QVERIFY(advanced->isEnabled());
        started.chooseSetting(QStringLiteral("squelch"), 5);
        QVERIFY(started.state.document.isModified());

        bool changedWhileOpen = false;
        quint8 squelchWhileOpen = 0;
        QWidget* parent = nullptr;
        // Armed before trigger(), because the modal dialog has come and gone by the time trigger()
        // returns.
        onNextModal([&](QWidget* modal) {
            auto* tuning = qobject_cast<TuningDialog*>(modal);
            if (tuning) {
                changedWhileOpen = started.state.document.isModified();
                squelchWhileOpen = started.state.document.image.at(0x0134);
                parent = tuning->parentWidget();
                tuning->findChild<QPushButton*>(QStringLiteral("okButton"))->click();
            }
            // Closes a dialog of another type as well: parent then stays null and the comparison
            // below fails, instead of the test waiting inside trigger().
            modal->close();
        });
        advanced->trigger();
        QCOMPARE(parent, &started.window);
        QVERIFY(changedWhileOpen);
        QCOMPARE(squelchWhileOpen, quint8(5));
        FunctionSettings stored;
        loadSettings(stored, started.state.document.image);
        QCOMPARE(stored.squelch, 5);
    }

    void hiddenMessageCommandKeepsTheCustomInformationInStep()
    {
        StartedWindow started(prefsPath(), programDir_->path());
        QAction* messages = action(started.window, "embeddedMessageAction");
        QVERIFY(!messages->isVisible());
        started.typeCustomInfo(QStringLiteral("HELLO"));

        QString shown;
        onNextModal([&](QWidget* modal) {
            if (auto* dialog = qobject_cast<MessageDialog*>(modal)) {
                shown = dialog->messageBox(0).text();
                dialog->messageBox(0).setText(QStringLiteral("NEW TEXT"));
            }
            modal->close();
        });
        messages->trigger();
        QCOMPARE(shown, QStringLiteral("HELLO"));
        QCOMPARE(started.settings().customInfo, QStringLiteral("NEW TEXT"));
        started.window.commitEdits(); // the box's store step keeps the slot's new text
        // The slot's first byte tells the two texts apart: N from NEW TEXT, where an H would mean
        // that the older HELLO had been stored over it.
        QCOMPARE(started.state.document.image.at(layout::kMessageSlot0), quint8('N'));
    }

private:
    static QAction* action(MainWindow& window, const char* name)
    {
        return guitest::findAction(window, name);
    }
    QString prefsPath() const { return programDir_->filePath(QStringLiteral("prefs.ini")); }
    std::unique_ptr<QTemporaryDir> programDir_;
};

QTEST_MAIN(AdvancedCommandsTest)
#include "advanced_commands_test.moc"
