/*
 * Exercises saving and loading data files on a real file system: round trip, replacement,
 * permissions, special files and failures. The tests share a fixture with a fresh temporary
 * directory and an edited factory document; they save through writeDataFile, load through
 * loadDataFileFromPath or readDataFile, and compare bytes with encodeDataFile. The failure tests
 * follow one pattern: provoke a DataFileError, check its text, then check that the old file, the
 * directory listing or the document is as before. Tests that depend on permissions skip themselves
 * when the user running them is not bound by those.
 */
#include "datafiles/data_file.h"
#include "model/document.h"
#include "model/image_layout.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using namespace k39;

namespace {

// Returns a marker text instead of failing, so a missing or unreadable file shows up as a plain
// mismatch in the caller's comparison and is not mistaken for an empty one.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Creates or truncates the file. ASSERT_* needs a void function and returns only from this helper,
// so after a failure here the calling test still runs on. The file is closed when the local QFile
// goes out of scope.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Caps the size of files this process may write, so a save fails half-way even for root.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // The order matters: by default SIGXFSZ ends the process, so it is ignored before the
        // limit drops, and an oversized write then fails with an error code instead. Only the soft
        // limit is lowered; the hard limit stays, because an unprivileged process could not raise
        // that again in the destructor.
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back first, so the signal's former handling returns only once the small
        // limit is gone. The limit holds for the whole process, so keep the object's scope tight
        // around the save.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

class DataFileIo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
        // directory. The channel byte is an edit on top of the factory state, which the round trip
        // has to carry into another document.
        ASSERT_TRUE(dir.isValid());
        state.resetToFactory();
        state.image.set(layout::channelRecord(3), 0x50);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList entries() const
    {
        // Hidden entries are listed too, so a leftover temporary file whose name starts with a dot
        // would also break the comparisons.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    // Removed with its contents when the fixture is destroyed, which needs write permission on its
    // subdirectories.
    QTemporaryDir dir;
    Document state;
    const QByteArray oldContent = "an older file";
};

TEST_F(DataFileIo, SaveWritesTheEncodedRecordAndLoadsBack)
{
    writeDataFile(state, path("radio.tw"));
    EXPECT_EQ(readAll(path("radio.tw")), encodeDataFile(state.image));
    EXPECT_EQ(entries(), QStringList{"radio.tw"}); // nothing staged beside it

    Document other;
    other.resetToFactory();
    loadDataFileFromPath(other, path("radio.tw"));
    // ASSERT inside the loop stops at the first differing address instead of reporting thousands.
    for (int a = 0; a < RadioImage::kSize; ++a) {
        if (a >= layout::kBandLowerLimit && a < layout::kBandLowerLimit + 4)
            continue; // rewritten from the band on loading
        ASSERT_EQ(other.image.at(a), state.image.at(a)) << "address " << a;
    }
}

TEST_F(DataFileIo, SaveReplacesAnExistingFile)
{
    writeAll(path("radio.tw"), oldContent);
    writeDataFile(state, path("radio.tw"));
    EXPECT_EQ(readAll(path("radio.tw")), encodeDataFile(state.image));
}

// With a limit of 16 bytes the save can start writing but cannot finish. The old content must
// survive, and no partial file may remain beside it.
TEST_F(DataFileIo, SaveFailingHalfWayKeepsTheOldFile)
{
    writeAll(path("radio.tw"), oldContent);
    // Without this precondition a shorter encoding would fit under the limit and the save would
    // rightly succeed.
    ASSERT_GT(encodeDataFile(state.image).size(), 16);
    try {
        // Lives inside the try block, so unwinding lifts the limit before the handler and the
        // checks below run.
        FileSizeLimit limit(16);
        writeDataFile(state, path("radio.tw"));
        ADD_FAILURE() << "save reported success";
    } catch (const DataFileError& e) {
        EXPECT_FALSE(e.message().isEmpty());
        EXPECT_EQ(e.title(), "K39");
    }
    EXPECT_EQ(readAll(path("radio.tw")), oldContent);
    EXPECT_EQ(entries(), QStringList{"radio.tw"});
}

TEST_F(DataFileIo, SaveToAnUnreachablePathReportsTheSystemError)
{
    writeAll(path("plain"), oldContent);
    // Three different obstacles: a parent directory that does not exist, a parent that is a
    // regular file, and a target that is itself a directory.
    const QString unreachable[] = {path("missing/radio.tw"), path("plain/radio.tw"), dir.path()};
    for (const QString& target : unreachable) {
        try {
            writeDataFile(state, target);
            ADD_FAILURE() << "saved to " << target.toStdString();
        } catch (const DataFileError& e) {
            EXPECT_FALSE(e.message().isEmpty()) << target.toStdString();
            EXPECT_EQ(e.title(), "K39");
        }
    }
    EXPECT_EQ(readAll(path("plain")), oldContent);
    // The missing parent directory must not have been created on the way.
    EXPECT_EQ(entries(), QStringList{"plain"});
}

TEST_F(DataFileIo, SaveIntoReadOnlyDirectoryKeepsTheOldFile)
{
    const QString sub = path("locked");
    ASSERT_TRUE(QDir().mkdir(sub));
    writeAll(sub + "/radio.tw", oldContent);
    // Execute permission stays so that the file inside can still be reached; only adding or
    // replacing entries is barred.
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The superuser passes this check in spite of the mode, and the save would then succeed. Write
    // permission is restored before the skip, since GTEST_SKIP returns at once and the temporary
    // directory still has to be removed.
    if (access(sub.toLocal8Bit().constData(), W_OK) == 0) {
        QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                       QFileDevice::ExeOwner);
        GTEST_SKIP() << "directory permissions do not bind this user";
    }
    // EXPECT rather than ASSERT, so that the permissions below are restored even if nothing is
    // thrown. The old file itself is writable here; the directory alone makes the save fail.
    EXPECT_THROW(writeDataFile(state, sub + "/radio.tw"), DataFileError);
    QFile::setPermissions(sub,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readAll(sub + "/radio.tw"), oldContent);
}

