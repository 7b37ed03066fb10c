#include "cli_app.h"

#include "platform/console_output.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("k39-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(K39_CLI_VERSION));
    // Output is meant for scripts: decimal points whatever the user's locale.
    QLocale::setDefault(QLocale::c());

    k39::prepareConsoleOutput();
    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = k39::cli::runCli(QCoreApplication::arguments(), out, err);
    out.flush();
    err.flush();
    return status;
}
