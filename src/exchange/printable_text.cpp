/*
 * Escapes control and format characters one UTF-16 unit at a time.
 */
#include "printable_text.h"

namespace k39 {

bool isUnprintable(QChar c)
{
    const QChar::Category category = c.category();
    return category == QChar::Other_Control || category == QChar::Other_Format;
}

QString printableText(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (isUnprintable(c))
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

QString quotedPiece(const QString& text, int limit)
{
    if (text.size() <= limit)
        return printableText(text);
    // The limit counts characters before escaping, so the shown piece can be longer.
    return printableText(text.left(limit)) + QStringLiteral("…");
}

} // namespace k39
