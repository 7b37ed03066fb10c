/*
 * Finds channel set files in the shipped folders and the user's own, and reads them through the
 * CSV import. Listing yields only names and paths; a file is opened when a set is read, and a
 * failure to open it comes back as an error in the import's report. Whether a set fits a band is
 * found by reading it against that band's limits, so a band search reads the file at least once
 * per band.
 */
#include "channel_sets.h"

#include "exchange_text.h"

#include "datafiles/data_file_error.h"
#include "datafiles/file_access.h"
#include "model/bands.h"
#include "platform/soft_names.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace k39 {

namespace {

const QString kSuffix = QStringLiteral("csv");

// An empty path means no folder and gives no sets; QDir would take it for the working directory.
QList<ChannelSet> setsIn(const QString& folder, bool ownSets)
{
    QList<ChannelSet> sets;
    if (folder.isEmpty())
        return sets;
    const QFileInfoList files =
        QDir(folder).entryInfoList({QStringLiteral("*.") + kSuffix}, QDir::Files | QDir::Readable,
                                   QDir::Name | QDir::IgnoreCase);
    // Only the last suffix is cut: "club.north.csv" becomes "club.north".
    for (const QFileInfo& file : files)
        sets << ChannelSet{file.completeBaseName(), file.filePath(), ownSets};
    return sets;
}

} // namespace

QStringList shippedChannelSetFolders(const QString& appDir)
{
    QStringList folders;
    for (const QString& dir : softNamesDirectories(appDir))
        folders << QDir(dir).filePath(kChannelSetsFolder);
    return folders;
}

QString ownChannelSetFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty())
        return {};
    return QDir(data).filePath(QStringLiteral("k39/") + kChannelSetsFolder);
}

QList<ChannelSet> listChannelSets(const QStringList& shippedFolders, const QString& ownFolder)
{
    QList<ChannelSet> sets;
    // Shipped folders are not merged: the first that yields a set ends the search.
    for (const QString& folder : shippedFolders) {
        sets = setsIn(folder, false);
        if (!sets.isEmpty())
            break;
    }
    return sets + setsIn(ownFolder, true);
}

std::optional<ChannelSet> findChannelSet(const QList<ChannelSet>& sets, const QString& name)
{
    std::optional<ChannelSet> found;
    for (const ChannelSet& set : sets) {
        // The first match is taken, and an own set found later replaces it, so the result does not
        // depend on shipped sets being listed first.
        if (set.name.compare(name, Qt::CaseInsensitive) == 0 && (!found || set.ownSet))
            found = set;
    }
    return found;
}

QString channelSetTitle(const ChannelSet& set)
{
    // An own set keeps its file name even when it is called "pmr446", which tells it apart from
    // the shipped one in a menu.
    if (set.ownSet)
        return set.name;
    const QString name = set.name.toLower();
    if (name == QLatin1String("pmr446"))
        return ExchangeText::tr("PMR446 (Europe, 16 channels)");
    if (name == QLatin1String("frs"))
        return ExchangeText::tr("FRS (USA, 22 channels)");
    if (name == QLatin1String("gmrs"))
        return ExchangeText::tr("GMRS (USA, 30 channels)");
    if (name == QLatin1String("china"))
        return ExchangeText::tr("China public band (409.75 MHz, 20 channels)");
    return set.name;
}

ChannelCsvImport readChannelSet(const ChannelSet& set, const BandLimits& band,
                                const CsvImportOptions& options)
{
    QFile file;
    try {
        openRegularFile(file, set.path);
    } catch (const DataFileError& e) {
        ChannelCsvImport failed;
        failed.report.errors << ExchangeIssue{0, QString(), e.message()};
        return failed;
    }
    return readChannelCsv(file, band, options);
}

bool channelSetFits(const ChannelSet& set, const BandLimits& band)
{
    const ChannelCsvImport whole = readChannelSet(set, band);
    if (whole.outsideBandRows > 0)
        return false;
    // With Locations beyond the radio's channels, the report of this first read does not decide;
    // the runs below do. Locations 1 to 22 are read again as 1 to 16 and 17 to 32.
    if (whole.outsideLocations == 0)
        return whole.report.ok();
    // A set longer than the radio: each run of 16 Locations is judged, as the list-placement
    // choice could take any of them.
    for (int first = whole.lowestLocation; first <= whole.highestLocation;
         first += ChannelTable::kRows) {
        const ChannelCsvImport part = readChannelSet(
            set, band, {CsvPlacement::LocationRange, first, first + ChannelTable::kRows - 1});
        if (!part.report.ok() || part.outsideBandRows > 0)
            return false;
    }
    return true;
}

QStringList bandsHoldingSet(const ChannelSet& set)
{
    QStringList bands;
    for (const BandInfo& band : kBandTable) {
        if (channelSetFits(set, BandLimits{band.lowerMHz, band.upperMHz}))
            bands << QString::fromLatin1(band.listText);
    }
    return bands;
}

} // namespace k39
