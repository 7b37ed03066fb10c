/*
 * Checks the layer between the program and its system: conversion through a code page, the
 * interface language, the preferences file, the names file, and the start-up and exit steps that
 * use them. The file tests work on real files in temporary folders, so one test's files don't
 * reach another. The round-trip test joins the parts: startUp takes a store and a language switch
 * and fills an AppState, and storePreferences writes that state back. The installed language is
 * shared by the whole process, so tests that read its words apply a language first.
 */
#include "app/startup.h"
#include "app/app_state.h"
#include "model/words.h"
#include "locale/code_page.h"
#include "locale/language.h"
#include "platform/preferences.h"
#include "platform/soft_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/sysmacros.h>
#endif

using namespace k39;

namespace {

// An ASSERT in a void helper leaves only the helper, so the calling test goes on after a failed
// open. The bytes are flushed when `file` goes out of scope, which lets the caller read them at
// once.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST(CodePage, GbkBytesOfKnownCharacters)
{
    const CodePage gbk("GBK");
    ASSERT_TRUE(gbk.isValid());
    const struct {
        const char16_t* text;
        QByteArray bytes;
    } cases[] = {
        {u"中", QByteArray("\xD6\xD0")},
        {u"文", QByteArray("\xCE\xC4")},
        {u"关闭", QByteArray("\xB9\xD8\xB1\xD5")},
        {u"K39", QByteArray("K39")},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        // Each row is checked both ways, so a table that encodes well but decodes differently
        // still fails. ASCII such as "K39" stays one byte per character.
        EXPECT_EQ(gbk.fromUnicode(text), c.bytes) << text.toStdString();
        EXPECT_EQ(gbk.toUnicode(c.bytes), text);
    }
}

TEST(CodePage, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
    const CodePage gbk("GBK");
    EXPECT_EQ(gbk.fromUnicode(QString::fromUtf16(u"a\u0E01b")), QByteArray("a?b")); // Thai
    // The emoji is one character but two UTF-16 units (a surrogate pair); it must give one
    // question mark, not one for each unit.
    EXPECT_EQ(gbk.fromUnicode(QString::fromUtf16(u"\U0001F600")), QByteArray("?")); // emoji
}

TEST(CodePage, DoubleBytePairs)
{
    const CodePage gbk("GBK");
    EXPECT_EQ(gbk.doubleByteChar(0xD6, 0xD0), QString::fromUtf16(u"中"));
    // 0x41 0x42 would decode without error to "AB". The call must still refuse it, because the
    // result has to be one character made from both bytes.
    EXPECT_FALSE(gbk.doubleByteChar(0x41, 0x42)); // two single-byte characters
    EXPECT_FALSE(gbk.doubleByteChar(0xD6, 0xFF)); // no trail byte
    EXPECT_FALSE(gbk.doubleByteChar(0xFF, 0xFF));
}

TEST(CodePage, AnsiIsUsable)
{
    // Which code page this is depends on the machine, so only its validity can be checked here.
    EXPECT_TRUE(CodePage::ansi().isValid());
}

// The radio's texts are GBK whatever the system's own code page is (on Windows the
// conversion goes through the system's code-page calls, which know code page 936).
TEST(CodePage, RadioTextsAreGbkOnEverySystem)
{
    const CodePage radio = CodePage::radio();
    ASSERT_TRUE(radio.isValid());
    EXPECT_EQ(radio.fromUnicode(QString::fromUtf16(u"中文 K39")),
              QByteArray("\xD6\xD0\xCE\xC4 K39"));
    EXPECT_EQ(radio.toUnicode(QByteArray("\xB9\xD8\xB1\xD5")), QString::fromUtf16(u"关闭"));
    EXPECT_EQ(radio.doubleByteChar(0xB9, 0xD8), QString::fromUtf16(u"关"));
}

// The custom information is the first 16 bytes of a message and may end in half a character:
// that half shows as nothing, on every system alike.
TEST(CodePage, LeadByteCutOffAtTheEndShowsAsNothing)
{
    const CodePage radio = CodePage::radio();
    // D6 D0 pairs up to 中, which leaves B5 as a lead byte without its trail byte. It must vanish
    // without a replacement character, and the text before it must survive.
    EXPECT_EQ(radio.toUnicode(QByteArray("K39 \xD6\xD0\xB5")), QString::fromUtf16(u"K39 中"));
    EXPECT_EQ(radio.toUnicode(QByteArray("\xB5")), QString());
}

TEST(CodePage, NamesOfOneCodePage)
{
    for (const char* name : {"GBK", "windows-936"}) {
        // The braces matter: with parentheses this line would declare a function taking a
        // QByteArray called `name`.
        const CodePage codePage{QByteArray(name)};
        EXPECT_TRUE(codePage.isValid()) << name;
        EXPECT_EQ(codePage.fromUnicode(QString::fromUtf16(u"中")), QByteArray("\xD6\xD0")) << name;
    }
    // An unknown name still constructs an object, so a caller has to ask isValid() before
    // converting.
    EXPECT_FALSE(CodePage("no-such-code-page").isValid());
}

TEST(Language, StoredTextToLanguage)
{
    // Leading digits decide and the rest is ignored: "0abc" gives 0 and "1x" gives 1. Text without
    // leading digits gives 0, but empty text gives 1, which matters because a missing preference
    // reads as empty. Numbers above 1 give 1.
    const struct {
        const char* text;
        quint8 language;
    } cases[] = {
        {"", 1},    {"0", 0}, {"1", 1},   {"0abc", 0}, {"1x", 1},
        {"abc", 0}, {"2", 1}, {"255", 1}, {"-1", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(quint8(languageFromText(QString::fromLatin1(c.text))), c.language) << c.text;
}

TEST(Language, SwitchChangesTheCoreWords)
{
    // The words come from free functions, not from this object; apply() changes what they return
    // for the whole process.
    LanguageSwitch language;
    ASSERT_TRUE(language.apply(kChinese));
    EXPECT_EQ(words::high(), QString::fromUtf16(u"高"));
    EXPECT_EQ(words::resource(words::ResourceId::IncorrectFileType),
              QString::fromUtf16(u"文件类型不正确。"));
    ASSERT_TRUE(language.apply(kEnglish));
    EXPECT_EQ(words::high(), QStringLiteral("Hight"));
    EXPECT_EQ(words::resource(words::ResourceId::None), QStringLiteral("None"));
}

// The numbered texts in the language installed, whichever was installed before.
TEST(Language, ResourceTextsInBothLanguages)
{
    using words::ResourceId;
    const struct {
        ResourceId id;
        UiLanguage language;
        const char16_t* text;
    } cases[] = {
        {ResourceId::EmbeddedMessage, kEnglish, u"Embedded Message"},
        {ResourceId::EmbeddedMessage, kChinese, u"嵌入信息"},
        {ResourceId::Close, kEnglish, u"&Close"},
        {ResourceId::Close, kChinese, u"关闭(&C)"},
        {ResourceId::None, kEnglish, u"None"},
        {ResourceId::None, kChinese, u"无"},
        {ResourceId::Ok, kEnglish, u"&OK"},
        {ResourceId::Ok, kChinese, u"确定(&O)"},
        {ResourceId::IncorrectFileType, kEnglish, u"Incorrect File Type."},
        {ResourceId::FileModified, kChinese, u"文件已被修改，是否保存？"},
        {ResourceId::AllDataCleared, kChinese, u"所有数据将被清空。"},
        {ResourceId::Alert, kEnglish, u"Alert!"},
        {ResourceId::Alert, kChinese, u"警告!"},
        {ResourceId::ScramblerNo, kEnglish, u"Scrambler No."},
        {ResourceId::ScramblerNo, kChinese, u"扰频组别"},
    };
    // The table starts with an English row, so starting from Chinese makes that row a real change,
    // while starting from English applies the same language twice. Both must end with the right
    // text.
    for (const UiLanguage before : {kEnglish, kChinese}) {
        LanguageSwitch language;
        ASSERT_TRUE(language.apply(before));
        for (const auto& c : cases) {
            ASSERT_TRUE(language.apply(c.language));
            EXPECT_EQ(words::resource(c.id), QString::fromUtf16(c.text)) << int(c.id);
        }
        language.apply(kEnglish);
    }
}

TEST(Language, MissingTranslationIsReported)
{
    // Only Chinese depends on the translation file. With a path that doesn't exist,
    // apply(kChinese) returns false and the English words stay in use, while apply(kEnglish) still
    // succeeds.
    LanguageSwitch language(QStringLiteral("/no/such/k39_zh_CN.qm"));
    EXPECT_FALSE(language.apply(kChinese));
    EXPECT_EQ(words::high(), QStringLiteral("Hight"));
    EXPECT_TRUE(language.apply(kEnglish));
}

class PreferencesTest : public ::testing::Test
{
protected:
    // GoogleTest builds a new fixture for each test, so every test gets an empty folder that is
    // deleted with the fixture. path() only names the file; nothing exists there until a test
    // writes it.
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("prefs.ini")); }
};

TEST_F(PreferencesTest, MissingValuesReadAsEmpty)
{
    const auto store = PreferenceStore::inFile(path());
    EXPECT_EQ(store.value(QStringLiteral("Language")), QString());
    EXPECT_EQ(store.value(QStringLiteral("Model")), QString());
}

TEST_F(PreferencesTest, ValueNamesMatchWithoutRegardToCase)
{
    {
        // The inner block destroys this store before the next one is opened on the same path, so
        // its values must outlive the object that set them.
        auto store = PreferenceStore::inFile(path());
        EXPECT_TRUE(store.setValue(QStringLiteral("Language"), QStringLiteral("1")));
        EXPECT_TRUE(store.setValue(QStringLiteral("language"), QStringLiteral("0")));
    }
    const auto store = PreferenceStore::inFile(path());
    EXPECT_EQ(store.value(QStringLiteral("Language")), QStringLiteral("0"));
    EXPECT_EQ(store.value(QStringLiteral("LANGUAGE")), QStringLiteral("0"));
    // Looks beneath the store at the raw keys. Reading through the store alone would not show
    // whether "Language" and "language" were kept as two values.
    QSettings raw(path(), QSettings::IniFormat);
    // Slashes separate groups in QSettings, so this is three nested groups, the middle one named
    // by a single space. The space is part of the path to the values.
    raw.beginGroup(QStringLiteral("SoftWare/ /K39"));
    const QStringList keys = raw.childKeys();
#ifdef Q_OS_WIN
    // Windows matches INI keys without regard to case, as its registry does, and keeps the
    // spelling the value was first stored with.
    ASSERT_EQ(keys.size(), 1); // one value, not two
    EXPECT_EQ(keys.first().compare(QStringLiteral("language"), Qt::CaseInsensitive), 0);
#else
    // Here the spelling written last is the one that stays.
    EXPECT_EQ(keys, QStringList{QStringLiteral("language")}); // one value, not two
#endif
}

TEST_F(PreferencesTest, NumbersReadAsDecimalText)
{
    {
        QSettings raw(path(), QSettings::IniFormat);
        // Written as a number, not as text, to show that the store turns it into "5".
        raw.setValue(QStringLiteral("SoftWare/ /K39/Model"), 5);
        // A list has no single text, so it must read as empty, just like a missing value.
        raw.setValue(QStringLiteral("SoftWare/ /K39/Language"), QStringList{"a", "b"});
    }
    const auto store = PreferenceStore::inFile(path());
    EXPECT_EQ(store.value(QStringLiteral("Model")), QStringLiteral("5"));
    EXPECT_EQ(store.value(QStringLiteral("Language")), QString()); // another type
}

TEST_F(PreferencesTest, UnwritableStoreReportsFailure)
{
    // A regular file used as a folder makes the path impossible to create for any user. Removing
    // write permission instead would not stop an administrator's account.
    const QString blocker = dir.filePath(QStringLiteral("file"));
    writeFile(blocker, "x");
    auto store = PreferenceStore::inFile(blocker + QStringLiteral("/prefs.ini"));
    EXPECT_FALSE(store.setValue(QStringLiteral("Model"), QStringLiteral("0")));
    EXPECT_FALSE(storePreferences(AppState(), store));
    EXPECT_TRUE(store.location().endsWith(QStringLiteral("prefs.ini")));
}

TEST_F(PreferencesTest, StartUpAndExitRoundTrip)
{
    // An empty folder stands for the program's own, so the test doesn't depend on files installed
    // on the machine.
    QTemporaryDir programDir;
    LanguageSwitch language;
    {
        auto store = PreferenceStore::inFile(path());
        AppState state;
        EXPECT_TRUE(startUp(state, store, language, programDir.path()));
        EXPECT_EQ(state.language, kChinese); // no stored value
        EXPECT_EQ(state.document.bandIndex, 0);
        state.language = kEnglish;
        state.document.bandIndex = 5;
        EXPECT_TRUE(storePreferences(state, store));
    }
    auto store = PreferenceStore::inFile(path());
    EXPECT_EQ(store.value(QStringLiteral("Model")), QStringLiteral("5"));
    EXPECT_EQ(store.value(QStringLiteral("Language")), QStringLiteral("0"));
    AppState state;
    // A fresh AppState shows what start-up itself restores. The band was saved as "5" above, yet
    // bandIndex must come back as 0.
    startUp(state, store, language, programDir.path());
    EXPECT_EQ(state.language, kEnglish); // the language is restored ...
    EXPECT_EQ(state.document.bandIndex, 0); // ... the band is not
    // Leaves English installed, whatever language the two start-ups applied.
    language.apply(kEnglish);
}

TEST(SoftNames, ParsesAtMostFiveLines)
{
    const CodePage gbk("GBK");
    // Six lines go in but there are five entries: "extra" is dropped and not joined to "1.0". The
    // first line's bytes D6 D0 are read through the code page passed in.
    const SoftNames names =
        parseSoftNames("\xD6\xD0\r\nBrand\r\nTitle\r\nEnglish\r\n1.0\r\nextra\r\n", gbk);
    EXPECT_EQ(names[0], QString::fromUtf16(u"中"));
    EXPECT_EQ(names[1], QStringLiteral("Brand"));
    EXPECT_EQ(names[4], QStringLiteral("1.0"));
}

TEST(SoftNames, ByteOrderMarkMeansUtf8)
{
    const CodePage gbk("GBK");
    // The three bytes EF BB BF are the mark and E4 B8 AD is 中 in UTF-8. The mark overrides the GBK
    // passed in and must not appear in the first name.
    const SoftNames names = parseSoftNames("\xEF\xBB\xBF\xE4\xB8\xAD\r\nBrand\r\n", gbk);
    EXPECT_EQ(names[0], QString::fromUtf16(u"中"));
    EXPECT_EQ(names[1], QStringLiteral("Brand"));
}

TEST(SoftNames, ShortOrEmptyFilesLeaveEntriesEmpty)
{
    const CodePage gbk("GBK");
    // A bare line feed ends a line just as CR LF does.
    const SoftNames three = parseSoftNames("a\nb\nc\n", gbk);
    EXPECT_EQ(three[2], QStringLiteral("c"));
    EXPECT_TRUE(three[3].isEmpty()); // no English title
    EXPECT_TRUE(three[4].isEmpty()); // no version
    const SoftNames none = parseSoftNames("", gbk);
    for (const QString& n : none)
        EXPECT_TRUE(n.isEmpty());
    // An empty line keeps its place. If it were skipped, "title" would move up into the second
    // entry.
    const SoftNames secondEmpty = parseSoftNames("brand\n\ntitle", gbk);
    EXPECT_EQ(secondEmpty[0], QStringLiteral("brand"));
    EXPECT_TRUE(secondEmpty[1].isEmpty());
}

TEST(SoftNames, ProgramDirectoryComesFirstThenTheNextDirectory)
{
    QTemporaryDir first, second;
    const CodePage gbk("GBK");
    // Only the second folder has the file at first, so the search must go past the first one. Once
    // the first folder has its own file, that one wins.
    writeFile(QDir(second.path()).filePath(kSoftNamesFileName), "installed\n");
    EXPECT_EQ(readSoftNames({first.path(), second.path()}, gbk)[0], QStringLiteral("installed"));
    writeFile(QDir(first.path()).filePath(kSoftNamesFileName), "local\n");
    EXPECT_EQ(readSoftNames({first.path(), second.path()}, gbk)[0], QStringLiteral("local"));
    // With no file in any folder the result is a set of empty names, not an error.
    QTemporaryDir empty;
    EXPECT_TRUE(readSoftNames({empty.path()}, gbk)[2].isEmpty());
}

TEST(startUp, ProgramDirectoryGetsExactlyOneTrailingSeparator)
{
    EXPECT_EQ(withTrailingSeparator(QStringLiteral("/opt/k39")), QStringLiteral("/opt/k39/"));
    EXPECT_EQ(withTrailingSeparator(QStringLiteral("/")), QStringLiteral("/"));
    // A backslash counts as a separator on every system, since this check is not limited to
    // Windows.
    EXPECT_EQ(withTrailingSeparator(QStringLiteral("C:\\")), QStringLiteral("C:\\"));
}

TEST(startUp, TitleFollowsTheLanguage)
{
    AppState state;
    // The order is the order of lines in the names file: the Chinese and English brands, the
    // Chinese and English titles, then the version. appTitle() picks the third or the fourth
    // entry.
    state.softNames = {QStringLiteral("zh brand"), QStringLiteral("en brand"),
                       QStringLiteral("zh title"), QStringLiteral("en title"),
                       QStringLiteral("1.0")};
    state.language = kChinese;
    EXPECT_EQ(appTitle(state), QStringLiteral("zh title"));
    state.language = kEnglish;
    EXPECT_EQ(appTitle(state), QStringLiteral("en title"));
}

#ifdef Q_OS_UNIX // devices, pipes and links of the Unix kind
// What may stand where the preferences file belongs. Only a regular file (or a link to
// one) of a sane size is read and written; anything else is neither opened (a pipe would
// hang start-up, a zero device never end) nor replaced by the save at exit.
struct PreferencesPlace {
    const char* name;
    // `path` is where the preferences file belongs; `dir` is the folder around it, for a case that
    // needs a second file. Returns false if the thing could not be made.
    std::function<bool(const QString& path, const QString& dir)> make;
    // Run after the store has been used and destroyed; tells whether the thing made is still there
    // as it was.
    std::function<bool(const QString& path)> unchanged;
};

bool isCharacterDevice(const QString& path)
{
    struct stat status {};
    // stat() follows links, so a link that leads to a device counts as a device here.
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

bool makeZeroDevice(const QString& path)
{
    // Systems usually let only a privileged user create device nodes; a refusal comes back as
    // false.
    return ::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 5)) == 0;
}

