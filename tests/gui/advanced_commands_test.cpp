#include "scripted_dialogs.h"

#include "dialogs/message_dialog.h"
#include "dialogs/tuning_dialog.h"
#include "mainwindow/advanced_commands.h"
#include "mainwindow/main_window.h"
#include "mainwindow/settings_page.h"
#include "model/app_state.h"
#include "model/function_settings.h"
#include "model/image_layout.h"
#include "platform/language.h"
#include "platform/preferences.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace k39;

namespace {

// Runs `inside` once the modal window of type W is open, then closes it with `button`.
// Any other modal window is closed, so that a failing test cannot hang.
template <typename W>
void whenOpen(const std::function<void(W&)>& inside, const char* button, bool* seen)
{
    QTimer::singleShot(0, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* window = qobject_cast<W*>(modal);
        if (!window) {
            if (modal)
                modal->close();
            return;
        }
        *seen = true;
        inside(*window);
        window->template findChild<QPushButton*>(QLatin1String(button))->click();
    });
}

} // namespace

class AdvancedCommandsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        programDir_ = std::make_unique<QTemporaryDir>();
        prefs_ = std::make_unique<PreferenceStore>(
            PreferenceStore::inFile(programDir_->filePath(QStringLiteral("prefs.ini"))));
        state_ = std::make_unique<AppState>();
        window_ = std::make_unique<MainWindow>(*state_, *prefs_, language_, dialogs_,
                                               programDir_->path());
    }
    void cleanup()
    {
        window_.reset();
        language_.apply(kEnglish);
    }

    // The panel reaches the image and the snapshot is retaken before the window shows.
    void tuningWindowOpensOverCommittedEdits()
    {
        state_->settings.squelch = 5;
        QVERIFY(imageChanged(*state_));
        bool seen = false;
        bool changedWhileOpen = true;
        QWidget* parent = nullptr;
        whenOpen<TuningDialog>(
            [&](TuningDialog& dialog) {
                changedWhileOpen = imageChanged(*state_);
                parent = dialog.parentWidget();
            },
            "okButton", &seen);
        openTuningWindow(*window_);
        QVERIFY(seen);
        QVERIFY(!changedWhileOpen);
        QCOMPARE(parent, window_.get());
        FunctionSettings stored;
        loadSettings(stored, state_->image);
        QCOMPARE(stored.squelch, 5);
    }

    void messageWindowAndCustomInformationDoNotOverwriteEachOther()
    {
        state_->settings.customInfo = QStringLiteral("HELLO");
        window_->settingsPage()->refreshSettings();
        bool seen = false;
        QString shown;
        whenOpen<MessageDialog>(
            [&](MessageDialog& dialog) {
                shown = dialog.messageBox(0).text();
                dialog.messageBox(0).setText(QStringLiteral("NEW TEXT"));
            },
            "closeButton", &seen);
        openMessageWindow(*window_);
        QVERIFY(seen);
        QCOMPARE(shown, QStringLiteral("HELLO"));
        QCOMPARE(state_->settings.customInfo, QStringLiteral("NEW TEXT"));
        window_->commitEdits(); // the box's store step keeps the slot's new text
        QCOMPARE(state_->image.at(layout::kMessageSlot0), quint8('N'));
    }

private:
    std::unique_ptr<QTemporaryDir> programDir_;
    std::unique_ptr<PreferenceStore> prefs_;
    std::unique_ptr<AppState> state_;
    LanguageSwitch language_;
    ScriptedDialogs dialogs_;
    std::unique_ptr<MainWindow> window_;
};

QTEST_MAIN(AdvancedCommandsTest)
#include "advanced_commands_test.moc"
