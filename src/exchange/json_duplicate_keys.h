#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace k39 {

// A key given twice in one object of a JSON document: QJsonDocument silently keeps one
// of them, so what the document says would depend on which.
struct DuplicateJsonKey {
    QString path; // the key's path, as errors name keys ("settings.squelch")
    int line = 0; // of its second appearance
};

// Every repeated key of a document that QJsonDocument has already accepted as valid.
QList<DuplicateJsonKey> duplicateJsonKeys(const QByteArray& json);

} // namespace k39
