/*
 * Runs the k39-cli program against a simulated radio on a pseudo-terminal and checks exit codes,
 * messages, saved files and the simulator's memory and log. A test usually builds an image, writes
 * it below its own temporary folder, starts a SimProcess with the faults it wants, runs the
 * program on that device path and compares the images row by row. Two parameterised suites cover
 * link faults and the doctor command, and a few tests open the port in this process. Runs that can
 * leave backups mostly share one temporary data folder, so a test that counts backups needs a
 * folder of its own.
 */
#include "case_names.h"
#include "process_run.h"
#include "sim_process.h"

#include "app/startup.h"
#include "datafiles/data_file.h"
#include "app/app_state.h"
#include "model/image_layout.h"
#include "model/radio_image.h"
#include "locale/language.h"
#include "platform/preferences.h"
#include "radiolink/connection_probe.h"
#include "radiolink/serial_port_link.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

using namespace k39;

namespace {

// Backups of reads go below this folder, not into the user's own data folder.
QTemporaryDir& dataHome()
{
    // Made on first use and removed when the test program ends, so backups from several tests
    // gather here. Look for a path that a run printed, not for a number of files.
    static QTemporaryDir dir;
    return dir;
}

// The system's environment, with backups going below dataHome().
QProcessEnvironment environmentWithDataHome()
{
    // The rest of the environment is inherited; only the data folder is replaced, which the
    // program takes in preference to one derived from HOME.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome().path());
    return environment;
}

// Used directly by tests that need another environment or current folder. Since the folder may
// differ from that of this process, file arguments should be absolute, as those from the fixtures'
// path() are.
CliRun runCliIn(const QProcessEnvironment& environment, const QStringList& arguments,
                const QString& folder = QString(), const QByteArray& input = QByteArray())
{
    return runProcess(QStringLiteral(K39_CLI_PATH), arguments, {environment, folder, input});
}

// With no input given, the program meets the end of its standard input at once. The repeat tests
// depend on this: a prompt is then answered by end of input instead of waiting for a key.
CliRun runCli(const QStringList& arguments, const QByteArray& input = QByteArray())
{
    return runCliIn(environmentWithDataHome(), arguments, QString(), input);
}

RadioImage readImage(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives a default image and no test failure of its own, so
    // callers notice a missing file only through the comparison that follows.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodeDataFile(file.readAll());
}

// The file is closed when this function returns, so the whole image is on disk before a simulator
// or k39-cli is started on it.
void writeImage(const RadioImage& image, const QString& path)
{
    QFile file(path);
    // A fatal assertion leaves only this function, not the test that called it: the test is marked
    // failed but goes on without the file.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encodeDataFile(image));
}

// A radio of band 370-390 MHz with two channels and its own settings byte.
RadioImage servedImage()
{
    // Starts from the factory image and changes a few rows below 59, the part that a read
    // transfers. A read that returned plain factory data would therefore show up as differences.
    RadioImage image = factoryImage();
    image.set(layout::kBandCode, 0x63);
    const quint8 limits[] = {0x37, 0x00, 0x39, 0x00};
    for (int i = 0; i < 4; ++i)
        image.set(layout::kBandLowerLimit + i, limits[i]);
    const quint8 channel[] = {0x00, 0x50, 0x12, 0x38, 0x00, 0x50, 0x12, 0x38,
                              0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x30, 0xFF, 0x00};
    // Both channels get the same 16 bytes, one row each: 0x0010 is row 1 and 0x0020 is row 2.
    for (int i = 0; i < 16; ++i) {
        image.set(0x0010 + i, channel[i]);
        image.set(0x0020 + i, channel[i]);
    }
    return image;
}

// The addresses where two images differ in the given rows, as text ("" when none).
std::string differences(const RadioImage& a, const RadioImage& b, int firstRow, int lastRow,
                        std::initializer_list<int> skip = {})
{
    // Text is collected instead of a bool, so a failed comparison with "" prints the addresses and
    // both values. Both row bounds are inclusive: 0 to 58 compares 59 rows, or 944 bytes.
    std::string text;
    for (int row = firstRow; row <= lastRow; ++row) {
        // Skipped rows are those that a write leaves out, such as 24 and 50, where the radio keeps
        // what it had.
        if (std::find(skip.begin(), skip.end(), row) != skip.end())
            continue;
        // A row is 16 bytes, so row 24 covers 0x0180 to 0x018F and row 56 starts at 0x0380.
        for (int address = row * 16; address < row * 16 + 16; ++address) {
            if (a.at(address) != b.at(address))
                text += QStringLiteral("0x%1: %2 %3; ")
                            .arg(address, 4, 16)
                            .arg(a.at(address))
                            .arg(b.at(address))
                            .toStdString();
        }
    }
    return text;
}

// The image the window writes after opening a file: the grid and settings committed.
RadioImage whatTheWindowSends(const QString& file)
{
    // The preferences live in a temporary file, so the settings of the user who runs the tests
    // cannot change the expected image.
    QTemporaryDir prefsDir;
    PreferenceStore preferences =
        PreferenceStore::inFile(prefsDir.filePath(QStringLiteral("p.ini")));
    LanguageSwitch language;
    AppState state;
    // Start-up comes before loading, so the file is opened into a state that is already set up, as
    // in the window. The result is the yardstick for writes: the radio must end up with this
    // normalised image, not with the raw bytes of the file.
    startUp(state, preferences, language, QString());
    loadDataFileFromPath(state.document, file);
    state.document.normaliseAndMarkSaved(); // as the grid and the panel store what they show
    language.apply(kEnglish);
    return state.document.image;
}

// Gives a test its own temporary folder, deleted with the fixture. Fixed names such as "read.tw"
// can therefore be used in many tests without meeting each other's files.
class RadioPty : public testing::Test
{
protected:
    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir_;
};

} // namespace

