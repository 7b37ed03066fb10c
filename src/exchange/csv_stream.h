#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringDecoder>

#include <optional>

class QIODevice;

// Comma-separated text read from a device a piece at a time, so that a long list takes no
// more memory than its longest record: fields in double quotes may hold the delimiter,
// line breaks and doubled quotes; lines end in LF, CRLF or CR. The structure is found in
// the bytes (every delimiter and quote is ASCII in the encodings lists come in); a
// field's text is decoded only when it is asked for.
namespace k39::csv {

// Far above any real channel list (its longest record is under 1 KiB, its header some 20
// columns): what is larger is no list, and is refused before it fills the memory.
constexpr qsizetype kMaxRecordBytes = 1024 * 1024;
constexpr qsizetype kMaxFieldBytes = 64 * 1024;
constexpr int kMaxFields = 1000;

// One record's fields, kept in one buffer that is reused from record to record.
class ByteRecord
{
public:
    int line = 0; // the line the record starts on, from 1

    int size() const { return int(ends_.size()); }
    QByteArrayView bytes(int field) const;
    // The field's text: UTF-8 where its bytes are UTF-8, the system's ANSI code page
    // otherwise. Empty for a field the record does not have.
    QString text(int field) const;
    bool isBlank() const; // only spaces and tabs, as spreadsheets write below their data

private:
    friend class RecordStream;
    void clear();
    void endField() { ends_.append(int(data_.size())); }

    QByteArray data_;
    QList<int> ends_;
};

class RecordStream
{
public:
    // The device stays owned by the caller and must be open for reading.
    explicit RecordStream(QIODevice& device);

    // An error found before the first record (a workbook rather than text, a device that
    // cannot be read); the stream then gives no records.
    const QString& error() const { return error_; }
    char delimiter() const { return delimiter_; }

    // The next record that is not blank; false at the end.
    bool next(ByteRecord& record);
    // The line of a quote that is never closed, 0 if none (known at the end).
    int unclosedQuoteLine() const { return unclosedQuoteLine_; }
    // Set when a record went beyond a limit above; the stream then gives no more records.
    const QString& limitError() const { return limitError_; }
    int limitLine() const { return limitLine_; }

private:
    bool fill();
    void start();
    enum class Parse { Done, NeedMore };
    Parse parseRecord(ByteRecord& record);
    bool withinLimits(const ByteRecord& record);
    void refuse(int line, const QString& message);

    QIODevice& device_;
    std::optional<QStringDecoder> decoder_; // for UTF-16 and UTF-32 text
    QByteArray buffer_; // UTF-8 or ANSI bytes from pos_ on
    qsizetype pos_ = 0;
    bool atEnd_ = false;
    int line_ = 1;
    int unclosedQuoteLine_ = 0;
    char delimiter_ = ',';
    QString error_;
    QString limitError_;
    int limitLine_ = 0;
};

} // namespace k39::csv
