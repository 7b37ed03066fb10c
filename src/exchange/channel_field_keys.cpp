/*
 * Translates between channel cell numbers and their document keys through one table, so that both
 * directions agree.
 */
#include "channel_field_keys.h"

#include "model/channels.h"

#include <array>

namespace k39 {

namespace {

// Position carries the meaning: the key of cell n stands at index n - 1, so reordering entries
// changes which cell a key addresses.
const std::array<const char*, ChannelTable::kCells> kKeys{"rxFrequency", "rxTone",  "txFrequency",
                                                          "txTone",      "power",   "busyLock",
                                                          "bandwidth",   "scanAdd", "scrambler"};

} // namespace

QString channelFieldKey(int cell)
{
    if (cell < 1 || cell > ChannelTable::kCells)
        return QString();
    return QString::fromLatin1(kKeys[std::size_t(cell - 1)]);
}

int channelCellOfKey(const QString& key)
{
    for (int cell = 1; cell <= ChannelTable::kCells; ++cell) {
        if (key == QLatin1String(kKeys[std::size_t(cell - 1)]))
            return cell;
    }
    return 0;
}

} // namespace k39
