// Writes pictures of the read/write window and the port picker in both languages, for a
// look under a real X server:  xvfb-run -a build/tests/radio-dialog-screenshots OUTPUT_DIR
#include "../radio/fake_radio_link.h"
#include "../radio/fake_system_view.h"
#include "dialogs/clone_dialog.h"
#include "dialogs/port_dialog.h"
#include "app/app_state.h"
#include "locale/language.h"
#include "scripted_dialogs.h"
#include "window_picture.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>

using namespace k39;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The pictures go to the folder given as the first argument, or to the current one without an
    // argument.
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    LanguageSwitch language;
    ScriptedDialogs dialogs;
    // Gathers the results of all pictures: a failed one does not stop the rest, but the exit code
    // becomes 1.
    bool ok = true;
    for (UiLanguage lang : {kEnglish, kChinese}) {
        // Applied before the windows are built, so that their captions come out in this language.
        language.apply(lang);
        const QString suffix = lang == kChinese ? QStringLiteral("zh") : QStringLiteral("en");
        AppState state;
        state.language = lang;
        state.comPort = QStringLiteral("/dev/ttyUSB0");
        FakeRadioLink link;
        link.addPort(state.comPort); // a line without a radio: the exchange waits
        for (const clone::Direction direction : {clone::Direction::Read, clone::Direction::Write}) {
            // Nothing has to follow an exchange here, hence the empty callback.
            CloneDialog clone(state, dialogs, link, direction, {});
            const QString name = direction == clone::Direction::Read ? QStringLiteral("read")
                                                                     : QStringLiteral("write");
            ok &= saveWindowPicture(
                clone, out.filePath(QStringLiteral("clone-%1-%2.png").arg(name, suffix)));
            // The second picture shows the window while it waits for an answer that will not come.
            clone.findChild<QPushButton*>(QStringLiteral("startButton"))->click();
            ok &= saveWindowPicture(
                clone, out.filePath(QStringLiteral("clone-%1-started-%2.png").arg(name, suffix)));
            // Closes the waiting window before the next direction uses the same link and port.
            clone.reject();
        }
        PortDialog picker(state, dialogs);
        ok &= saveWindowPicture(picker, out.filePath(QStringLiteral("port-%1.png").arg(suffix)));

        // Test Connection on a cable whose radio stays silent.
        const std::vector<SerialPortEntry> cables{
            {"/dev/ttyS0", "", "", std::nullopt},
            {"/dev/ttyUSB0", "USB Serial", "QinHeng Electronics", UsbId{0x1a86, 0x7523}}};
        FakeSystemView system;
        PortDialog tested(state, dialogs);
        // The source refers to `cables`, which is declared earlier and so outlives the picker.
        tested.setPortSource([&] { return cables; });
        tested.setLink(link);
        tested.setSystemView(system);
        tested.setProbeTimings(20, 10);
        tested.show();
        tested.findChild<QPushButton*>(QStringLiteral("testButton"))->click();
        // The test of the connection needs a running event loop; with the short timings set above,
        // the picture is taken after this wait and shows its outcome.
        QTest::qWait(300);
        ok &= saveWindowPicture(tested,
                                out.filePath(QStringLiteral("port-tested-%1.png").arg(suffix)));
    }
    return ok ? 0 : 1;
}