TEST_F(RadioPty, ReadAndWriteEndToEndOnTheRadiosLineSettings)
{
    writeImage(servedImage(), path("served.tw"));
    // The simulator serves one file and saves to another, so the bytes it was started with stay
    // available for comparison after the write.
    SimProcess sim({"--image", path("served.tw"), "--save", path("saved.tw"), "--verbose"});
    ASSERT_FALSE(sim.devicePath().isEmpty());

    const CliRun read = runCli({"read", "--port", sim.devicePath(), "-o", path("read.tw")});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    EXPECT_TRUE(read.err.contains("Completion percentage: 100%"));
    const RadioImage got = readImage(path("read.tw"));
    // Rows 0 to 58 are what a read transfers. The rows from 59 to 511, the end of the 8192-byte
    // image, have to come from somewhere else, which the next check pins down.
    EXPECT_EQ(differences(got, servedImage(), 0, 58), "");
    EXPECT_EQ(differences(got, factoryImage(), 59, 511), ""); // never read: as after start-up

    // The line as the radio's side sees it: 9600 baud, CS8, no parity, CSTOPB, raw.
    ASSERT_TRUE(sim.waitForLog("read completed"));
    EXPECT_TRUE(sim.log().contains("line settings: speed 9600, 8 data bits, no parity, 2 stop "
                                   "bits, no RTS/CTS, no XON/XOFF, raw"))
        << sim.log().toStdString();

    // Two edits test opposite things: 0x0300 is in row 48 and must reach the radio, while 0x0180
    // is in row 24 and must not.
    RadioImage edited = got;
    edited.set(0x0300, 'H'); // something new for the radio: the first message slot
    edited.set(0x0180, 0x11); // row 24: never written
    writeImage(edited, path("edited.tw"));
    const CliRun write = runCli({"write", "--port", sim.devicePath(), path("edited.tw")});
    ASSERT_EQ(write.exitCode, 0) << write.err.toStdString();
    // The saved file is read only after the simulator reports the end of the write, as the
    // program's exit alone does not show that the other process has finished.
    ASSERT_TRUE(sim.waitForLog("write completed"));
    const RadioImage saved = readImage(path("saved.tw"));
    // Rows 24 and 50 are left out here because the edited file and the radio may differ there. The
    // last two checks then show that both rows still hold what the radio was first given.
    EXPECT_EQ(differences(saved, whatTheWindowSends(path("edited.tw")), 0, 58, {24, 50}), "");
    EXPECT_EQ(saved.at(0x0300), 'H');
    EXPECT_EQ(differences(saved, servedImage(), 24, 24), "");
    EXPECT_EQ(differences(saved, servedImage(), 50, 50), "");
}

TEST_F(RadioPty, FaultsOnTheLineAreResentOver)
{
    // The numbers pick single answers of the simulator, counted from its start, so that several
    // kinds of fault fall into one read. An answer sent again counts too, so an early fault moves
    // the later ones to other blocks.
    SimProcess sim(
        {"--stray", "5", "--drop", "10", "--short", "21", "--long", "40", "--nak", "61"});
    const CliRun read = runCli({"read", "--port", sim.devicePath(), "-o", path("read.tw")});
    EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
    // The factory image holds no band limits; a read writes those of its band (row 56).
    EXPECT_EQ(differences(readImage(path("read.tw")), factoryImage(), 0, 511, {0x0380 / 16}), "");
}

