/*
 * Checks the writing and reading of channel lists as CSV text. A table of records paired with
 * their expected rows drives the export tests and, read back through imported(), the round trip.
 * Other tests feed hand-written lists to readChannelCsv() and look at what comes back: channels
 * with their values and source lines, skipped rows, changed values and, for strict reading or
 * unusable lists, errors. Frequencies are integers in units of 10 Hz and CTCSS tones are in tenths
 * of a hertz, so 44600625 is 446.00625 MHz and 670 is 67.0 Hz.
 */
#include "exchange_test_support.h"
#include "language_guard.h"
#include "model_test_support.h"

#include "exchange/channel_csv.h"
#include "model/bands.h"
#include "model/channel_row_values.h"
#include "model/channel_texts.h"

#include <QIODevice>

#include <gtest/gtest.h>

using namespace k39;
using namespace exchange_test;

namespace {

const BandLimits kBand400to500{400, 500};
// Ends in a newline so that tests can append rows directly. CrossMode reads transmit->receive, and
// DtcsPolarity gives the transmit letter first: NR with DTCS means a normal code is sent and an
// inverted one expected.
const QString kHeader = QStringLiteral(
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
    "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n");

// Pairs a record with the row it must export to. The Channel values run receive, transmit, receive
// tone, transmit tone, high power, busy lock, wide, scan add, scrambler. In the second case
// 45101250 - 44601250 = 500000 units gives Duplex + and Offset 5.000000, the transmit tone 670
// gives Tone with rToneFreq 67.0, and the flags false, true, false, false give Low, bcl=on, NFM
// and Skip S.
struct ExportCase {
    Channel channel;
    // Starts with a comma because the tests put the channel number in front. Tone columns that do
    // not apply still hold fillers (88.5, 023, NN, Tone->Tone). TStep follows from the frequency:
    // 446.006250 gives 6.25, 447.005000 gives 5.00 and 446.012500 gives 12.50.
    const char* row; // without the location
};

// Every way the tone columns, Duplex/Offset, Mode, Skip, Power and Comment are written.
const std::array<ExportCase, 15> kExportCases{{
    {{44600625, 44600625},
     ",,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,High,,,,,"},
    {{44601250, 45101250, kNoTone, ctcss(670), false, true, false, false, 3},
     ",,446.012500,+,5.000000,Tone,67.0,88.5,023,NN,023,Tone->Tone,NFM,12.50,S,Low,bcl=on "
     "scrambler=3,,,,"},
    {{44602500, 44502500, ctcss(1000), ctcss(1000)},
     ",,446.025000,-,1.000000,TSQL,88.5,100.0,023,NN,023,Tone->Tone,FM,12.50,,High,,,,,"},
    {{44610000, 44610000, dcsInverted(023), dcsNormal(023)},
     ",,446.100000,,0.000000,DTCS,88.5,88.5,023,NR,023,Tone->Tone,FM,12.50,,High,,,,,"},
    {{44620000, std::nullopt, dcsInverted(0754)},
     ",,446.200000,off,0.000000,Cross,88.5,88.5,023,NR,754,->DTCS,FM,12.50,,High,,,,,"},
    {{44630000, std::nullopt, ctcss(2541), kNoTone, true, false, true, true, 7},
     ",,446.300000,off,0.000000,Cross,88.5,254.1,023,NN,023,->Tone,FM,12.50,,High,scrambler=7,,,,"},
    {{44640000, 44640000, ctcss(1000), ctcss(670)},
     ",,446.400000,,0.000000,Cross,67.0,100.0,023,NN,023,Tone->Tone,FM,12.50,,High,,,,,"},
    {{44650000, 44650000, dcsNormal(0155), ctcss(670)},
     ",,446.500000,,0.000000,Cross,67.0,88.5,023,NN,155,Tone->DTCS,FM,12.50,,High,,,,,"},
    {{44660000, 44660000, ctcss(1000), dcsInverted(0155)},
     ",,446.600000,,0.000000,Cross,88.5,100.0,155,RN,023,DTCS->Tone,FM,12.50,,High,,,,,"},
    {{44670000, 44670000, ctcss(600)},
     ",,446.700000,,0.000000,Cross,88.5,60.0,023,NN,023,->Tone,FM,12.50,,High,,,,,"},
    {{44680000, 44680000, dcsNormal(023)},
     ",,446.800000,,0.000000,Cross,88.5,88.5,023,NN,023,->DTCS,FM,12.50,,High,,,,,"},
    {{44690000, 44690000, kNoTone, dcsNormal(023)},
     ",,446.900000,,0.000000,Cross,88.5,88.5,023,NN,023,DTCS->,FM,12.50,,High,,,,,"},
    {{44700500, 44700500, dcsInverted(0754), dcsNormal(023)},
     ",,447.005000,,0.000000,Cross,88.5,88.5,023,NR,754,DTCS->DTCS,FM,5.00,,High,,,,,"},
    {{40000000, 50000000, ctcss(885), ctcss(885), true, true, true, false},
     ",,400.000000,+,100.000000,TSQL,88.5,88.5,023,NN,023,Tone->Tone,FM,12.50,S,High,bcl=on,,,,"},
    // RxDtcsCode carries the row's own code, as other programs read it.
    {{44710000, 44710000, dcsNormal(0754), dcsNormal(0754)},
     ",,447.100000,,0.000000,DTCS,88.5,88.5,754,NN,754,Tone->Tone,FM,12.50,,High,,,,,"},
}};

// Case i lands in channel i + 1, so the 15 cases fill channels 1 to 15 and channel 16 stays empty.
// Tests depend on that gap; a sixteenth case would break what they expect of it.
RadioImage imageWithAllCases()
{
    RadioImage image = emptyChannels();
    for (std::size_t i = 0; i < kExportCases.size(); ++i)
        putChannel(image, int(i) + 1, kExportCases[i].channel);
    return image;
}

// Puts a channel list onto a base image as the command line does.
RadioImage imported(const QString& text, const RadioImage& base, ExchangeReport* report = nullptr,
                    const CsvImportOptions& options = {})
{
    // Errors do not stop this helper: the image is built from whatever channels came back, so a
    // caller that cares must pass a report and look at it.
    const ChannelCsvImport list = readChannelCsv(text, kBand400to500, options);
    if (report)
        *report = list.report;
    ChannelTable before;
    before.refreshChannels(base);
    // The list is applied to a copy so that the first table still shows the base.
    // commitChangedRows() takes both states to find the rows that differ, and unchanged records
    // must keep their bytes.
    ChannelTable after = before;
    replaceChannelList(after, list.channels);
    RadioImage image = base;
    commitChangedRows(before, after, image);
    return image;
}

// GoogleTest builds a new fixture for each test, so the German locale is in force before the body
// runs. The expected CSV numbers still have a decimal point, which catches an export that formats
// by the default locale.
class ChannelCsv : public ::testing::Test
{
protected:
    LocaleGuard locale_{QLocale(QLocale::German)}; // the grid's texts use a decimal comma
};

} // namespace

