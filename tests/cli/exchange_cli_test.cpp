/*
 * Runs the import, export, show and diff commands end to end and judges them by exit status,
 * printed text and the bytes of the files they leave. The fixture builds a data file from the
 * factory image with many values changed; the round-trip tests send it out as CSV or JSON and back
 * in, and expect nothing lost. Other tests feed in small hand-written lists and check which rows
 * are placed, skipped or refused. A refused import must leave its output as it was. Within a test
 * the runs share one folder, so later commands read what earlier ones wrote there.
 */
#include "cli_run.h"
#include "exchange_test_support.h"

#include "datafiles/data_file.h"
#include "model/messages.h"
#include "locale/code_page.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace k39;
using namespace exchange_test;

namespace {

class ExchangeCli : public ::testing::Test
{
protected:
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    // Every kind of tone on both sides, offsets up and down, receive-only channels,
    // settings, texts and tuning values other than the factory's.
    QString richFile()
    {
        RadioImage image = factoryImage();
        image.set(layout::kBandUpperLimit, 0x50); // as k39 writes band 400-500MHz
        // Frequencies count in units of 10 Hz, so 44600625 is 446.00625 MHz, and CTCSS tones in
        // tenths of a hertz, so ctcss(670) is 67.0. The third field is the receive tone and the
        // fourth the transmit tone. DCS codes are octal literals: without its leading 0, 023 would
        // be another code. A channel with no transmit frequency is receive only.
        const Channel channels[] = {
            {44600625, 44600625},
            {44601250, 45101250, kNoTone, ctcss(670), false, true, false, false, 3},
            {44602500, 44502500, ctcss(1000), ctcss(1000)},
            {44610000, 44610000, dcsInverted(023), dcsNormal(023)},
            {44620000, std::nullopt, dcsInverted(0754)},
            {44630000, std::nullopt, ctcss(2541), kNoTone, true, false, true, true, 7},
            {44640000, 44640000, ctcss(1000), ctcss(670)},
            {44650000, 44650000, dcsNormal(0155), ctcss(670)},
            {44660000, 44660000, ctcss(1000), dcsInverted(0155)},
            {44680000, 44680000, dcsNormal(023)},
            {44690000, 44690000, kNoTone, dcsNormal(023)},
            {44700500, 44700500, dcsInverted(0754), dcsNormal(023)},
            {40000000, 50000000, ctcss(885), ctcss(885), true, true, true, false},
        };
        int channel = 1;
        // The 13 entries fill channels 1 to 13 in order. Tests below name a channel by this order
        // and count the exported rows, so adding or moving an entry changes what they must expect.
        for (const Channel& c : channels)
            putChannel(image, channel++, c);
        image.set(0x0134, 7); // squelch
        image.set(0x012C, 1); // scrambler activation
        image.set(0x012D, 0); // compander off
        image.set(0x0165, 0x20); // rx scan delay entry 31
        // 0x33 is 51, which the diff test expects for SQ 425M in place of the factory's 40.
        image.set(layout::kTuningSq + 2, 0x33);
        encodeCustomInfo(image, QStringLiteral("K39 中文"), CodePage::radio());
        // Slots count from 0, so slot 1 is reported as Embedded Message 2. The quotes in the text
        // test that it survives the JSON round trip and is escaped by diff.
        encodeMessageSlot(image, 1, QStringLiteral("second \"slot\""), CodePage::radio());
        const QString file = path("rich.tw");
        // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and this
        // method has to return the path.
        EXPECT_TRUE(writeFile(file, encodeDataFile(image)));
        return file;
    }

    // googletest makes a new fixture object for each test, so each gets an empty folder, which is
    // deleted with the object.
    QTemporaryDir dir_;
};

} // namespace

