/*
 * Prints a channel sheet to PDF through the command line and reads the result back with the
 * external tools pdfinfo, pdftotext and pdffonts, which must be installed. The fixture turns a
 * JSON configuration into a data file with the new and import commands. A parameterised test then
 * checks page, text and fonts for each language and paper. The refusal tests reuse that file to
 * check that a failed print explains itself and leaves existing files alone, and a last test
 * covers the choice of paper without running the program.
 */
#include "cli_run.h"

#include "sheet/sheet_paper.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace k39;

namespace {

// Every kind of channel the radio holds: CTCSS both ways, receive only with DCS, inverted
// DCS on a 6.25 kHz raster point, no decode tone, a split across the band, and empty
// channels between them; settings off their factory values and Chinese texts.
const char* const kFleetConfig = R"({"channels": [
 {"channel": 1, "rxFrequency": "462.56250", "rxTone": "67.0", "txFrequency": "467.56250",
  "txTone": "67.0", "power": "high", "busyLock": "on", "bandwidth": "wide", "scanAdd": "on",
  "scrambler": "0"},
 {"channel": 2, "rxFrequency": "433.02500", "rxTone": "D023N", "txFrequency": "", "txTone": "off",
  "power": "low", "busyLock": "off", "bandwidth": "narrow", "scanAdd": "off", "scrambler": "3"},
 {"channel": 3, "rxFrequency": "446.00625", "rxTone": "D754I", "txFrequency": "446.00625",
  "txTone": "D754I", "power": "low", "busyLock": "on", "bandwidth": "narrow", "scanAdd": "on",
  "scrambler": "7"},
 {"channel": 4, "rxFrequency": "410.00000", "rxTone": "off", "txFrequency": "415.00000",
  "txTone": "254.1", "power": "high", "busyLock": "off", "bandwidth": "wide", "scanAdd": "off",
  "scrambler": "1"},
 {"channel": 16, "rxFrequency": "499.99375", "rxTone": "88.5", "txFrequency": "400.00000",
  "txTone": "off", "power": "high", "busyLock": "off", "bandwidth": "narrow", "scanAdd": "on",
  "scrambler": "5"}],
 "settings": {"voicePrompt": 2, "batterySave": 0, "squelch": 5, "beep": 0, "timeOutTimer": 12,
  "scramblerActivation": true, "compander": false, "voxFunction": 1, "voxGain": 7, "pf1": 1,
  "pf2": 10, "priority": 2, "priorityChannel": 4, "revertChannel": 3},
 "customInfo": "车队一号", "messages": ["车队一号", "欢迎使用对讲机"]})";

// What each channel row of the sheet reads, in columns.
const char* const kChannelRows[] = {
    R"(1\s+462\.56250\s+67\.0\s+467\.56250\s+67\.0\s)",
    R"(2\s+433\.02500\s+D023N\s)",
    R"(3\s+446\.00625\s+D754I\s+446\.00625\s+D754I\s)",
    R"(4\s+410\.00000\s+\S+\s+415\.00000\s+254\.1\s)",
    R"(16\s+499\.99375\s+88\.5\s+400\.00000\s)",
};

// Language and paper change together, so two cases cover both languages and both page sizes.
struct SheetCase {
    const char* name;
    const char* language;
    const char* paper;
    const char* pageSize; // as pdfinfo reports it
    std::vector<const char*> words; // the language's words for the values set above
};

// The words depend on the values in kFleetConfig: a timeOutTimer of 12, for example, is printed as
// 180 s or 180 秒. A value changed there may need a new word in both lists.
const SheetCase kSheetCases[] = {
    {"English",
     "en",
     "a4",
     "595 x 842 pts (A4)",
     {"Channel sheet",
      "Receive only",
      "Hight",
      "Low",
      "Carrier",
      "Wide",
      "Narrow",
      "Yes",
      "No",
      "Off",
      "Squelch Level",
      "180 s",
      "English",
      "Key lock",
      "Temporary delete",
      "Selected",
      "Priority + current",
      "Custom Inf",
      "Embedded Message 2",
      "400-500MHz"}},
    {"Chinese",
     "zh",
     "letter",
     "612 x 792 pts (letter)",
     {"信道表",   "仅接收", "高",          "低",         "载波",       "宽带",      "窄带",
      "有",       "无",     "关闭",        "静噪等能",   "180 秒",     "英文",      "键盘锁",
      "临时删除", "选定",   "优先 + 当前", "自定义信息", "嵌入信息 2", "400-500MHz"}},
};

