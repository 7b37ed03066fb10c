/*
 * Ties the columns of an imported list to the grid columns they fill. gridColumnFilledBy maps many
 * roles onto fewer headers, so different list columns can end up with one name;
 * nameColumnsAsTheGrid applies that mapping to a whole column map, overwriting its names in place.
 */
#include "grid_column_names.h"

#include "model/channel_texts.h"
#include "model/channels.h"

namespace k39 {

using namespace csvheader;

QString gridColumnFilledBy(Role role)
{
    switch (role) {
    case Location:
        return channelColumnHeader(0);
    case Frequency:
        return channelColumnHeader(ChannelTable::RxFrequency);
    case TxFrequency:
    case Duplex:
    case OffsetDirection:
    case Offset:
        return channelColumnHeader(ChannelTable::TxFrequency);
    case RxTone:
    case RxDtcsCode:
        return channelColumnName(ChannelTable::RxTone);
    case TxTone:
        return channelColumnName(ChannelTable::TxTone);
    case ToneMode:
    case RToneFreq:
    case CToneFreq:
    case DtcsCode:
    case DtcsPolarity:
    case CrossMode:
        // These set either tone column or both, as the row's tone mode says.
        return channelColumnHeader(ChannelTable::RxTone);
    case Mode:
    case csvheader::Bandwidth:
        return channelColumnHeader(ChannelTable::Bandwidth);
    case Skip:
    case Scan:
        return channelColumnHeader(ChannelTable::ScanAdd);
    case csvheader::Power:
        return channelColumnHeader(ChannelTable::Power);
    case BusyLock:
        return channelColumnHeader(ChannelTable::BusyLock);
    case Comment:
        // Its words set the busy lockout and the scrambler.
        return channelColumnHeader(ChannelTable::BusyLock) + QLatin1Char('/') +
               channelColumnHeader(ChannelTable::Scrambler);
    // RoleCount is the number of roles and not a column. Listing it in place of a default lets a
    // compiler that checks enum switches point out a role added later.
    case RoleCount:
        break;
    }
    return QString();
}

void nameColumnsAsTheGrid(ColumnMap& map)
{
    for (int role = 0; role < RoleCount; ++role) {
        // Roles the list has no column for keep their entry untouched.
        if (map.has(Role(role)))
            map.name[std::size_t(role)] = gridColumnFilledBy(Role(role));
    }
}

} // namespace k39
