#include "channel_choices.h"

#include "channels.h"
#include "image_layout.h"
#include "words.h"

namespace k39 {

QStringList cellChoices(int cell)
{
    switch (cell) {
    case ChannelTable::Power:
        return {words::low(), words::high()};
    case ChannelTable::BusyLock:
        return {words::off(), words::carrier()};
    case ChannelTable::Bandwidth:
        return {words::wide(), words::narrow()};
    case ChannelTable::ScanAdd:
        return {words::no(), words::yes()};
    case ChannelTable::Scrambler: {
        QStringList numbers;
        for (int n = 0; n <= layout::kScramblerMask; ++n)
            numbers << QString::number(n);
        return numbers;
    }
    default:
        return {};
    }
}

} // namespace k39
