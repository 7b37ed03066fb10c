/*
 * Checks the helpers around an exchange with a radio: turning typed text into a port name,
 * choosing and scanning ports, wording a failed open, comparing a written image with the one read
 * back, and saving backups of reads. The tests share no state; those that touch files work in
 * temporary folders of their own. Port name rules differ by system, so that part is compiled for
 * Windows or for the others. The rotation of old backups is driven by a table of folder contents
 * before and after.
 */
#include "case_names.h"
#include "datafiles/data_file.h"
#include "datafiles/read_backups.h"
#include "radiolink/port_names.h"
#include "radiolink/write_verify.h"
#include "radiolink/serial_port_link.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace k39;

namespace {

// Gives an empty string for a refused name, so comparing with a port name checks both that the
// text was taken and what it became.
QString accepted(const QString& text)
{
    const auto name = portNameFromText(text);
    return std::holds_alternative<QString>(name) ? std::get<QString>(name) : QString();
}

// The counterpart of accepted(): empty when the text was taken as a name, so a non-empty result is
// proof of a refusal.
QString refusal(const QString& text)
{
    const auto name = portNameFromText(text);
    return std::holds_alternative<PortNameError>(name) ? std::get<PortNameError>(name).message
                                                       : QString();
}

} // namespace

// Blanks alone count as no text.
TEST(PortNames, EmptyTextIsRefused)
{
    EXPECT_EQ(refusal(QStringLiteral("  ")), QStringLiteral("No serial port is given."));
}

#ifdef Q_OS_WIN
// Lower case is taken and turned into capitals. The bad names sit just outside the rule on each
// side: 0 and 256 around the range, no number, another prefix, and a letter after the number.
TEST(PortNames, ComNumbersFromOneTo255)
{
    EXPECT_EQ(accepted(QStringLiteral("COM1")), QStringLiteral("COM1"));
    EXPECT_EQ(accepted(QStringLiteral("com12")), QStringLiteral("COM12"));
    EXPECT_EQ(accepted(QStringLiteral("COM255")), QStringLiteral("COM255"));
    for (const char* bad : {"COM0", "COM256", "COM", "LPT1", "COM1x"})
        EXPECT_FALSE(refusal(QString::fromLatin1(bad)).isEmpty()) << bad;
}
#else
// /dev/null serves as a device that is present without any hardware. By default a path must exist
// to be taken, so the made-up one is refused by name.
TEST(PortNames, DevicePathsThatExist)
{
    EXPECT_EQ(accepted(QStringLiteral("/dev/null")), QStringLiteral("/dev/null"));
    EXPECT_EQ(accepted(QStringLiteral("null")),
              QStringLiteral("/dev/null")); // a bare name is under /dev
    EXPECT_EQ(refusal(QStringLiteral("/dev/ttyNOPE9")),
              QStringLiteral("There is no device /dev/ttyNOPE9."));
    EXPECT_EQ(initialPortName(), QString());
}

// The command line keeps a device whose cable is not plugged in yet; the form still counts.
TEST(PortNames, CommandLineKeepsADeviceThatIsNotThereYet)
{
    // The bare name still gets its /dev/ prefix. Only the check for existence is dropped, and
    // portDeviceMissing answers that question separately; blank text stays an error in this mode
    // too.
    const auto name = portNameFromText(QStringLiteral("ttyUSB7"), MissingDevice::Accepted);
    ASSERT_TRUE(std::holds_alternative<QString>(name));
    EXPECT_EQ(std::get<QString>(name), QStringLiteral("/dev/ttyUSB7"));
    EXPECT_TRUE(portDeviceMissing(QStringLiteral("/dev/ttyUSB7")));
    EXPECT_FALSE(portDeviceMissing(QStringLiteral("/dev/null")));
    EXPECT_TRUE(std::holds_alternative<PortNameError>(
        portNameFromText(QStringLiteral(" "), MissingDevice::Accepted)));
}