TEST_F(PreferencesTest, OnlyARegularFileIsReadOrReplaced)
{
    // One byte over the limit, the smallest size that must be refused.
    const QByteArray big(PreferenceStore::kMaxFileSize + 1, 'x');
    const PreferencesPlace places[] = {
        {"a link to a zero device",
         [](const QString& path, const QString& folder) {
             const QString device = folder + QStringLiteral("/zero");
             return makeZeroDevice(device) && QFile::link(device, path);
         },
         [](const QString& path) {
             // Both halves are needed: the first shows that the link itself was not replaced, the
             // second that it still leads to the device.
             return QFileInfo(path).isSymLink() && isCharacterDevice(path);
         }},
        {"a pipe",
         [](const QString& path, const QString&) {
             return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
         },
         [](const QString& path) {
             // Looks at the type without opening the pipe, since opening one for reading waits
             // until a writer appears.
             struct stat status {};
             return ::stat(QFile::encodeName(path).constData(), &status) == 0 &&
                    S_ISFIFO(status.st_mode);
         }},
        {"a folder", [](const QString& path, const QString&) { return QDir().mkdir(path); },
         [](const QString& path) { return QFileInfo(path).isDir(); }},
        {"an oversized file",
         [&big](const QString& path, const QString&) {
             QFile file(path);
             return file.open(QIODevice::WriteOnly) && file.write(big) == big.size();
         },
         [&big](const QString& path) {
             QFile file(path);
             return file.open(QIODevice::ReadOnly) && file.readAll() == big;
         }},
    };
    for (const PreferencesPlace& place : places) {
        QTemporaryDir here;
        const QString file = here.filePath(QStringLiteral("k39.ini"));
        if (!place.make(file, here.path())) {
            // Reports the place and moves on, so one that can't be made doesn't hide the results
            // of the others.
            ADD_FAILURE() << place.name << ": cannot be made here";
            continue;
        }
        {
            // The store is destroyed before unchanged() runs, so a write put off until its
            // destruction would be caught too.
            auto store = PreferenceStore::inFile(file);
            EXPECT_EQ(store.value(QStringLiteral("Language")), QString()) << place.name;
            EXPECT_FALSE(store.setValue(QStringLiteral("Language"), QStringLiteral("0")))
                << place.name;
        }
        EXPECT_TRUE(place.unchanged(file)) << place.name;
    }
}

TEST_F(PreferencesTest, ALinkToARegularFileIsFollowed)
{
    const QString target = dir.filePath(QStringLiteral("real.ini"));
    writeFile(target, "");
    ASSERT_TRUE(QFile::link(target, path()));
    {
        auto store = PreferenceStore::inFile(path());
        EXPECT_TRUE(store.setValue(QStringLiteral("Language"), QStringLiteral("0")));
    }
    // Saving by renaming a new file over the path would turn the link into a regular file and
    // leave real.ini empty. This line and the read through `target` rule that out.
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(PreferenceStore::inFile(target).value(QStringLiteral("Language")),
              QStringLiteral("0"));
}

TEST(SoftNames, APipeInThePlaceOfTheFileIsPassedOver)
{
    QTemporaryDir first;
    QTemporaryDir second;
    // The pipe has no writer, so a reader that opened it would hang the test rather than fail it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(first.filePath(kSoftNamesFileName)).constData(), 0600), 0);
    writeFile(second.filePath(kSoftNamesFileName), "Alpha\nBeta\n");
    const SoftNames names = readSoftNames({first.path(), second.path()}, CodePage("GBK"));
    EXPECT_EQ(names[0], QStringLiteral("Alpha"));
}
#endif
