/*
 * Checks values of a JSON document one at a time. A check hands back the converted value, or adds
 * an error under the value's path and hands back nothing, so a caller can carry on and gather
 * several errors in one pass. The line passed to the report is 0, as these checks know paths and
 * not lines. member and element build the paths, and numberIn rests on wholeNumber.
 */
#include "json_checks.h"

#include <QCoreApplication>
#include <QJsonArray>

#include <cmath>
#include <limits>

namespace k39::jsoncheck {

QString member(const QString& path, const QString& key)
{
    // A key at the top has no path before it, so "settings" gets no leading dot.
    return path.isEmpty() ? key : path + QLatin1Char('.') + key;
}

QString element(const QString& path, int index)
{
    return QStringLiteral("%1[%2]").arg(path).arg(index);
}

bool onlyKnownKeys(const QJsonObject& object, const QStringList& known, const QString& path,
                   ExchangeReport& report)
{
    bool ok = true;
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (known.contains(it.key()))
            continue;
        report.error(0, member(path, it.key()),
                     ExchangeText::tr("Unknown key; the known keys are %1.")
                         .arg(known.join(QStringLiteral(", "))));
        ok = false;
    }
    return ok;
}

std::optional<QJsonObject> object(const QJsonValue& value, const QString& path,
                                  ExchangeReport& report)
{
    if (value.isObject())
        return value.toObject();
    report.error(0, path, ExchangeText::tr("Must be an object."));
    return std::nullopt;
}

std::optional<QJsonArray> array(const QJsonValue& value, const QString& path,
                                ExchangeReport& report)
{
    if (value.isArray())
        return value.toArray();
    report.error(0, path, ExchangeText::tr("Must be an array."));
    return std::nullopt;
}

std::optional<QString> text(const QJsonValue& value, const QString& path, ExchangeReport& report)
{
    if (value.isString())
        return value.toString();
    report.error(0, path, ExchangeText::tr("Must be a text."));
    return std::nullopt;
}

std::optional<int> wholeNumber(const QJsonValue& value, const QString& path, ExchangeReport& report)
{
    const double number = value.toDouble();
    if (value.isDouble() && std::isfinite(number) && std::floor(number) == number &&
        std::abs(number) <= std::numeric_limits<int>::max())
        return int(number);
    report.error(0, path, ExchangeText::tr("Must be a whole number."));
    return std::nullopt;
}

std::optional<bool> boolean(const QJsonValue& value, const QString& path, ExchangeReport& report)
{
    if (value.isBool())
        return value.toBool();
    report.error(0, path, ExchangeText::tr("Must be true or false."));
    return std::nullopt;
}

std::optional<int> numberIn(const QJsonValue& value, int lowest, int highest, const QString& path,
                            ExchangeReport& report)
{
    const std::optional<int> number = wholeNumber(value, path, report);
    // wholeNumber has already reported the problem; a second error would name the same value
    // twice.
    if (!number)
        return std::nullopt;
    if (*number >= lowest && *number <= highest)
        return number;
    report.error(
        0, path,
        ExchangeText::tr("%1 is not a value from %2 to %3.").arg(*number).arg(lowest).arg(highest));
    return std::nullopt;
}

} // namespace k39::jsoncheck
