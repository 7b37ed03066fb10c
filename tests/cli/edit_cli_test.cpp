/*
 * Runs "edit" and "new --from" and checks the results in the bytes of the saved image, not in
 * printed text. The small functions read one channel's frequencies, flags and scan bit straight
 * from their offsets, so the checks do not depend on the channel table that the commands may use.
 * Most edit tests begin with makeThreeChannels(), which leaves three.tw in the test's temporary
 * folder, and write their result under another name so that three.tw can be reused.
 */
#include "cli_run.h"

#include "datafiles/data_file.h"
#include "model/radio_image.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace k39;

namespace {

// A channel's receive frequency as its four BCD bytes, least significant first.
QByteArray rxBytes(const RadioImage& image, int channel)
{
    // A channel takes 16 bytes, and channel 1 starts at byte 16. 446.1 MHz is 44610000 in steps of
    // 10 Hz, stored as 00 00 61 44, so the hex text is "00006144". An empty channel reads
    // "ffffffff".
    return QByteArray(reinterpret_cast<const char*>(image.data()) + channel * 16, 4).toHex();
}

QByteArray txBytes(const RadioImage& image, int channel)
{
    // The transmit frequency follows in the next four bytes; "ffffffff" here with a receive
    // frequency set means receive only.
    return QByteArray(reinterpret_cast<const char*>(image.data()) + channel * 16 + 4, 4).toHex();
}

quint8 flags(const RadioImage& image, int channel)
{
    // The mask drops the other bits of the byte: 0x30 is high and wide, 0x00 low and narrow.
    return image.at(channel * 16 + 13) & 0x30; // bit5 high power, bit4 wide
}

bool scanAdded(const RadioImage& image, int channel)
{
    // One bit per channel, eight to a byte: channel 2 is bit 1 of 0x017E, channel 9 is bit 0 of
    // 0x017F.
    return image.at(channel <= 8 ? 0x017E : 0x017F) & (1u << ((channel - 1) % 8));
}

class EditCli : public ::testing::Test
{
protected:
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }
    RadioImage imageOf(const char* name) const { return decodeDataFile(readFile(path(name))); }
    // Channels 1..3 at 446.1, 446.0 and 446.2 MHz (the third receive-only), made by edit.
    void makeThreeChannels()
    {
        ASSERT_EQ(runCli({"new", "-o", path("new.tw")}).exitCode, 0);
        // --set is given both as two arguments and joined with "=", so both spellings are covered.
        const CliRun run =
            runCli({"edit", path("new.tw"), "--set", "1:rx=446.1", "--set", "2:rx=446.0",
                    "--set=3:rx=446.2,tx=off", "-o", path("three.tw")});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    }

    QTemporaryDir dir_;
};

TEST_F(EditCli, SetMakesChannelsAndChangesFieldsOfARange)
{
    makeThreeChannels();
    const RadioImage three = imageOf("three.tw");
    EXPECT_EQ(rxBytes(three, 1), "00006144");
    EXPECT_EQ(txBytes(three, 1), "00006144"); // a new channel transmits where it receives
    EXPECT_EQ(txBytes(three, 3), "ffffffff"); // receive only
    EXPECT_EQ(flags(three, 2), 0x30); // high, wide: a new channel's defaults

    // The range reaches past the last used channel. That is no error: the empty channel 4 is named
    // on the error stream and stays empty, and the exit code is 0.
    const CliRun run = runCli({"edit", path("three.tw"), "--set",
                               "2-4:power=low,bandwidth=narrow,scan=off", "-o", path("out.tw")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("channels 4 are empty"))) << run.err.toStdString();
    const RadioImage out = imageOf("out.tw");
    // Channel 1 lies outside the range and keeps its flags and its scan bit.
    EXPECT_EQ(flags(out, 1), 0x30);
    EXPECT_EQ(flags(out, 2), 0x00);
    EXPECT_EQ(flags(out, 3), 0x00);
    EXPECT_FALSE(scanAdded(out, 2));
    EXPECT_TRUE(scanAdded(out, 1));
    EXPECT_EQ(rxBytes(out, 4), "ffffffff");
}

