// What k39-cli writes: never over its own input, a read-only file, a device or another
// user's file, and never "done" when standard output lost what was printed.
#include "cli_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class CliFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_EQ(runCli({"new", "-o", path("r.tw")}).exitCode, 0);
        // A list with one channel: a list that places none is refused on its own account.
        ASSERT_TRUE(writeFile(path("l.csv"), "Location,Frequency\n1,446.00625\n"));
    }
    QString path(const QString& name) const { return dir_.filePath(name); }

    // k39-cli through the shell, for redirections and limits.
    static CliRun runShell(const QString& script, const QStringList& arguments)
    {
        return runProcess(QStringLiteral("/bin/sh"),
                          QStringList{"-c", script, QStringLiteral(K39_CLI_PATH)} + arguments);
    }

    QTemporaryDir dir_;
};

struct SameFileCase {
    const char* name;
    QStringList arguments; // {} stands for the file named twice
    const char* file;
};

TEST_F(CliFiles, OutputNamingAnInputIsRefusedAndTheInputKept)
{
    ASSERT_TRUE(QFile::link(path("r.tw"), path("link.tw")));
    const SameFileCase cases[] = {
        {"export over its data file", {"export", "r.tw", "-o", "r.tw"}, "r.tw"},
        {"export over a link to it", {"export", "r.tw", "-o", "link.tw"}, "r.tw"},
        {"import over its list", {"import", "l.csv", "-o", "l.csv"}, "l.csv"},
    };
    for (const SameFileCase& c : cases) {
        const QByteArray before = readFile(path(c.file));
        QStringList arguments;
        for (const QString& argument : c.arguments)
            arguments << (argument.contains('.') ? path(argument) : argument);
        const CliRun run = runCli(arguments);
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_TRUE(run.err.contains("is the input file: give another name.")) << c.name;
        EXPECT_EQ(readFile(path(c.file)), before) << c.name;
    }
    // --base is read before the output is written: updating a file in place stays possible.
    EXPECT_EQ(
        runCli({"import", path("l.csv"), "--base", path("r.tw"), "-o", path("r.tw")}).exitCode, 0);
}

TEST_F(CliFiles, ExportRefusesAReadOnlyFileAsSavingDoes)
{
    ASSERT_TRUE(writeFile(path("ro.csv"), "keep"));
    ASSERT_EQ(::chmod(QFile::encodeName(path("ro.csv")).constData(), 0444), 0);
    const CliRun run = runCli({"export", path("r.tw"), "-o", path("ro.csv")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("The file is read-only.")) << run.err.toStdString();
    EXPECT_EQ(readFile(path("ro.csv")), QByteArray("keep"));

    // A list it may replace keeps its permissions.
    ASSERT_TRUE(writeFile(path("mine.csv"), "old"));
    ASSERT_EQ(::chmod(QFile::encodeName(path("mine.csv")).constData(), 0640), 0);
    EXPECT_EQ(runCli({"export", path("r.tw"), "-o", path("mine.csv")}).exitCode, 0);
    EXPECT_EQ(QFileInfo(path("mine.csv")).permissions() & 0x7777,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                  QFile::ReadGroup);
}

TEST_F(CliFiles, LostStandardOutputIsAFailure)
{
    const QString toFull = QStringLiteral("exec \"$0\" \"$@\" > /dev/full");
    for (const QStringList& arguments :
         {QStringList{"export", path("r.tw")}, QStringList{"show", path("r.tw"), "--json"}}) {
        const CliRun run = runShell(toFull, arguments);
        EXPECT_EQ(run.exitCode, 1) << arguments.first().toStdString();
        EXPECT_TRUE(run.err.contains("Cannot write to standard output: No space left on device."))
            << run.err.toStdString();
    }
    // A file-size limit cuts the JSON short: the exit says so.
    const CliRun limited =
        runShell(QStringLiteral("ulimit -f 1; exec \"$0\" \"$@\" > \"%1\"").arg(path("cut.json")),
                 {"show", path("r.tw"), "--json"});
    EXPECT_EQ(limited.exitCode, 1);
    EXPECT_TRUE(limited.err.contains("Cannot write to standard output: File too large."))
        << limited.err.toStdString();
}

TEST_F(CliFiles, InputsThatAreNoRegularFilesAreRefusedNotWaitedFor)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.csv")).constData(), 0600), 0);
    const CliRun run = runCli({"import", path("pipe.csv"), "-o", path("out.tw")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("It is not a regular file")) << run.err.toStdString();
}

TEST_F(CliFiles, SavingThroughAnotherUsersLinkInASharedFolderIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "making a link owned by another user needs the superuser";
    const QString shared = path("shared");
    ASSERT_TRUE(QDir().mkdir(shared));
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    ASSERT_TRUE(writeFile(path("victim"), "victim's"));
    ASSERT_TRUE(QDir().mkdir(path("victims")));
    ASSERT_TRUE(writeFile(path("victims/v.tw"), "victim's"));
    // Another user's link to a file, and to a folder that the save would go into.
    struct Planted {
        QString link;
        QString target;
        QString savedAs;
        QString message;
    };
    const Planted plantedLinks[] = {
        {shared + "/planted.tw", path("victim"), shared + "/planted.tw",
         "It is a link another user made in a shared folder."},
        {shared + "/dirlink", path("victims"), shared + "/dirlink/v.tw",
         "Its folder " + shared + "/dirlink is a link another user made in a shared folder."},
    };
    for (const Planted& planted : plantedLinks) {
        ASSERT_TRUE(QFile::link(planted.target, planted.link));
        ASSERT_EQ(::lchown(QFile::encodeName(planted.link).constData(), 65534, 65534), 0);
        const CliRun run = runCli({"new", "-o", planted.savedAs});
        EXPECT_EQ(run.exitCode, 1) << planted.savedAs.toStdString();
        EXPECT_TRUE(run.err.contains(planted.message)) << run.err.toStdString();
    }
    EXPECT_EQ(readFile(path("victim")), QByteArray("victim's"));
    EXPECT_EQ(readFile(path("victims/v.tw")), QByteArray("victim's"));

    // The user's own link there is followed as before.
    const QString own = shared + "/own.tw";
    ASSERT_TRUE(QFile::link(path("r.tw"), own));
    EXPECT_EQ(runCli({"new", "-o", own}).exitCode, 0);
}

} // namespace

