/*
 * Compares the channel sets shipped as CSV files with known frequencies, powers and tones, and
 * checks how sets are matched to bands and found in folders. A set name becomes a path under
 * K39_CHANNEL_SETS_DIR, which the build must define as a string literal, and readChannelSet turns
 * a range of its Locations into channel values. One import fills at most 16 channels, so longer
 * sets are read in several ranges and joined before they are compared. The listing test works on a
 * temporary folder tree instead, and the last test on a path that must not exist.
 */
#include "exchange/channel_sets.h"
#include "model/bands.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace k39 {
namespace {

// Limits are in MHz while channel values count steps of 10 Hz, so 446.00625 MHz within these
// limits appears below as 44600625.
const BandLimits kUhf{400, 500};

ChannelSet shipped(const char* name)
{
    // The path is built without looking at the disk; a misspelt name shows up later as an error in
    // the report of readChannelSet.
    const QString folder = QStringLiteral(K39_CHANNEL_SETS_DIR);
    return {QLatin1String(name),
            QDir(folder).filePath(QLatin1String(name) + QStringLiteral(".csv"))};
}

// The channels of Locations first..last of a set, in order.
QList<ChannelValues> channelsOf(const ChannelSet& set, int first, int last)
{
    // The Locations of the range land on channels from 1 up, so Location 23 of a 23-30 range comes
    // back as the first entry.
    const ChannelCsvImport list =
        readChannelSet(set, kUhf, {CsvPlacement::LocationRange, first, last});
    // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
    EXPECT_TRUE(list.report.ok()) << set.name.toStdString();
    QList<ChannelValues> channels;
    // A row without usable values still adds a default entry, so the positions after it stay
    // aligned with their Locations.
    for (const CsvChannel& channel : list.channels)
        channels << channel.values.value_or(ChannelValues{});
    return channels;
}

TEST(ChannelSets, ShippedSetsHoldTheServicesChannels)
{
    struct Case {
        const char* name;
        int count;
        qint64 firstRx; // 10 Hz units
        qint64 lastRx;
        bool wide;
        bool highPower;
    };
    // Every channel of a set has the bandwidth and power of its first, but FRS 8-14 and
    // GMRS 8-14 (below).
    const Case cases[] = {
        {"pmr446", 16, 44600625, 44619375, false, false},
        {"frs", 22, 46256250, 46272500, false, true},
        {"gmrs", 30, 46256250, 46272500, true, true},
        {"china", 20, 40975000, 40998750, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ChannelSet set = shipped(c.name);
        // Read without a range: the lowest and highest Location describe the whole list, even
        // where it runs past channel 16.
        const ChannelCsvImport whole = readChannelSet(set, kUhf);
        EXPECT_EQ(whole.lowestLocation, 1);
        EXPECT_EQ(whole.highestLocation, c.count);
        QList<ChannelValues> channels;
        // Ranges of 16 Locations: the 30 of gmrs are read as 1-16 and 17-30, the last one cut off
        // by std::min.
        for (int first = 1; first <= c.count; first += 16)
            channels += channelsOf(set, first, std::min(first + 15, c.count));
        // Fatal, since first(), last() and at() below need the full number of entries.
        ASSERT_EQ(channels.size(), c.count);
        EXPECT_EQ(channels.first().rxUnits, c.firstRx);
        EXPECT_EQ(channels.last().rxUnits, c.lastRx);
        for (int n = 1; n <= c.count; ++n) {
            const ChannelValues& channel = channels.at(n - 1);
            const bool lowPowerChannel =
                (set.name == QLatin1String("frs") || set.name == QLatin1String("gmrs")) && n >= 8 &&
                n <= 14;
            EXPECT_EQ(channel.power == Power::High, c.highPower && !lowPowerChannel) << n;
            EXPECT_EQ(channel.bandwidth == Bandwidth::Wide, c.wide && !lowPowerChannel) << n;
            EXPECT_EQ(channel.rxTone.kind, Tone::Kind::None) << n;
            EXPECT_EQ(channel.txTone.kind, Tone::Kind::None) << n;
            EXPECT_TRUE(channel.scanAdd) << n;
            const bool repeater = set.name == QLatin1String("gmrs") && n > 22;
            // 500000 units of 10 Hz are 5 MHz: gmrs 23 receives on 462.5500 and transmits on
            // 467.5500. The other channels must transmit where they receive, so an empty transmit
            // frequency fails here too.
            EXPECT_EQ(channel.txUnits, channel.rxUnits + (repeater ? 500000 : 0)) << n;
        }
    }
}

TEST(ChannelSets, FrsGroupsAndChinaSteps)
{
    const QList<ChannelValues> frs = channelsOf(shipped("frs"), 1, 16);
    EXPECT_EQ(frs.at(6).rxUnits, 46271250); // FRS 7, 462.7125
    EXPECT_EQ(frs.at(7).rxUnits, 46756250); // FRS 8, 467.5625
    EXPECT_EQ(frs.at(13).rxUnits, 46771250); // FRS 14, 467.7125
    EXPECT_EQ(frs.at(14).rxUnits, 46255000); // FRS 15, 462.5500
    const QList<ChannelValues> repeaters = channelsOf(shipped("gmrs"), 23, 30);
    EXPECT_EQ(repeaters.first().rxUnits, 46255000);
    EXPECT_EQ(repeaters.first().txUnits, 46755000);
    EXPECT_EQ(repeaters.last().txUnits, 46772500);
    const QList<ChannelValues> china = channelsOf(shipped("china"), 1, 2);
    EXPECT_EQ(china.at(1).rxUnits - china.at(0).rxUnits, 1250); // 12.5 kHz
}

// A band holds a set when the set's frequencies lie within its limits: china, at 409.75 to
// 409.9875 MHz, fits 400-430 as well as 400-500, while pmr446 at 446 MHz fits just the wider one.
TEST(ChannelSets, BandsThatHoldEachSet)
{
    EXPECT_TRUE(channelSetFits(shipped("pmr446"), kUhf));
    EXPECT_FALSE(channelSetFits(shipped("pmr446"), BandLimits{400, 430}));
    EXPECT_TRUE(channelSetFits(shipped("gmrs"), BandLimits{450, 490}));
    EXPECT_EQ(bandsHoldingSet(shipped("pmr446")), (QStringList{"400-500MHz"}));
    EXPECT_EQ(bandsHoldingSet(shipped("china")), (QStringList{"400-500MHz", "400-430MHz"}));
    EXPECT_EQ(bandsHoldingSet(shipped("gmrs")), (QStringList{"400-500MHz", "450-490MHz"}));
    EXPECT_FALSE(channelSetFits(shipped("frs"), BandLimits{136, 174}));
}

TEST(ChannelSets, ListingTakesTheFirstShippedFolderAndTheUsersOwn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir root(dir.path());
    // "missing" is left out on purpose, so the listing meets a folder that does not exist as well
    // as an empty one.
    for (const char* folder : {"empty", "shipped", "other", "own"})
        root.mkpath(QLatin1String(folder));
    // Empty files are enough, as the listing goes by file name. A failed ASSERT leaves just the
    // lambda, not the test.
    const auto touch = [&](const char* file) {
        QFile f(root.filePath(QLatin1String(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    };
    touch("shipped/pmr446.csv");
    touch("shipped/frs.csv");
    touch("shipped/notes.txt");
    touch("other/gmrs.csv");
    touch("own/Shop.csv");
    touch("own/pmr446.csv");
    const QList<ChannelSet> sets =
        listChannelSets({root.filePath(QStringLiteral("missing")), root.filePath("empty"),
                         root.filePath("shipped"), root.filePath("other")},
                        root.filePath(QStringLiteral("own")));
    QStringList names;
    for (const ChannelSet& set : sets)
        names << set.name + (set.ownSet ? QStringLiteral("*") : QString());
    // "other" adds nothing because "shipped" already supplied sets, and notes.txt is passed over.
    // Shop after pmr446 shows an order that ignores case; by character code the capital S would
    // come first.
    EXPECT_EQ(names, (QStringList{"frs", "pmr446", "pmr446*", "Shop*"}));
    const std::optional<ChannelSet> found = findChannelSet(sets, QStringLiteral("PMR446"));
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->ownSet); // the user's own set of that name comes first
    EXPECT_FALSE(findChannelSet(sets, QStringLiteral("gmrs")));
}

TEST(ChannelSets, AMissingSetIsAnErrorNamingTheFile)
{
    const ChannelSet missing{QStringLiteral("gone"), QStringLiteral("/nonexistent/gone.csv")};
    const ChannelCsvImport list = readChannelSet(missing, kUhf);
    // Fatal, because first() must not be called on an empty error list.
    ASSERT_FALSE(list.report.ok());
    EXPECT_TRUE(list.report.errors.first().message.contains(QStringLiteral("gone.csv")));
    EXPECT_FALSE(channelSetFits(missing, kUhf));
}

} // namespace
} // namespace k39