TEST_F(RadioPty, HangUpMidReadIsReportedAndLeavesTheFileAlone)
{
    QFile old(path("keep.tw"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
    // Closed before the run so that the old contents are on disk and this process no longer has
    // the file open.
    old.close();
    SimProcess sim({"--hangup", "30"});
    const CliRun read = runCli({"read", "--port", sim.devicePath(), "-o", path("keep.tw")});
    EXPECT_EQ(read.exitCode, 1);
    EXPECT_TRUE(read.err.contains(
        QStringLiteral("The link to the radio on %1 was lost: the device hung up or was unplugged.")
            .arg(sim.devicePath())))
        << read.err.toStdString();
    // Opened again by path, so a file that had been replaced by a new one would be noticed as well
    // as one that was overwritten.
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old contents"));
}

TEST_F(RadioPty, SilentRadioFailsAfterTheAllowedRoundsAndWritesNoFile)
{
    // One retry means two rounds in all: the first attempt and one more. The message is therefore
    // expected exactly twice, with "Trying again." between the rounds.
    SimProcess sim({"--silent"});
    const CliRun read =
        runCli({"read", "--port", sim.devicePath(), "-o", path("none.tw"), "--retries", "1"});
    EXPECT_EQ(read.exitCode, 1);
    EXPECT_EQ(
        read.err.count(
            QStringLiteral("No answer from the radio on %1 to the wake-up.").arg(sim.devicePath())),
        2)
        << read.err.toStdString();
    EXPECT_TRUE(read.err.contains("Trying again."));
    EXPECT_FALSE(QFile::exists(path("none.tw")));
}

TEST_F(RadioPty, WrongAnswerNamesTheAddress)
{
    QStringList faults;
    // Block 16 (0x0100), read twice: its first reply is answer 4 + 4 * 16; then every time.
    for (int answer = 4 + 4 * 16; answer < 4 + 4 * 16 + 8; ++answer)
        faults << "--short" << QString::number(answer);
    SimProcess sim(faults);
    const CliRun read = runCli({"read", "--port", sim.devicePath(), "-o", path("x.tw")});
    EXPECT_EQ(read.exitCode, 1);
    EXPECT_TRUE(read.err.contains(QStringLiteral("Wrong answer from the radio on %1 to the read "
                                                 "request for 0x0100: 19 bytes instead of 20.")
                                      .arg(sim.devicePath())))
        << read.err.toStdString();
}

TEST_F(RadioPty, PortsAndRefusedPortNames)
{
    // Listing succeeds whether or not the machine has a port, so this check holds on machines
    // without a cable.
    EXPECT_EQ(runCli({"ports"}).exitCode, 0);
    const CliRun missing = runCli({"read", "--port", "/dev/ttyNOPE7", "-o", path("x.tw")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("There is no device /dev/ttyNOPE7."));
    // The file x.tw does not exist here either, yet the message must be about the port that was
    // not given.
    const CliRun noPort = runCli({"write", path("x.tw")});
    EXPECT_EQ(noPort.exitCode, 1);
    EXPECT_TRUE(noPort.err.contains("No serial port given (--port NAME)."));
    // A retry count that is not a number ends the run with exit code 1, instead of being taken as
    // zero or as the default.
    const CliRun badRetries =
        runCli({"read", "--port", "/dev/null", "-o", path("x.tw"), "--retries", "x"});
    EXPECT_EQ(badRetries.exitCode, 1);
}

TEST_F(RadioPty, EveryReadIsAlsoKeptAsABackup)
{
    SimProcess sim({});
    const CliRun read = runCli({"read", "--port", sim.devicePath(), "-o", path("read.tw")});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    // The backup line must be the first thing on standard output. "Backup: " is 8 characters long,
    // so mid(8) leaves the path and trimmed() removes the line end.
    ASSERT_TRUE(read.out.startsWith("Backup: ")) << read.out.toStdString();
    const QString backup = read.out.mid(8).trimmed();
    EXPECT_TRUE(backup.startsWith(dataHome().path() + "/k39/backups/read-"))
        << backup.toStdString();
    // All 512 rows are compared, so the backup has to match the output file also in the rows that
    // are filled in and not read from the radio.
    EXPECT_EQ(differences(readImage(backup), readImage(path("read.tw")), 0, 511), "");
}

TEST_F(RadioPty, VerifiedWriteFindsABlockTheRadioStoredWrong)
{
    writeImage(servedImage(), path("radio.tw"));
    // Three simulators are used in turn because packets are counted from the start of each one: a
    // fault at packet 4 must hit the first write of its own run.
    SimProcess good({});
    const CliRun ok = runCli({"write", "--verify", "--port", good.devicePath(), path("radio.tw")});
    EXPECT_EQ(ok.exitCode, 0) << ok.err.toStdString();
    EXPECT_TRUE(ok.err.contains("Verified: the radio holds every written row."));

    // The fourth packet is row 3 (channel 3), stored wrong once: written again.
    SimProcess onceWrong({"--corrupt", "4"});
    const CliRun mended =
        runCli({"write", "--verify", "--port", onceWrong.devicePath(), path("radio.tw")});
    EXPECT_EQ(mended.exitCode, 0) << mended.err.toStdString();
    EXPECT_TRUE(mended.err.contains(
        "Verified: the radio holds every written row. 1 row was written again."))
        << mended.err.toStdString();

    // Stored wrong however often it goes (the write's 57 packets, then one a round).
    QStringList alwaysWrong{"--corrupt", "4"};
    // Rows 0 to 58 without 24 and 50 make 57 packets, so packet 58 is the first one sent again. As
    // only row 3 is wrong, each further round sends one packet, and packets 58 to 64 cover seven
    // such rounds, enough to outlast the program's attempts.
    for (int packet = 58; packet < 58 + 7; ++packet)
        alwaysWrong << "--corrupt" << QString::number(packet);
    SimProcess corrupting(alwaysWrong);
    const CliRun bad =
        runCli({"write", "--verify", "--port", corrupting.devicePath(), path("radio.tw")});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.contains(
        QStringLiteral("The radio on %1 holds other values than were written, also when read "
                       "again after writing them again: channel 3 receive frequency differs. The "
                       "radio now holds a mix of old and new data: write it again.")
            .arg(corrupting.devicePath())))
        << bad.err.toStdString();
}

TEST_F(RadioPty, RepeatWritesOneRadioAfterAnotherUntilTold)
{
    writeImage(servedImage(), path("radio.tw"));
    SimProcess sim({});
    // The first radio is written without waiting. The two empty lines then start the second and
    // third, and the q answers the prompt after the third, which makes three writes. One simulator
    // stands in for all of them.
    const CliRun three =
        runCli({"write", "--repeat", "--port", sim.devicePath(), path("radio.tw")}, "\n\nq\n");
    EXPECT_EQ(three.exitCode, 0) << three.err.toStdString();
    const QString prompt = "Connect the next radio and press Enter (q to stop).";
    EXPECT_TRUE(three.out.contains("Radio 1 written. " + prompt));
    EXPECT_TRUE(three.out.contains("Radio 3 written. " + prompt));
    EXPECT_TRUE(three.out.contains("Radios written: 3, failed: 0."));

    // The end of piped input stops too; a radio that fails is reported and counted.
    SimProcess silent({"--silent"});
    // No input is passed here, so the prompt after the failed radio meets the end of input and the
    // loop stops after one. The exit code is 1 because a radio failed, not because the input
    // ended.
    const CliRun failed =
        runCli({"write", "--repeat", "--port", silent.devicePath(), path("radio.tw")});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_TRUE(failed.out.contains("Radio 1 failed. " + prompt));
    EXPECT_TRUE(failed.out.contains("Radios written: 0, failed: 1."));
    EXPECT_TRUE(failed.err.contains("No answer from the radio on"));
}

// Faults that shift which answer belongs to which packet, through k39-cli and a real
// serial port. Every one must end with the right bytes, or fail saying so: never exit 0
// with other bytes in the file or the radio.
struct LinkFaultCase {
    // One row of the fault table. The name only labels failures and the test itself; the direction
    // in write decides which command runs and which file is compared afterwards.
    const char* name;
    bool write;
    QStringList simArguments;
    QStringList cliArguments;
    // Left at null, the case must exit with 0 and give the right bytes. When set, the run must
    // exit with 1 and its error output must contain this text.
    const char* failsWith = nullptr; // the message of a run that must not exit 0
};

// Has the same temporary folder and path() as RadioPty, but takes its fault from the table through
// GetParam().
class RadioLinkFaults : public testing::TestWithParam<LinkFaultCase>
{
protected:
    QString path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir_;
};

TEST_P(RadioLinkFaults, EndWithTheRightBytes)
{
    const LinkFaultCase& c = GetParam();
    writeImage(servedImage(), path("served.tw"));
    QStringList simArguments = c.simArguments;
    simArguments << "--save" << path("saved.tw") << "--verbose";
    // Only a read gets the image to serve. For a write the radio starts without it, so the
    // channels and band settings found in saved.tw afterwards must have come over the line.
    if (!c.write)
        simArguments << "--image" << path("served.tw");
    SimProcess sim(simArguments);
    ASSERT_FALSE(sim.devicePath().isEmpty());

    const QStringList command =
        c.write ? QStringList{"write", "--port", sim.devicePath(), path("served.tw")}
                : QStringList{"read", "--port", sim.devicePath(), "-o", path("read.tw")};
    QElapsedTimer clock;
    clock.start();
    const CliRun result = runCli(command + c.cliArguments);
    if (c.failsWith) {
        EXPECT_EQ(result.exitCode, 1) << c.name;
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.failsWith)))
            << c.name << ": " << result.err.toStdString();
        // A line with constant traffic must not keep the program waiting for silence without end,
        // so failing cases also have a limit of 15 seconds.
        EXPECT_LT(clock.elapsed(), 15000) << c.name;
        // A failed read must not leave an output file that could be taken for a good copy of the
        // radio.
        if (!c.write) {
            EXPECT_FALSE(QFileInfo::exists(path("read.tw"))) << c.name;
        }
        return;
    }
    ASSERT_EQ(result.exitCode, 0) << c.name << ": " << result.err.toStdString();
    if (c.write) {
        // Waits for the simulator to finish the write before saved.tw is read, as it runs apart
        // from the program.
        ASSERT_TRUE(sim.waitForLog("write completed"));
        EXPECT_EQ(differences(readImage(path("saved.tw")), whatTheWindowSends(path("served.tw")), 0,
                              58, {24, 50}),
                  "")
            << c.name;
    } else {
        EXPECT_EQ(differences(readImage(path("read.tw")), servedImage(), 0, 58), "") << c.name;
    }
}

