/*
 * Runs k39-cli commands and checks their exit codes, their texts and the files they leave. Most
 * tests call the commands inside the test process with runCli(); those that depend on the
 * environment or on the program's own version start the built program with runCliProcess(). Input
 * files are either written by a command or encoded from an image in memory, and they live in a
 * temporary folder that each test gets anew. Results are compared with stored JSON documents, with
 * decoded images or with exact messages.
 */
#include "cli_run.h"

#include "datafiles/data_file.h"
#include "model/document.h"
#include "model/bands.h"
#include "model/messages.h"
#include "locale/code_page.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace k39;

namespace {

// A stored document that cannot be read gives an empty string, so the comparison with the printed
// text fails instead of being skipped.
QString expected(const char* name)
{
    return QString::fromUtf8(
        readFile(QStringLiteral(K39_CLI_EXPECTED_DIR "/") + QLatin1String(name)));
}

class CliTest : public ::testing::Test
{
protected:
    QString path(const char* name) const { return dir_.filePath(QLatin1String(name)); }

    // A data file of the factory image with one channel, a custom text and a message.
    QString fileWithAChannel()
    {
        Document state;
        state.image = factoryImage();
        // The table is edited apart from the image: without commitChannels() the file would be
        // written without the channel.
        ChannelTable channels = state.decodedChannels();
        // 446.25 lies within the limits of 400 to 500 passed with it.
        channels.setChannelRx(1, QStringLiteral("446.25"), BandLimits{400, 500});
        channels.commitChannels(state.image);
        encodeCustomInfo(state.image, QStringLiteral("K39"), CodePage::radio());
        // Slot 1 comes back as element 1 of the JSON "messages" array. The quotes and the
        // backslash need escaping in JSON, and the Chinese text needs the radio's code page.
        encodeMessageSlot(state.image, 1, QStringLiteral("中文 \"q\" \\"), CodePage::radio());
        const QString file = path("channel.tw");
        // EXPECT and not ASSERT, because ASSERT can be used only in functions that return void.
        EXPECT_TRUE(writeFile(file, encodeDataFile(state.image)));
        return file;
    }

    QTemporaryDir dir_;
};

} // namespace

TEST_F(CliTest, VersionAndHelpSucceed)
{
    const CliRun version = runCliProcess({QStringLiteral("--version")});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("k39-cli " K39_EXPECTED_VERSION "\n"));

    // Help wins over missing arguments: "new" without -o fails in the next test, but "new --help"
    // succeeds.
    for (const QStringList& args :
         {QStringList{"--help"}, QStringList{"new", "--help"}, QStringList{"show", "-h"}}) {
        const CliRun help = runCli(args);
        EXPECT_EQ(help.exitCode, 0) << args.join(' ').toStdString();
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: k39-cli")))
            << help.out.toStdString();
    }
}

TEST_F(CliTest, BadArgumentsFailWithAMessage)
{
    const QString out = path("out.tw");
    // The band values cover a number past the range, a negative one, a word and a fraction; 6 is
    // accepted in a later test. The first entry is a call with no arguments at all.
    const QList<QStringList> cases{
        {},
        {"bogus"},
        {"--frob"},
        {"new"},
        {"new", "-o"},
        {"new", "--band", "7", "-o", out},
        {"new", "--band", "-1", "-o", out},
        {"new", "--band", "x", "-o", out},
        {"new", "--band", "1.5", "-o", out},
        {"new", "-o", out, "extra"},
        {"show"},
        {"show", out, out},
        {"show", ""},
        {"show", out, "--lang", "fr"},
        {"show", out, "--nope"},
    };
    for (const QStringList& args : cases) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 1) << args.join(' ').toStdString();
        // Trimmed, so that a bare line break does not pass as a message.
        EXPECT_FALSE(run.err.trimmed().isEmpty()) << args.join(' ').toStdString();
    }
    // Several cases name a usable output path, so a command that wrote first and checked its
    // arguments later would leave the file here.
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(CliTest, NewThenShowJsonGivesTheStartUpState)
{
    ASSERT_EQ(runCli({"new", "-o", path("new.tw")}).exitCode, 0);
    const CliRun show = runCli({"show", path("new.tw"), "--json"});
    EXPECT_EQ(show.exitCode, 0) << show.err.toStdString();
    EXPECT_EQ(show.out, expected("new_default.json"));

    // The file holds what the program holds after start-up: the factory image with the
    // limits of the default band written over it.
    RadioImage image = factoryImage();
    // One byte is enough: the other limit bytes of the default band already stand in the factory
    // image, or the comparison of whole images below would fail.
    image.set(0x0382, 0x50);
    EXPECT_EQ(decodeDataFile(readFile(path("new.tw"))), image);
}

