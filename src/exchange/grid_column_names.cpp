#include "grid_column_names.h"

#include "model/words.h"

#include <QCoreApplication>

namespace k39 {

namespace {

using namespace csvheader;

// The grid's own texts, translated where the grid translates them.
QString gridText(const char* text)
{
    return QCoreApplication::translate("k39::ChannelTableModel", text);
}

} // namespace

QString gridColumnFilledBy(Role role)
{
    switch (role) {
    case Location:
        return gridText(QT_TRANSLATE_NOOP("k39::ChannelTableModel", "CH"));
    case Frequency:
        return gridText(QT_TRANSLATE_NOOP("k39::ChannelTableModel", "Rx Frequency"));
    case TxFrequency:
    case Duplex:
    case OffsetDirection:
    case Offset:
        return gridText(QT_TRANSLATE_NOOP("k39::ChannelTableModel", "Tx Frequency"));
    case RxTone:
    case RxDtcsCode:
        return gridText(QT_TRANSLATE_NOOP("k39::ChannelTableModel", "Rx QT/DQT"));
    case TxTone:
        return gridText(QT_TRANSLATE_NOOP("k39::ChannelTableModel", "Tx QT/DQT"));
    case ToneMode:
    case RToneFreq:
    case CToneFreq:
    case DtcsCode:
    case DtcsPolarity:
    case CrossMode:
        // These set either tone column or both, as the row's tone mode says.
        return gridText(QT_TRANSLATE_NOOP("k39::ChannelTableModel", "QT/DQT"));
    case Mode:
    case Bandwidth:
        return gridText(QT_TRANSLATE_NOOP("k39::ChannelTableModel", "W\\N"));
    case Skip:
    case Scan:
        return gridText(QT_TRANSLATE_NOOP("k39::ChannelTableModel", "Scan Add"));
    case Power:
        return gridText(QT_TRANSLATE_NOOP("k39::ChannelTableModel", "Power"));
    case BusyLock:
        return gridText(QT_TRANSLATE_NOOP("k39::ChannelTableModel", "BCLD"));
    case Comment:
        // Its words set the busy lockout and the scrambler.
        return gridText(QT_TRANSLATE_NOOP("k39::ChannelTableModel", "BCLD")) + QLatin1Char('/') +
               words::resource(words::ResourceId::ScramblerNo);
    case RoleCount:
        break;
    }
    return QString();
}

void nameColumnsAsTheGrid(ColumnMap& map)
{
    for (int role = 0; role < RoleCount; ++role) {
        if (map.has(Role(role)))
            map.name[std::size_t(role)] = gridColumnFilledBy(Role(role));
    }
}

} // namespace k39
