// Channel lists in the spirit of the published ones, each read and compared row by row
// with what it means.
#include "exchange/channel_csv.h"
#include "model/bands.h"
#include "model/channel_row_values.h"

#include <QBuffer>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <vector>

using namespace k39;

namespace {

// In MHz; rows outside these limits are skipped, not treated as errors.
const BandLimits kBand400to500{400, 500};

// One channel as it should come out of a list. The defaults describe a wide, high-power, scanned
// channel without tones, so a row spells out just its differences. The transmit tone comes before
// the receive tone, since a lone tone is usually the transmit one.
struct Expected {
    int channel;
    qint64 rxUnits;
    // Empty would mean a receive-only channel; a simplex channel repeats its receive frequency
    // here.
    std::optional<qint64> txUnits;
    Tone txTone = {};
    Tone rxTone = {};
    bool wide = true;
    bool high = true;
    bool scan = true;
};

struct ListCase {
    const char* name;
    const char* text;
    // Empty braces select the default placement, where a row's Location is its channel number.
    CsvImportOptions options;
    std::vector<Expected> channels;
    // Compared as a whole, so the wording, the order and the number of lines all count.
    QStringList summary; // importSummary onto empty channels
};

// Takes tenths of a hertz: ct(885) is 88.5 Hz.
Tone ct(int tenths)
{
    return Tone::ctcss(tenths);
}

// clang-format off
const ListCase kLists[] = {
    {"mixed 2 m / 70 cm repeater list",
     "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,Mode,Power\n"
     "1,W1 2m,146.940000,-,0.600000,Tone,100.0,88.5,023,NN,FM,High\n"
     "2,W1 70cm,442.500000,+,5.000000,Tone,100.0,88.5,023,NN,FM,High\n"
     "3,Call,146.520000,,0.000000,,88.5,88.5,023,NN,FM,High\n"
     "4,K2 70cm,444.000000,+,5.000000,TSQL,88.5,123.0,023,NN,NFM,Low\n"
     "5,Edge,401.000000,-,5.000000,,88.5,88.5,023,NN,FM,High\n"
     "6,DCS,443.100000,+,5.000000,DTCS,88.5,88.5,754,RN,FM,High\n",
     {},
     {{2, 44250000, 44750000, ct(1000)},
      {4, 44400000, 44900000, ct(1230), ct(1230), false, false},
      {6, 44310000, 44810000, Tone::dcs(0754, true), Tone::dcs(0754, false)}},
     {"Placed 3 channels.",
      "Skipped: 3 rows outside 400-500MHz (lines 2, 4, 6).",
      "1, 3, 5: rows skipped (outside 400-500MHz)."}},
    {"list numbered from 21, by a range of Locations",
     "Location,Frequency\n21,446.00625\n22,446.01875\n23,446.03125\n24,446.04375\n",
     {CsvPlacement::LocationRange, 22, 23},
     {{1, 44601875, 44601875}, {2, 44603125, 44603125}},
     {"Placed 2 channels.",
      "Skipped: 2 rows with a Location outside 22-23 (lines 2, 5)."}},
    {"list numbered from 0, by Location",
     "Location,Frequency\n0,446.00625\n1,446.01875\n17,446.03125\n",
     {},
     {{1, 44601875, 44601875}},
     {"Placed 1 channel.", "Skipped: 2 rows with a Location outside 1-16 (lines 2, 4)."}},
    {"list numbered from 21, the first rows that fit",
     "Location,Frequency\n21,146.52\n22,446.01875\n23,446.03125\n",
     {CsvPlacement::InFileOrder},
     {{1, 44601875, 44601875}, {2, 44603125, 44603125}},
     {"Placed 2 channels.", "Skipped: 1 row outside 400-500MHz (line 2)."}},
    {"the other layout: receive and transmit frequencies, a tone per direction",
     "Channel,Name,RX Freq,TX Freq,RX Tone,TX Tone,Power,Bandwidth,Scan,Scramble\n"
     "1,Repeater,439.987500,434.987500,Off,88.5,High,Wide,Yes,0\n"
     "2,Simplex,446.006250,446.006250,D023N,D023N,LOW4,Narrow,No,0\n"
     "3,Quiet,446.018750,,D754I,67.0 Hz,H,W,,0\n",
     {},
     {{1, 43998750, 43498750, ct(885)},
      {2, 44600625, 44600625, Tone::dcs(023, false), Tone::dcs(023, false), false, false, false},
      {3, 44601875, 44601875, ct(670), Tone::dcs(0754, true)}},
     {"Placed 3 channels.", "LOW4 is taken as Low power (line 3).",
      "H is taken as High power (line 4).", "Columns not read: Scramble."}},
    {"the other layout: an offset with its direction, no Location",
     "Receive Frequency,Offset (MHz),Offset Direction,CTCSS/DCS Decode,CTCSS/DCS Encode,W/N\n"
     "442.100,5.000,+,Off,100.0,N\n"
     "443.500,5.000,Minus,123.0,123.0,25kHz\n"
     "446.100,0,,,,\n",
     {},
     {{1, 44210000, 44710000, ct(1000), {}, false},
      {2, 44350000, 43850000, ct(1230), ct(1230)},
      {3, 44610000, 44610000}},
     {"Placed 3 channels.",
      "The list has no Location column; its rows fill the channels in file order."}},
    {"Auto, DV and DTCS-R rows",
     "Location,Frequency,Duplex,Offset,Tone,rToneFreq,DtcsCode,DtcsPolarity,Mode\n"
     "1,446.006250,,0,,88.5,023,NN,Auto\n"
     "2,439.500000,-,5,,88.5,023,NN,DV\n"
     "3,446.031250,,0,DTCS-R,88.5,023,NN,FM\n"
     "4,446.043750,,0,DTCS,88.5,,NN,FM\n"
     "5,439.600000,-,5,,88.5,023,NN,DIG\n",
     {},
     {{1, 44600625, 44600625}},
     {"Placed 1 channel.",
      "Skipped: 1 row with mode DV (line 3), 1 row with DTCS-R (line 4), "
      "1 row with an unusable DtcsCode (line 5), 1 row with mode DIG (line 6).",
      "2: row skipped (mode DV).", "3: row skipped (DTCS-R).",
      "4: row skipped (unusable DtcsCode).", "5: row skipped (mode DIG)."}},
    {"frequencies cut to three decimals",
     "Location,Frequency,Duplex,Offset\n1,439.887,-,5\n2,446.006,,\n3,446.019,+,0.6\n",
     {},
     {{1, 43988750, 43488750}, {2, 44600625, 44600625}, {3, 44601875, 44661875}},
     {"Placed 3 channels.",
      "3 frequencies moved to the nearest raster point (lines 2-4)."}},
    {"decimal commas in quoted fields of a comma-separated list",
     "\xEF\xBB\xBF\"Channel\",\"Frequency (MHz)\",\"Name\",\"TX Tone\"\r\n"
     "\"1\",\"446,00625\",\"PMR 1\",\"67,0\"\r\n"
     "\"2\",\"446,01875\",\"PMR 2\",\"\"\r\n",
     {},
     {{1, 44600625, 44600625, ct(670)}, {2, 44601875, 44601875}},
     {"Placed 2 channels."}},
    {"decimal commas in a semicolon-separated list",
     "Channel;RX Freq;TX Freq;RX Tone;TX Tone\n1;446,00625;446,00625;88,5;D023N\n",
     {},
     {{1, 44600625, 44600625, Tone::dcs(023, false), ct(885)}},
     {"Placed 1 channel."}},
    {"more rows than channels, with --renumber",
     "Frequency\n440\n441\n442\n443\n444\n445\n446\n447\n448\n449\n450\n451\n452\n453\n454\n"
     "146.52\n455\n456\n457\n",
     {CsvPlacement::InFileOrder},
     {{1, 44000000, 44000000}, {2, 44100000, 44100000}, {3, 44200000, 44200000},
      {4, 44300000, 44300000}, {5, 44400000, 44400000}, {6, 44500000, 44500000},
      {7, 44600000, 44600000}, {8, 44700000, 44700000}, {9, 44800000, 44800000},
      {10, 44900000, 44900000}, {11, 45000000, 45000000}, {12, 45100000, 45100000},
      {13, 45200000, 45200000}, {14, 45300000, 45300000}, {15, 45400000, 45400000},
      {16, 45500000, 45500000}},
     {"Placed 16 channels.",
      "Skipped: 1 row outside 400-500MHz (line 17), 2 rows past channel 16 (lines 19-20).",
      "The list has no Location column; its rows fill the channels in file order."}},
};
// clang-format on

// The Locations a list runs over, as the question about placing its rows gives them.
TEST(ChannelLists, TheLocationsOfAListAreKnown)
{
    // Picked by position, so a case inserted ahead of it in kLists would change what is tested
    // here.
    const ChannelCsvImport list =
        readChannelCsv(QString::fromUtf8(kLists[2].text), kBand400to500); // numbered from 0
    EXPECT_EQ(list.lowestLocation, 0);
    EXPECT_EQ(list.highestLocation, 17);
    // Locations 0 and 17 lie outside channels 1-16; Location 1 is the one that fits.
    EXPECT_EQ(list.outsideLocations, 2);
}

void expectChannels(const ChannelCsvImport& list, const std::vector<Expected>& expected,
                    const char* name)
{
    // The list also keeps entries for channels whose rows were skipped; they carry no values and
    // are left out before the comparison.
    QList<CsvChannel> placed;
    for (const CsvChannel& channel : list.channels) {
        if (channel.values)
            placed << channel;
    }
    // A mismatch ends this helper but not the test that called it, and it protects the indexing
    // below.
    ASSERT_EQ(placed.size(), qsizetype(expected.size())) << name;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Expected& e = expected[i];
        // Dereferencing is valid because entries without values were filtered out above.
        const ChannelValues& v = *placed[qsizetype(i)].values;
        EXPECT_EQ(placed[qsizetype(i)].channel, e.channel) << name << " row " << i;
        EXPECT_EQ(v.rxUnits, e.rxUnits) << name << " row " << i;
        // Two optionals are compared, so a missing transmit frequency differs from any number.
        EXPECT_EQ(v.txUnits, e.txUnits) << name << " row " << i;
        EXPECT_EQ(v.txTone, e.txTone) << name << " row " << i;
        EXPECT_EQ(v.rxTone, e.rxTone) << name << " row " << i;
        EXPECT_EQ(v.bandwidth == Bandwidth::Wide, e.wide) << name << " row " << i;
        EXPECT_EQ(v.power == Power::High, e.high) << name << " row " << i;
        EXPECT_EQ(v.scanAdd, e.scan) << name << " row " << i;
    }
}

