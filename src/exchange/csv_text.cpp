#include "csv_text.h"

#include "platform/code_page.h"

#include <QStringDecoder>

#include <algorithm>

namespace k39::csv {

namespace {

const QChar kQuote = QLatin1Char('"');

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Reads records character by character; `line` counts physical lines.
class Parser
{
public:
    Parser(const QString& text, QChar delimiter) : text_(text), delimiter_(delimiter) {}

    Table run()
    {
        while (pos_ < text_.size())
            readRecord();
        return table_;
    }

private:
    void readRecord()
    {
        Record record{line_, {}};
        QString field;
        while (pos_ < text_.size()) {
            const QChar c = text_.at(pos_);
            if (c == kQuote && field.isEmpty()) {
                if (!readQuoted(field))
                    break;
                continue;
            }
            ++pos_;
            if (c == delimiter_) {
                record.fields << field;
                field.clear();
            } else if (isLineBreak(c)) {
                skipLineBreak(c);
                break;
            } else {
                field += c;
            }
        }
        record.fields << field;
        // Blank lines, and rows of empty cells that spreadsheets write below their data.
        const bool blank = std::all_of(record.fields.cbegin(), record.fields.cend(),
                                       [](const QString& f) { return f.trimmed().isEmpty(); });
        if (!blank)
            table_.records << record;
    }

    // From an opening quote to its closing quote; false when the text ends before it.
    bool readQuoted(QString& field)
    {
        const int openedOn = line_;
        ++pos_;
        while (pos_ < text_.size()) {
            const QChar c = text_.at(pos_++);
            if (c == kQuote) {
                if (pos_ < text_.size() && text_.at(pos_) == kQuote) {
                    field += kQuote;
                    ++pos_;
                    continue;
                }
                return true;
            }
            if (isLineBreak(c)) {
                skipLineBreak(c);
                field += QLatin1Char('\n');
                continue;
            }
            field += c;
        }
        table_.unclosedQuoteLine = openedOn;
        return false;
    }

    // A CR LF pair is one line break.
    void skipLineBreak(QChar c)
    {
        if (c == QLatin1Char('\r') && pos_ < text_.size() && text_.at(pos_) == QLatin1Char('\n'))
            ++pos_;
        ++line_;
    }

    const QString& text_;
    QChar delimiter_;
    int pos_ = 0;
    int line_ = 1;
    Table table_;
};

} // namespace

QString decode(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = CodePage::ansi().toUnicode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QChar guessDelimiter(const QString& text)
{
    int end = 0;
    while (end < text.size() && !isLineBreak(text.at(end)))
        ++end;
    const QString first = text.left(end);
    const int commas = first.count(QLatin1Char(','));
    const int semicolons = first.count(QLatin1Char(';'));
    const int tabs = first.count(QLatin1Char('\t'));
    if (tabs > commas && tabs >= semicolons)
        return QLatin1Char('\t');
    if (semicolons > commas)
        return QLatin1Char(';');
    return QLatin1Char(',');
}

Table parse(const QString& text, QChar delimiter)
{
    return Parser(text, delimiter).run();
}

QString line(const QStringList& fields, QChar delimiter)
{
    QStringList quoted;
    for (const QString& field : fields) {
        const bool needsQuotes = field.contains(delimiter) || field.contains(kQuote) ||
                                 field.contains(QLatin1Char('\n')) ||
                                 field.contains(QLatin1Char('\r'));
        if (!needsQuotes) {
            quoted << field;
            continue;
        }
        QString escaped = field;
        escaped.replace(kQuote, QStringLiteral("\"\""));
        quoted << kQuote + escaped + kQuote;
    }
    return quoted.join(delimiter) + QLatin1Char('\n');
}

} // namespace k39::csv