TEST_F(ExchangeCli, CsvExportThenImportGivesBackTheSameFile)
{
    const QString rich = richFile();
    const CliRun exported = runCli({"export", rich, "-o", path("list.csv")});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    // With the rich file itself as the base, the settings, texts and tuning values need not travel
    // in the list. Equal bytes then show that writing the channels back changed neither them nor
    // the rest.
    const CliRun imported =
        runCli({"import", path("list.csv"), "--base", rich, "-o", path("back.tw")});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    // Adjusted values are reported on the error stream, so an empty one means that the exported
    // list was taken exactly as written.
    EXPECT_EQ(imported.err, QString());
    EXPECT_EQ(readFile(path("back.tw")), readFile(rich));

    // Without -o the list goes to standard output.
    const CliRun printed = runCli({"export", rich});
    EXPECT_EQ(printed.out.toUtf8(), readFile(path("list.csv")));
    // One header line and 13 channels make 14 line ends; channels 14 to 16 get no row.
    EXPECT_EQ(printed.out.count(QLatin1Char('\n')), 14);
}

TEST_F(ExchangeCli, ShowJsonThenImportGivesBackWhatShowReports)
{
    const QString rich = richFile();
    ASSERT_EQ(runCli({"new", "-o", path("new.tw")}).exitCode, 0);
    // The JSON has to be importable whichever language show was asked for, so both go through the
    // whole trip.
    for (const char* lang : {"en", "zh"}) {
        const CliRun shown = runCli({"show", rich, "--json", "--lang", lang});
        ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
        ASSERT_TRUE(writeFile(path("config.json"), shown.out.toUtf8()));

        // Onto the same file: the same bytes. Onto a new file: the same that show reports.
        const CliRun same =
            runCli({"import", path("config.json"), "--base", rich, "-o", path("same.tw")});
        ASSERT_EQ(same.exitCode, 0) << same.err.toStdString();
        EXPECT_EQ(readFile(path("same.tw")), readFile(rich)) << lang;
        const CliRun fresh = runCli({"import", path("config.json"), "-o", path("fresh.tw")});
        ASSERT_EQ(fresh.exitCode, 0) << fresh.err.toStdString();
        // This import had no --base, so bytes that show does not report may differ from the rich
        // file's. Comparing the two reports instead of the files leaves those out.
        EXPECT_EQ(runCli({"show", path("fresh.tw"), "--json", "--lang", lang}).out, shown.out)
            << lang;
    }
}

TEST_F(ExchangeCli, RefusedImportsLeaveTheOutputUntouched)
{
    const QString rich = richFile();
    ASSERT_TRUE(writeFile(path("out.tw"), "what was there before"));
    ASSERT_TRUE(writeFile(path("bad.csv"), "Location,Frequency,Tone,rToneFreq\r\n"
                                           "1,446.1,Tone,88.5\r\n"
                                           "2,520.0,Tone,300\r\n"));
    ASSERT_TRUE(writeFile(path("bad.json"), R"({"settings": {"squelch": 42}})"));
    // Both locations lie past channel 16, so no row can be placed. The range suggested in the
    // message, 21-22, is taken from the list's own locations.
    ASSERT_TRUE(writeFile(path("numbered.csv"), "Location,Frequency\n21,446.1\n22,446.2\n"));
    ASSERT_TRUE(writeFile(path("header.csv"), "Location,Frequency\n"));
    struct Case {
        QString input;
        QStringList options;
        QStringList messages;
    };
    const QString noChannel = QStringLiteral("No row of the list can be placed");
    const Case cases[] = {
        // One problem per row, and with --strict one bad row refuses the list.
        {path("bad.csv"),
         {"--strict"},
         {path("bad.csv") + ":3: Frequency 520.0 MHz is outside 400-500MHz.",
          "1 row lies outside 400-500MHz"}},
        {path("bad.json"), {}, {path("bad.json") + ": settings.squelch:"}},
        {path("missing.csv"), {}, {path("missing.csv")}},
        // A list that would empty the radio, and what would help.
        {path("numbered.csv"), {}, {noChannel, "--locations 21-22", "--renumber"}},
        {path("header.csv"), {}, {noChannel}},
    };
    for (const Case& c : cases) {
        // Each refusal runs once onto an existing file, which must keep its content, and once onto
        // a new name, which must not be created.
        for (const QString& output : {path("out.tw"), path("new-out.tw")}) {
            const CliRun run =
                runCli(QStringList{"import", c.input, "--base", rich, "-o", output} + c.options);
            EXPECT_EQ(run.exitCode, 1) << c.input.toStdString();
            // A file the system reports on is named in the system's own form (C:\ on Windows).
            for (const QString& message : c.messages)
                EXPECT_TRUE(run.err.contains(message) ||
                            run.err.contains(QDir::toNativeSeparators(message)))
                    << run.err.toStdString();
            // A row outside the band gets the one message about its frequency; its bad tone is not
            // reported as well.
            EXPECT_FALSE(run.err.contains(path("bad.csv") + ":3: rToneFreq:"));
        }
        EXPECT_EQ(readFile(path("out.tw")), QByteArray("what was there before"));
        EXPECT_FALSE(QFile::exists(path("new-out.tw")));
    }
    // A base that is no data file, and a JSON-only list option.
    EXPECT_EQ(runCli({"import", path("bad.json"), "--base", path("bad.csv"), "-o", path("out.tw")})
                  .exitCode,
              1);
    EXPECT_EQ(runCli({"import", path("bad.json"), "--renumber", "-o", path("out.tw")}).exitCode, 1);
    EXPECT_EQ(readFile(path("out.tw")), QByteArray("what was there before"));
}

