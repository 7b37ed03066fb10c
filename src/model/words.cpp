#include "words.h"

#include <QCoreApplication>

namespace k39::words {

namespace {

// The words shared by the windows, the command line and the documents.
class WordsText
{
    Q_DECLARE_TR_FUNCTIONS(k39::words)
};

// The numbered texts, looked up by their English source.
class ResourceText
{
    Q_DECLARE_TR_FUNCTIONS(k39::resource)
};

} // namespace

QString off()
{
    return WordsText::tr("Off");
}
QString high()
{
    return WordsText::tr("Hight");
}
QString low()
{
    return WordsText::tr("Low");
}
QString carrier()
{
    return WordsText::tr("Carrier");
}
QString narrow()
{
    return WordsText::tr("Narrow");
}
QString wide()
{
    return WordsText::tr("Wide");
}
QString yes()
{
    return WordsText::tr("Yes");
}
QString no()
{
    return WordsText::tr("No");
}

QString bandChangeQuestion()
{
    return WordsText::tr("Change frequency channel list will remove,sure?");
}

namespace {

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
    return ResourceText::tr(resourceSource(id));
}

} // namespace k39::words