// Expected only with --no-verify. Once answers no longer match packets, the acknowledges cannot
// show which block was refused. The same faults with the read-back switched on must succeed, as
// the paired cases in the table show.
constexpr char kOutOfStep[] =
    "were out of step during the write, so a block may not have been written";
// Given when bytes arrive though nothing was asked, both on a flooded line and on one where a byte
// comes every 30 ms. It is tested for a read and for a write.
constexpr char kBusyLine[] = "is busy with something that is not the radio";

// Answers: 1 wake-up ack, 2 handshake reply, 3 ack; a read's block k, read twice: 4+4k and
// 6+4k replies, 5+4k and 7+4k acks; a write's packet k: 4+k ack. A duplicated answer's copy
// comes before the next one.
INSTANTIATE_TEST_SUITE_P(
    Table, RadioLinkFaults,
    testing::Values(
        LinkFaultCase{"stray byte before a read reply", false, {"--stray", "1@24"}, {}},
        LinkFaultCase{"duplicated ack after a block", false, {"--duplicate", "15"}, {}},
        LinkFaultCase{"reply with another address", false, {"--other-address", "18"}, {}},
        LinkFaultCase{"duplicated ack of a write packet", true, {"--duplicate", "10"}, {}},
        LinkFaultCase{"refusal after a duplicate", true, {"--duplicate", "10", "--nak", "14"}, {}},
        LinkFaultCase{"refusal after a duplicate, unverified",
                      true,
                      {"--duplicate", "10", "--nak", "14"},
                      {"--no-verify"},
                      kOutOfStep},
        LinkFaultCase{"duplicates on a paced line",
                      true,
                      {"--pace", "--duplicate", "6", "--duplicate", "30", "--nak", "32"},
                      {"--no-verify"},
                      kOutOfStep},
        LinkFaultCase{"duplicates on a paced line, verified",
                      true,
                      {"--pace", "--duplicate", "6", "--duplicate", "30", "--nak", "32"},
                      {}},
        LinkFaultCase{"late duplicate then refusal, verified",
                      true,
                      {"--pace", "--duplicate", "20", "--nak", "21"},
                      {}},
        LinkFaultCase{"read reply with a flipped bit", false, {"--flip", "24"}, {}},
        LinkFaultCase{"second reading flipped", false, {"--flip", "26", "--flip", "40"}, {}},
        LinkFaultCase{
            "read-back of a write flipped on the line", true, {"--flip", "80", "--flip", "82"}, {}},
        LinkFaultCase{"flooded line", false, {"--noise", "1"}, {}, kBusyLine},
        LinkFaultCase{"line with a byte every 30 ms", true, {"--noise", "30"}, {}, kBusyLine}),
    NamedCase());

