/*
 * Fills rows with evenly spaced receive frequencies and moves existing transmit offsets along.
 */
#include "channel_fill.h"

#include "frequency_text.h"

namespace k39 {

void fillFrequencies(ChannelTable& table, const QList<int>& rows, qint64 startUnits,
                     qint64 stepUnits, const BandLimits& band)
{
    qint64 units = startUnits;
    for (int row : rows) {
        const std::optional<ChannelValues> before = table.channel(row);
        table.setChannelRx(row, frequencytext::gridText(units), band);
        // Steps add to the value before normalising, so rounding does not build up from row to
        // row.
        units += stepUnits;
        const std::optional<ChannelValues>& after = table.channel(row);
        if (!before || !after || !before->txUnits)
            continue; // a new channel transmits where it receives; receive-only stays so
        // From rx 14500000 and tx 14560000 the offset is 60000, added to the normalised receive
        // frequency.
        const qint64 offset = *before->txUnits - before->rxUnits;
        table.setChannelTx(row, frequencytext::gridText(after->rxUnits + offset), band);
    }
}

} // namespace k39
