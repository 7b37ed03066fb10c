#include "first_paint_reporter.h"

#include "mainwindow/main_window.h"
#include "app/app_state.h"
#include "locale/language.h"
#include "platform/argument_texts.h"
#include "platform/preferences.h"
#include "platform/standard_streams.h"
#include "radiolink/port_names.h"
#include "widgets/user_dialogs.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// --help and --version only print: they need no display, so they run without the GUI.
bool onlyPrints(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "-h" || argument == "--help" || argument == "-?" ||
            argument == "--help-all" || argument == "-v" || argument == "--version")
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    k39::guardStandardStreams();
    std::unique_ptr<QCoreApplication> app;
    if (onlyPrints(argc, argv))
        app = std::make_unique<QCoreApplication>(argc, argv);
    else
        app = std::make_unique<QApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("k39"));
    QCoreApplication::setApplicationVersion(QStringLiteral(K39_VERSION));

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
        QCoreApplication::translate("k39::main", "Start with the serial port NAME."),
        QStringLiteral("NAME"));
    parser.addOption(portOption);
    parser.process(*app);
    if (const std::optional<QString> argument = k39::argumentThatIsNoText(argc, argv)) {
        std::fprintf(stderr, "k39: %s\n",
                     qPrintable(QCoreApplication::translate(
                                    "k39::main",
                                    "The argument \"%1\" is not valid UTF-8 text, and k39 can use "
                                    "only file names that are: rename the file.")
                                    .arg(*argument)));
        return 1;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        fputs("k39: only the first file is opened.\n", stderr);
    // A port the picker would accept, or none. A device that is not there yet is kept:
    // the cable may be plugged in later, and Read or Write says so until it is.
    QString port;
    if (parser.isSet(portOption)) {
        const auto name =
            k39::portNameFromText(parser.value(portOption), k39::MissingDevice::Accepted);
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
    // The settings page is made when first shown: the channel page comes up sooner.
    k39::MainWindow window(state, preferences, language, dialogs,
                           QCoreApplication::applicationDirPath(),
                           k39::SettingsPageControls::WhenFirstShown);
    if (!port.isEmpty())
        state.comPort = port;
    window.show();
    // Ask for the keyboard: without a window manager (a kiosk, a bare X server) the focus
    // otherwise follows the pointer and the window never becomes active, so its menu keys
    // and shortcuts do nothing although typing reaches the grid.
    window.activateWindow();
    if (!files.isEmpty()) {
        // Once the window is up, so that a message about the file has it as its parent.
        QTimer::singleShot(0, &window,
                           [&window, path = files.first()] { window.openAtStartUp(path); });
    }

    // For start-up measurements: report the first frame drawn and quit.
    if (qEnvironmentVariableIsSet("K39_QUIT_WHEN_SHOWN"))
        new k39::FirstPaintReporter(&window);
    return QApplication::exec();
}