TEST_F(CliTest, NewWithABandAppliesTheConfirmedBandChange)
{
    ASSERT_EQ(runCli({"new", "--band", "6", "-o", path("band6.tw")}).exitCode, 0);
    const CliRun show = runCli({"show", path("band6.tw"), "--json"});
    EXPECT_EQ(show.exitCode, 0) << show.err.toStdString();
    EXPECT_EQ(show.out, expected("new_band6.json"));

    // The bytes are also read from the decoded image, so the check of what was stored does not
    // rest on how "show" presents it.
    const RadioImage image = decodeDataFile(readFile(path("band6.tw")));
    EXPECT_EQ(image.at(0x01BD), 0x01);
    EXPECT_EQ(image.at(0x01B9), 0x33);
    EXPECT_EQ(image.at(0x0380), 0x13);
    EXPECT_EQ(image.at(0x0381), 0x60);
    EXPECT_EQ(image.at(0x0382), 0x17);
    EXPECT_EQ(image.at(0x0383), 0x40);
}

// A failure names what was being done to which file, then the reason: the system's, or the
// window's own message with the decoder's reason after it.
TEST_F(CliTest, FileFailuresSayWhatWasDoneToWhichFile)
{
    // Readable but no data file, so the decoder refuses it and not the system. The list is a valid
    // one, so an import that uses it can fail only through its base or its output.
    ASSERT_TRUE(writeFile(path("text.tw"), "just some text\n"));
    ASSERT_TRUE(writeFile(path("list.csv"), "Location,Frequency\n1,446.25\n"));
    // Messages show paths in the platform's form, with backslashes on Windows.
    const QString text = QDir::toNativeSeparators(path("text.tw"));
    const QString missing = QDir::toNativeSeparators(path("missing.tw"));
    const QString unwritable = QDir::toNativeSeparators(path("no/such/dir/x.tw"));
    struct Case {
        QStringList args;
        QString message;
        // The diff case overrides this with 2, because 1 is what diff returns for two files that
        // differ.
        int exitCode = 1;
    };
    // The part in parentheses is the decoder's reason. It stays English under --lang zh, as the
    // third case below expects.
    const QString refused = QStringLiteral("Incorrect File Type. (other bytes start past the end)");
    // The system's own descriptions of a missing file and of a missing folder.
#ifdef Q_OS_WIN
    const QString noFile = qt_error_string(2); // ERROR_FILE_NOT_FOUND
    const QString noFolder = qt_error_string(3); // ERROR_PATH_NOT_FOUND
#else
    // POSIX systems describe a missing file and a missing folder with the same words; Windows has
    // two messages.
    const QString noFile = QStringLiteral("No such file or directory");
    const QString noFolder = noFile;
#endif
    // In the diff case both files are bad and the first one named is reported. The import with a
    // bad base must stop before it writes out.tw.
    const QList<Case> cases{
        {{"show", path("text.tw")}, "Cannot open \"" + text + "\".\n" + refused + "\n"},
        {{"show", path("text.tw"), "--json"}, "Cannot open \"" + text + "\".\n" + refused + "\n"},
        {{"show", path("text.tw"), "--lang", "zh"},
         QStringLiteral("无法打开“") + text +
             QStringLiteral("”。\n文件类型不正确。 (other bytes start past the end)\n")},
        {{"show", path("missing.tw")}, "Cannot open \"" + missing + "\".\n" + noFile + "\n"},
        {{"new", "-o", path("no/such/dir/x.tw")},
         "Cannot save \"" + unwritable + "\".\n" + noFolder + "\n"},
        {{"export", path("missing.tw")}, "Cannot open \"" + missing + "\".\n" + noFile + "\n"},
        {{"import", path("list.csv"), "--base", path("text.tw"), "-o", path("out.tw")},
         "Cannot open \"" + text + "\".\n" + refused + "\n"},
        {{"import", path("list.csv"), "-o", path("no/such/dir/x.tw")},
         "Cannot save \"" + unwritable + "\".\n" + noFolder + "\n"},
        {{"diff", path("text.tw"), path("missing.tw")},
         "Cannot open \"" + text + "\".\n" + refused + "\n",
         2},
    };
    // The system's descriptions in English.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides LANG and the other LC_ variables, whatever the machine running the test has
    // set.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    for (const Case& c : cases) {
        // A process of its own, since the changed environment has to be there when the program
        // starts.
        const CliRun run = runCliProcess(c.args, env);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
        EXPECT_EQ(run.err, c.message);
        // Nothing of a failed command reaches standard output, so a reader of the JSON gets no
        // partial document.
        EXPECT_TRUE(run.out.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(path("no/such/dir/x.tw")));
    EXPECT_FALSE(QFile::exists(path("out.tw")));
}