TEST_F(ChannelCsv, RecordsExportAsTheirRowsAndImportBackToTheSameRecords)
{
    const RadioImage image = imageWithAllCases();
    ChannelTable table;
    table.refreshChannels(image);
    // The export ends in a newline. SkipEmptyParts drops the empty piece after it, which leaves
    // the header at index 0 and channel n at index n.
    const QStringList lines = channelCsv(table).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), int(kExportCases.size()) + 1); // empty channel 16 left out
    EXPECT_EQ(lines.first() + QLatin1Char('\n'), kHeader);
    for (std::size_t i = 0; i < kExportCases.size(); ++i)
        EXPECT_EQ(lines.at(int(i) + 1),
                  QString::number(i + 1) + QLatin1String(kExportCases[i].row));

    // Onto a base whose channels are empty, the rows give exactly the records above.
    ExchangeReport report;
    // Comparing whole images, not just cells, also catches a stray write outside the channel
    // records.
    EXPECT_EQ(imported(channelCsv(table), emptyChannels(), &report), image);
    EXPECT_TRUE(report.errors.isEmpty() && report.notes.isEmpty());
}

TEST_F(ChannelCsv, ExportOfSelectedRowsInEitherLanguage)
{
    ChannelTable table;
    table.refreshChannels(imageWithAllCases());
    const QString expected = kHeader + QStringLiteral("2") + QLatin1String(kExportCases[1].row) +
                             QStringLiteral("\n9") + QLatin1String(kExportCases[8].row) +
                             QLatin1Char('\n');
    // Channel 16 is empty, so asking for it adds no row. Channels 2 and 9 keep their own numbers
    // as Location; their cases sit at indexes 1 and 8.
    EXPECT_EQ(channelCsv(table, {2, 16, 9}), expected);
    LanguageGuard chinese(kChinese);
    // Refreshed under the new language so that any texts the table holds are made again.
    // Translated words must not reach the export.
    table.refreshChannels(imageWithAllCases());
    EXPECT_EQ(channelCsv(table, {2, 16, 9}), expected);
}

