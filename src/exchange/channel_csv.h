#pragma once

#include "exchange_issue.h"

#include "model/channel_row_values.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QIODevice;

namespace k39 {

struct BandLimits;

// Channel lists in the column set that radio-programming spreadsheets share:
//   Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,
//   DtcsPolarity,RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,
//   RPT2CALL,DVCODE
// What the columns cannot say travels in Comment as words "key=value": "bcl=on" for
// busy-channel lockout and "scrambler=N" for a scrambler number other than 0.
QStringList channelCsvColumns();

// The header and one line per listed grid row that holds a channel (all 16 rows when
// `rows` is empty); empty rows are left out. Frequencies in MHz with "." and six decimals.
QString channelCsv(const ChannelTable& table, const QList<int>& rows = {});
// The header and one line per listed row in the listed order, an empty row as a line
// holding only its Location: rows copied together keep their places when pasted. With a
// tab as `delimiter`, the same list as spreadsheets take it into their cells.
QString channelCsvRows(const ChannelTable& table, const QList<int>& rows,
                       QChar delimiter = QLatin1Char(','));

// The fields of one channel in the order of channelCsvColumns().
QStringList channelCsvFields(int location, const ChannelValues& values);

// A channel read from a list: the row it goes to and its values (nothing: the list
// leaves that channel empty).
struct CsvChannel {
    int line = 0;
    int channel = 0;
    std::optional<ChannelValues> values;
};

enum class CsvPlacement {
    ByLocation, // Location 1 to 16 is the channel; rows of other Locations are skipped
    InFileOrder, // the first rows that fit fill channels 1, 2, ... in the order of the file
    LocationRange, // rows of the Locations first to last fill channels 1, 2, ... in file order
    EveryRow, // every row fills the next channel, a row without a frequency an empty one
};

struct CsvImportOptions {
    CsvImportOptions(CsvPlacement rowPlacement = CsvPlacement::ByLocation, int first = 0,
                     int last = 0, bool strictRows = false)
        : placement(rowPlacement), firstLocation(first), lastLocation(last), strict(strictRows)
    {}
    CsvPlacement placement;
    int firstLocation; // LocationRange
    int lastLocation;
    // A row the radio cannot hold refuses the whole list instead of being skipped.
    bool strict;
};

// Rows skipped, or changes made, for one reason: how many, on which lines, and the
// messages of the first few.
struct IssueGroup {
    QString summary; // "3 rows with mode DV (lines 12, 17, 19)"
    int count = 0;
    QList<ExchangeIssue> examples;
};

// A row for a channel (by its Location) that was skipped, and why: "outside 400-500MHz".
struct SkippedChannel {
    int channel = 0;
    QString reason;
};

struct ChannelCsvImport {
    QList<CsvChannel> channels; // in file order
    ExchangeReport report; // errors that refuse the list; with EveryRow, row by row
    QList<IssueGroup> skipped; // rows left out, by reason
    QList<SkippedChannel> skippedChannels; // placed by Location: the channels of those rows
    QList<IssueGroup> changes; // values taken otherwise than the list writes them
    QStringList notRead; // columns k39 does not read
    bool header = false; // the list names its columns
    bool hasLocations = false; // and one of them is the Location
    int lowestLocation = 0; // the Locations of the list's rows, 0 where there are none
    int highestLocation = 0;
    int outsideLocations = 0; // rows whose Location is no channel (1 to 16)
    int outsideBandRows = 0; // rows with a frequency outside the band
    bool noChannel = false; // refused only because no row can be placed
    int placed() const; // channels the list sets
};

// Reads a channel list written by k39 or another program a piece at a time: columns
// found by their header names in any order (without a header row, in the order above).
// Frequencies must lie in `band`; those off the channel raster go to the nearest raster
// point, and are noted. Rows the radio cannot hold are skipped (refused with `strict`);
// a list that sets no channel is refused. Placement EveryRow reports each row's problem
// as an error and refuses nothing as a whole.
ChannelCsvImport readChannelCsv(QIODevice& device, const BandLimits& band,
                                const CsvImportOptions& options = {});
ChannelCsvImport readChannelCsv(const QString& text, const BandLimits& band,
                                const CsvImportOptions& options = {});

// The import in a few lines: channels placed, rows skipped by reason (and by channel:
// "5, 10: rows skipped (outside 400-500MHz)."), channels of `before` that the list empties,
// changes made, columns not read.
QStringList importSummary(const ChannelCsvImport& list, const ChannelTable& before);
// The findings behind the summary: the first rows of each reason with their messages.
QList<ExchangeIssue> importFindings(const ChannelCsvImport& list);

// Makes the table hold exactly the list: listed channels set, every other row empty.
void replaceChannelList(ChannelTable& table, const QList<CsvChannel>& channels);

} // namespace k39
