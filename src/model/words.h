#pragma once

#include <QString>
#include <QStringList>

// The radio's words as the grid, the panel and the messages show them, in the language
// whose translator is installed (see locale/language.h).
namespace k39::words {

QString off(); // tone off, busy lockout off
QString high(); // "Hight": high power
QString low();
QString carrier(); // busy lockout by carrier
QString narrow();
QString wide();
QString yes(); // in the scan list
QString no();
QString bandChangeQuestion();

// The grid's words, for code that needs them by value.
enum class Word { Off, High, Low, Carrier, Narrow, Wide, Yes, No };
// In the installed language.
QString word(Word which);
// The English word and its built-in Chinese text, whatever language is installed: what
// documents written in either language hold.
QStringList inBothLanguages(Word which);

// Numbered resource texts; the English text carries the base id.
enum class ResourceId {
    EmbeddedMessage = 1107,
    Close = 1135,
    None = 1137,
    Ok = 1156,
    IncorrectFileType = 1319,
    FileModified = 1320,
    AllDataCleared = 1322,
    Alert = 1495,
    ScramblerNo = 1519,
};
// In the installed language.
QString resource(ResourceId id);
// In English and in the built-in Chinese, whatever language is installed.
QStringList inBothLanguages(ResourceId id);

} // namespace k39::words
