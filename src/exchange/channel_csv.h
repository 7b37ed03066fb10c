#pragma once

#include "channel_values.h"
#include "exchange_issue.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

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
// holding only its Location: rows copied together keep their places when pasted.
QString channelCsvRows(const ChannelTable& table, const QList<int>& rows);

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
    ByLocation,  // Location 1 to 16 is the channel; other locations are noted and skipped
    InFileOrder, // rows holding a frequency fill channels 1, 2, ... in the order of the file
    EveryRow,    // every row fills the next channel, a row without a frequency an empty one
};

struct ChannelCsvImport {
    QList<CsvChannel> channels; // in file order
    ExchangeReport report;      // errors by line and column; notes of snapped frequencies
};

// Reads a channel list written by k39 or another program: columns found by their header
// names in any order (without a header row, in the order above), unknown columns
// ignored. Frequencies must lie in `band`; those off the channel raster are snapped as
// the grid snaps typed ones, and noted.
ChannelCsvImport readChannelCsv(const QString& text, const BandLimits& band,
                                CsvPlacement placement = CsvPlacement::ByLocation);

// Makes the table hold exactly the list: listed channels set, every other row empty.
void replaceChannelList(ChannelTable& table, const QList<CsvChannel>& channels);

} // namespace k39