// Goes through the device overload, so the bytes have to be decoded first, unlike with the QString
// overload. The array is taken by value because QBuffer works on it through a pointer and it has
// to stay alive while the buffer reads.
ChannelCsvImport readBytes(QByteArray bytes, const CsvImportOptions& options = {})
{
    QBuffer buffer(&bytes);
    // The buffer must be open for reading before it is handed over.
    buffer.open(QIODevice::ReadOnly);
    return readChannelCsv(buffer, kBand400to500, options);
}

} // namespace

TEST(ChannelLists, PublishedListsGiveTheChannelsTheyMean)
{
    for (const ListCase& c : kLists) {
        const ChannelCsvImport list =
            readChannelCsv(QString::fromUtf8(c.text), kBand400to500, c.options);
        // Skipped rows do not make the report fail; a list with some usable rows must still be ok.
        ASSERT_TRUE(list.report.ok())
            << c.name << ": " << describeIssue({}, list.report.errors.value(0)).toStdString();
        expectChannels(list, c.channels, c.name);
        // Summarised against an empty table, so no line about emptied channels can appear.
        EXPECT_EQ(importSummary(list, ChannelTable()), c.summary) << c.name;
    }
}

TEST(ChannelLists, SpreadsheetUnicodeTextInEveryEncodingReadsTheSame)
{
    // The layout with separate receive and transmit columns, again picked by position. Its
    // Scramble column is what the check on unread columns relies on.
    const ListCase& layout = kLists[4];
    const QString text = QString::fromUtf8(layout.text);
    struct Encoding {
        const char* name;
        QStringEncoder::Encoding encoding;
        bool mark;
    };
    // Three kinds of input: with a byte order mark, in either byte order, and without a mark,
    // where the encoding has to be worked out from the bytes themselves.
    const Encoding encodings[] = {
        {"UTF-16LE with its mark", QStringEncoder::Utf16LE, true},
        {"UTF-16BE with its mark", QStringEncoder::Utf16BE, true},
        {"UTF-16LE without a mark", QStringEncoder::Utf16LE, false},
        {"UTF-32LE with its mark", QStringEncoder::Utf32LE, true},
        {"UTF-32BE without a mark", QStringEncoder::Utf32BE, false},
        {"UTF-8 with its mark", QStringEncoder::Utf8, true},
    };
    for (const Encoding& e : encodings) {
        // Without WriteBom the encoder puts out no mark, which the unmarked cases need.
        QStringEncoder encoder(e.encoding, e.mark ? QStringEncoder::Flag::WriteBom
                                                  : QStringEncoder::Flag::Default);
        const QByteArray bytes = encoder.encode(text);
        const ChannelCsvImport list = readBytes(bytes);
        ASSERT_TRUE(list.report.ok()) << e.name;
        expectChannels(list, layout.channels, e.name);
        // The column name must be decoded cleanly too; a stray mark or zero byte would make it
        // differ.
        EXPECT_EQ(list.notRead, QStringList{"Scramble"}) << e.name;
    }
}

