/*
 * Tests the check command, which compares channels with a region's licence-free rules, and the
 * import options --merge, --dry-run and --strict. Most tests start from one prepared file with
 * channels 1, 2, 4 and 5 in use, and the gap at channel 3 shows where merged rows go. Results are
 * judged by the exact text printed, the exit status, and whether an output file came into being.
 */
#include "cli_run.h"
#include "exchange_test_support.h"

#include "datafiles/data_file.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace k39;
using namespace exchange_test;

namespace {

class HintsAndMergeCli : public ::testing::Test
{
protected:
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    // Channel 1 on PMR446 channel 1 at high power and wide, channel 2 kept to the rules,
    // channel 4 in the amateur band, channel 5 sending on 470 MHz.
    QString fileWithChannels()
    {
        RadioImage image = factoryImage();
        image.set(layout::kBandUpperLimit, 0x50); // band 400-500MHz
        // With just the two frequencies given, the other fields keep their defaults, which mean
        // high power and wide here. Channel 3 and those from 6 on stay empty; the merge test
        // depends on these gaps.
        putChannel(image, 1, {44600625, 44600625});
        putChannel(image, 2, {44601875, 44601875, kNoTone, kNoTone, false, false, false});
        putChannel(image, 4, {43500000, 43500000});
        putChannel(image, 5, {46000000, 47000000});
        const QString file = path("channels.tw");
        EXPECT_TRUE(writeFile(file, encodeDataFile(image)));
        return file;
    }

    QTemporaryDir dir_;
};

// A broken rule is a finding and not a failure, so the status stays 0 however many channels are
// listed.
TEST_F(HintsAndMergeCli, CheckListsEachBrokenRuleAndExitsZero)
{
    const QString file = fileWithChannels();
    const CliRun eu = runCli({"check", file, "--region", "eu"});
    EXPECT_EQ(eu.exitCode, 0) << eu.err.toStdString();
    // The whole text is compared, so silence is tested as well: nothing may be said of channel 2,
    // or of channel 4, which sends on 435 MHz within 430-440. Channel 5 is judged by the 470 MHz
    // it transmits on, not the 460 MHz it receives.
    EXPECT_EQ(eu.out,
              "Channel 1: PMR446 channel 1 allows low transmit power only.\n"
              "Channel 1: PMR446 channel 1 allows narrow bandwidth only.\n"
              "Channel 5: The transmit frequency 470.00000 MHz is in none of the licence-free "
              "services of Europe and outside its amateur band (430-440 MHz): transmitting on it "
              "needs a licence.\n"
              "Low power on this radio may exceed 0.5 W: check your own radio's output power.\n");

    // In the USA 446 MHz lies in the amateur band; only 470 MHz is noted.
    const CliRun us = runCli({"check", file, "--region", "us"});
    EXPECT_EQ(us.exitCode, 0);
    // The count respects case, so it finds the capital that opens a finding and not the word
    // inside a sentence.
    EXPECT_EQ(us.out.count("Channel "), 1) << us.out.toStdString();

    const CliRun fresh = runCli({"new", "-o", path("new.tw")});
    ASSERT_EQ(fresh.exitCode, 0);
    const CliRun none = runCli({"check", path("new.tw"), "--region", "cn"});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_TRUE(none.out.startsWith("No channel breaks a rule of the licence-free services of "
                                    "China.\n"))
        << none.out.toStdString();

    // The check cannot be made: status 1 and why.
    EXPECT_EQ(runCli({"check", file}).exitCode, 1);
    const CliRun unknown = runCli({"check", file, "--region", "uk"});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.err.contains("--region eu, us or cn")) << unknown.err.toStdString();
    EXPECT_EQ(runCli({"check", path("missing.tw"), "--region", "eu"}).exitCode, 1);
}