TEST_F(ExchangeCli, SnappedFrequenciesAndSkippedLocationsAreReported)
{
    // 446.0075 lies between the 6.25 kHz steps 446.00625 and 446.0125 and moves to the nearer one,
    // 1.25 kHz below. That row is kept with a message, while Location 17 has no channel and is
    // skipped, and neither makes the import fail.
    ASSERT_TRUE(writeFile(path("list.csv"), "Location,Frequency\n1,446.0075\n17,446.1\n"));
    const CliRun run = runCli({"import", path("list.csv"), "-o", path("out.tw")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(path("list.csv") + ":2: Frequency: 446.007500 MHz"))
        << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("Skipped: 1 row with a Location outside 1-16 (line 3)."))
        << run.out.toStdString();
    EXPECT_TRUE(runCli({"show", path("out.tw")}).out.contains(QStringLiteral("446.00625")));
}

TEST_F(ExchangeCli, RowsSkippedAreNamedByTheirChannel)
{
    ASSERT_TRUE(
        writeFile(path("list.csv"), "Location,Frequency\n1,446.1\n5,146.52\n10,145.0\n12,446.2\n"));
    const CliRun run = runCli({"import", path("list.csv"), "-o", path("out.tw")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("Placed 2 channels.\n"
                                 "Skipped: 2 rows outside 400-500MHz (lines 3-4).\n"
                                 "5, 10: rows skipped (outside 400-500MHz).\n"))
        << run.out.toStdString();
    // Channels 5 and 10 do appear in the list, though their rows were skipped, so they must not be
    // counted among the channels it lacks.
    EXPECT_FALSE(run.out.contains("not in the list")) << run.out.toStdString();
}

TEST_F(ExchangeCli, ImportTakesTheRowsThatFitAndSaysWhatWasLeft)
{
    QByteArray list = "Location,Frequency,Tone,DtcsCode,Power\n";
    for (int location = 21; location <= 40; ++location)
        list += QByteArray::number(location) +
                (location == 23 ? ",446.1,DTCS-R,023,4.0W\n" : ",446.1,,,4.0W\n");
    ASSERT_TRUE(writeFile(path("list.csv"), list));
    struct Case {
        QStringList options;
        int exitCode;
        QStringList out;
        bool toneLine = true; // the DTCS-R row's message
    };
    const Case cases[] = {
        {{"--locations", "21-38"},
         0,
         {"Placed 16 channels.\n",
          "Skipped: 1 row with DTCS-R (line 4), 1 row past channel 16 (line 19), 2 rows with "
          "a Location outside 21-38 (lines 20-21).\n",
          "4.0W is taken as High power (lines 2-3, 5-18).\n"}},
        {{"--renumber"}, 0, {"Placed 16 channels.\n", "3 rows past channel 16"}},
        {{"--locations", "21-38", "--strict"}, 1, {}},
        {{"--locations", "21"}, 1, {}, false},
        {{"--locations", "21-36", "--renumber"}, 1, {}, false},
    };
    for (const Case& c : cases) {
        // An output left by an earlier, successful case would make the existence check of a
        // refused case fail.
        QFile::remove(path("out.tw"));
        const CliRun run =
            runCli(QStringList{"import", path("list.csv"), "-o", path("out.tw")} + c.options);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.options.join(' ').toStdString();
        EXPECT_EQ(QFile::exists(path("out.tw")), c.exitCode == 0);
        for (const QString& line : c.out)
            EXPECT_TRUE(run.out.contains(line)) << run.out.toStdString();
        // Unusable options are refused without a word about the rows, so the Tone message is
        // absent there. With --strict the rows are examined and the message does appear, although
        // nothing is written.
        EXPECT_EQ(run.err.contains(path("list.csv") + ":4: Tone:"), c.toneLine)
            << run.err.toStdString();
    }
}

// Status 0 means equal, 1 different and 2 that no comparison was made, so a script can tell a
// difference from a failure.
TEST_F(ExchangeCli, DiffExitsLikeDiff)
{
    const QString rich = richFile();
    ASSERT_EQ(runCli({"new", "-o", path("new.tw")}).exitCode, 0);

    const CliRun same = runCli({"diff", rich, rich});
    EXPECT_EQ(same.exitCode, 0);
    EXPECT_EQ(same.out, QString());

    const CliRun different = runCli({"diff", path("new.tw"), rich});
    EXPECT_EQ(different.exitCode, 1);
    // The first file's value stands left of the arrow, so swapping the arguments would turn these
    // lines round. A missing tone shows as empty quotes, and quotes inside a text get a backslash.
    for (const char* line :
         {"CH 2 Tx QT/DQT: \"\" -> 67.0\n", "Squelch Level: 3 -> 7\n", "Compand: [x] -> [ ]\n",
          "SQ 425M: 40 -> 51\n", "Embedded Message 2: \"\" -> \"second \\\"slot\\\"\"\n"})
        EXPECT_TRUE(different.out.contains(QString::fromUtf8(line)))
            << line << different.out.toStdString();

    const CliRun json = runCli({"diff", path("new.tw"), rich, "--json"});
    EXPECT_EQ(json.exitCode, 1);
    const QJsonObject root = QJsonDocument::fromJson(json.out.toUtf8()).object();
    // The default of true makes a missing key fail here; the check of the equal pair below relies
    // on the default of false in the same way.
    EXPECT_FALSE(root.value("equal").toBool(true));
    EXPECT_FALSE(root.value("differences").toArray().isEmpty());
    EXPECT_TRUE(QJsonDocument::fromJson(runCli({"diff", rich, rich, "--json"}).out.toUtf8())
                    .object()
                    .value("equal")
                    .toBool());

    ASSERT_TRUE(writeFile(path("text.tw"), "not a data file"));
    // In turn: a missing file, a file that is no data file, too few files, an unknown option and
    // an unsupported language. Each must also give a reason on the error stream.
    for (const QStringList& args :
         {QStringList{"diff", rich, path("missing.tw")}, QStringList{"diff", rich, path("text.tw")},
          QStringList{"diff", rich}, QStringList{"diff", rich, rich, "--frob"},
          QStringList{"diff", rich, rich, "--lang", "fr"}}) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_FALSE(run.err.trimmed().isEmpty()) << args.join(' ').toStdString();
    }
}