TEST(ChannelLists, ListsWhoseMeaningIsUncertainAreRefusedNamingTheColumn)
{
    // Each text is paired with a part of the message it must cause. The first seven have columns
    // that clash or whose meaning is open, such as a tone without a direction or an offset of 5
    // without a sign. Two more are the leading bytes of a zipped workbook and of an old .xls file.
    // The last two are readable lists with nothing to place: one has no rows, the other has a
    // single row at Location 21.
    const std::pair<const char*, const char*> cases[] = {
        {"Frequency,CTCSS\n446.1,88.5\n", "\"CTCSS\""},
        {"Frequency,RX Freq\n446.1,446.1\n", "\"Frequency\" and \"RX Freq\""},
        {"Frequency,Frequency\n446.1,446.1\n", "\"Frequency\" and \"Frequency\""},
        {"Frequency,Offset\n442.1,5\n", "\"Offset\" gives 5 without a direction"},
        {"Frequency,Tone\n446.1,88.5\n", "\"Tone\" holds \"88.5\""},
        {"Frequency,Tone,rToneFreq,TxTone\n446.1,Tone,88.5,88.5\n", "\"Tone\" and in \"TxTone\""},
        {"Frequency,Shift\n442.1,+\n", "\"Shift\""},
        {"PK\x03\x04", "zipped workbook"},
        {"\xD0\xCF\x11\xE0", "(.xls)"},
        {"Location,Frequency\n", "No row of the list can be placed"},
        {"Location,Frequency\n21,446.1\n", "No row of the list can be placed"},
    };
    for (const auto& [text, says] : cases) {
        const ChannelCsvImport list = readBytes(QByteArray(text));
        // Fatal, as the message of the first error is read next.
        ASSERT_FALSE(list.report.ok()) << text;
        EXPECT_TRUE(list.report.errors.first().message.contains(QString::fromUtf8(says)))
            << text << ": " << list.report.errors.first().message.toStdString();
    }
}