TEST_F(HintsAndMergeCli, MergeFillsTheEmptyChannelsAndDryRunWritesNothing)
{
    const QString base = fileWithChannels();
    ASSERT_TRUE(writeFile(path("list.csv"), "Location,Frequency\n1,446.1\n2,446.2\n"));

    // A dry run is accepted without -o, since it has nothing to write.
    const CliRun dry = runCli({"import", path("list.csv"), "--base", base, "--merge", "--dry-run"});
    ASSERT_EQ(dry.exitCode, 0) << dry.err.toStdString();
    // Under --merge the Location does not pick the channel. Locations 1 and 2 are both taken, so
    // the rows go in file order to the first empty channels, 3 and then 6.
    EXPECT_EQ(dry.out, "Channel 3: 446.10000 MHz, from line 2.\n"
                       "Channel 6: 446.20000 MHz, from line 3.\n"
                       "Placed 2 channels.\n");

    const CliRun replacing =
        runCli({"import", path("list.csv"), "--base", base, "--dry-run", "-o", path("never.tw")});
    ASSERT_EQ(replacing.exitCode, 0);
    // Without --merge the Location counts: the rows replace channels 1 and 2, and 4 and 5 are
    // emptied because the list lacks them. Channel 3 was empty already and is not mentioned.
    EXPECT_TRUE(replacing.out.startsWith("Channel 1: 446.10000 MHz, from line 2.\n"
                                         "Channel 2: 446.20000 MHz, from line 3.\n"
                                         "Placed 2 channels.\n"
                                         "2 channels not in the list are emptied: 4-5.\n"))
        << replacing.out.toStdString();
    EXPECT_FALSE(QFile::exists(path("never.tw")));

    const CliRun merged =
        runCli({"import", path("list.csv"), "--base", base, "--merge", "-o", path("out.tw")});
    ASSERT_EQ(merged.exitCode, 0) << merged.err.toStdString();
    EXPECT_EQ(merged.out, "Placed 2 channels.\n");
    const QString shown = runCli({"show", path("out.tw")}).out;
    // The four channels of the base must still be there beside the two new ones.
    for (const char* frequency :
         {"446.00625", "446.01875", "446.10000", "435.00000", "460.00000", "446.20000"})
        EXPECT_TRUE(shown.contains(QLatin1String(frequency))) << frequency;

    // A configuration has no channels to merge.
    ASSERT_TRUE(writeFile(path("config.json"), "{}"));
    EXPECT_EQ(runCli({"import", path("config.json"), "--merge", "-o", path("c.tw")}).exitCode, 1);
}

TEST_F(HintsAndMergeCli, ANegativeOffsetUnderDuplexMinusIsNeverTakenSilently)
{
    // 431.35 less 7.6 is 423.75 MHz, the transmit frequency that would result if one of the two
    // minus signs were quietly ignored. The second row is good, so without --strict the import
    // still succeeds.
    ASSERT_TRUE(writeFile(path("list.csv"),
                          "Location,Frequency,Duplex,Offset\n1,431.3500,-,-7.6000\n2,446.1,,\n"));
    const CliRun skipped = runCli({"import", path("list.csv"), "-o", path("out.tw")});
    ASSERT_EQ(skipped.exitCode, 0);
    EXPECT_TRUE(skipped.err.contains(path("list.csv") +
                                     ":2: Offset: Duplex \"-\" with Offset -7.6000 gives the "
                                     "direction twice"))
        << skipped.err.toStdString();
    EXPECT_TRUE(skipped.out.contains("Skipped: 1 row with an unusable Offset (line 2)."))
        << skipped.out.toStdString();
    EXPECT_FALSE(runCli({"show", path("out.tw")}).out.contains("423.75000"));

    // The first run wrote this file, so it has to go before its absence can show that --strict
    // wrote nothing.
    QFile::remove(path("out.tw"));
    const CliRun strict = runCli({"import", path("list.csv"), "--strict", "-o", path("out.tw")});
    EXPECT_EQ(strict.exitCode, 1);
    EXPECT_FALSE(QFile::exists(path("out.tw")));
}

} // namespace
