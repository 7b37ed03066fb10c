/*
 * Turns raw bytes into text, and a list of fields into one delimited line; neither function keeps
 * state between calls.
 */
#include "csv_text.h"

#include "locale/code_page.h"

#include <QStringDecoder>

namespace k39::csv {

namespace {

const QChar kQuote = QLatin1Char('"');

} // namespace

QString decode(const QByteArray& bytes)
{
    // Stateless, so a multi-byte sequence cut off at the end of the bytes counts as an error
    // instead of waiting for more input, and the code page takes over.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = CodePage::ansi().toUnicode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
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
        // With its quotes doubled, the field 5"x is written as "5""x".
        QString escaped = field;
        escaped.replace(kQuote, QStringLiteral("\"\""));
        quoted << kQuote + escaped + kQuote;
    }
    return quoted.join(delimiter) + QLatin1Char('\n');
}

} // namespace k39::csv
