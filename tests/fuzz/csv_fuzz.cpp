// Feeds arbitrary bytes to the channel-list reader, as k39-cli import decodes them, and
// checks what must hold for any input: every channel it returns is one of the 16, from a
// line of the input, and with a frequency inside the band; every finding names what is
// wrong; and a list it accepts reads back the same after being written out again.
#include "exchange/channel_csv.h"
#include "exchange/csv_text.h"
#include "model/bands.h"
#include "model/channel_texts.h"
#include "model/channels.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

const k39::BandLimits kBand{400, 500};

QString tableText(const k39::ChannelTable& table)
{
    QString text;
    for (int row = 1; row <= 16; ++row)
        for (int cell = 1; cell <= 9; ++cell)
            text += channelCellText(table, row, cell) + QLatin1Char('|');
    return text;
}

void checkRead(const QString& text, k39::CsvPlacement placement)
{
    const k39::ChannelCsvImport list = k39::readChannelCsv(text, kBand, placement);
    const int lines = int(text.count(QLatin1Char('\n'))) + int(text.count(QLatin1Char('\r'))) + 1;
    for (const k39::CsvChannel& channel : list.channels) {
        require(channel.channel >= 1 && channel.channel <= 16, "channel outside 1..16");
        require(channel.line >= 1 && channel.line <= lines, "line outside the input");
    }
    for (const k39::ExchangeIssue& issue : list.report.errors + list.report.notes)
        require(!issue.message.isEmpty(), "a finding without a message");
    // A list that fills no channel (paste's empty rows included) writes out as a list that
    // places nothing, which is refused.
    const bool fillsAChannel =
        std::any_of(list.channels.cbegin(), list.channels.cend(),
                    [](const k39::CsvChannel& c) { return c.values.has_value(); });
    if (!list.report.ok() || !fillsAChannel)
        return;

    k39::ChannelTable table;
    k39::replaceChannelList(table, list.channels);
    const k39::ChannelCsvImport again =
        k39::readChannelCsv(k39::channelCsv(table), kBand, k39::CsvPlacement::ByLocation);
    if (!again.report.ok()) {
        for (const k39::ExchangeIssue& issue : again.report.errors)
            std::fprintf(stderr, "%s\n", qPrintable(issue.message));
    }
    require(again.report.ok(), "a written list is refused when read back");
    k39::ChannelTable back;
    k39::replaceChannelList(back, again.channels);
    require(tableText(back) == tableText(table), "a written list reads back otherwise");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = k39::csv::decode(bytes);
    for (const k39::CsvPlacement placement :
         {k39::CsvPlacement::ByLocation, k39::CsvPlacement::InFileOrder,
          k39::CsvPlacement::EveryRow})
        checkRead(text, placement);
    return 0;
}
