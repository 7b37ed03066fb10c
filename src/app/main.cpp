#include "mainwindow/main_window.h"
#include "mainwindow/user_dialogs.h"
#include "model/app_state.h"
#include "platform/language.h"
#include "platform/argument_texts.h"
#include "platform/preferences.h"
#include "platform/standard_streams.h"
#include "radiolink/port_names.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    k39::guardStandardStreams();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("k39"));
    QApplication::setApplicationVersion(QStringLiteral(K39_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Programming tool of the K39 radio."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("A data file (.tw) to open, or a channel list (.csv) to import."),
        QStringLiteral("[FILE]"));
    const QCommandLineOption portOption(
        QStringLiteral("port"),
        QApplication::translate("k39::main", "Start with the serial port NAME."),
        QStringLiteral("NAME"));
    parser.addOption(portOption);
    parser.process(app);
    if (const std::optional<QString> argument = k39::argumentThatIsNoText(argc, argv)) {
        std::fprintf(stderr, "k39: %s\n",
                     qPrintable(QApplication::translate(
                                    "k39::main",
                                    "The argument \"%1\" is not valid UTF-8 text, and k39 can use "
                                    "only file names that are: rename the file.")
                                    .arg(*argument)));
        return 1;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        fputs("k39: only the first file is opened.\n", stderr);
    // A port the picker would accept, or none: the program does not start on a wrong one.
    QString port;
    if (parser.isSet(portOption)) {
        const auto name = k39::portNameFromText(parser.value(portOption));
        if (const auto* error = std::get_if<k39::PortNameError>(&name)) {
            std::fprintf(stderr, "k39: %s\n", qPrintable(error->message));
            return 1;
        }
        port = std::get<QString>(name);
    }

    k39::AppState state;
    k39::PreferenceStore preferences = k39::PreferenceStore::forCurrentUser();
    k39::LanguageSwitch language;
    k39::QtUserDialogs dialogs;
    k39::MainWindow window(state, preferences, language, dialogs, QApplication::applicationDirPath());
    if (!port.isEmpty())
        state.comPort = port;
    window.show();
    if (!files.isEmpty()) {
        // Once the window is up, so that a message about the file has it as its parent.
        QTimer::singleShot(0, &window, [&window, path = files.first()] {
            window.openAtStartUp(path);
        });
    }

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
