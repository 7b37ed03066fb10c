// Time to read a channel list of LIST (made by bench/make_channel_list.py) as an import
// does, by Location and in file order. Usage: bench-csv-import LIST [benchmark options]
#include "exchange/channel_csv.h"
#include "model/bands.h"

#include <QCoreApplication>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace k39;

namespace {

QString listPath;

void BM_ImportList(benchmark::State& state)
{
    const CsvImportOptions options(state.range(0) == 0 ? CsvPlacement::ByLocation
                                                       : CsvPlacement::InFileOrder);
    for (auto _ : state) {
        QFile file(listPath);
        if (!file.open(QIODevice::ReadOnly)) {
            state.SkipWithError("cannot open the list");
            return;
        }
        const ChannelCsvImport list = readChannelCsv(file, BandLimits{400, 500}, options);
        benchmark::DoNotOptimize(list.placed());
    }
    state.SetBytesProcessed(state.iterations() * QFile(listPath).size());
}
BENCHMARK(BM_ImportList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr, "usage: %s LIST [benchmark options]\n", argv[0]);
        return 2;
    }
    listPath = QString::fromLocal8Bit(argv[1]);
    argv[1] = argv[0];
    int count = argc - 1;
    benchmark::Initialize(&count, argv + 1);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