// Qt also reports the current user's own rights as separate flags. Masking them out leaves the
// nine owner, group and other bits, which can be compared directly with a mode that was set.
QFileDevice::Permissions permissionsOf(const QString& path)
{
    return QFileInfo(path).permissions() &
           (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

TEST_F(DataFileIo, SaveKeepsThePermissionsOfTheFileItReplaces)
{
    // None of these is 0600, usual for a private temporary file, or 0644, usual for a new file
    // under umask 022, so a save that let such a default through would be noticed. Each keeps
    // owner write, so the next round can overwrite the file.
    const QFileDevice::Permissions modes[] = {
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup, // 0640
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther, // 0604
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::WriteGroup |
            QFileDevice::ReadGroup}; // 0660
    for (const QFileDevice::Permissions mode : modes) {
        writeAll(path("radio.tw"), oldContent);
        ASSERT_TRUE(QFile::setPermissions(path("radio.tw"), mode));
        writeDataFile(state, path("radio.tw"));
        EXPECT_EQ(permissionsOf(path("radio.tw")), mode);
        EXPECT_EQ(readAll(path("radio.tw")), encodeDataFile(state.image));
    }
}

// Swapping in a new file needs write permission on the directory only, so the old file's mode
// would not stop it by itself. The save has to refuse because of that mode.
TEST_F(DataFileIo, SaveOverAReadOnlyFileFailsAndKeepsIt)
{
    writeAll(path("radio.tw"), oldContent);
    const auto readOnly =
        QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther; // 0444
    ASSERT_TRUE(QFile::setPermissions(path("radio.tw"), readOnly));
    try {
        writeDataFile(state, path("radio.tw")); // also for the superuser
        ADD_FAILURE() << "saved over a read-only file";
    } catch (const DataFileError& e) {
        EXPECT_TRUE(e.message().contains(path("radio.tw"))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("read-only")) << e.message().toStdString();
        EXPECT_EQ(e.title(), "K39");
    }
    EXPECT_EQ(readAll(path("radio.tw")), oldContent);
    EXPECT_EQ(permissionsOf(path("radio.tw")), readOnly);
    EXPECT_EQ(entries(), QStringList{"radio.tw"});
}

// Pipes and devices: a read must not wait for a writer, a save must not replace the node.
TEST_F(DataFileIo, OnlyRegularFilesAreDataFiles)
{
    QStringList specials;
    // Nothing opens the other end of this pipe, so a plain blocking open for reading would hang
    // the test instead of failing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(path("pipe.tw")).constData(), 0666), 0);
    specials << path("pipe.tw");
    // A device node of its own (the null device's numbers), where the system lets us make one.
    if (mknod(QFile::encodeName(path("device.tw")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0)
        specials << path("device.tw");
    specials << QStringLiteral("/dev/null");

    for (const QString& special : specials) {
        // Taken once, before both the load and the save, so a change made by either is seen. The
        // `struct` keyword is needed because a function has the same name.
        struct stat before {};
        ASSERT_EQ(stat(QFile::encodeName(special).constData(), &before), 0);
        for (bool saving : {false, true}) {
            try {
                if (saving)
                    writeDataFile(state, special);
                else
                    loadDataFileFromPath(state, special);
                ADD_FAILURE() << special.toStdString() << (saving ? " saved" : " loaded");
            } catch (const DataFileError& e) {
                EXPECT_TRUE(e.message().contains(special)) << e.message().toStdString();
                EXPECT_TRUE(e.message().contains("not a regular file"))
                    << e.message().toStdString();
            }
            struct stat after {};
            ASSERT_EQ(stat(QFile::encodeName(special).constData(), &after), 0);
            // The mode includes the file type, so a pipe turned into a regular file shows here;
            // the inode number reveals a node replaced by another of the same type.
            EXPECT_EQ(after.st_mode, before.st_mode) << special.toStdString();
            EXPECT_EQ(after.st_ino, before.st_ino) << special.toStdString();
        }
    }
}

TEST_F(DataFileIo, OpeningAMissingFileLeavesTheStateAlone)
{
    const RadioImage before = state.image;
    // A directory exists but cannot be read as a file, so both ways of failing to open are
    // covered.
    const QString targets[] = {path("missing.tw"), dir.path()};
    for (const QString& target : targets) {
        try {
            loadDataFileFromPath(state, target);
            ADD_FAILURE() << "loaded " << target.toStdString();
        } catch (const DataFileError& e) {
            EXPECT_TRUE(e.message().contains(target)) << e.message().toStdString();
            EXPECT_EQ(e.title(), "K39");
        }
    }
    EXPECT_TRUE(state.image == before);
}

TEST_F(DataFileIo, OversizedFileIsRefusedAsNotADataFile)
{
    // A readable regular file, so the refusal concerns its content: the format message is
    // expected, not a system error.
    writeAll(path("big.tw"), QByteArray(1 << 20, '\0'));
    const RadioImage before = state.image;
    try {
        loadDataFileFromPath(state, path("big.tw"));
        ADD_FAILURE() << "loaded a 1 MiB file";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.message(), "Incorrect File Type.");
    }
    EXPECT_TRUE(state.image == before);
}

} // namespace

namespace {

TEST_F(DataFileIo, FileWithoutReadPermissionSaysSo)
{
    // A valid file is written first, leaving the missing read permission as the only reason to
    // fail. The mode need not be restored, since deleting a file depends on its directory.
    writeDataFile(state, path("radio.tw"));
    QFile::setPermissions(path("radio.tw"), QFileDevice::WriteOwner);
    if (access(QFile::encodeName(path("radio.tw")).constData(), R_OK) == 0)
        GTEST_SKIP() << "file permissions do not bind this user";
    try {
        readDataFile(path("radio.tw"));
        ADD_FAILURE() << "read a file without read permission";
    } catch (const DataFileError& e) {
        EXPECT_TRUE(e.message().contains(path("radio.tw")));
        EXPECT_TRUE(e.message().contains(qt_error_string(EACCES))) << e.message().toStdString();
    }
}

} // namespace