// Only ports that can be a programming cable are scanned, never the port just tried.
TEST(PortNames, ScanTriesOnlyOtherCables)
{
    // `system` is what the system lists and `scanned` what may be tried of it, in order. An empty
    // `tried` stands for no port tried before.
    struct Case {
        const char* name;
        const char* tried;
        QStringList system;
        QStringList scanned;
    };
    // The second case lists ttyUSB1 ahead of ttyUSB0, so a result that had been sorted would fail.
    const QList<Case> cases{
        {"machine ports are left alone",
         "/dev/ttyUSB0",
         {"/dev/ttyS0", "/dev/ttyS1", "/dev/ttyUSB0"},
         {}},
        {"USB and ACM devices in the system's order",
         "/dev/ttyS4",
         {"/dev/ttyACM0", "/dev/ttyS0", "/dev/ttyUSB1", "/dev/ttyUSB0"},
         {"/dev/ttyACM0", "/dev/ttyUSB1", "/dev/ttyUSB0"}},
        {"the tried port is not tried again",
         "/dev/ttyUSB1",
         {"/dev/ttyUSB0", "/dev/ttyUSB1"},
         {"/dev/ttyUSB0"}},
        {"macOS cables",
         "",
         {"/dev/cu.usbserial-1410", "/dev/cu.Bluetooth-Incoming-Port"},
         {"/dev/cu.usbserial-1410"}},
        {"pseudo-terminals and Bluetooth", "", {"/dev/pts/3", "/dev/rfcomm0"}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scanCandidates(QString::fromLatin1(c.tried), c.system), c.scanned) << c.name;
}
#endif

// A chosen port wins even when it is not in the list, as B is not here. Without a choice and
// without any listed port there is no value, rather than an empty name.
TEST(PortNames, ExchangeUsesTheChosenPortElseTheFirstListed)
{
    EXPECT_EQ(portForExchange(QStringLiteral("B"), {QStringLiteral("A")}), QStringLiteral("B"));
    EXPECT_EQ(portForExchange(QString(), {QStringLiteral("A"), QStringLiteral("B")}),
              QStringLiteral("A"));
    EXPECT_EQ(portForExchange(QString(), {}), std::nullopt);
}

// The last argument says whether access was denied. When it is true, advice follows the cause, so
// only the start of the text is compared; when false the sentence ends at the cause, with the full
// stop added by the function.
TEST(PortOpenFailure, NamesThePortAndTheCauseAndHowToGetAccess)
{
    EXPECT_EQ(portOpenFailureText(QStringLiteral("/dev/ttyUSB0"),
                                  QStringLiteral("Device or resource busy"), false),
              QStringLiteral("The port /dev/ttyUSB0 cannot be opened: Device or resource busy."));
    const QString denied = portOpenFailureText(QStringLiteral("/dev/ttyUSB0"),
                                               QStringLiteral("Permission denied"), true);
    EXPECT_TRUE(denied.startsWith(
        QStringLiteral("The port /dev/ttyUSB0 cannot be opened: Permission denied. ")));
#ifdef Q_OS_LINUX
    EXPECT_TRUE(denied.contains(QStringLiteral("dialout")));
#endif
}

// A name in a fresh temporary folder is sure to be missing. The cause is worded by the system, so
// the test compares the text up to the colon, and a failed open must leave no device behind.
TEST(PortOpenFailure, SerialPortLinkReportsAMissingDevice)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("ttyGONE"));
    SerialPortLink link;
    const std::optional<QString> error = link.open(missing);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->startsWith(QStringLiteral("The port %1 cannot be opened: ").arg(missing)))
        << error->toStdString();
    EXPECT_EQ(link.device(), nullptr);
}

