/*
 * Splits delimited text from a QIODevice into records without holding the whole input. On
 * construction, start detects the encoding, converts wide text to UTF-8 and guesses the delimiter.
 * Then next parses one record at a time from buffer_ at pos_; if the buffer cuts the record off,
 * fill reads more and the record is parsed again from its beginning. The unquoted bytes land in a
 * ByteRecord, which decodes a field when asked. Binary input or a record beyond the limits leaves
 * an error text and an empty stream, so next returns false from then on.
 */
#include "csv_stream.h"

#include "exchange_text.h"
#include "locale/code_page.h"

#include <QCoreApplication>
#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace k39::csv {

namespace {

constexpr qint64 kChunk = 64 * 1024;

bool isSpace(char c)
{
    // A fixed ASCII set: the locale has no say, and bytes above 0x7F never count as blank.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool startsWith(const QByteArray& bytes, const char* prefix, std::size_t size)
{
    // The size is passed in because some prefixes hold zero bytes, where strlen would stop.
    return bytes.size() >= qsizetype(size) && std::memcmp(bytes.constData(), prefix, size) == 0;
}

// The encoding of text whose first bytes are a byte-order mark, or characters of the
// ASCII range in UTF-32 or UTF-16 (a spreadsheet's "Unicode text" may have no mark).
struct WideText {
    QStringDecoder::Encoding encoding;
    int markSize;
};

std::optional<WideText> wideTextOf(const QByteArray& b)
{
    // The four-byte marks are tested first, since FF FE 00 00 also begins with the UTF-16 mark FF
    // FE.
    if (startsWith(b, "\xFF\xFE\x00\x00", 4))
        return WideText{QStringDecoder::Utf32LE, 4};
    if (startsWith(b, "\x00\x00\xFE\xFF", 4))
        return WideText{QStringDecoder::Utf32BE, 4};
    if (startsWith(b, "\xFF\xFE", 2))
        return WideText{QStringDecoder::Utf16LE, 2};
    if (startsWith(b, "\xFE\xFF", 2))
        return WideText{QStringDecoder::Utf16BE, 2};
    if (b.size() < 4)
        return std::nullopt;
    // Without a mark, the places of the zero bytes decide: "A," is 41 00 2C 00 in UTF-16LE, with
    // the second and fourth byte zero.
    const bool zero[4] = {b[0] == 0, b[1] == 0, b[2] == 0, b[3] == 0};
    if (!zero[0] && zero[1] && zero[2] && zero[3])
        return WideText{QStringDecoder::Utf32LE, 0};
    if (zero[0] && zero[1] && zero[2] && !zero[3])
        return WideText{QStringDecoder::Utf32BE, 0};
    if (!zero[0] && zero[1] && !zero[2] && zero[3])
        return WideText{QStringDecoder::Utf16LE, 0};
    if (zero[0] && !zero[1] && zero[2] && !zero[3])
        return WideText{QStringDecoder::Utf16BE, 0};
    return std::nullopt;
}

// Files that are no text at all, by their first bytes.
QString binaryKindOf(const QByteArray& bytes)
{
    if (startsWith(bytes, "PK\x03\x04", 4))
        return ExchangeText::tr("This is a zipped workbook (.xlsx or .ods), not comma-separated "
                                "text; save it from the spreadsheet as CSV.");
    if (startsWith(bytes, "\xD0\xCF\x11\xE0", 4))
        return ExchangeText::tr("This is a workbook of an older spreadsheet (.xls), not "
                                "comma-separated text; save it from the spreadsheet as CSV.");
    // start tries wideTextOf first, so recognised UTF-16 or UTF-32 does not get here with its zero
    // bytes.
    if (bytes.left(kChunk).contains('\0'))
        return ExchangeText::tr(
            "The file holds zero bytes in no text encoding k39 knows (UTF-8, UTF-16, UTF-32 or "
            "the system's code page); it is no channel list.");
    return QString();
}

} // namespace

QByteArrayView ByteRecord::bytes(int field) const
{
    if (field < 0 || field >= ends_.size())
        return {};
    // ends_ holds the end of each field in data_: "a,bc" is stored as "abc" with ends 1 and 3, so
    // field 1 starts at 1 and has 2 bytes.
    const int from = field == 0 ? 0 : ends_.at(field - 1);
    return QByteArrayView(data_.constData() + from, ends_.at(field) - from);
}

QString ByteRecord::text(int field) const
{
    const QByteArrayView view = bytes(field);
    // The encoding is chosen for each field, so one field that is not valid UTF-8 does not change
    // how the others are read.
    if (view.isValidUtf8())
        return QString::fromUtf8(view);
    static const CodePage ansi = CodePage::ansi();
    return ansi.toUnicode(view.toByteArray());
}

bool ByteRecord::isBlank() const
{
    // Delimiters are not stored, so a row such as ",,," is as blank as an empty line.
    return std::all_of(data_.cbegin(), data_.cend(), isSpace);
}

void ByteRecord::clear()
{
    // resize(0) keeps the allocated memory for the next record, which clear() would give up.
    data_.resize(0);
    ends_.resize(0);
}

RecordStream::RecordStream(QIODevice& device) : device_(device)
{
    // Reads at once, so the device must already be open, and it must outlive the stream.
    start();
}

// Reads more of the device; the unread part of the buffer moves to its front. A record
// longer than what was read doubles the next read, so that it is parsed few times.
bool RecordStream::fill()
{
    if (atEnd_)
        return false;
    // Moves the buffer's contents, so pointers and iterators into it are invalid after a call.
    buffer_.remove(0, pos_);
    pos_ = 0;
    // With 128 KB unread, the next read asks for 128 KB instead of 64.
    const qint64 size = std::max<qint64>(kChunk, buffer_.size());
    QByteArray chunk = device_.read(size);
    if (chunk.isEmpty()) {
        atEnd_ = true;
        if (decoder_)
            buffer_.append(QString(decoder_->decode(QByteArrayView())).toUtf8());
        return false;
    }
    // The decoder keeps its state between calls, so a character split between two chunks is
    // joined.
    if (decoder_)
        buffer_.append(QString(decoder_->decode(chunk)).toUtf8());
    else
        buffer_.append(chunk);
    return true;
}

void RecordStream::start()
{
    QByteArray first = device_.read(kChunk);
    if (const std::optional<WideText> wide = wideTextOf(first)) {
        decoder_.emplace(wide->encoding);
        buffer_ = QString(decoder_->decode(first.mid(wide->markSize))).toUtf8();
    } else {
        error_ = binaryKindOf(first);
        if (!error_.isEmpty()) {
            atEnd_ = true;
            return;
        }
        // The UTF-8 mark is dropped, or it would become part of the first field.
        buffer_ = startsWith(first, "\xEF\xBB\xBF", 3) ? first.mid(3) : first;
    }
    if (first.isEmpty())
        atEnd_ = true;
    // The delimiter is guessed from the first line.
    auto lineEnd = [this] {
        // Searched anew on each call, because fill changes the buffer.
        return std::find_if(buffer_.cbegin(), buffer_.cend(),
                            [](char c) { return c == '\n' || c == '\r'; });
    };
    while (lineEnd() == buffer_.cend() && buffer_.size() <= kMaxRecordBytes && fill()) {
    }
    const QByteArrayView firstLine(buffer_.cbegin(), lineEnd());
    const auto commas = firstLine.count(',');
    const auto semicolons = firstLine.count(';');
    const auto tabs = firstLine.count('\t');
    // Tabs win a tie with semicolons but must outnumber commas; semicolons must outnumber commas
    // too. "a;b;c,d" has two semicolons and one comma, so ';' is taken.
    if (tabs > commas && tabs >= semicolons)
        delimiter_ = '\t';
    else if (semicolons > commas)
        delimiter_ = ';';
}

bool RecordStream::next(ByteRecord& record)
{
    for (;;) {
        while (pos_ >= buffer_.size() && !atEnd_)
            fill();
        if (pos_ >= buffer_.size() || !limitError_.isEmpty())
            return false;
        if (parseRecord(record) == Parse::NeedMore) {
            // Measures the unread bytes, which bounds the memory that an unclosed quote can take
            // up.
            if (buffer_.size() - pos_ > kMaxRecordBytes) {
                refuse(line_, ExchangeText::tr("The record that begins here is longer than %1 "
                                               "bytes: no channel list has such records.")
                                  .arg(kMaxRecordBytes));
                return false;
            }
            // NeedMore is returned only before the end, and fill either adds bytes or sets atEnd_,
            // so the loop comes to an end.
            fill(); // at the end, the record is parsed again as the last one
            continue;
        }
        if (!withinLimits(record))
            return false;
        // Blank records are skipped, but their lines have been counted, so later line numbers stay
        // right.
        if (!record.isBlank())
            return true;
    }
}

void RecordStream::refuse(int line, const QString& message)
{
    // Emptying the buffer and setting atEnd_ makes the refusal final: no later call reads on.
    limitError_ = message;
    limitLine_ = line;
    atEnd_ = true;
    buffer_.clear();
    pos_ = 0;
}

bool RecordStream::withinLimits(const ByteRecord& record)
{
    if (record.size() > kMaxFields) {
        refuse(record.line, ExchangeText::tr("%1 columns are more than the %2 any channel "
                                             "list has.")
                                .arg(record.size())
                                .arg(kMaxFields));
        return false;
    }
    for (int field = 0; field < record.size(); ++field) {
        if (record.bytes(field).size() > kMaxFieldBytes) {
            refuse(record.line, ExchangeText::tr("A field of %1 bytes is more than the %2 any "
                                                 "channel list has.")
                                    .arg(record.bytes(field).size())
                                    .arg(kMaxFieldBytes));
            return false;
        }
    }
    return true;
}

// One record from pos_ on; NeedMore (with pos_ and the line count unchanged) where the
// buffer ends before the record does and the device has more.
RecordStream::Parse RecordStream::parseRecord(ByteRecord& record)
{
    record.clear();
    // p and line are local copies; pos_ and line_ are set only when the record is complete, which
    // is what allows a second parse.
    const char* p = buffer_.constData() + pos_;
    const char* const end = buffer_.constData() + buffer_.size();
    int line = line_;
    record.line = line;
    auto isBreak = [](char c) { return c == '\n' || c == '\r'; };
    // A CR LF pair is one line break; a CR at the end of the buffer may be the first half.
    auto skipBreak = [&](char c) {
        if (c == '\r' && p < end && *p == '\n')
            ++p;
        ++line;
    };
    for (;;) {
        // A quote opens a quoted part only as the first character of a field; in 5"x it is plain
        // data.
        if (p < end && *p == '"') {
            const int openedOn = line;
            ++p;
            bool closed = false;
            while (p < end) {
                const char* run = p;
                while (p < end && *p != '"' && !isBreak(*p))
                    ++p;
                record.data_.append(run, p - run);
                if (p == end)
                    break;
                const char c = *p++;
                if (p == end && !atEnd_)
                    return Parse::NeedMore; // a doubled quote or CR LF may go on
                if (c == '"') {
                    // A doubled quote stands for one: "a""b" gives a"b.
                    if (p < end && *p == '"') {
                        record.data_.append('"');
                        ++p;
                        continue;
                    }
                    closed = true;
                    break;
                }
                skipBreak(c);
                // Line breaks inside quotes are stored as LF, whichever kind the input has.
                record.data_.append('\n');
            }
            if (!closed) {
                if (!atEnd_)
                    return Parse::NeedMore;
                // At the end of input the rest is kept as the field, and the line of the opening
                // quote is remembered.
                unclosedQuoteLine_ = openedOn;
                record.endField();
                break;
            }
        }
        // Also runs after a closing quote, so "ab"c gives abc.
        const char* run = p;
        while (p < end && *p != delimiter_ && !isBreak(*p))
            ++p;
        record.data_.append(run, p - run);
        if (p == end) {
            if (!atEnd_)
                return Parse::NeedMore;
            // The last record needs no line break; "a," at the end still gives two fields, the
            // second empty.
            record.endField();
            break;
        }
        const char c = *p++;
        record.endField();
        if (c == delimiter_)
            continue;
        // Taking this CR alone would count a following LF as a second line.
        if (c == '\r' && p == end && !atEnd_)
            return Parse::NeedMore;
        skipBreak(c);
        break;
    }
    pos_ = p - buffer_.constData();
    line_ = line;
    return Parse::Done;
}

} // namespace k39::csv
