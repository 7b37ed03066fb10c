/*
 * Lists the finished translations of a Qt Linguist TS document and finds those that a later state
 * of it no longer has. finishedEntries walks the XML and hands each message to readMessage;
 * lostEntries compares the results for two documents. An entry is made of context, source and
 * comment without the translated text, so a reworded translation does not count as lost.
 */
#include "translation_entries.h"

#include <QSet>
#include <QXmlStreamReader>

namespace k39::build_checks {
namespace {

struct Message {
    QString source;
    QString comment;
    QString translationType;
    bool hasText = false;
};

// Reads one <message>; the reader stands on its start element.
Message readMessage(QXmlStreamReader& xml)
{
    Message message;
    // The loop ends at the message's end tag, provided that each branch consumes its whole child
    // element; this is why unknown ones are skipped explicitly.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.translationType = xml.attributes().value(QLatin1String("type")).toString();
            // Plural forms hold their texts in <numerusform> children.
            message.hasText =
                !xml.readElementText(QXmlStreamReader::IncludeChildElements).isEmpty();
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

} // namespace

QStringList finishedEntries(const QString& tsXml, QString* error)
{
    QStringList entries;
    QXmlStreamReader xml(tsXml);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            // A context's name precedes its messages, so it holds for those that follow until the
            // next name.
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            const Message message = readMessage(xml);
            // Linguist marks unfinished, vanished and obsolete translations with a type, so a
            // finished one has none.
            if (message.translationType.isEmpty() && message.hasText)
                entries << context + QLatin1String(" | ") + message.source + QLatin1String(" | ") +
                               message.comment;
        }
    }
    // Entries read before the error are still returned, and `error` is left untouched on success,
    // so the caller passes in an empty string.
    if (xml.hasError() && error != nullptr)
        *error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
    return entries;
}

// Keeps the order of `before`. If `after` breaks off with an XML error, the entries beyond that
// point count as lost, so `error` must be checked before the list is used.
QStringList lostEntries(const QString& before, const QString& after, QString* error)
{
    const QStringList kept = finishedEntries(after, error);
    const QSet<QString> keptSet(kept.cbegin(), kept.cend());
    QStringList lost;
    for (const QString& entry : finishedEntries(before, error)) {
        if (!keptSet.contains(entry))
            lost << entry;
    }
    return lost;
}

} // namespace k39::build_checks
