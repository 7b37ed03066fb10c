// Measures the time from process start to the first drawn frame of the main window, for
// k39 in each of its languages and for a plain Qt table window of the same size (a menu bar
// and a 17 x 10 table), alternating runs so both see the same machine state; then the peak
// memory (resident set) of each. Prints the ratios to the plain window against the targets.
// Usage: startup_bench K39 MINIMAL [RUNS]     (scripts/bench-startup.sh builds and runs it)
#include "locale/language.h"
#include "platform/preferences.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr double kTarget = 1.10;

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

// Run in a process of its own (the bench started with --peak): the largest resident set
// of the one child it waited for, in KiB, which the system keeps for waited-for children.
int peakOfOneRun(const QString& program)
{
    QProcess process;
    process.start(program, {});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return 1;
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    std::printf("%ld\n", usage.ru_maxrss);
    return 0;
}

double peakKiB(const QString& bench, const QString& program, const QProcessEnvironment& environment)
{
    QProcess helper;
    helper.setProcessEnvironment(environment);
    helper.start(bench, {QStringLiteral("--peak"), program});
    if (!helper.waitForFinished(30000) || helper.exitCode() != 0)
        return -1.0;
    return helper.readAllStandardOutput().trimmed().toDouble();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool allMeasured(const std::vector<double>& values)
{
    return std::find(values.begin(), values.end(), -1.0) == values.end();
}

void printRatio(const char* what, double k39, double minimal, const char* unit)
{
    const double ratio = k39 / minimal;
    std::printf("  %-28s k39 %8.1f %s, Qt table window %8.1f %s: ratio %.2f (target: at most "
                "%.2f) %s\n",
                what, k39, unit, minimal, unit, ratio, kTarget,
                ratio <= kTarget ? "OK" : "OVER TARGET");
}

struct Language {
    const char* name;
    k39::UiLanguage language;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--peak") == 0)
        return peakOfOneRun(QString::fromLocal8Bit(argv[2]));
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s K39 MINIMAL [RUNS]\n", argv[0]);
        return 2;
    }
    const QString k39 = QString::fromLocal8Bit(argv[1]);
    const QString minimal = QString::fromLocal8Bit(argv[2]);
    const QString bench = QCoreApplication::applicationFilePath();
    const int runs = argc > 3 ? std::max(3, atoi(argv[3])) : 15;
    const int peakRuns = std::min(runs, 5);

    bool ok = true;
    for (const Language& language :
         {Language{"Chinese", k39::kChinese}, Language{"English", k39::kEnglish}}) {
        // k39 starts in the language its preferences name (the user's own stay untouched).
        QTemporaryDir config;
        k39::PreferenceStore::inFile(QDir(config.path()).filePath(QStringLiteral("k39/k39.ini")))
            .setValue(QStringLiteral("language"), k39::languageText(language.language));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("K39_QUIT_WHEN_SHOWN"), QStringLiteral("1"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());

        std::vector<double> k39Times, minimalTimes, k39Peaks, minimalPeaks;
        timeToShown(k39, environment); // warm the caches once
        timeToShown(minimal, environment);
        for (int i = 0; i < runs; ++i) {
            k39Times.push_back(timeToShown(k39, environment));
            minimalTimes.push_back(timeToShown(minimal, environment));
        }
        for (int i = 0; i < peakRuns; ++i) {
            k39Peaks.push_back(peakKiB(bench, k39, environment));
            minimalPeaks.push_back(peakKiB(bench, minimal, environment));
        }
        if (!allMeasured(k39Times) || !allMeasured(minimalTimes) || !allMeasured(k39Peaks) ||
            !allMeasured(minimalPeaks)) {
            std::fprintf(stderr, "%s: a run failed\n", language.name);
            return 1;
        }
        std::printf("k39 in %s (medians of %d interleaved runs, peak memory of %d):\n",
                    language.name, runs, peakRuns);
        printRatio("start-up to the first frame", median(k39Times), median(minimalTimes), "ms");
        printRatio("peak memory", median(k39Peaks) / 1024, median(minimalPeaks) / 1024, "MiB");
        ok &= median(k39Times) / median(minimalTimes) <= kTarget &&
              median(k39Peaks) / median(minimalPeaks) <= kTarget;
    }
    std::printf("%s\n", ok ? "all within the targets" : "over a target");
    return 0;
}