TEST(WriteVerify, WrittenRowsOnlyAndAddressRanges)
{
    RadioImage sent = factoryImage();
    RadioImage back = sent;
    // Flipping all bits makes a byte differ whatever it held. The three neighbours fold into one
    // range, 0x0185 and 0x0325 fall in the rows left out, and 0x03AF is the last byte of the 59
    // rows of 16, as 59 * 16 = 0x03B0.
    for (const int address : {0x0010, 0x0011, 0x0012, 0x0185, 0x0325, 0x0340, 0x03AF})
        back.set(address, quint8(~back.at(address)));
    // Rows 24 (0x0180..) and 50 (0x0320..) are never written: not compared.
    EXPECT_EQ(addressRanges(writtenBytesThatDiffer(sent, back)),
              QStringLiteral("0x0010-0x0012, 0x0340, 0x03AF"));
    EXPECT_TRUE(writtenBytesThatDiffer(sent, sent).isEmpty());
}

TEST(ReadBackups, NamedByTimeNewestKept)
{
    QTemporaryDir dir;
    const QDateTime start(QDate(2026, 12, 17), QTime(14, 3, 9));
    QStringList saved;
    // Each save keeps three files: after the fourth, seconds 10, 11 and 12 are left. The second
    // backup for second 12 gets the suffix -2 and pushes out 10, and the one a minute later pushes
    // out 11.
    for (int i = 0; i < 4; ++i)
        saved << saveReadBackup(factoryImage(), dir.path(), start.addSecs(i), 3);
    saved << saveReadBackup(factoryImage(), dir.path(), start.addSecs(3), 3); // same second
    EXPECT_TRUE(saved.first().endsWith(QStringLiteral("/read-2026-12-17_14-03-09.tw")));
    EXPECT_TRUE(saved.last().endsWith(QStringLiteral("/read-2026-12-17_14-03-12-2.tw")));
    QFile other(QDir(dir.path()).filePath(QStringLiteral("mine.tw")));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.close();
    saveReadBackup(factoryImage(), dir.path(), start.addSecs(60), 3);
    // The user's mine.tw neither counts towards the three nor is removed. The name with -2 sorts
    // first because a hyphen comes before a full stop.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"mine.tw", "read-2026-12-17_14-03-12-2.tw",
                           "read-2026-12-17_14-03-12.tw", "read-2026-12-17_14-04-09.tw"}));
    // The fourth backup was followed by one of the same second; its content must still be whole.
    QFile backup(saved.at(3));
    ASSERT_TRUE(backup.open(QIODevice::ReadOnly));
    EXPECT_TRUE(decodeDataFile(backup.readAll()) == factoryImage());
}

TEST(ReadBackups, NameMadeMeanwhileByAnotherProgramIsNeverReplaced)
{
    QTemporaryDir dir;
    const QDateTime when(QDate(2026, 12, 17), QTime(14, 3, 9));
    const QString taken = QDir(dir.path()).filePath(QStringLiteral("read-2026-12-17_14-03-09.tw"));
    // A dangling link counts as taken too: creating through it would make its target.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), taken));
    // The first name is taken by the link, so the backup moves on to the suffix -2, and the link's
    // target must not have come into being.
    const QString saved = saveReadBackup(factoryImage(), dir.path(), when, 10);
    EXPECT_TRUE(saved.endsWith(QStringLiteral("/read-2026-12-17_14-03-09-2.tw")))
        << saved.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));
}

// A relative folder would depend on the directory the program was started in, so it must end in an
// exception before anything is saved.
TEST(ReadBackups, RelativeFolderIsRefused)
{
    try {
        saveReadBackup(factoryImage(), QStringLiteral("relative/backups"));
        FAIL() << "saved below the current folder";
    } catch (const DataFileError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("There is no data folder")))
            << e.message().toStdString();
    }
}

// Files in the backups folder before a read: name, age in days (by time written), and
// whether it is a link to a file outside the folder.
struct BackupFolderFile {
    const char* name;
    // Applied to ordinary files; a link is made without setting a time.
    int ageDays;
    bool linkOut = false;
};

