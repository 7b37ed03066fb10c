// Time to encode and decode the 8,208-byte record of a data file.
#include "datafiles/data_file.h"
#include "datafiles/eliminator.h"
#include "model/image_layout.h"
#include "model/radio_image.h"

#include <benchmark/benchmark.h>

using namespace k39;

namespace {

// Four BCD digit pairs, least significant first.
void putBcd(RadioImage& image, int address, int value)
{
    // Each pass stores the two lowest remaining decimal digits in one byte: 44601875 becomes 0x75,
    // 0x18, 0x60, 0x44. Digits above the eighth are dropped.
    for (int i = 0; i < 4; ++i) {
        const int pair = value % 100;
        image.set(address + i, static_cast<quint8>((pair / 10) << 4 | pair % 10));
        value /= 100;
    }
}

// The factory image with all 16 channels in use, each with its own frequencies and tones.
RadioImage programmedImage()
{
    RadioImage image = factoryImage();
    for (int ch = 1; ch <= layout::kChannelCount; ++ch) {
        const int record = layout::channelRecord(ch);
        const int tenHz = 44600625 + ch * 1250; // 446.00625 MHz upwards in 12.5 kHz steps
        putBcd(image, record + layout::kRxFrequency, tenHz);
        // Transmit sits 0, 5 or 10 kHz above receive, so channels 3, 6, 9, 12 and 15 have equal
        // frequencies.
        putBcd(image, record + layout::kTxFrequency, tenHz + (ch % 3) * 500);
        // The low bytes run from 0x71 to 0x80 here and from 0x84 down to 0x75 for transmit, so no
        // two channels share a tone pair.
        image.set(record + layout::kRxTone, static_cast<quint8>(0x70 + ch));
        image.set(record + layout::kRxTone + 1, 0x06);
        image.set(record + layout::kTxTone, static_cast<quint8>(0x85 - ch));
        image.set(record + layout::kTxTone + 1, 0x08);
        image.set(record + layout::kPowerAndWidthFlags,
                  ch % 2 ? layout::kHighPowerBit | layout::kWideBit : 0);
        image.set(record + layout::kScrambler, static_cast<quint8>(ch % 8));
    }
    image.set(layout::kScanAddLow, 0xFF);
    image.set(layout::kScanAddHigh, 0xFF);
    return image;
}

RadioImage imageFor(const benchmark::State& state)
{
    return state.range(0) == 0 ? factoryImage() : programmedImage();
}

void BM_EncodeRecord(benchmark::State& state)
{
    // Built before the loop, so making the image and its record is not timed.
    const QByteArray record = plainDataFile(imageFor(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(eliminatorEncode(record));
    state.SetBytesProcessed(state.iterations() * record.size());
    // One more encode after the timed loop, just to report the encoded size.
    state.counters["stored"] = static_cast<double>(eliminatorEncode(record).size());
}

void BM_DecodeRecord(benchmark::State& state)
{
    const QByteArray stored = encodeDataFile(imageFor(state));
    for (auto _ : state)
        benchmark::DoNotOptimize(eliminatorDecode(stored));
    // Counts decoded bytes rather than stored ones, so the rate does not depend on how small the
    // record was packed.
    state.SetBytesProcessed(state.iterations() * datafile::kRecordSize);
    // The last stored byte is reported as a count; the cast keeps values above 127 from turning
    // negative where char is signed.
    state.counters["passes"] = static_cast<quint8>(stored.back());
}

} // namespace

// Argument 0: factory image; 1: 16 programmed channels.
BENCHMARK(BM_EncodeRecord)->ArgName("programmed")->Arg(0)->Arg(1);
BENCHMARK(BM_DecodeRecord)->ArgName("programmed")->Arg(0)->Arg(1);

BENCHMARK_MAIN();
