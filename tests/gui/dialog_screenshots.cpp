// Writes pictures of the tuning and the message window in both languages, for a look
// under a real X server:  xvfb-run -a build/tests/dialog-screenshots OUTPUT_DIR
#include "dialogs/message_dialog.h"
#include "dialogs/tuning_dialog.h"
#include "app/app_state.h"
#include "model/bands.h"
#include "model/messages.h"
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
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    LanguageSwitch language;
    ScriptedDialogs dialogs;
    // Every result is added with &=, which still runs its right side after a failure. One picture
    // that can't be saved therefore doesn't stop the later ones, but the exit code becomes 1.
    bool ok = true;
    for (UiLanguage lang : {kEnglish, kChinese}) {
        language.apply(lang);
        const QString suffix = lang == kChinese ? QStringLiteral("zh") : QStringLiteral("en");
        AppState state;
        state.language = lang;
        state.document.resetToFactory();
        state.document.bandIndex = 6;
        // The limits are applied after bandIndex is set and before the dialog is built from the
        // document; the same order is kept for the wide band below.
        applyBandLimits(state);
        encodeMessageSlot(state.document.image, 0, QString::fromUtf16(u"欢迎使用对讲机 Welcome"),
                          CodePage::radio());
        encodeMessageSlot(state.document.image, 1, QStringLiteral("ABC"), CodePage::radio());

        TuningDialog tuning(state.document, dialogs);
        ok &= saveWindowPicture(tuning, out.filePath(QStringLiteral("tuning-%1.png").arg(suffix)));
        const auto* apply = tuning.findChild<QPushButton*>(QStringLiteral("applyButton"));
        // The new height ends 30 pixels below the Apply button: a bottom edge at 400 gives a
        // height of 430. The width stays.
        tuning.resize(tuning.width(), apply->geometry().bottom() + 30);
        ok &= saveWindowPicture(tuning,
                                out.filePath(QStringLiteral("tuning-enlarged-%1.png").arg(suffix)));

        // The widest band, a committed 0 and an open editor.
        state.document.bandIndex = 0;
        applyBandLimits(state);
        TuningDialog wide(state.document, dialogs);
        wide.show();
        QApplication::setActiveWindow(&wide);
        // The keys below go to the focus widget, and there is none until a window is active.
        ok &= QTest::qWaitForWindowActive(&wide);
        // 0 and Return commit the first value, Right moves on, Return opens the next editor, and 2
        // stays uncommitted in it for the picture. The focus widget is asked for again before each
        // key because opening or closing an editor can move the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_2);
        ok &=
            saveWindowPicture(wide, out.filePath(QStringLiteral("tuning-wide-%1.png").arg(suffix)));

        MessageDialog messages(state.document);
        ok &= saveWindowPicture(messages,
                                out.filePath(QStringLiteral("messages-%1.png").arg(suffix)));
    }
    return ok ? 0 : 1;
}