TEST_F(RadioPty, WritesAreCheckedByDefault)
{
    writeImage(servedImage(), path("radio.tw"));
    SimProcess good({});
    // No option is given, so the read-back is the default. The last part repeats this with a
    // corrupted row, which shows that the default also mends and does not only report.
    const CliRun ok = runCli({"write", "--port", good.devicePath(), path("radio.tw")});
    EXPECT_EQ(ok.exitCode, 0) << ok.err.toStdString();
    EXPECT_TRUE(ok.err.contains("Verified: the radio holds every written row."));

    // The same simulator serves a second run, this time without the read-back. The absence of
    // "Verified" matters: the program must not claim a check that it did not make.
    const CliRun unchecked =
        runCli({"write", "--no-verify", "--port", good.devicePath(), path("radio.tw")});
    EXPECT_EQ(unchecked.exitCode, 0) << unchecked.err.toStdString();
    EXPECT_FALSE(unchecked.err.contains("Verified"));

    SimProcess corrupting({"--corrupt", "4"});
    const CliRun mended = runCli({"write", "--port", corrupting.devicePath(), path("radio.tw")});
    EXPECT_EQ(mended.exitCode, 0);
    EXPECT_TRUE(mended.err.contains("1 row was written again.")) << mended.err.toStdString();
}

TEST_F(RadioPty, WriteStoppedPartWaySaysTheRadioHoldsAMix)
{
    writeImage(servedImage(), path("radio.tw"));
    QStringList refusals;
    // Packet 10 is acknowledged by answer 4 + 10 = 14. Packets 0 to 9 have been accepted by then,
    // so the radio really holds a mix when the program gives up. Answers 14 to 21 are refused to
    // use up the resends.
    for (int answer = 14; answer < 14 + 8; ++answer)
        refusals << "--nak" << QString::number(answer); // write packet 10 and its resends
    SimProcess sim(refusals);
    const CliRun write = runCli({"write", "--port", sim.devicePath(), path("radio.tw")});
    EXPECT_EQ(write.exitCode, 1);
    EXPECT_TRUE(write.err.contains("0x15 instead of the acknowledge 0x06. The radio now holds a "
                                   "mix of old and new data: write it again."))
        << write.err.toStdString();
}

TEST_F(RadioPty, RepeatWithStandardInputClosedWritesOneRadio)
{
    writeImage(servedImage(), path("radio.tw"));
    SimProcess sim({"--verbose"});
    QProcess process;
    process.setProcessEnvironment(environmentWithDataHome());
    // QProcess gives its child a standard input, so a shell closes it with <&- and then exec
    // replaces the shell with the program, whose exit code is the one seen here. With descriptor 0
    // free, the next file that the program opens can get that number, so the prompt must not take
    // such a descriptor for the user's input.
    process.start("/bin/sh", {"-c", "exec \"$0\" \"$@\" <&-", K39_CLI_PATH, "write", "--repeat",
                              "--no-verify", "--port", sim.devicePath(), path("radio.tw")});
    ASSERT_TRUE(process.waitForFinished(20000));
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    EXPECT_TRUE(out.contains("Radios written: 1, failed: 0.")) << out.toStdString();
    ASSERT_TRUE(sim.waitForLog("write completed"));
    // Counts the writes seen by the radio itself, so a second write that was started but not
    // reported would fail the test.
    EXPECT_EQ(sim.log().count("write completed"), 1);
}

TEST_F(RadioPty, TwoReadsAtOnceKeepTwoBackups)
{
    // A data folder of its own instead of the shared one, because the number of backups is checked
    // below and other tests leave theirs in dataHome().
    QTemporaryDir data;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    SimProcess first({});
    SimProcess second({});
    QProcess a;
    QProcess b;
    for (QProcess* process : {&a, &b})
        process->setProcessEnvironment(environment);
    // Both programs are started before either is waited for, so the reads overlap and their backup
    // names are chosen at nearly the same time.
    a.start(K39_CLI_PATH, {"read", "--port", first.devicePath(), "-o", path("a.tw")});
    b.start(K39_CLI_PATH, {"read", "--port", second.devicePath(), "-o", path("b.tw")});
    ASSERT_TRUE(a.waitForFinished(30000) && b.waitForFinished(30000));
    ASSERT_EQ(a.exitCode(), 0) << a.readAllStandardError().toStdString();
    ASSERT_EQ(b.exitCode(), 0) << b.readAllStandardError().toStdString();
    const QString backupA = QString::fromLocal8Bit(a.readAllStandardOutput()).mid(8).trimmed();
    const QString backupB = QString::fromLocal8Bit(b.readAllStandardOutput()).mid(8).trimmed();
    EXPECT_NE(backupA, backupB);
    // Different printed names are not enough: two files must exist, so neither backup may have
    // replaced the other.
    EXPECT_EQ(QDir(data.filePath("k39/backups")).entryList(QDir::Files).size(), 2);
}

