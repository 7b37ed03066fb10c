// Measures what writing several radios at once costs over writing one: three radios, each
// k39-radio-sim held to 9600 baud 8N2 wire time on a pseudo-terminal of its own, written by
// one k39-cli run (--port A --port B --port C), against the same write to one of them
// alone. Both runs keep the radio's tuning and back it up first, as many radios do by
// default. Prints both times and their ratio; the target is at most 1.15.
// Usage: many_radios_bench K39-CLI K39-RADIO-SIM [ROUNDS]
#include "bench_processes.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr double kTarget = 1.15;
constexpr int kRadios = 3;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: many_radios_bench K39-CLI K39-RADIO-SIM [ROUNDS]\n");
        return 2;
    }
    const QString& cli = arguments.at(1);
    const QString& simPath = arguments.at(2);
    const int rounds = arguments.size() > 3 ? std::max(1, arguments.at(3).toInt()) : 1;

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("radio.tw"));
    if (bench::timedCli(cli, {QStringLiteral("new"), QStringLiteral("-o"), file}, dir.path()) < 0)
        return 1;

    std::vector<std::unique_ptr<QProcess>> sims;
    QStringList ports;
    for (int radio = 0; radio < kRadios; ++radio) {
        auto sim = std::make_unique<QProcess>();
        const QString port = bench::startPacedRadio(*sim, simPath);
        if (port.isEmpty())
            return 1;
        ports << port;
        sims.push_back(std::move(sim));
    }

    const QStringList common{QStringLiteral("write"), file, QStringLiteral("--keep-tuning"),
                             QStringLiteral("--backup-before-write")};
    QStringList all = common;
    for (const QString& port : ports)
        all << QStringLiteral("--port") << port;
    std::vector<double> one;
    std::vector<double> three;
    for (int round = 0; round < rounds; ++round) {
        one.push_back(bench::timedCli(
            cli, common + QStringList{QStringLiteral("--port"), ports.at(0)}, dir.path()));
        three.push_back(bench::timedCli(cli, all, dir.path()));
        if (one.back() < 0 || three.back() < 0)
            return 1;
    }
    for (auto& sim : sims) {
        sim->terminate();
        sim->waitForFinished(3000);
    }

    const double ratio = bench::median(three) / bench::median(one);
    std::printf("one radio: %.2f s, %d radios at once: %.2f s, ratio %.3f (target <= %.2f)\n",
                bench::median(one), kRadios, bench::median(three), ratio, kTarget);
    return ratio <= kTarget ? 0 : 1;
}
