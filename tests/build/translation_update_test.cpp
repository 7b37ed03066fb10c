// The Chinese interface must survive a translation update: lupdate, run over the build's own
// source list on a copy of the .ts file, keeps every finished translation.
#include "case_names.h"
#include "translation_entries.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using k39::build_checks::finishedEntries;
using k39::build_checks::lostEntries;

namespace {

// Wraps message elements in a single context, so the key of a finished one starts with "Window |
// ". The argument goes in unescaped and must already be well-formed XML.
QString tsFile(const QString& messages)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                          "<TS version=\"2.1\" language=\"zh_CN\"><context><name>Window</name>") +
           messages + QStringLiteral("</context></TS>\n");
}

// Finished, because its translation has text and no type attribute. It stands in the old file and
// in each updated one, so no expected list names it.
const QString kept =
    QStringLiteral("<message><source>Open</source><translation>打开</translation></message>");

// `after` holds message elements alone, which the test wraps with tsFile(); `lost` holds whole
// keys.
struct LossCase {
    const char* name;
    QString after;
    QStringList lost;
};

class TranslationLoss : public testing::TestWithParam<LossCase>
{};

TEST_P(TranslationLoss, ReportsEveryFinishedEntryTheUpdateGaveUp)
{
    const QString before = tsFile(
        kept +
        QStringLiteral("<message><source>Save</source><translation>保存</translation></message>"));
    QString error;
    EXPECT_EQ(lostEntries(before, tsFile(GetParam().after), &error), GetParam().lost);
    // Some cases expect an empty list, which alone would not show that both texts could be read.
    EXPECT_EQ(error, QString());
}

// The message has no comment, yet its key keeps the last separator and the space after it.
const QString saveLost = QStringLiteral("Window | Save | ");

// The vanished and obsolete entries still carry their Chinese text: the type attribute alone makes
// them lost. In the last case Print is unfinished and was not in the old file, so it is no loss.
INSTANTIATE_TEST_SUITE_P(
    Updates, TranslationLoss,
    testing::Values(
        LossCase{"kept",
                 kept +
                     QStringLiteral(
                         "<message><source>Save</source><translation>保存</translation></message>"),
                 {}},
        LossCase{"removed", kept, {saveLost}},
        LossCase{"vanished",
                 kept + QStringLiteral("<message><source>Save</source><translation "
                                       "type=\"vanished\">保存</translation></message>"),
                 {saveLost}},
        LossCase{"obsolete",
                 kept + QStringLiteral("<message><source>Save</source><translation "
                                       "type=\"obsolete\">保存</translation></message>"),
                 {saveLost}},
        LossCase{"unfinished",
                 kept + QStringLiteral("<message><source>Save</source><translation "
                                       "type=\"unfinished\"></translation></message>"),
                 {saveLost}},
        LossCase{
            "new entries do not count",
            kept + QStringLiteral("<message><source>Save</source><translation>保存</translation></"
                                  "message><message><source>Print</source><translation "
                                  "type=\"unfinished\"></translation></message>"),
            {}}),
    [](const testing::TestParamInfo<LossCase>& caseInfo) { return caseName(caseInfo.param.name); });

// The plural message is finished through the text in its numerusform, and its key keeps %n as
// written. Empty has neither a type nor a text and gives no key, so three messages make two
// entries.
TEST(TranslationEntries, ContextCommentAndPluralFormsMakeTheEntry)
{
    const QString ts = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS version=\"2.1\">"
        "<context><name>A</name><message><source>Off</source><comment>tone</comment>"
        "<translation>关闭</translation></message></context>"
        "<context><name>B</name><message numerus=\"yes\"><source>%n rows</source>"
        "<translation><numerusform>%n 行</numerusform></translation></message>"
        "<message><source>Empty</source><translation></translation></message></context></TS>");
    QString error;
    EXPECT_EQ(finishedEntries(ts, &error),
              (QStringList{QStringLiteral("A | Off | tone"), QStringLiteral("B | %n rows | ")}));
    EXPECT_EQ(error, QString());
}

TEST(TranslationEntries, NamesABrokenFile)
{
    QString error;
    finishedEntries(QStringLiteral("<TS><context><name>A</name>"), &error);
    EXPECT_TRUE(error.startsWith(QStringLiteral("line 1:"))) << error.toStdString();
}

// Gives an empty string on success, otherwise the program's name and what it printed, so a caller
// can compare with QString() and a failed test shows the cause.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // Merged, so that the readAll() below returns the error stream as well.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // False when the program could not start or ran for more than four minutes. The exit code
    // means something only after a normal exit, so it is tested last.
    if (!process.waitForFinished(240000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll());
    return {};
}

// A file that cannot be opened reads as empty text, so callers check the content before relying on
// it.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(TranslationUpdate, KeepsEveryFinishedChineseText)
{
    // The lupdate target's own project (its sources and include paths), aimed at a copy.
    const QString project = readText(QStringLiteral(K39_LUPDATE_PROJECT));
    ASSERT_TRUE(project.contains(QStringLiteral("lupdate_sources")))
        << "no lupdate project at " K39_LUPDATE_PROJECT;
    const QString original = readText(QStringLiteral(K39_TS_FILE));
    // With no finished entry to begin with, nothing could be lost and the test would pass without
    // checking anything.
    ASSERT_FALSE(finishedEntries(original, nullptr).isEmpty()) << "no entries in " K39_TS_FILE;

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("copy.ts"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(K39_TS_FILE), copy));
    // QFile::copy() takes the permissions along: from a read-only source tree the copy would be
    // read-only too, and lupdate has to write it.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    const QString projectCmake = dir.filePath(QStringLiteral("project.cmake"));
    QFile out(projectCmake);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The line goes last because a later set() replaces the earlier value in CMake: lupdate then
    // updates the copy and not the real file. arg() works on this line alone, so a percent sign in
    // the project text stays.
    out.write(
        (project + QStringLiteral("\nset(lupdate_translations \"%1\")\n").arg(copy)).toUtf8());
    // Closing writes out the buffered text before CMake reads the file.
    out.close();

    const QString json = dir.filePath(QStringLiteral("project.json"));
    // CMake's script mode needs the -D definitions ahead of -P. The script turns the project file
    // into the JSON that lupdate takes.
    ASSERT_EQ(
        run(QStringLiteral(K39_CMAKE_COMMAND),
            {QStringLiteral("-DIN_FILE=") + projectCmake, QStringLiteral("-DOUT_FILE=") + json,
             QStringLiteral("-P"), QStringLiteral(K39_LUPDATE_PROJECT_SCRIPT)}),
        QString());
    ASSERT_EQ(run(QStringLiteral(K39_LUPDATE),
                  {QStringLiteral("-silent"), QStringLiteral("-project"), json}),
              QString());

    QString error;
    const QStringList lost = lostEntries(original, readText(copy), &error);
    EXPECT_EQ(error, QString());
    EXPECT_TRUE(lost.isEmpty()) << "an update of " K39_TS_FILE
                                   " would lose these translations (their texts are in no "
                                   "source lupdate reads):\n"
                                << lost.join(QLatin1Char('\n')).toStdString();
}

} // namespace