TEST_F(RadioPty, ReadWithoutAnAbsoluteDataFolderSkipsTheBackupAndSaysSo)
{
    SimProcess sim({});
    QTemporaryDir home;
    QTemporaryDir work;
    QProcessEnvironment noHome = QProcessEnvironment::systemEnvironment();
    // Both variables are removed, since either of them alone could still give the program a place
    // for the backup.
    noHome.remove(QStringLiteral("HOME"));
    noHome.remove(QStringLiteral("XDG_DATA_HOME"));
    const CliRun read =
        runCliIn(noHome, {"read", "--port", sim.devicePath(), "-o", path("r.tw")}, work.path());
    // A missing backup is only a notice: the read still succeeds and writes the file that was
    // asked for.
    EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
    EXPECT_TRUE(read.err.contains("No backup of this read was saved: There is no data folder to "
                                  "keep it in (HOME is not set to an absolute path)."))
        << read.err.toStdString();
    EXPECT_FALSE(read.out.contains("Backup:"));
    EXPECT_TRUE(QFile::exists(path("r.tw")));

    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask: not below the current folder.
    QProcessEnvironment relative = QProcessEnvironment::systemEnvironment();
    relative.insert(QStringLiteral("HOME"), home.path());
    relative.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("data"));
    const CliRun kept =
        runCliIn(relative, {"read", "--port", sim.devicePath(), "-o", path("r2.tw")}, work.path());
    // With HOME set and XDG_DATA_HOME relative, the backup goes to .local/share below HOME. The
    // program runs inside the work folder, so a folder named "data" there would show that the
    // relative path had been used.
    EXPECT_EQ(kept.exitCode, 0) << kept.err.toStdString();
    EXPECT_TRUE(kept.out.startsWith("Backup: " + home.path() + "/.local/share/k39/backups/read-"))
        << kept.out.toStdString();
    EXPECT_FALSE(QFileInfo::exists(work.filePath("data")));
}

TEST_F(RadioPty, APortInUseIsReportedAsSuchByEveryNameOfItsDevice)
{
    // The link gives the simulated device a second name. The loops try the four pairs of first and
    // second name, so a lock that is tied to the spelling of the name would fail on the mixed
    // pairs.
    const QString link = path("radio-link");
    SimProcess sim({"--link", link});
    for (const QString& firstName : {sim.devicePath(), link}) {
        // Lives for one pass of the outer loop and keeps the port while both second names are
        // tried. Its end frees the port, without which the next pass could not open it.
        SerialPortLink first;
        ASSERT_FALSE(first.open(firstName).has_value());
        for (const QString& secondName : {sim.devicePath(), link}) {
            SerialPortLink second;
            const std::optional<QString> error = second.open(secondName);
            ASSERT_TRUE(error.has_value()) << firstName.toStdString() << secondName.toStdString();
            // The message must use the name that was asked for, even when the port is held under
            // its other name.
            EXPECT_EQ(*error, QStringLiteral("The port %1 is in use by another program. Close "
                                             "that program, or choose another port.")
                                  .arg(secondName));
        }
    }
}

namespace {

struct DoctorCase {
    // The name becomes part of the test's name, unlike the text, which is what the doctor must
    // print.
    const char* name;
    QStringList simArguments;
    bool holdPort; // a second process holds the port while the check runs
    bool missingPath;
    // Serves two checks: the in-process probe must give this kind, and the doctor's exit code must
    // be 0 for Answered and 1 for the other kinds.
    ProbeOutcome::Kind probeKind;
    // Only the beginning of the output is compared, so a text may stop in the middle of a sentence
    // and leave out advice that follows.
    const char* text; // %1: the device
};

// The answer of `k39-cli doctor` and of the probe the windows use, on the same line.
class DoctorPty : public testing::TestWithParam<DoctorCase>
{
protected:
    QTemporaryDir dir_;
};

ProbeOutcome probeOn(const QString& port)
{
    // A new link for one probe, gone when the function returns, so the port is not kept from later
    // users.
    SerialPortLink link;
    return probeAndWait(link, port);
}

} // namespace

