// Measures reads and writes, checked and unchecked, through k39-cli against k39-radio-sim
// held to 9600 baud 8N2 wire time, and prints each one's time divided by the wire time of
// what it sent and received (1.0 = nothing added).
// The simulated radio times the exchange from the first byte of the wake-up to the last
// byte on the wire, so process start-up is not counted.
// Usage: clone_bench K39-CLI K39-RADIO-SIM [ROUNDS]
#include "bench_processes.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One kind of exchange, run `rounds` times against a fresh paced radio: each round's
// exchanges (a checked write is the write and its read-back) summed against their wire time.
struct Mode {
    const char* label;
    QStringList arguments; // PORT and FILE are put in
};

bool measure(const Mode& mode, const QString& cli, const QString& simPath, int rounds,
             const QString& file, const QString& dataHome)
{
    QProcess sim;
    const QString port = bench::startPacedRadio(sim, simPath, {QStringLiteral("--timing")});
    if (port.isEmpty())
        return false;
    for (int round = 0; round < rounds; ++round) {
        QStringList arguments = mode.arguments;
        arguments.replaceInStrings(QStringLiteral("PORT"), port);
        arguments.replaceInStrings(QStringLiteral("FILE"), file);
        if (bench::timedCli(cli, arguments, dataHome) < 0)
            return false;
    }
    sim.terminate();
    sim.waitForFinished(3000);

    // timing: read 1554 bytes in 1.8157 s, wire time 1.7806 s, ratio 1.0197
    static const QRegularExpression line(
        QStringLiteral("timing: (\\w+) (\\d+) bytes in ([0-9.]+) s, wire time ([0-9.]+) s"));
    std::vector<double> seconds;
    std::vector<double> wire;
    for (const QString& text : QString::fromLocal8Bit(sim.readAllStandardOutput()).split('\n')) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch())
            continue;
        seconds.push_back(match.captured(3).toDouble());
        wire.push_back(match.captured(4).toDouble());
    }
    if (seconds.empty() || seconds.size() % rounds != 0) {
        std::fprintf(stderr, "%s: %zu timings reported for %d rounds\n", mode.label, seconds.size(),
                     rounds);
        return false;
    }
    const std::size_t perRound = seconds.size() / rounds;
    std::vector<double> ratios;
    std::vector<double> roundSeconds;
    double roundWire = 0;
    for (int round = 0; round < rounds; ++round) {
        double time = 0;
        roundWire = 0;
        for (std::size_t i = round * perRound; i < (round + 1) * perRound; ++i) {
            time += seconds[i];
            roundWire += wire[i];
        }
        roundSeconds.push_back(time);
        ratios.push_back(time / roundWire);
    }
    std::printf("%-24s %zu   %7.3f s   %7.3f s        %.4f (worst %.4f)\n", mode.label, perRound,
                roundWire, bench::median(roundSeconds), bench::median(ratios),
                *std::max_element(ratios.begin(), ratios.end()));
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: clone_bench K39-CLI K39-RADIO-SIM [ROUNDS]\n");
        return 2;
    }
    const QString cli = args.at(1);
    const int rounds = args.size() > 3 ? std::max(1, args.at(3).toInt()) : 3;
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.tw"));
    // The read first: it makes the file the writes send.
    const Mode modes[] = {
        {"read, unchecked", {"read", "--no-verify", "--port", "PORT", "-o", "FILE"}},
        {"read, read twice", {"read", "--port", "PORT", "-o", "FILE"}},
        {"write, unchecked", {"write", "--no-verify", "--port", "PORT", "FILE"}},
        {"write, read back", {"write", "--port", "PORT", "FILE"}},
    };
    std::printf("exchange (median of %d)  parts  wire time   exchange time    exchange / wire\n",
                rounds);
    for (const Mode& mode : modes) {
        if (!measure(mode, cli, args.at(2), rounds, file, dir.path()))
            return 1;
    }
    return 0;
}
