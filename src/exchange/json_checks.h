#pragma once

#include "exchange_issue.h"
#include "exchange_text.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

// Checks shared by the readers of configuration documents. Problems go into the report
// under the key's path ("settings.squelch", "channels[2].rxTone").
namespace k39::jsoncheck {

QString member(const QString& path, const QString& key);
QString element(const QString& path, int index);

// Reports every key of `object` that is not in `known`; false if there was one.
bool onlyKnownKeys(const QJsonObject& object, const QStringList& known, const QString& path,
                   ExchangeReport& report);

// The value as an object, array, text or whole number, or a report that it is not.
std::optional<QJsonObject> object(const QJsonValue& value, const QString& path,
                                  ExchangeReport& report);
std::optional<QJsonArray> array(const QJsonValue& value, const QString& path,
                                ExchangeReport& report);
std::optional<QString> text(const QJsonValue& value, const QString& path, ExchangeReport& report);
std::optional<int> wholeNumber(const QJsonValue& value, const QString& path,
                               ExchangeReport& report);
std::optional<bool> boolean(const QJsonValue& value, const QString& path, ExchangeReport& report);
// A whole number from `lowest` to `highest`.
std::optional<int> numberIn(const QJsonValue& value, int lowest, int highest, const QString& path,
                            ExchangeReport& report);

} // namespace k39::jsoncheck
