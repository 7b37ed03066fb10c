#include "words.h"

#include "locale/language.h"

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

namespace {

const char* const kWordsContext = "k39::words";

// The grid's words in English, in the order of Word; the English text is also the source
// for translation.
constexpr const char* kWordSources[] = {
    QT_TRANSLATE_NOOP("k39::words", "Off"),    QT_TRANSLATE_NOOP("k39::words", "Hight"),
    QT_TRANSLATE_NOOP("k39::words", "Low"),    QT_TRANSLATE_NOOP("k39::words", "Carrier"),
    QT_TRANSLATE_NOOP("k39::words", "Narrow"), QT_TRANSLATE_NOOP("k39::words", "Wide"),
    QT_TRANSLATE_NOOP("k39::words", "Yes"),    QT_TRANSLATE_NOOP("k39::words", "No"),
};

const char* wordSource(Word which)
{
    return kWordSources[static_cast<int>(which)];
}

} // namespace

QString word(Word which)
{
    return WordsText::tr(wordSource(which));
}

QStringList inBothLanguages(Word which)
{
    return {QString::fromLatin1(wordSource(which)), chineseText(kWordsContext, wordSource(which))};
}

QString off()
{
    return word(Word::Off);
}
QString high()
{
    return word(Word::High);
}
QString low()
{
    return word(Word::Low);
}
QString carrier()
{
    return word(Word::Carrier);
}
QString narrow()
{
    return word(Word::Narrow);
}
QString wide()
{
    return word(Word::Wide);
}
QString yes()
{
    return word(Word::Yes);
}
QString no()
{
    return word(Word::No);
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

QStringList inBothLanguages(ResourceId id)
{
    return {QString::fromLatin1(resourceSource(id)),
            chineseText("k39::resource", resourceSource(id))};
}

} // namespace k39::words
