#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Small pieces of JSON text for output whose key order matters (QJsonObject sorts keys).
namespace k39::cli::json {

QString string(const QString& text);
QString number(double value);
QString boolean(bool value);
// Members are (key, JSON value text) in the order given.
QString object(const QList<std::pair<QString, QString>>& members);
// Elements are JSON value texts.
QString array(const QStringList& elements, const QString& separator = QStringLiteral(", "));
QString stringArray(const QStringList& texts);
QString numberArray(const QList<int>& values);

} // namespace k39::cli::json
