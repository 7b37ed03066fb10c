#pragma once

#include "channel_csv.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace k39 {

struct BandLimits;

// Ready-made channel sets: channel lists (CSV) shipped with the program in a folder
// "channel-sets" beside the custom-names file, and the user's own in a folder of their
// data, "My Sets". A set is named by its file name without ".csv".
struct ChannelSet {
    QString name; // "pmr446"
    QString path;
    bool ownSet = false; // from the user's folder
};

inline const QString kChannelSetsFolder = QStringLiteral("channel-sets");

// The folders the shipped sets may be in, in the order they are searched (the first that
// holds sets is taken): those of the custom-names file, each with "channel-sets".
QStringList shippedChannelSetFolders(const QString& appDir);
// The user's folder of sets (it may not exist).
QString ownChannelSetFolder();

// The sets of the first shipped folder holding any, sorted by name, then the user's sets.
QList<ChannelSet> listChannelSets(const QStringList& shippedFolders, const QString& ownFolder);
// The set of that name (case does not matter), the user's first; nothing when none is.
std::optional<ChannelSet> findChannelSet(const QList<ChannelSet>& sets, const QString& name);

// The title a menu shows: the known sets' in the current language, else the name.
QString channelSetTitle(const ChannelSet& set);

// The set read as Import CSV reads a list, onto a radio of band `band`.
ChannelCsvImport readChannelSet(const ChannelSet& set, const BandLimits& band,
                                const CsvImportOptions& options = {});
// Whether every channel of the set fits band `band` (it reads, and no row lies outside).
bool channelSetFits(const ChannelSet& set, const BandLimits& band);
// The list texts of the bands of the band table that hold the whole set ("400-500MHz").
QStringList bandsHoldingSet(const ChannelSet& set);

} // namespace k39
