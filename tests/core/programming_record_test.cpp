/*
 * Checks the CSV log that gets one line for each programmed unit. appendProgrammingRecord takes a
 * unit and a path, and the tests read the finished file back through linesOf to compare whole
 * lines. They cover the header and quoting, several threads appending to one file, and the error
 * for a path that can't be written. The short image hash that goes into a line is checked on its
 * own.
 */
#include "datafiles/programming_record.h"

#include <QFile>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace k39;

namespace {

ProgrammedUnit unit(const QString& port, const QString& result)
{
    // The fixed UTC time makes the expected line the same in every time zone, and the comma in
    // filePath is there to force quoting.
    ProgrammedUnit unit;
    unit.time = QDateTime(QDate(2026, 12, 17), QTime(14, 3, 9), Qt::UTC);
    unit.portName = port;
    unit.usbId = QStringLiteral("1a86:7523");
    unit.filePath = QStringLiteral("/home/dealer/shop, north.tw");
    unit.imageHash = QStringLiteral("0123456789ab");
    unit.keptTuning = true;
    unit.result = result;
    unit.backupPath = QStringLiteral("/home/dealer/.local/share/k39/backups/read-1.tw");
    return unit;
}

QStringList linesOf(const QString& path)
{
    QFile file(path);
    // An EXPECT, because an ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    // "a\r\nb\r\n" splits into "a", "b" and an empty string. A last line without its CR LF would
    // show up here as text.
    EXPECT_EQ(lines.takeLast(), QString()); // every line ends
    return lines;
}

} // namespace

TEST(ProgrammingRecord, ANewRecordStartsWithItsHeaderAndQuotesFieldsWithCommas)
{
    QTemporaryDir dir;
    // The folder "sub" doesn't exist yet; the append has to create it.
    const QString path = dir.filePath(QStringLiteral("sub/programmed.csv"));
    appendProgrammingRecord(unit(QStringLiteral("/dev/ttyUSB0"), QStringLiteral("verified")), path);
    appendProgrammingRecord(
        unit(QStringLiteral("/dev/ttyUSB1"), QStringLiteral("failed: No answer, \"none\"")), path);

    const QStringList lines = linesOf(path);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0],
              QStringLiteral("time,port,usb id,file,image hash,kept tuning,result,backup"));
    // Paths are written as the system writes them (backslashes on Windows).
    EXPECT_EQ(lines[1],
              QStringLiteral("2026-12-17T14:03:09Z,/dev/ttyUSB0,1a86:7523,\"%1\",0123456789ab,yes,"
                             "verified,%2")
                  .arg(QDir::toNativeSeparators(QStringLiteral("/home/dealer/shop, north.tw")),
                       QDir::toNativeSeparators(
                           QStringLiteral("/home/dealer/.local/share/k39/backups/read-1.tw"))));
    // Quotes inside a quoted field are doubled, so "none" with its quotes becomes ""none"" before
    // the field's closing quote.
    EXPECT_TRUE(lines[2].contains(QStringLiteral(",\"failed: No answer, \"\"none\"\"\",")))
        << lines[2].toStdString();
}

TEST(ProgrammingRecord, WritersAtOnceEachLeaveWholeLines)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("programmed.csv"));
    constexpr int kWriters = 4;
    constexpr int kLinesEach = 40;
    std::vector<std::unique_ptr<QThread>> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back(QThread::create([path, w] {
            for (int n = 0; n < kLinesEach; ++n)
                appendProgrammingRecord(
                    unit(QStringLiteral("COM%1").arg(w + 1), QStringLiteral("verified")), path);
        }));
        writers.back()->start();
    }
    // Destroying a QThread that still runs ends the program, and the file is complete only once
    // all the writers are done.
    for (auto& writer : writers)
        writer->wait();

    const QStringList lines = linesOf(path);
    // One header and 4 × 40 records make 161 lines; a lost or split line changes the count.
    ASSERT_EQ(lines.size(), 1 + kWriters * kLinesEach);
    EXPECT_EQ(lines.count(lines[0]), 1); // one header
    for (int i = 1; i < lines.size(); ++i)
        EXPECT_TRUE(lines[i].startsWith(QStringLiteral("2026-12-17T14:03:09Z,COM")) &&
                    lines[i].endsWith(QStringLiteral("read-1.tw")))
            << lines[i].toStdString();
}

TEST(ProgrammingRecord, AnUnwritablePlaceIsReportedByName)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString path = dir.filePath(QStringLiteral("file/programmed.csv"));
    try {
        appendProgrammingRecord(unit(QStringLiteral("COM3"), QStringLiteral("verified")), path);
        // Without this, an append that wrongly succeeded would let the test pass.
        FAIL() << "no error";
    } catch (const DataFileError& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("programmed.csv"))) << e.what();
    }
}

TEST(ProgrammingRecord, ImageHashIsShortAndFollowsTheBytes)
{
    // Twelve hex digits are the first six bytes of the SHA-256 of "abc".
    EXPECT_EQ(shortImageHash(QByteArray("abc")), QStringLiteral("ba7816bf8f01"));
    EXPECT_NE(shortImageHash(QByteArray("abd")), shortImageHash(QByteArray("abc")));
}
