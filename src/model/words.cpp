#include "words.h"

#include <QCoreApplication>

namespace k39::words {

namespace {
QString tr(const char* text) { return QCoreApplication::translate("k39::words", text); }
} // namespace

QString off() { return tr(QT_TRANSLATE_NOOP("k39::words", "Off")); }
QString high() { return tr(QT_TRANSLATE_NOOP("k39::words", "Hight")); }
QString low() { return tr(QT_TRANSLATE_NOOP("k39::words", "Low")); }
QString carrier() { return tr(QT_TRANSLATE_NOOP("k39::words", "Carrier")); }
QString narrow() { return tr(QT_TRANSLATE_NOOP("k39::words", "Narrow")); }
QString wide() { return tr(QT_TRANSLATE_NOOP("k39::words", "Wide")); }
QString yes() { return tr(QT_TRANSLATE_NOOP("k39::words", "Yes")); }
QString no() { return tr(QT_TRANSLATE_NOOP("k39::words", "No")); }

QString bandChangeQuestion()
{
    return tr(QT_TRANSLATE_NOOP("k39::words", "Change frequency channel list will remove,sure?"));
}

namespace {

const char* const kResourceContext = "k39::resource";

// The numbered texts, in English; the English text is also the source for translation.
struct ResourceEntry {
    ResourceId id;
    const char* english;
};
constexpr ResourceEntry kResources[] = {
    {ResourceId::EmbeddedMessage, QT_TRANSLATE_NOOP("k39::resource", "Embedded Message")},
    {ResourceId::Close, QT_TRANSLATE_NOOP("k39::resource", "&Close")},
    {ResourceId::None, QT_TRANSLATE_NOOP("k39::resource", "None")},
    {ResourceId::Ok, QT_TRANSLATE_NOOP("k39::resource", "&OK")},
    {ResourceId::IncorrectFileType, QT_TRANSLATE_NOOP("k39::resource", "Incorrect File Type.")},
    {ResourceId::FileModified,
     QT_TRANSLATE_NOOP("k39::resource", "File has been modified, save it now?")},
    {ResourceId::AllDataCleared, QT_TRANSLATE_NOOP("k39::resource", "All data will be cleared.")},
    {ResourceId::Alert, QT_TRANSLATE_NOOP("k39::resource", "Alert!")},
    {ResourceId::ScramblerNo, QT_TRANSLATE_NOOP("k39::resource", "Scrambler No.")},
};

const char* resourceSource(ResourceId id)
{
    for (const ResourceEntry& entry : kResources) {
        if (entry.id == id)
            return entry.english;
    }
    return "";
}

} // namespace

QString resource(ResourceId id)
{
    return QCoreApplication::translate(kResourceContext, resourceSource(id));
}

} // namespace k39::words
