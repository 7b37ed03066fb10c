#include "cli_app.h"
#include "command.h"

#include "platform/argument_texts.h"
#include "platform/standard_streams.h"

#include "platform/console_output.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    k39::guardStandardStreams();
    QCoreApplication app(argc, argv);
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
