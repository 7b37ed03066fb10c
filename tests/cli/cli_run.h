#pragma once

#include "process_run.h"

#include "cli/cli_app.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTextStream>

// Runs the commands in this process, set up as k39-cli's main() sets up the program.
inline CliRun runCli(const QStringList& arguments)
{
    QCoreApplication::setApplicationName(QStringLiteral("k39-cli"));
    QLocale::setDefault(QLocale::c());
    CliRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.exitCode =
        k39::cli::runCli(QStringList{QCoreApplication::arguments().value(0)} + arguments, out, err);
    out.flush();
    err.flush();
    return run;
}

#ifdef K39_CLI_PATH
// Runs the built k39-cli as its own process: for what the program adds around the commands
// (its version, exit status, standard streams) and for the environment it is given.
inline CliRun
runCliProcess(const QStringList& arguments,
              const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    ProcessSetUp setUp;
    setUp.environment = env;
    return runProcess(QStringLiteral(K39_CLI_PATH), arguments, setUp);
}
#endif

inline QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