TEST_F(ChannelCsv, ReadsAListAsOtherProgramsWriteIt)
{
    // Byte-order mark, CRLF, columns in another order with names in other case, columns
    // k39 does not know, quoted fields with commas, quotes and a line break, a location
    // the radio does not have, and "P" for a priority channel.
    const QString text = QString::fromUtf8(
        "\xEF\xBB\xBF"
        "\"frequency\",\"LOCATION\",\"Name\",\"Duplex\",\"Offset\",\"Tone\",\"rToneFreq\","
        "\"cToneFreq\",\"DtcsCode\",\"DtcsPolarity\",\"RxDtcsCode\",\"CrossMode\",\"Mode\","
        "\"Skip\",\"Power\",\"Comment\",\"Bank\"\r\n"
        "\"446.00625\",\"1\",\"PMR, one\",\"\",\"0.600000\",\"\",\"88.5\",\"88.5\",\"023\",\"NN\","
        "\"023\",\"Tone->Tone\",\"NFM\",\"\",\"High\",\"say \"\"hi\"\"\",\"A\"\r\n"
        "\"438.5\",\"0\",\"Elsewhere\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"FM\",\"\","
        "\"High\",\"\",\"A\"\r\n"
        "\"433.000000\",\"16\",\"Repeater\",\"+\",\"1.6\",\"Tone\",\"123.0\",\"88.5\",\"023\","
        "\"NN\",\"023\",\"Tone->Tone\",\"FM\",\"P\",\"low\",\"line one\r\nbcl=on\",\"B\"\r\n"
        "\"446.1\",\"5\",\"\",\"split\",\"446.2\",\"DTCS\",\"88.5\",\"88.5\",\"25\",\"RR\","
        "\"023\",\"\",\"fm\",\"S\",\"5.0W\",\"\",\"\"\r\n"
        ",,,,,,,,,,,,,,,,\r\n"
        "\r\n");
    const ChannelCsvImport list = readChannelCsv(text, kBand400to500);
    EXPECT_TRUE(list.report.errors.isEmpty())
        << describeIssue({}, list.report.errors.value(0)).toStdString();
    ASSERT_EQ(list.channels.size(), 3);

    const CsvChannel& first = list.channels[0];
    EXPECT_EQ(first.line, 2);
    EXPECT_EQ(first.channel, 1);
    ASSERT_TRUE(first.values);
    EXPECT_EQ(first.values->rxUnits, 44600625);
    // An empty Duplex means simplex, so the Offset of 0.600000 in this row has no effect.
    EXPECT_EQ(first.values->txUnits, 44600625);
    EXPECT_EQ(first.values->bandwidth, Bandwidth::Narrow);

    const CsvChannel& repeater = list.channels[1];
    EXPECT_EQ(repeater.line, 4);
    EXPECT_EQ(repeater.channel, 16);
    ASSERT_TRUE(repeater.values);
    // 433.000000 plus the offset of 1.6 is 434.6 MHz.
    EXPECT_EQ(repeater.values->txUnits, 43460000);
    EXPECT_EQ(repeater.values->txTone, Tone::ctcss(1230));
    // Tone mode only sends a tone: rToneFreq 123.0 goes to the transmit side, and the 88.5 in
    // cToneFreq is a filler that must not become a receive tone.
    EXPECT_EQ(repeater.values->rxTone, Tone{});
    EXPECT_EQ(repeater.values->power, Power::Low);
    EXPECT_TRUE(repeater.values->busyLock);
    EXPECT_TRUE(repeater.values->scanAdd);

    const CsvChannel& split = list.channels[2];
    EXPECT_EQ(split.line, 6); // the quoted line break counts
    ASSERT_TRUE(split.values);
    // With Duplex split the Offset cell holds the transmit frequency itself, 446.2, not a distance
    // from the receive one.
    EXPECT_EQ(split.values->txUnits, 44620000);
    // DCS codes are octal, and 25 without its leading zero is still 025. In DTCS mode DtcsCode
    // serves both directions, so the 023 in RxDtcsCode is ignored; RR inverts both.
    EXPECT_EQ(split.values->txTone, Tone::dcs(025, true));
    EXPECT_EQ(split.values->rxTone, Tone::dcs(025, true));
    EXPECT_FALSE(split.values->scanAdd);
    EXPECT_EQ(split.values->power, Power::High);

    // The skipped location and the power in watts are reported.
    ASSERT_EQ(list.skipped.size(), 1);
    EXPECT_EQ(list.skipped[0].summary, "1 row with a Location outside 1-16 (line 3)");
    ASSERT_EQ(list.changes.size(), 1);
    EXPECT_EQ(list.changes[0].summary, "5.0W is taken as High power (line 6)");
    EXPECT_EQ(list.notRead, QStringList{"Bank"});
}