// Runs an external program and returns its standard output. If it cannot start, takes over 30
// seconds or exits with an error, the text "<name> failed" comes back instead; the callers'
// searches then fail, and those that print the text show the cause.
QString tool(const QString& name, const QStringList& arguments)
{
    QProcess process;
    process.start(name, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("%1 failed").arg(name);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Holds the folder and the data file for the sheet tests. The parameter is read in the test body
// and not in these helpers, so fixtures derived from this one can use them without a parameter.
class PrintCliTest : public ::testing::TestWithParam<SheetCase>
{
protected:
    QString path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

    QString fleetFile()
    {
        // The file is made by the program itself, new first and then import onto it, so a fault in
        // either command is reported here before a sheet is printed.
        const QString config = path("fleet.json");
        EXPECT_TRUE(writeFile(config, kFleetConfig));
        const CliRun made = runCli({QStringLiteral("new"), QStringLiteral("-o"), path("new.tw")});
        EXPECT_EQ(made.exitCode, 0) << made.err.toStdString();
        const CliRun imported = runCli({QStringLiteral("import"), config, QStringLiteral("--base"),
                                        path("new.tw"), QStringLiteral("-o"), path("fleet.tw")});
        EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
        return path("fleet.tw");
    }

    QTemporaryDir dir_;
};

TEST_P(PrintCliTest, TheSheetHoldsEveryChannelAndSettingOnOnePage)
{
    const SheetCase& c = GetParam();
    const QString pdf = path("sheet.pdf");
    const CliRun run = runCliProcess({QStringLiteral("print"), fleetFile(), QStringLiteral("-o"),
                                      pdf, QStringLiteral("--lang"), QLatin1String(c.language),
                                      QStringLiteral("--paper"), QLatin1String(c.paper),
                                      QStringLiteral("--title"), QStringLiteral("Fleet 7 — 张三")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.isEmpty());

    const QString info = tool(QStringLiteral("pdfinfo"), {pdf});
    // The line end after the 1 matters: without it, a sheet of 10 or 12 pages would match too.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QLatin1String(c.pageSize))) << info.toStdString();

    // -layout keeps a table row together on one line of text, which the row patterns need, and the
    // final "-" sends the text to standard output, where tool() picks it up.
    const QString text =
        tool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    for (const char* row : kChannelRows) {
        // MultilineOption lets ^ match at the start of each line and not just at the start of the
        // text. In the pattern for channel 4 the receive tone is \S+, because a tone that is off
        // prints as a word of the sheet's language.
        const QRegularExpression line(QStringLiteral("^\\s*") + QString::fromUtf8(row),
                                      QRegularExpression::MultilineOption);
        EXPECT_TRUE(text.contains(line)) << row << "\n" << text.toStdString();
    }
    // Empty channels keep their rows, so the numbers match the radio's knob.
    for (int channel = 5; channel <= 15; ++channel) {
        // The number has to stand alone on its line, so a value printed in an empty channel's row
        // makes this fail.
        const QRegularExpression empty(QStringLiteral("^\\s*%1\\s*$").arg(channel),
                                       QRegularExpression::MultilineOption);
        EXPECT_TRUE(text.contains(empty)) << "channel " << channel;
    }
    for (const char* word : c.words)
        EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
    // These come from the --title option, the file's name, the custom text and the second message,
    // and are not translated. The English sheet therefore has to print Chinese characters as well.
    for (const char* fromFile : {"Fleet 7 — 张三", "fleet.tw", "车队一号", "欢迎使用对讲机"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(fromFile))) << fromFile;

    // Every font is in the file, the Chinese one included, and only the letters used of it.
    const QStringList fonts = tool(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'));
    // Matches the end of a pdffonts row: the embedded, subset and Unicode columns, then the two
    // numbers of the object ID. The heading lines have no such ending and are passed over.
    const QRegularExpression fontLine(QStringLiteral("\\s(yes|no)\\s+(yes|no)\\s+(yes|no)\\s+\\d+"
                                                     "\\s+\\d+\\s*$"));
    int embedded = 0;
    for (const QString& line : fonts) {
        const QRegularExpressionMatch m = fontLine.match(line);
        if (!m.hasMatch())
            continue;
        EXPECT_EQ(m.captured(1), QStringLiteral("yes")) << line.toStdString();
        ++embedded;
    }
    // If pdffonts fails or lists nothing, the loop above checks nothing; this count turns that
    // into a failure.
    EXPECT_GE(embedded, 1);
    // The limit is 409600 bytes. The subset column is matched above but not checked, so the size
    // is what shows that a font was not put in whole.
    EXPECT_LT(QFileInfo(pdf).size(), 400 * 1024); // a whole CJK font would be megabytes
}

// googletest builds test names from these strings and accepts just letters, digits and
// underscores, so a case's name may hold no spaces or hyphens.
INSTANTIATE_TEST_SUITE_P(Languages, PrintCliTest, ::testing::ValuesIn(kSheetCases),
                         [](const auto& sheetCase) { return std::string(sheetCase.param.name); });

// The message need only occur somewhere in the error output, so a case can name just the part that
// matters, such as the file concerned.
struct RefusalCase {
    const char* name;
    std::vector<const char*> arguments; // after "print"; FILE and OUT stand for the paths
    const char* message;
};

// Only an argument that is exactly FILE or OUT is replaced. The name missing.tw is passed on as it
// stands, without the test folder's path. The last case names the input as the output, which must
// be refused before the data file is overwritten.
const RefusalCase kRefusals[] = {
    {"NoOutput", {"FILE"}, "No output file given (-o FILE)."},
    {"NoFile", {"-o", "OUT"}, "Give exactly one data file."},
    {"UnknownPaper", {"FILE", "-o", "OUT", "--paper", "a5"}, "The paper must be a4 or letter."},
    {"UnknownLanguage", {"FILE", "-o", "OUT", "--lang", "fr"}, "The language must be en or zh."},
    {"MissingFile", {"missing.tw", "-o", "OUT"}, "missing.tw"},
    {"OutputOverInput", {"FILE", "-o", "FILE"}, "fleet.tw"},
};

// Borrows path() and fleetFile() for tests that have no language parameter. TEST_F sets none, so a
// test on this fixture must not call GetParam().
class PrintRefusalTest : public PrintCliTest
{};

TEST_F(PrintRefusalTest, RefusalsSayWhyAndLeaveTheOldSheetAlone)
{
    const QString file = fleetFile();
    const QByteArray fileBytes = readFile(file);
    const QString out = path("out.pdf");
    for (const RefusalCase& c : kRefusals) {
        // Written anew for each case, so each starts with an earlier sheet in place, and damage
        // done by one case cannot make the next one fail.
        ASSERT_TRUE(writeFile(out, "the earlier sheet"));
        QStringList arguments{QStringLiteral("print")};
        for (const char* argument : c.arguments) {
            // The real paths are known only once the fixture's folder exists, so the table holds
            // placeholders that are filled in here.
            const QString a = QString::fromUtf8(argument);
            arguments << (a == QLatin1String("FILE") ? file : a == QLatin1String("OUT") ? out : a);
        }
        const CliRun run = runCliProcess(arguments);
        EXPECT_EQ(run.exitCode, 1) << c.name;
        EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.message)))
            << c.name << ": " << run.err.toStdString();
        EXPECT_EQ(readFile(out), QByteArray("the earlier sheet")) << c.name;
    }
    EXPECT_EQ(readFile(file), fileBytes); // the input intact, also when named as the output
}

TEST_F(PrintRefusalTest, AFolderThatDoesNotExistIsNamed)
{
    // The parent folder is deliberately never created: print has to report that it cannot write
    // there, not make the folder itself.
    const QString out = path("no-such-folder/sheet.pdf");
    const CliRun run =
        runCliProcess({QStringLiteral("print"), fleetFile(), QStringLiteral("-o"), out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("Cannot write the channel sheet")))
        << run.err.toStdString();
    // The message shows the path with the system's own separators, backslashes on Windows, so the
    // expected path is converted before it is compared.
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(out))) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));
}