namespace {

TEST_F(CliFiles, TextsFromAFileReachTheTerminalEscaped)
{
    ASSERT_TRUE(writeFile(path("hostile.json"),
                          R"({"messages": ["\u001b]0;owned\u0007\u001b[2J\u007f", "ok"]})"));
    ASSERT_EQ(runCli({"import", path("hostile.json"), "--base", path("r.tw"), "-o", path("h.tw")})
                  .exitCode,
              0);
    // The text view, the JSON and the comparison all show the controls (DEL too) escaped.
    const QStringList views[] = {{"show", path("h.tw")},
                                 {"show", path("h.tw"), "--json"},
                                 {"diff", path("r.tw"), path("h.tw")}};
    for (const QStringList& view : views) {
        const CliRun show = runCli(view);
        EXPECT_EQ(show.exitCode, view.first() == "diff" ? 1 : 0);
        for (const QChar control : {QChar(0x1B), QChar(0x07), QChar(0x7F)})
            EXPECT_FALSE(show.out.contains(control)) << view.join(' ').toStdString();
        EXPECT_TRUE(show.out.contains(R"(\u001b]0;owned\u0007\u001b[2J\u007f)"))
            << show.out.toStdString();
    }

    // An error quotes a bounded piece of the value, escaped.
    const QByteArray longName = "\\u001b[2J" + QByteArray(500, 'x');
    ASSERT_TRUE(writeFile(path("band.json"), R"({"band": {"name": ")" + longName + R"("}})"));
    const CliRun refused = runCli({"import", path("band.json"), "-o", path("b.tw")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_FALSE(refused.err.contains(QChar(0x1B)));
    EXPECT_TRUE(
        refused.err.contains(R"("\u001b[2J)" + QString(36, 'x') + "…\" is none of the bands"))
        << refused.err.toStdString();
}

} // namespace

namespace {

// Qt turns arguments into text, and bytes that are no UTF-8 do not survive that: such a
// name is refused, rather than opening nothing or creating a file of another name.
TEST_F(CliFiles, NamesThatAreNoUtf8AreRefusedNotChanged)
{
    const QString folder = dir_.path();
    const CliRun created = runShell(
        QStringLiteral("cd \"%1\" && exec \"$0\" new -o \"$(printf 'new\\377.tw')\"").arg(folder),
        {});
    EXPECT_EQ(created.exitCode, 1);
    EXPECT_TRUE(created.err.contains(
        R"(The argument "new\xff.tw" is not valid UTF-8 text, and k39 can use only file names that are: rename the file.)"))
        << created.err.toStdString();
    EXPECT_EQ(QDir(folder).entryList({"new*"}, QDir::Files), QStringList());
}

} // namespace
