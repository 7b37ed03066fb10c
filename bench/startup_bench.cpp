// Measures the time from process start to the first drawn frame of the main window, for
// k39 and for a plain Qt table window of the same size (a menu bar and a 17 x 10 table),
// alternating runs so both see the same machine state.
// Usage: startup_bench K39 MINIMAL [RUNS]
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double timeToShown(const QString& program, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QElapsedTimer timer;
    timer.start();
    process.start(program, {});
    while (process.waitForReadyRead(10000)) {
        if (process.readAllStandardOutput().contains("shown")) {
            const double ms = timer.nsecsElapsed() / 1e6;
            process.waitForFinished(10000);
            return ms;
        }
    }
    std::fprintf(stderr, "%s never reported a shown window\n", qPrintable(program));
    return -1.0;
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
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s K39 MINIMAL [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(3, atoi(argv[3])) : 15;
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("K39_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());

    std::vector<double> k39, minimal;
    timeToShown(QString::fromLocal8Bit(argv[1]), environment); // warm the caches once
    timeToShown(QString::fromLocal8Bit(argv[2]), environment);
    for (int i = 0; i < runs; ++i) {
        k39.push_back(timeToShown(QString::fromLocal8Bit(argv[1]), environment));
        minimal.push_back(timeToShown(QString::fromLocal8Bit(argv[2]), environment));
    }
    if (std::find(k39.begin(), k39.end(), -1.0) != k39.end() ||
        std::find(minimal.begin(), minimal.end(), -1.0) != minimal.end())
        return 1;
    const double ratio = median(k39) / median(minimal);
    std::printf("start-up to the first drawn frame, median of %d runs: k39 %.1f ms, "
                "Qt table window %.1f ms\n",
                runs, median(k39), median(minimal));
    std::printf("ratio %.2f (target: at most 1.10) %s\n", ratio,
                ratio <= 1.1 ? "OK" : "OVER TARGET");
    return 0;
}