TEST_F(ChannelCsv, SemicolonsTabsAndNoHeader)
{
    // A spreadsheet of a locale with a decimal comma.
    const QString semicolons =
        QStringLiteral("Location;Frequency;Duplex;Offset;Tone;rToneFreq\n3;446,5;-;5;Tone;67,0\n");
    // With semicolons between the fields, the comma is free to be the decimal mark: 446,5 less 5
    // gives 441.5 MHz, and 67,0 gives 670.
    const ChannelCsvImport a = readChannelCsv(semicolons, kBand400to500);
    ASSERT_EQ(a.channels.size(), 1);
    EXPECT_EQ(a.channels[0].channel, 3);
    EXPECT_EQ(a.channels[0].values->rxUnits, 44650000);
    EXPECT_EQ(a.channels[0].values->txUnits, 44150000);
    EXPECT_EQ(a.channels[0].values->txTone, Tone::ctcss(670));

    // Cells pasted from a spreadsheet: tab-separated, the usual columns, no header.
    const QString pasted = QStringLiteral("7\t\t446.200000\t\t0.000000\tTSQL\t88.5\t100.0\n");
    // Without a header the cells are taken in the order of kHeader. The eighth, cToneFreq,
    // supplies the TSQL receive tone of 100.0, not the 88.5 before it.
    const ChannelCsvImport b = readChannelCsv(pasted, kBand400to500);
    ASSERT_EQ(b.channels.size(), 1);
    EXPECT_EQ(b.channels[0].channel, 7);
    EXPECT_EQ(b.channels[0].values->rxTone, Tone::ctcss(1000));
}

TEST_F(ChannelCsv, OffRasterFrequenciesGoToTheNearestRasterPointAndAreReported)
{
    // 446.0075 lies nearer 446.00625 than 446.010; the offset applies to the channel's
    // frequency, 446.00625 + 0.0049 = 446.01115, nearer 446.010 than 446.0125.
    const ChannelCsvImport list = readChannelCsv(
        kHeader + QStringLiteral("1,,446.0075,+,0.0049,,,,,,,,FM,,,,,,,,\n"), kBand400to500);
    ASSERT_EQ(list.channels.size(), 1);
    EXPECT_EQ(list.channels[0].values->rxUnits, 44600625);
    EXPECT_EQ(list.channels[0].values->txUnits, 44601000);
    // Both moves in the row are gathered under one change with two examples. The second is put
    // down to Offset, because that cell, added to the moved receive frequency, produced the
    // transmit frequency.
    ASSERT_EQ(list.changes.size(), 1);
    EXPECT_EQ(list.changes[0].summary, "2 frequencies moved to the nearest raster point (line 2)");
    ASSERT_EQ(list.changes[0].examples.size(), 2);
    EXPECT_EQ(list.changes[0].examples[0].field, "Frequency");
    EXPECT_EQ(list.changes[0].examples[1].field, "Offset");
    EXPECT_TRUE(list.changes[0].examples[0].message.contains(QStringLiteral("446.006250")));
}

