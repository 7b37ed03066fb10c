#include "cli_app.h"
#include "command.h"

#include "platform/argument_texts.h"
#include "platform/standard_streams.h"

#include "platform/console_output.h"

#include "platform/headless_graphics.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIODevice>
#include <QLocale>
#include <QTextStream>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    k39::guardStandardStreams();
    // Only the sheet needs fonts and a painter; every other command starts without them.
    std::unique_ptr<QCoreApplication> app;
    if (k39::cli::commandNeedsGraphics(argc, argv)) {
        k39::useHeadlessGraphics();
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("k39-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(K39_CLI_VERSION));
    // Output is meant for scripts: decimal points whatever the user's locale.
    QLocale::setDefault(QLocale::c());

    k39::prepareConsoleOutput();
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (const std::optional<QString> argument = k39::argumentThatIsNoText(argc, argv)) {
        err << k39::cli::CliText::tr("The argument \"%1\" is not valid UTF-8 text, and "
                                     "k39 can use only file names that are: rename the "
                                     "file.")
                   .arg(*argument)
            << Qt::endl;
        return k39::cli::kFailure;
    }
    int status = k39::cli::runCli(QCoreApplication::arguments(), out, err);
    out.flush();
    // What a script reads from standard output must be all there, or the exit says so.
    std::optional<QString> failure = k39::standardOutputFailure();
    if (out.status() != QTextStream::Ok && out.device())
        failure = out.device()->errorString(); // the system's reason, kept by the stream
    if (failure) {
        err << k39::cli::CliText::tr("Cannot write to standard output: %1.").arg(*failure)
            << Qt::endl;
        status = k39::cli::kFailure;
    }
    err.flush();
    return status;
}
