#pragma once

#include "model/channels.h"
#include "model/function_settings.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

namespace k39 {
class Document;
}

namespace k39::cli {

// What the main window and its advanced window show for a state, as plain values.
struct ShownState {
    struct Band {
        int index = 0;
        QString name;
        double lower = 0.0;
        double upper = 0.0;
    };
    struct Tuning {
        QStringList columns;
        QList<int> sq;
        QList<int> noise;
    };
    static constexpr int kChannels = 16;
    static constexpr int kCells = 9; // rx frequency ... scrambler, as in the grid

    Band band;
    std::array<std::array<QString, kCells>, kChannels> channels; // in the chosen language
    ChannelTable channelValues; // the same, as values
    FunctionSettings settings; // custom information included
    std::array<QString, 2> messages;
    Tuning tuning;
};

ShownState shownStateOf(const Document& state);

} // namespace k39::cli
