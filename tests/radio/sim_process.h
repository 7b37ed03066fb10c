/*
 * Runs the simulator program as a child process for the life of the object. The constructor takes
 * the first line of its standard output as the device path, while the log methods gather its
 * standard error, which QProcess keeps apart by default.
 */
#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

// k39-radio-sim running beside a test, on its own pseudo-terminal.
class SimProcess
{
public:
    explicit SimProcess(const QStringList& arguments)
    {
        process_.start(QStringLiteral(K39_SIM_PATH), arguments);
        if (!process_.waitForStarted(5000))
            return;
        const QDeadlineTimer deadline(5000);
        while (!process_.canReadLine() && !deadline.hasExpired())
            process_.waitForReadyRead(100);
        devicePath_ = QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    ~SimProcess()
    {
        process_.terminate();
        if (!process_.waitForFinished(3000))
            process_.kill();
    }

    // Stays empty when the program could not be started.
    QString devicePath() const { return devicePath_; }
    // What it reported on stderr so far.
    QString log()
    {
        log_ += QString::fromLocal8Bit(process_.readAllStandardError());
        return log_;
    }
    // Waits until its stderr shows `text`.
    bool waitForLog(const QString& text, int milliseconds = 5000)
    {
        const QDeadlineTimer deadline(milliseconds);
        // The wait wakes for standard output, so its short 50 ms slices are what bring new stderr
        // text to notice.
        while (!log().contains(text) && !deadline.hasExpired())
            process_.waitForReadyRead(50);
        return log().contains(text);
    }

private:
    QProcess process_;
    QString devicePath_;
    QString log_;
};