TEST_F(ChannelCsv, RowProblemsNameTheLineAndTheFieldAndSkipTheRowUnlessStrict)
{
    struct Case {
        const char* row; // line 3; line 2 is a good channel
        // Null marks a row that is acceptable even in strict reading.
        const char* field;
    };
    // Several rows sit just past a limit: 446.1 + 60 is 506.1 MHz, above 500; 089 has digits that
    // octal does not; 88.55 is finer than tenths of a hertz; scrambler=8 is one more than the 7
    // that kExportCases round-trips.
    const Case cases[] = {
        {"4,,520.000000,,0,,,,,,,,FM,,,High", "Frequency"},
        {"4,,399.99,,0,,,,,,,,FM,,,High", "Frequency"},
        {"4,,446.1.2,,0,,,,,,,,FM,,,High", "Frequency"},
        {"4,,,,,,,,,,,,,,,", nullptr}, // an empty channel is no error
        {"x,,446.1,,0,,,,,,,,FM,,,High", "Location"},
        {"1,,446.1,,0,,,,,,,,FM,,,High", "Location"}, // channel 1 is set on line 2
        {"4,,446.1,+,60,,,,,,,,FM,,,High", "Offset"},
        {"4,,446.1,+,abc,,,,,,,,FM,,,High", "Offset"},
        {"4,,431.35,-,-7.6000,,,,,,,,FM,,,High", "Offset"}, // the direction given twice
        {"4,,431.35,+,-7.6000,,,,,,,,FM,,,High", "Offset"},
        {"4,,446.1,x,0,,,,,,,,FM,,,High", "Duplex"},
        {"4,,446.1,,0,Tone,50.0,,,,,,FM,,,High", "rToneFreq"},
        {"4,,446.1,,0,Tone,88.55,,,,,,FM,,,High", "rToneFreq"},
        {"4,,446.1,,0,TSQL,,abc,,,,,FM,,,High", "cToneFreq"},
        {"4,,446.1,,0,DTCS,,,089,NN,,,FM,,,High", "DtcsCode"},
        {"4,,446.1,,0,DTCS,,,023,NX,,,FM,,,High", "DtcsPolarity"},
        {"4,,446.1,,0,TSQL-R,,,,,,,FM,,,High", "Tone"},
        {"4,,446.1,,0,Cross,,,,,,Tone->Cross,FM,,,High", "CrossMode"},
        {"4,,446.1,,0,Cross,,,023,NN,1234,DTCS->DTCS,FM,,,High", "RxDtcsCode"},
        {"4,,446.1,,0,,,,,,,,AM,,,High", "Mode"},
        {"4,,446.1,,0,,,,,,,,FM,,X,High", "Skip"},
        {"4,,446.1,,0,,,,,,,,FM,,,Ultra", "Power"},
        {"4,,446.1,,0,,,,,,,,FM,,,High,scrambler=8", "Comment"},
        {"4,,446.1,,0,,,,,,,,FM,,,High,bcl=maybe", "Comment"},
    };
    for (const Case& c : cases) {
        const QString text = kHeader + QStringLiteral("1,,446.0,,0,,,,,,,,FM,,,High\n") +
                             QLatin1String(c.row) + QLatin1Char('\n');
        // The last option turns on strict reading, where a bad row becomes an error. The two zeros
        // are bounds for LocationRange and play no part with ByLocation.
        const ChannelCsvImport strict =
            readChannelCsv(text, kBand400to500, {CsvPlacement::ByLocation, 0, 0, true});
        // By default the row is skipped, with the same message, and channel 1 is placed.
        const ChannelCsvImport list = readChannelCsv(text, kBand400to500);
        EXPECT_TRUE(list.report.ok()) << c.row;
        EXPECT_EQ(list.placed(), 1) << c.row;
        if (!c.field) {
            EXPECT_TRUE(strict.report.ok()) << c.row;
            EXPECT_TRUE(list.skipped.isEmpty()) << c.row;
            continue;
        }
        ASSERT_EQ(strict.report.errors.size(), 1) << c.row;
        EXPECT_EQ(strict.report.errors[0].line, 3) << c.row;
        EXPECT_EQ(strict.report.errors[0].field, QLatin1String(c.field)) << c.row;
        EXPECT_FALSE(strict.report.errors[0].message.isEmpty());
        ASSERT_EQ(list.skipped.size(), 1) << c.row;
        ASSERT_EQ(list.skipped[0].examples.size(), 1) << c.row;
        EXPECT_EQ(list.skipped[0].examples[0].line, 3) << c.row;
        EXPECT_EQ(list.skipped[0].examples[0].message, strict.report.errors[0].message) << c.row;
    }
}