// The territory decides and not the language: en_US gets letter while en_GB gets A4. The C locale
// stands for no particular country and falls back to A4.
TEST(SheetPaperTest, LetterWhereOfficesUseItA4Elsewhere)
{
    const std::pair<const char*, SheetPaper> cases[] = {
        {"en_US", SheetPaper::Letter}, {"en_CA", SheetPaper::Letter},
        {"es_MX", SheetPaper::Letter}, {"fil_PH", SheetPaper::Letter},
        {"zh_CN", SheetPaper::A4},     {"zh_TW", SheetPaper::A4},
        {"en_GB", SheetPaper::A4},     {"de_DE", SheetPaper::A4},
        {"C", SheetPaper::A4},
    };
    for (const auto& [locale, paper] : cases)
        EXPECT_EQ(defaultPaperFor(QLocale(QLatin1String(locale))), paper) << locale;
    // Names are recognised in capitals too. An unknown size gives no value instead of a default
    // paper, so the caller can tell a wrong name from a choice.
    EXPECT_EQ(paperFromName(QStringLiteral("LETTER")), SheetPaper::Letter);
    EXPECT_EQ(paperFromName(QStringLiteral("A4")), SheetPaper::A4);
    EXPECT_EQ(paperFromName(QStringLiteral("a3")), std::nullopt);
}

} // namespace