TEST_F(EditCli, RowStepsRunInTheOrderGiven)
{
    makeThreeChannels();
    // Move 3 to the top (446.2, 446.1, 446.0), then sort (446.0, 446.1, 446.2), then insert
    // at 2 (446.0, empty, 446.1, 446.2) and delete 1: empty, 446.1, 446.2.
    const CliRun run = runCli({"edit", path("three.tw"), "--move", "3:1", "--sort", "--insert", "2",
                               "--delete", "1", "-o", path("rows.tw")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const RadioImage rows = imageOf("rows.tw");
    EXPECT_EQ(rxBytes(rows, 1), "ffffffff");
    EXPECT_EQ(rxBytes(rows, 2), "00006144");
    EXPECT_EQ(rxBytes(rows, 3), "00006244");
    EXPECT_EQ(txBytes(rows, 3), "ffffffff"); // the receive-only channel moved whole
    EXPECT_EQ(rxBytes(rows, 4), "ffffffff");

    // Sorted, the list is 446.0, 446.1, 446.2. The first two go to 15 and 16, and the third closes
    // up to channel 1.
    const CliRun sorted =
        runCli({"edit", path("three.tw"), "--sort", "--move", "1-2:15", "-o", path("s.tw")});
    ASSERT_EQ(sorted.exitCode, 0) << sorted.err.toStdString();
    const RadioImage s = imageOf("s.tw");
    EXPECT_EQ(rxBytes(s, 1), "00006244");
    EXPECT_EQ(rxBytes(s, 15), "00006044");
    EXPECT_EQ(rxBytes(s, 16), "00006144");

    // In place: the file is read whole before it is written.
    const CliRun inPlace = runCli({"edit", path("s.tw"), "--delete", "1", "-o", path("s.tw")});
    ASSERT_EQ(inPlace.exitCode, 0) << inPlace.err.toStdString();
    // Deleting channel 1 moves the rows below it up by one, so 446.0 goes from 15 to 14.
    EXPECT_EQ(rxBytes(imageOf("s.tw"), 14), "00006044");
}

TEST_F(EditCli, ABadStepNamesItsPartAndWritesNothing)
{
    makeThreeChannels();
    struct Case {
        QStringList arguments;
        const char* named;
    };
    // The radio has channels 1 to 16. Three channels moved to 15 would need 15 to 17, and an
    // insert is refused while channel 16 is in use, as its row would be pushed off the end.
    const QList<Case> cases{
        {{"--set", "3-x:power=low"}, "\"x\""},
        {{"--set", "1:power=medium"}, "medium"},
        {{"--set", "1:colour=red"}, "colour"},
        {{"--set", "1:rx=123.4"}, "rx=123.4"},
        {{"--set", "1:rxtone=D999N"}, "rxtone=D999N"},
        {{"--set", "power=low"}, "RANGE:FIELD=VALUE"},
        {{"--move", "1-3:15"}, "from channel 15"},
        {{"--move", "17:1"}, "\"17\""},
        {{"--delete", "0"}, "\"0\""},
        {{"--move", "3:16", "--insert", "1"}, "channel 16 is in use"},
        {{}, "No change given"},
    };
    for (const Case& c : cases) {
        // Input and output are usable in each case, so the refusal comes from the steps. Where a
        // good step precedes the bad one, its result is not saved either.
        const CliRun run = runCli(QStringList{"edit", path("three.tw")} + c.arguments +
                                  QStringList{"-o", path("bad.tw")});
        EXPECT_EQ(run.exitCode, 1) << c.named;
        EXPECT_TRUE(run.err.contains(QLatin1String(c.named))) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(path("bad.tw"))) << c.named;
    }
}

TEST_F(EditCli, NewFromASetAndTheListOfSets)
{
    const CliRun list = runCliProcess({"new", "--list-sets"});
    ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
    // The tab ends the name, so a longer name that merely starts the same way does not match.
    for (const char* name : {"china\t", "frs\t", "gmrs\t", "pmr446\t"})
        EXPECT_TRUE(list.out.contains(QLatin1String(name))) << list.out.toStdString();

    const CliRun pmr = runCliProcess({"new", "--from", "pmr446", "-o", path("pmr.tw")});
    ASSERT_EQ(pmr.exitCode, 0) << pmr.err.toStdString();
    const RadioImage image = imageOf("pmr.tw");
    // 44600625 in steps of 10 Hz, read from its last pair of digits to its first.
    EXPECT_EQ(rxBytes(image, 1), "25066044"); // 446.00625
    EXPECT_EQ(rxBytes(image, 16), "75936144"); // 446.19375
    EXPECT_EQ(flags(image, 16), 0x00); // low power, narrow

    // A set longer than the radio: the first 16, or the Locations asked for.
    const CliRun gmrs =
        runCliProcess({"new", "--from", "GMRS", "--locations", "23-30", "-o", path("g.tw")});
    ASSERT_EQ(gmrs.exitCode, 0) << gmrs.err.toStdString();
    const RadioImage repeaters = imageOf("g.tw");
    // 462.55 MHz, with the transmit frequency 5 MHz higher. Locations 23 to 30 are eight entries
    // and fill channels 1 to 8, so channel 9 is empty.
    EXPECT_EQ(rxBytes(repeaters, 1), "00502546");
    EXPECT_EQ(txBytes(repeaters, 1), "00507546");
    EXPECT_EQ(rxBytes(repeaters, 9), "ffffffff");

    const CliRun unknown = runCliProcess({"new", "--from", "marine", "-o", path("m.tw")});
    EXPECT_EQ(unknown.exitCode, 1);
    EXPECT_TRUE(unknown.err.contains(QStringLiteral("marine"))) << unknown.err.toStdString();
    // The set exists, but its frequencies do not fit band 6; the message names the band range that
    // they need.
    const CliRun band = runCliProcess({"new", "--band", "6", "--from", "frs", "-o", path("f.tw")});
    EXPECT_EQ(band.exitCode, 1);
    EXPECT_TRUE(band.err.contains(QStringLiteral("400-500MHz"))) << band.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("m.tw")) || QFile::exists(path("f.tw")));
}

} // namespace
