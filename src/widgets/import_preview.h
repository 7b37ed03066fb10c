#pragma once

#include "model/channels.h"

#include <QString>
#include <QStringList>

namespace k39 {

// What an import of a channel list would make of the channels, either way it can go.
struct ImportPreview {
    QString listName; // as the user names the file
    ChannelTable today;
    ChannelTable replaced; // the list replaces the channel list
    ChannelTable added; // the list fills the empty channels
    QStringList replaceSummary;
    QStringList addSummary;
    bool canAdd = true; // some channel of the list finds an empty channel
    QString details; // the rows behind the summaries, one a line
};

enum class ImportChoice { Replace, AddToEmpty };

} // namespace k39