TEST(ChannelLists, SignedOffsetsWithoutADirectionColumnGiveTheirOwnDirection)
{
    // The sign stands in for the missing direction column: 442.1 with +5 transmits on 447.1, and
    // 443.1 with -5.000 on 438.1. An offset of 0 or an empty cell gives a simplex channel, while a
    // bare 5 is refused in the test above.
    const ChannelCsvImport list =
        readBytes("Frequency,Offset\n442.1,+5\n443.1,-5.000\n446.1,0\n446.2,\n");
    ASSERT_TRUE(list.report.ok());
    expectChannels(list,
                   {{1, 44210000, 44710000},
                    {2, 44310000, 43810000},
                    {3, 44610000, 44610000},
                    {4, 44620000, 44620000}},
                   "signed offsets");
}

TEST(ChannelLists, TheSummarySaysWhichChannelsTheListEmpties)
{
    // Fills all 16 rows first, because a channel that was already empty cannot be emptied by the
    // import.
    ChannelTable before;
    for (int row = 1; row <= ChannelTable::kRows; ++row) {
        ChannelValues values;
        // Steps of 12.5 kHz from 440.0125 MHz in row 1 to 440.2 MHz in row 16, so the rows differ
        // and lie inside the band.
        values.rxUnits = 44000000 + row * 1250;
        values.txUnits = values.rxUnits;
        setChannelValues(before, row, values);
    }
    const ChannelCsvImport list = readBytes("Location,Frequency\n1,446.1\n2,446.2\n");
    EXPECT_TRUE(
        importSummary(list, before).contains("14 channels not in the list are emptied: 3-16."));
}