struct RotationCase {
    const char* name;
    std::vector<BackupFolderFile> before;
    QStringList keptAfter; // besides the backup just made
};

// The cases differ just in data, so one test body serves the whole table.
class ReadBackupRotation : public testing::TestWithParam<RotationCase>
{};

TEST_P(ReadBackupRotation, KeepsTheNewestItMadeAndTouchesNothingElse)
{
    const RotationCase& c = GetParam();
    QTemporaryDir dir;
    QTemporaryDir outside;
    // Stands outside the backups folder as the target of the links, to show that rotation does not
    // delete through a link.
    const QString victim = outside.filePath(QStringLiteral("victim.tw"));
    QFile victimFile(victim);
    ASSERT_TRUE(victimFile.open(QIODevice::WriteOnly));
    victimFile.close();
    const QDateTime now = QDateTime::currentDateTime();
    for (const BackupFolderFile& file : c.before) {
        const QString path = QDir(dir.path()).filePath(QString::fromLatin1(file.name));
        if (file.linkOut) {
#ifdef Q_OS_WIN
            // QFile::link makes a shortcut there, an ordinary file that links nothing.
            GTEST_SKIP() << "links are shortcut files on Windows";
#endif
            ASSERT_TRUE(QFile::link(victim, path));
            continue;
        }
        QFile made(path);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        // Age is set on the file's time, not in its name, so the two can disagree. The new backup
        // is written after this and is therefore the newest by time.
        ASSERT_TRUE(
            made.setFileTime(now.addDays(-file.ageDays), QFileDevice::FileModificationTime));
    }
    // The clock says 2026, names from 2099 sort after the new one.
    const QString saved =
        saveReadBackup(factoryImage(), dir.path(), QDateTime(QDate(2026, 12, 17), QTime(9, 0)), 3);
    // The new backup is one of the three kept, so a case lists at most two older backups of the
    // program's own, beside files that rotation must leave alone.
    QStringList kept = c.keptAfter;
    kept << QFileInfo(saved).fileName();
    kept.sort();
    // QDir::System makes the listing include links whose target is gone, so a harmed link would
    // show up here too.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System, QDir::Name), kept) << c.name;
    EXPECT_TRUE(QFileInfo::exists(victim)) << c.name;
}

// In the first case the ages are 3, 1, 2 and 4 days, so the files of 1 and 2 days stay with the
// new one; going by name would drop the new backup, as 2026 sorts before 2099. In the second,
// read-me, the copy and the link do not count as backups the program made. Of the other three,
// aged 60, 50 and 40 days, the oldest goes, and the name ending in -2 does count.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadBackupRotation,
    testing::Values(RotationCase{"names from the future",
                                 {{"read-2099-01-01_00-00-01.tw", 3},
                                  {"read-2099-01-01_00-00-02.tw", 1},
                                  {"read-2099-01-01_00-00-03.tw", 2},
                                  {"read-2099-01-01_00-00-04.tw", 4}},
                                 {"read-2099-01-01_00-00-02.tw", "read-2099-01-01_00-00-03.tw"}},
                    RotationCase{"the user's own files and links",
                                 {{"read-me.tw", 90},
                                  {"read-2020-01-01_00-00-00-copy.tw", 80},
                                  {"read-2020-01-01_00-00-01.tw", 70, true},
                                  {"read-2021-01-01_00-00-00.tw", 60},
                                  {"read-2021-01-01_00-00-01-2.tw", 50},
                                  {"read-2021-01-01_00-00-02.tw", 40}},
                                 {"read-me.tw", "read-2020-01-01_00-00-00-copy.tw",
                                  "read-2020-01-01_00-00-01.tw", "read-2021-01-01_00-00-01-2.tw",
                                  "read-2021-01-01_00-00-02.tw"}}),
    NamedCase());
