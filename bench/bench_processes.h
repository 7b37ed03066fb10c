#pragma once

// What the benchmarks over k39-cli and k39-radio-sim share: running the command line with
// its data folder set, starting a paced simulated radio, and the median of the rounds.

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

// Wall time of one k39-cli run in seconds; negative when it failed (said on stderr).
inline double timedCli(const QString& cli, const QStringList& arguments, const QString& dataHome)
{
    QProcess process;
    // Backups and the record go into the benchmark's own folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    process.setProcessEnvironment(environment);
    QElapsedTimer clock;
    clock.start();
    process.start(cli, arguments);
    process.waitForFinished(300000);
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "k39-cli %s failed: %s\n", qPrintable(arguments.join(' ')),
                     process.readAllStandardError().constData());
        return -1;
    }
    return seconds;
}

// Starts k39-radio-sim held to the wire time (--pace, and `more` arguments); returns the
// pseudo-terminal it answers on, or nothing when it did not start (said on stderr).
inline QString startPacedRadio(QProcess& sim, const QString& simPath, const QStringList& more = {})
{
    sim.start(simPath, QStringList{QStringLiteral("--pace")} + more);
    if (!sim.waitForReadyRead(5000)) {
        std::fprintf(stderr, "k39-radio-sim did not start\n");
        return {};
    }
    return QString::fromLocal8Bit(sim.readLine()).trimmed();
}

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace bench