TEST_P(DoctorPty, NamesTheFault)
{
    const DoctorCase& c = GetParam();
    SimProcess sim(c.simArguments);
    // For a missing path the simulator still runs, but its device is not used.
    const QString device = c.missingPath ? QStringLiteral("/dev/ttyNOPE9") : sim.devicePath();
    // Optional because only the busy case needs a second process. It is created in place, as a
    // QProcess can be neither copied nor moved.
    std::optional<QProcess> holder;
    if (c.holdPort) {
        // A read of a silent radio keeps the port for seconds.
        holder.emplace();
        holder->start(QStringLiteral(K39_CLI_PATH),
                      {"read", "--port", device, "-o", dir_.filePath(QStringLiteral("x.tw"))});
        ASSERT_TRUE(holder->waitForStarted(5000));
        // waitForStarted() tells only that the process runs, not that it has opened the port. The
        // pause gives it time to do so, while the silent radio keeps it busy afterwards.
        QThread::msleep(400);
    }
    const CliRun doctor = runCli({"doctor", "--port", device});
    const QString expected = QString::fromUtf8(c.text).arg(device);
    EXPECT_EQ(doctor.exitCode, c.probeKind == ProbeOutcome::Kind::Answered ? 0 : 1);
    EXPECT_TRUE(doctor.out.startsWith(expected)) << doctor.out.toStdString();
    // The hold lasts only as long as the other program keeps trying, so a second probe of a held
    // port would depend on timing. That case is checked through the command alone.
    if (!c.holdPort) {
        // The same call made in-process, through the link the windows use.
        EXPECT_EQ(probeOn(device).kind, c.probeKind);
    }
    if (holder) {
        // The message must also name the program that has the port, here another run of k39-cli.
        EXPECT_TRUE(doctor.out.contains(QStringLiteral("k39-cli ("))) << doctor.out.toStdString();
        holder->waitForFinished(20000);
        // The holder was reading from a silent radio, so it must end with a failure of its own,
        // undisturbed by the doctor's attempt to open the port.
        EXPECT_EQ(holder->exitCode(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, DoctorPty,
    testing::Values(DoctorCase{"good_radio",
                               {},
                               false,
                               false,
                               ProbeOutcome::Kind::Answered,
                               "The radio answers on %1.\n"},
                    DoctorCase{"silent",
                               {"--silent"},
                               false,
                               false,
                               ProbeOutcome::Kind::Silent,
                               "Nothing answers on %1.\nIs the radio switched on"},
                    DoctorCase{"echo",
                               {"--echo"},
                               false,
                               false,
                               ProbeOutcome::Kind::Echo,
                               "Every byte sent on %1 comes back: the cable echoes"},
                    DoctorCase{
                        "noise",
                        {"--noise", "1"},
                        false,
                        false,
                        ProbeOutcome::Kind::WrongBytes,
                        "Bytes come back on %1, but not the radio's answer (first bytes: 06 55"},
                    DoctorCase{"missing_path",
                               {},
                               false,
                               true,
                               ProbeOutcome::Kind::OpenFailed,
                               "%1 does not exist: was the cable unplugged?\n"},
                    DoctorCase{"busy",
                               {"--silent"},
                               true,
                               false,
                               ProbeOutcome::Kind::OpenFailed,
                               "%1 is in use by another program: "}),
    [](const testing::TestParamInfo<DoctorCase>& testCase) {
        // GoogleTest accepts only letters, digits and underscores here and needs unique names, so
        // a new case should be named like missing_path, without blanks.
        return std::string(testCase.param.name);
    });

TEST_F(RadioPty, DoctorWithoutAPortChecksEveryCandidateAndPortsListAsJson)
{
    const CliRun json = runCli({"ports", "--json"});
    EXPECT_EQ(json.exitCode, 0);
    EXPECT_TRUE(json.out.startsWith(QLatin1Char('['))) << json.out.toStdString();
    // This machine has no USB cable: there is nothing to check, and that is said.
    const CliRun doctor = runCli({"doctor"});
    // The test cannot choose which ports the machine has. When the output mentions a USB port, the
    // two checks for an empty list are passed over.
    if (!doctor.out.contains(QStringLiteral("ttyUSB")) &&
        !doctor.out.contains(QStringLiteral("ttyACM"))) {
        EXPECT_EQ(doctor.exitCode, 1);
        EXPECT_TRUE(doctor.out.startsWith(QStringLiteral("No serial port was found.")))
            << doctor.out.toStdString();
    }
    const CliRun chinese = runCli({"doctor", "--port", "/dev/ttyNOPE9", "--lang", "zh"});
    EXPECT_EQ(chinese.exitCode, 1);
    // The same missing device as in the table, but in another language: the English wording must
    // be gone while the exit code stays the same.
    EXPECT_FALSE(chinese.out.contains(QStringLiteral("does not exist")))
        << chinese.out.toStdString();
}

TEST_F(RadioPty, SeveralPortsAtOnceEachGetALineAndARecord)
{
    RadioImage file = servedImage();
    RadioImage own = servedImage();
    // These 32 addresses, from the fifth byte of row 56 to the fourth byte of row 58, hold the
    // radio's own tuning. The radio gets the low byte of the address, 0x84 to 0xA3, so no value
    // equals the file's 0x11 and a shifted copy would be noticed too.
    for (int address = 0x0384; address <= 0x03A3; ++address) {
        file.set(address, 0x11);
        own.set(address, quint8(address));
    }
    writeImage(file, path("radio.tw"));
    writeImage(own, path("own.tw"));
    SimProcess silent({"--silent"});
    // Every answer from the write's ninth packet on is refused (after the whole memory was
    // read twice: 236 answers, then the write's wake-up and handshake).
    QStringList refusals;
    for (int answer = 249; answer < 400; ++answer)
        refusals << "--nak" << QString::number(answer);
    SimProcess refusing(refusals);
    SimProcess good({"--image", path("own.tw"), "--save", path("saved.tw")});

    // Three ports are given to one command: a silent radio, one that refuses part way and a good
    // one. The good one must be finished even though the others fail, and the exit code is still
    // 1.
    const CliRun run =
        runCli({"write", path("radio.tw"), "--port", silent.devicePath(), "--port",
                refusing.devicePath(), "--port", good.devicePath(), "--record", path("units.csv")});

    EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
    const QStringList lines = run.out.split('\n', Qt::SkipEmptyParts);
    // One line for each of the three ports and one for the total. The lines are then found by
    // device path, as the ports need not finish in the order in which they were given.
    ASSERT_EQ(lines.size(), 4) << run.out.toStdString();
    EXPECT_EQ(lines.filter(good.devicePath() + ": verified in ").size(), 1);
    EXPECT_EQ(lines.filter(silent.devicePath() + ": failed: No answer").size(), 1);
    EXPECT_EQ(lines.filter(refusing.devicePath() + ": failed: Wrong answer").size(), 1);
    EXPECT_EQ(lines.last(), "Radios written: 1, failed: 2.");
    // No option asked for this: with several ports the radio's own tuning is kept by default,
    // unlike in a write to a single port.
    EXPECT_TRUE(
        lines.filter(good.devicePath()).value(0).contains("the radio's own tuning was kept"));

    const RadioImage saved = readImage(path("saved.tw"));
    for (int address = 0x0384; address <= 0x03A3; ++address)
        EXPECT_EQ(saved.at(address), quint8(address)) << address;
    EXPECT_EQ(saved.at(0x0010), file.at(0x0010));

    QFile record(path("units.csv"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QStringList recorded =
        QString::fromUtf8(record.readAll()).split("\r\n", Qt::SkipEmptyParts);
    // A heading and one record for each radio, failed ones included. The "yes" in the good radio's
    // record goes with the tuning having been kept.
    ASSERT_EQ(recorded.size(), 4);
    EXPECT_EQ(recorded.filter("," + good.devicePath() + ",").value(0).count(",yes,verified,"), 1);
    EXPECT_EQ(recorded.filter("failed: ").size(), 2);

    // The two options contradict each other, so the command is refused with a message instead of
    // one of them silently winning.
    const CliRun unrecorded = runCli({"write", path("radio.tw"), "--port", good.devicePath(),
                                      "--no-record", "--record", path("units.csv")});
    EXPECT_EQ(unrecorded.exitCode, 1);
    EXPECT_TRUE(unrecorded.err.contains("--record and --no-record cannot be given together."));
}

TEST_F(RadioPty, SingleWriteKeepsTheTuningWhenAskedAndIsRecorded)
{
    RadioImage file = servedImage();
    RadioImage own = servedImage();
    // A different value on each side shows whose tuning ended up in the radio: 0x11 comes from the
    // file and 0x22 from the radio.
    for (int address = 0x0384; address <= 0x03A3; ++address) {
        file.set(address, 0x11);
        own.set(address, 0x22);
    }
    writeImage(file, path("radio.tw"));
    writeImage(own, path("own.tw"));
    SimProcess sim({"--image", path("own.tw"), "--save", path("saved.tw")});

    // Without --keep-tuning, a write to a single port replaces the tuning with the file's, and the
    // output must not say that it was kept.
    const CliRun plain = runCli(
        {"write", "--port", sim.devicePath(), path("radio.tw"), "--record", path("units.csv")});
    EXPECT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    EXPECT_EQ(readImage(path("saved.tw")).at(0x0384), 0x11);
    EXPECT_FALSE(plain.err.contains("tuning was kept"));

    writeImage(own, path("own.tw"));
    // A fresh simulator is needed, because the first one now holds the file's tuning and could not
    // show whether 0x22 was kept.
    SimProcess tuned({"--image", path("own.tw"), "--save", path("saved.tw")});
    const CliRun kept = runCli({"write", "--keep-tuning", "--port", tuned.devicePath(),
                                path("radio.tw"), "--record", path("units.csv")});
    EXPECT_EQ(kept.exitCode, 0) << kept.err.toStdString();
    EXPECT_TRUE(kept.err.contains("The radio's own tuning was kept.")) << kept.err.toStdString();
    // Keeping the tuning means reading the radio before the write, and that read leaves a backup
    // like any other.
    EXPECT_TRUE(kept.out.contains("Backup: ")) << kept.out.toStdString();
    EXPECT_EQ(readImage(path("saved.tw")).at(0x0384), 0x22);
    EXPECT_EQ(readImage(path("saved.tw")).at(0x0380), file.at(0x0380));

    SimProcess silent({"--silent"});
    // If the tuning cannot be read, nothing may be written, since the write would replace values
    // that exist only in that radio.
    const CliRun none = runCli({"write", "--keep-tuning", "--port", silent.devicePath(),
                                path("radio.tw"), "--record", path("units.csv")});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains("so nothing was written.")) << none.err.toStdString();

    QFile record(path("units.csv"));
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    const QStringList recorded =
        QString::fromUtf8(record.readAll()).split("\r\n", Qt::SkipEmptyParts);
    // All three runs used the same record file, so it must have grown by one record a run below a
    // single heading. Index 1 is the plain write, 2 the one that kept the tuning and 3 the failed
    // one, where "no" shows that no tuning was kept.
    ASSERT_EQ(recorded.size(), 4);
    EXPECT_TRUE(recorded[1].contains(",no,verified,"));
    EXPECT_TRUE(recorded[2].contains(",yes,verified,"));
    EXPECT_TRUE(recorded[3].contains(",no,") && recorded[3].contains("failed: No answer"))
        << recorded[3].toStdString();
}