#ifdef Q_OS_UNIX
// A pipe without a writer is refused at once, for reading and for writing, and stays a pipe.
TEST_F(CliTest, OnlyRegularFilesAreDataFiles)
{
    const QString pipe = path("pipe.tw");
    // Opening a pipe for reading normally waits for a writer, so a command that did not check the
    // file type first would hang the test here.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0666), 0);
    for (const QStringList& args : {QStringList{"show", pipe}, QStringList{"new", "-o", pipe}}) {
        const CliRun run = runCli(args);
        EXPECT_EQ(run.exitCode, 1) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains(pipe)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("not a regular file")) << run.err.toStdString();
        // "new" must not have replaced the pipe with a regular file of the same name.
        EXPECT_TRUE(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    }
}
#endif

// The channel cells are tokens of no language: the document is the same whatever --lang
// says, and a German locale does not change the decimal points.
TEST_F(CliTest, JsonTokensIgnoreTheLanguageAndNumbersKeepTheirPoint)
{
    const QString file = fileWithAChannel();
    QProcessEnvironment german = QProcessEnvironment::systemEnvironment();
    german.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    // LC_ALL already outranks LANG; both are set so that they agree.
    german.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));

    QStringList documents;
    for (const char* lang : {"en", "zh"}) {
        const CliRun run = runCliProcess({"show", file, "--json", "--lang", lang}, german);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        QJsonParseError error;
        // A parse error gives an empty object here, and the next line stops the test before the
        // fields are looked up.
        const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8(), &error).object();
        ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
        // The array counts from 0, so channel 1 is element 0.
        const QJsonObject channel = root["channels"].toArray().at(0).toObject();
        // The file was made from "446.25": the document prints five decimals, with a point and not
        // the German comma.
        EXPECT_EQ(channel["rxFrequency"].toString(), "446.25000") << lang;
        EXPECT_EQ(channel["rxTone"].toString(), "off") << lang;
        EXPECT_EQ(channel["power"].toString(), "high") << lang;
        EXPECT_EQ(channel["busyLock"].toString(), "off") << lang;
        EXPECT_EQ(channel["bandwidth"].toString(), "wide") << lang;
        EXPECT_EQ(channel["scanAdd"].toString(), "on") << lang;
        EXPECT_EQ(channel["scrambler"].toString(), "0") << lang;
        EXPECT_EQ(root["customInfo"].toString(), "K39");
        // The parser has undone the JSON escapes, so the text equals what fileWithAChannel()
        // stored.
        EXPECT_EQ(root["messages"].toArray().at(1).toString(), QStringLiteral("中文 \"q\" \\"));
        documents << run.out;
    }
    // The whole texts are compared, so a translated word in a field not checked above is found as
    // well.
    EXPECT_EQ(documents.at(0), documents.at(1));
}

TEST_F(CliTest, TableInChineseUsesChineseWords)
{
    const QString file = fileWithAChannel();
    const CliRun zh = runCli({"show", file, "--lang", "zh"});
    ASSERT_EQ(zh.exitCode, 0) << zh.err.toStdString();
    for (const QString& word :
         {QStringLiteral("信道"), QStringLiteral("接收频率"), QStringLiteral("高"),
          QStringLiteral("宽带"), QStringLiteral("语音通知"), QStringLiteral("中文"),
          QStringLiteral("打开"), QStringLiteral("电调")}) {
        EXPECT_TRUE(zh.out.contains(word)) << word.toStdString();
    }

    // Without --lang the words are English. This run follows the Chinese one in the same process,
    // so it also shows that the language of one run does not carry over to the next.
    const CliRun en = runCli({"show", file});
    ASSERT_EQ(en.exitCode, 0) << en.err.toStdString();
    for (const QString& word : {QStringLiteral("Rx Frequency"), QStringLiteral("Hight"),
                                QStringLiteral("Language Select"), QStringLiteral("Chinese")}) {
        EXPECT_TRUE(en.out.contains(word)) << word.toStdString();
    }
    EXPECT_FALSE(en.out.contains(QStringLiteral("信道")));
}

// A command touches no file it does not need: no preferences, no temporary store, so it
// runs where no temporary directory can be made.
TEST_F(CliTest, ShowNeedsNoFileOfItsOwn)
{
    // This file lies in the fixture's folder, so it does not count as something found in scratch.
    const QString file = fileWithAChannel();
    QTemporaryDir scratch;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
        env.insert(QLatin1String(variable), scratch.path());
    // The folder does not exist, so an attempt to make a temporary file in TMPDIR would fail.
    env.insert(QStringLiteral("TMPDIR"), scratch.filePath(QStringLiteral("missing")));
    const CliRun show = runCliProcess(
        {QStringLiteral("show"), file, QStringLiteral("--lang"), QStringLiteral("en")}, env);
    EXPECT_EQ(show.exitCode, 0) << show.err.toStdString();
    // Hidden entries count, because settings are often kept under names that start with a dot.
    EXPECT_TRUE(
        QDir(scratch.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << QDir(scratch.path())
               .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
               .join(' ')
               .toStdString();
}