// Channels 1-16 all hold a channel before the import.
ChannelTable everyChannelSet()
{
    ChannelTable table;
    for (int row = 1; row <= ChannelTable::kRows; ++row) {
        ChannelValues values;
        // Rows are numbered from 1, so channel numbers in the summary can be read straight as rows
        // of this table.
        values.rxUnits = 44000000 + row * 1250;
        values.txUnits = values.rxUnits;
        setChannelValues(table, row, values);
    }
    return table;
}

TEST(ChannelLists, SkippedRowsAreNamedByTheirChannelNotAsMissingFromTheList)
{
    struct Case {
        const char* name;
        const char* text;
        QStringList summary;
    };
    // Separates two reasons for a channel to end up empty. In the first case channel 1 is placed,
    // 5 and 10 had rows that were skipped, and the other 13 never appear in the list. In the
    // second, channel 5 is skipped once and then set by a later row, so it is named under neither
    // reason and 15 channels remain.
    const Case cases[] = {
        {"two rows outside the band",
         "Location,Frequency\n1,446.1\n5,146.52\n10,145.0\n",
         {"Placed 1 channel.", "Skipped: 2 rows outside 400-500MHz (lines 3-4).",
          "5, 10: rows skipped (outside 400-500MHz).",
          "13 channels not in the list are emptied: 2-4, 6-9, 11-16.",
          "2 channels whose rows are skipped are emptied: 5, 10."}},
        {"one row skipped, a later row sets its channel",
         "Location,Frequency\n5,146.52\n5,446.2\n",
         {"Placed 1 channel.", "Skipped: 1 row outside 400-500MHz (line 2).",
          "15 channels not in the list are emptied: 1-4, 6-16."}},
        {"one row with an unusable cell",
         "Location,Frequency,Duplex,Offset\n1,446.1,,\n2,446.2,+,x\n",
         {"Placed 1 channel.", "Skipped: 1 row with an unusable Offset (line 3).",
          "2: row skipped (unusable Offset).", "14 channels not in the list are emptied: 3-16.",
          "1 channel whose row is skipped is emptied: 2."}},
    };
    for (const Case& c : cases) {
        const ChannelCsvImport list = readBytes(QByteArray(c.text));
        // The table is built anew for each case, with all 16 channels filled.
        EXPECT_EQ(importSummary(list, everyChannelSet()), c.summary) << c.name;
    }
}

TEST(ChannelLists, ALongListIsReadAsAStreamWithItsLineNumbers)
{
    // Records that cross the pieces the device is read in: a quoted field with line breaks
    // and a CR LF pair, far past the first piece.
    QByteArray bytes = "Location,Frequency,Comment\r\n";
    // Each record spans two lines because of the CR LF inside its quoted comment, so a record's
    // line number is not its row number.
    for (int i = 1; i <= 20000; ++i)
        bytes += QByteArray::number(i) + ",446.1,\"a\r\nb\"\r\n";
    const ChannelCsvImport list = readBytes(bytes);
    ASSERT_TRUE(list.report.ok());
    EXPECT_EQ(list.placed(), 16);
    // All the skipped rows share one reason, so they are gathered into a single entry with a
    // count.
    ASSERT_EQ(list.skipped.size(), 1);
    // Locations 17 to 20000 have no channel, which makes 19984 rows.
    EXPECT_EQ(list.skipped[0].count, 20000 - 16);
    EXPECT_EQ(list.channels.last().line, 2 + 15 * 2);
    // The highest Location comes from the last record, which shows that reading went on to the end
    // after channel 16 was filled.
    EXPECT_EQ(list.highestLocation, 20000);
}