TEST_F(ChannelCsv, ANegativeOffsetWithDuplexMinusIsSkippedNamingBothCells)
{
    // A published list writes a transmit frequency above the receive one this way; another
    // program would read it below. Neither is taken.
    struct Case {
        const char* list;
        const char* message;
    };
    // In both lists the second row is the unambiguous twin of the first. The message quotes the
    // cells as written, -7.6000 and 431.3500, and uses the header's own column name, so OffsetDir
    // appears in the second text. The word minus must be read like the sign.
    const Case cases[] = {
        {"Location,Frequency,Duplex,Offset\n1,431.3500,-,-7.6000\n2,431.35,-,7.6\n",
         "Duplex \"-\" with Offset -7.6000 gives the direction twice; k39 cannot tell whether "
         "the transmit frequency is meant above or below 431.3500 MHz."},
        {"Location,Frequency,OffsetDir,Offset\n1,431.3500,-,-7.6000\n2,431.35,minus,7.6\n",
         "OffsetDir \"-\" with Offset -7.6000 gives the direction twice; k39 cannot tell "
         "whether the transmit frequency is meant above or below 431.3500 MHz."},
    };
    for (const Case& c : cases) {
        const ChannelCsvImport list = readChannelCsv(QString::fromLatin1(c.list), kBand400to500);
        ASSERT_TRUE(list.report.ok()) << c.list;
        ASSERT_EQ(list.placed(), 1) << c.list;
        EXPECT_EQ(list.channels[0].channel, 2);
        // 431.35 - 7.6 is 423.75 MHz, or 42375000 units.
        EXPECT_EQ(list.channels[0].values->txUnits, 42375000); // one direction, written once
        ASSERT_EQ(list.skipped.size(), 1);
        ASSERT_EQ(list.skipped[0].examples.size(), 1);
        EXPECT_EQ(list.skipped[0].examples[0].line, 2);
        // The field is Offset for both lists, even where the message itself speaks of OffsetDir.
        EXPECT_EQ(list.skipped[0].examples[0].field, "Offset");
        EXPECT_EQ(list.skipped[0].examples[0].message, QString::fromLatin1(c.message));
        const ChannelCsvImport strict = readChannelCsv(QString::fromLatin1(c.list), kBand400to500,
                                                       {CsvPlacement::ByLocation, 0, 0, true});
        ASSERT_EQ(strict.report.errors.size(), 1);
        EXPECT_EQ(strict.report.errors[0].message, QString::fromLatin1(c.message));
    }
}

TEST_F(ChannelCsv, AListWithoutLocationsFillsTheChannelsInFileOrder)
{
    const QString text = QStringLiteral("Frequency,Mode\n446.1,FM\n\n446.2,NFM\n");
    for (const CsvPlacement placement : {CsvPlacement::ByLocation, CsvPlacement::InFileOrder}) {
        const ChannelCsvImport list = readChannelCsv(text, kBand400to500, placement);
        ASSERT_EQ(list.channels.size(), 2);
        EXPECT_EQ(list.channels[1].channel, 2);
        EXPECT_EQ(list.channels[1].line, 4);
        EXPECT_TRUE(importSummary(list, ChannelTable())
                        .contains("The list has no Location column; its rows fill the channels "
                                  "in file order."));
    }
    // Choosing rows by Location needs Locations.
    EXPECT_FALSE(
        readChannelCsv(text, kBand400to500, {CsvPlacement::LocationRange, 1, 5}).report.ok());
}

TEST_F(ChannelCsv, RenumberingPacksRowsAndSkipsThoseBeyondChannel16)
{
    QString text = kHeader;
    for (int i = 0; i < 18; ++i)
        text += QStringLiteral("%1,,%2,,0,,,,,,,,FM,,,High\n").arg(100 + i).arg(440 + i);
    const ChannelCsvImport list = readChannelCsv(text, kBand400to500, CsvPlacement::InFileOrder);
    ASSERT_EQ(list.channels.size(), 16);
    EXPECT_EQ(list.channels[15].channel, 16);
    EXPECT_EQ(list.channels[15].values->rxUnits, 45500000);
    ASSERT_EQ(list.skipped.size(), 1);
    EXPECT_EQ(list.skipped[0].summary, "2 rows past channel 16 (lines 18-19)");
}

