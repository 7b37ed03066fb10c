#include "mainwindow/main_window.h"
#include "mainwindow/user_dialogs.h"
#include "model/app_state.h"
#include "platform/language.h"
#include "platform/preferences.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("k39"));
    QApplication::setApplicationVersion(QStringLiteral(K39_VERSION));

    k39::AppState state;
    k39::PreferenceStore preferences = k39::PreferenceStore::forCurrentUser();
    k39::LanguageSwitch language;
    k39::QtUserDialogs dialogs;
    k39::MainWindow window(state, preferences, language, dialogs, QApplication::applicationDirPath());
    window.show();

    // For start-up measurements: report the first shown frame and quit.
    if (qEnvironmentVariableIsSet("K39_QUIT_WHEN_SHOWN")) {
        QTimer::singleShot(0, &window, [&window] {
            fputs("shown\n", stdout);
            fflush(stdout);
            window.close();
        });
    }
    return QApplication::exec();
}
