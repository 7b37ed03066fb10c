/*
 * Builds JSON text by joining strings. The functions for single values escape or format them,
 * while object and array only put brackets and separators around pieces that must already be JSON,
 * so results can be nested but a raw text passed as an element would break the document.
 */
#include "json_text.h"

#include "exchange/printable_text.h"

#include <cmath>

namespace k39::cli::json {

QString string(const QString& text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            out += QStringLiteral("\\\"");
            break;
        case '\\':
            out += QStringLiteral("\\\\");
            break;
        case '\b':
            out += QStringLiteral("\\b");
            break;
        case '\f':
            out += QStringLiteral("\\f");
            break;
        case '\n':
            out += QStringLiteral("\\n");
            break;
        case '\r':
            out += QStringLiteral("\\r");
            break;
        case '\t':
            out += QStringLiteral("\\t");
            break;
        default:
            if (isUnprintable(c)) // DEL and the other controls, as the text view shows them
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out + QLatin1Char('"');
}

QString number(double value)
{
    // JSON has no form for infinity or NaN.
    if (!std::isfinite(value))
        return QStringLiteral("null");
    // The bound keeps the cast within qint64; 1e15 itself goes on to the general format and gives
    // 1e+15.
    if (value == std::floor(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<qint64>(value));
    // Fifteen digits keep 0.1 as 0.1, where seventeen would show 0.10000000000000001.
    return QString::number(value, 'g', 15);
}

QString boolean(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString object(const QList<std::pair<QString, QString>>& members)
{
    QStringList parts;
    // Keys are escaped here, values are not; order and duplicate keys stay as given.
    for (const auto& [key, value] : members)
        parts << string(key) + QStringLiteral(": ") + value;
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString array(const QStringList& elements, const QString& separator)
{
    return QLatin1Char('[') + elements.join(separator) + QLatin1Char(']');
}

QString stringArray(const QStringList& texts)
{
    QStringList elements;
    for (const QString& text : texts)
        elements << string(text);
    return array(elements);
}

QString numberArray(const QList<int>& values)
{
    QStringList elements;
    for (int value : values)
        elements << QString::number(value);
    return array(elements);
}

} // namespace k39::cli::json
