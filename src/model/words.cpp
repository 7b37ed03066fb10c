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

QString resource(ResourceId id)
{
    auto rt = [](const char* text) { return QCoreApplication::translate("k39::resource", text); };
    switch (id) {
    case ResourceId::EmbeddedMessage: return rt(QT_TRANSLATE_NOOP("k39::resource", "Embedded Message"));
    case ResourceId::Close: return rt(QT_TRANSLATE_NOOP("k39::resource", "&Close"));
    case ResourceId::None: return rt(QT_TRANSLATE_NOOP("k39::resource", "None"));
    case ResourceId::Ok: return rt(QT_TRANSLATE_NOOP("k39::resource", "&OK"));
    case ResourceId::IncorrectFileType: return rt(QT_TRANSLATE_NOOP("k39::resource", "Incorrect File Type."));
    case ResourceId::FileModified: return rt(QT_TRANSLATE_NOOP("k39::resource", "File has been modified, save it now?"));
    case ResourceId::AllDataCleared: return rt(QT_TRANSLATE_NOOP("k39::resource", "All data will be cleared."));
    case ResourceId::Alert: return rt(QT_TRANSLATE_NOOP("k39::resource", "Alert!"));
    case ResourceId::ScramblerNo: return rt(QT_TRANSLATE_NOOP("k39::resource", "Scrambler No."));
    }
    return {};
}

} // namespace k39::words
