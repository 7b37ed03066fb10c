#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// What a run of a program (or of k39-cli's commands in this process) gave.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// How a program is started for a test.
struct ProcessSetUp {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString folder; // the working folder; empty: this process's
    QByteArray input; // its standard input, closed after this
    int timeoutMs = 60000; // then it is killed, and the run counts as failed
};

// Runs `program` to its end; a crash or a timeout gives exit code -1.
inline CliRun runProcess(const QString& program, const QStringList& arguments,
                         const ProcessSetUp& setUp = {})
{
    QProcess process;
    process.setProcessEnvironment(setUp.environment);
    process.setWorkingDirectory(setUp.folder);
    process.start(program, arguments);
    process.waitForStarted(10000);
    process.write(setUp.input);
    process.closeWriteChannel();
    if (!process.waitForFinished(setUp.timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    CliRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
