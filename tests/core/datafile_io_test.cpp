#include "datafiles/data_file.h"
#include "model/app_state.h"
#include "model/image_layout.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

using namespace k39;

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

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
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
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
        ASSERT_TRUE(dir.isValid());
        buildDefaultImage(state);
        state.image.set(layout::channelRecord(3), 0x50);
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QStringList entries() const
    {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir dir;
    AppState state;
    const QByteArray oldContent = "an older file";
};

TEST_F(DataFileIo, SaveWritesTheEncodedRecordAndLoadsBack)
{
    writeDataFile(state, path("radio.tw"));
    EXPECT_EQ(readAll(path("radio.tw")), encodeDataFile(state.image));
    EXPECT_EQ(entries(), QStringList{"radio.tw"}); // nothing staged beside it

    AppState other;
    buildDefaultImage(other);
    loadDataFileFromPath(other, path("radio.tw"));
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

TEST_F(DataFileIo, SaveFailingHalfWayKeepsTheOldFile)
{
    writeAll(path("radio.tw"), oldContent);
    ASSERT_GT(encodeDataFile(state.image).size(), 16);
    try {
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
    EXPECT_EQ(entries(), QStringList{"plain"});
}

TEST_F(DataFileIo, SaveIntoReadOnlyDirectoryKeepsTheOldFile)
{
    const QString sub = path("locked");
    ASSERT_TRUE(QDir().mkdir(sub));
    writeAll(sub + "/radio.tw", oldContent);
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (access(sub.toLocal8Bit().constData(), W_OK) == 0) {
        QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "directory permissions do not bind this user";
    }
    EXPECT_THROW(writeDataFile(state, sub + "/radio.tw"), DataFileError);
    QFile::setPermissions(sub, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readAll(sub + "/radio.tw"), oldContent);
}

TEST_F(DataFileIo, OpeningAMissingFileLeavesTheStateAlone)
{
    const RadioImage before = state.image;
    const QString targets[] = {path("missing.tw"), dir.path()};
    for (const QString& target : targets) {
        try {
            loadDataFileFromPath(state, target);
            ADD_FAILURE() << "loaded " << target.toStdString();
        } catch (const DataFileError& e) {
            EXPECT_FALSE(e.message().isEmpty());
            EXPECT_EQ(e.title(), "K39");
        }
    }
    EXPECT_TRUE(state.image == before);
}

TEST_F(DataFileIo, OversizedFileIsRefusedAsNotADataFile)
{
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