TEST_F(ChannelCsv, ImportReplacesTheListAndKeepsUnchangedRecordsByteForByte)
{
    // A record with bits the grid does not show stays as it is when the list leaves it
    // unchanged; channels the list does not name become empty.
    RadioImage base = imageWithAllCases();
    // This byte has no column in the CSV, so it survives only if the import leaves the record
    // unwritten or carries the byte over.
    base.set(layout::channelRecord(3) + layout::kUninterpretedByte, 0x12);
    ChannelTable table;
    table.refreshChannels(base);
    const QString onlyThree = channelCsv(table, {3});
    const RadioImage result = imported(onlyThree, base);
    // Goes through all 16 bytes of the record, which includes the byte set above.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(result.at(layout::channelRecord(3) + i), base.at(layout::channelRecord(3) + i));
    ChannelTable after;
    after.refreshChannels(result);
    EXPECT_TRUE(channelCellText(after, 1, ChannelTable::RxFrequency).isEmpty());
    EXPECT_EQ(channelCsv(after), kHeader + QStringLiteral("3") +
                                     QLatin1String(kExportCases[2].row) + QLatin1Char('\n'));
}

namespace {

// A list that starts with `head` and goes on with `fill` for `size` bytes in all, made up
// as it is read: a file of gigabytes without the memory.
class EndlessList : public QIODevice
{
public:
    // The device opens itself, so it can be read as soon as it is built. A size smaller than the
    // head would cut the head short.
    EndlessList(QByteArray head, char fill, qint64 size)
        : head_(std::move(head)), fill_(fill), size_(size)
    {
        open(QIODevice::ReadOnly);
    }
    // A sequential device offers no seeking and no total size to ask for, so a reader has to find
    // its limits while reading.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override
    {
        // Caps the request at what remains, so count is 0 at the end and the position never passes
        // the size.
        const qint64 count = std::min(maxSize, size_ - at_);
        for (qint64 i = 0; i < count; ++i, ++at_)
            data[i] = at_ < head_.size() ? head_.at(at_) : fill_;
        return count;
    }
    // QIODevice requires this method; -1 reports that writing fails.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray head_;
    char fill_;
    qint64 size_;
    qint64 at_ = 0;
};

} // namespace

TEST_F(ChannelCsv, ListsTooBigToMeanAnythingAreRefusedNamingTheLine)
{
    const QByteArray header = "Location,Name,Frequency\n";
    // The 1000 columns added after Location make 1001, one more than the limit.
    const QByteArray wideHeader = QByteArray("Location") + QByteArray(",x").repeated(1000) + '\n';
    struct Case {
        const char* name;
        QByteArray head;
        char fill;
        qint64 size;
        int line;
        const char* error;
    };
    // The sizes steer each case to one limit. The quoted field gets exactly 70 * 1024 = 71680 fill
    // bytes after the three that open the row, well under the record limit of 1048576. Two million
    // commas are refused for the record's length, not for the number of columns. The wide header's
    // size covers its head alone, so no fill is read.
    const Case cases[] = {
        {"a field of 1.5 GB", header + "1,", 'x', 1500LL * 1000 * 1000, 2,
         "The record that begins here is longer than 1048576 bytes: no channel list has such "
         "records."},
        {"a quoted field of 70 KiB", header + "1,\"", 'x', header.size() + 3 + 70 * 1024, 2,
         "A field of 71680 bytes is more than the 65536 any channel list has."},
        {"a header of 1001 columns", wideHeader + "1,", ',', wideHeader.size() + 2, 1,
         "1001 columns are more than the 1000 any channel list has."},
        {"a million columns", header.left(8), ',', 2 * 1000 * 1000, 1,
         "The record that begins here is longer than 1048576 bytes: no channel list has such "
         "records."},
    };
    for (const Case& c : cases) {
        EndlessList list(c.head, c.fill, c.size);
        const ChannelCsvImport read = readChannelCsv(list, kBand400to500, {});
        ASSERT_FALSE(read.report.errors.isEmpty()) << c.name;
        EXPECT_EQ(read.report.errors.first().message, QString::fromUtf8(c.error)) << c.name;
        // The line is told once, by the issue, not again inside its message.
        EXPECT_EQ(read.report.errors.first().line, c.line) << c.name;
        EXPECT_TRUE(read.channels.isEmpty()) << c.name;
    }
}
