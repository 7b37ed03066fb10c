// Measures a read and a write through k39-cli against k39-radio-sim held to 9600 baud 8N2
// wire time, and prints each exchange's time divided by its wire time (1.0 = nothing added).
// The simulated radio times the exchange from the first byte of the wake-up to the last
// byte on the wire, so process start-up is not counted.
// Usage: clone_bench K39-CLI K39-RADIO-SIM [ROUNDS]
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

bool runCli(const QString& cli, const QStringList& arguments, const QString& dataHome)
{
    QProcess process;
    // The backups of the reads go into the benchmark's own folder.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    process.setProcessEnvironment(environment);
    process.start(cli, arguments);
    process.waitForFinished(60000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        std::fprintf(stderr, "k39-cli %s failed: %s\n", qPrintable(arguments.join(' ')),
                     process.readAllStandardError().constData());
        return false;
    }
    return true;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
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

    QProcess sim;
    sim.start(args.at(2), {QStringLiteral("--pace"), QStringLiteral("--timing")});
    if (!sim.waitForReadyRead(5000)) {
        std::fprintf(stderr, "k39-radio-sim did not start\n");
        return 1;
    }
    const QString port = QString::fromLocal8Bit(sim.readLine()).trimmed();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("bench.tw"));

    for (int round = 0; round < rounds; ++round) {
        if (!runCli(cli, {"read", "--port", port, "-o", file}, dir.path()) ||
            !runCli(cli, {"write", "--port", port, file}, dir.path()))
            return 1;
    }
    sim.terminate();
    sim.waitForFinished(3000);

    // timing: read 1554 bytes in 1.8157 s, wire time 1.7806 s, ratio 1.0197
    static const QRegularExpression line(
        QStringLiteral("timing: (\\w+) (\\d+) bytes in ([0-9.]+) s, wire time ([0-9.]+) s"));
    std::map<QString, std::vector<double>> ratios;
    std::map<QString, std::vector<double>> seconds;
    std::map<QString, double> wire;
    for (const QString& text : QString::fromLocal8Bit(sim.readAllStandardOutput()).split('\n')) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch())
            continue;
        const QString kind = match.captured(1);
        seconds[kind].push_back(match.captured(3).toDouble());
        wire[kind] = match.captured(4).toDouble();
        ratios[kind].push_back(match.captured(3).toDouble() / match.captured(4).toDouble());
    }
    if (ratios["read"].empty() || ratios["write"].empty()) {
        std::fprintf(stderr, "no timing reported by k39-radio-sim\n");
        return 1;
    }
    std::printf("exchange   wire time   exchange time (median of %d)   exchange / wire\n", rounds);
    for (const QString& kind : {QStringLiteral("read"), QStringLiteral("write")}) {
        std::printf("%-8s   %7.3f s   %7.3f s                        %.4f (worst %.4f)\n",
                    qPrintable(kind), wire[kind], median(seconds[kind]), median(ratios[kind]),
                    *std::max_element(ratios[kind].begin(), ratios[kind].end()));
    }
    return 0;
}
