/*
 * Reads a channel list record by record and decides for each row whether it sets a channel,
 * empties one, is skipped or is an error. The first record fixes the columns and the placement;
 * after that each record goes to the method for that placement, which lets the row reader work out
 * the values and then places or rejects them. Skipped rows and changed values are collected in
 * groups by reason, and finish() turns these into summaries at the end. The row reader holds the
 * problem and changes of the row last read, so they must be fetched before the next one.
 */
#include "channel_csv.h"

#include "channel_csv_cells.h"
#include "channel_csv_header.h"
#include "channel_csv_row.h"
#include "csv_stream.h"
#include "grid_column_names.h"
#include "exchange_text.h"
#include "line_ranges.h"

#include "model/bands.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QHash>

namespace k39 {

namespace {

using namespace csvheader;
using csvrow::Problem;
using csvrow::Why;

// The first limit holds for each group, the second for the row errors of the whole list. Further
// rows are still counted, so the totals stay right however long the list is.
constexpr int kExamplesKept = 20;
constexpr int kErrorsKept = 200;

// Rows of one reason, or changes of one kind, as they are found.
struct Group {
    Why why;
    // Together with the reason this identifies the group: rows with mode DV and rows with another
    // mode are counted apart.
    QString word;
    LineRanges lines;
    QList<ExchangeIssue> examples;
};

QString rowsText(int count)
{
    return count == 1 ? ExchangeText::tr("1 row") : ExchangeText::tr("%1 rows").arg(count);
}

// The words of a group in the summary, with its count and lines.
QString summaryOf(const Group& group)
{
    const int n = group.lines.count();
    QString words;
    switch (group.why) {
    case Why::OutsideBand:
        words = ExchangeText::tr("%1 outside %2").arg(rowsText(n), group.word);
        break;
    case Why::ToneMode:
        words = ExchangeText::tr("%1 with %2").arg(rowsText(n), group.word);
        break;
    case Why::Mode:
        words = ExchangeText::tr("%1 with mode %2").arg(rowsText(n), group.word);
        break;
    case Why::BadCell:
        words = ExchangeText::tr("%1 with an unusable %2").arg(rowsText(n), group.word);
        break;
    case Why::LocationOutside:
        words = ExchangeText::tr("%1 with a Location outside %2").arg(rowsText(n), group.word);
        break;
    case Why::AlreadySet:
        words = ExchangeText::tr("%1 for a channel already set").arg(rowsText(n));
        break;
    case Why::PastLastChannel:
        words = ExchangeText::tr("%1 past channel 16").arg(rowsText(n));
        break;
    case Why::NoFrequency:
        words = ExchangeText::tr("%1 without a frequency").arg(rowsText(n));
        break;
    case Why::Snapped:
        words =
            (n == 1 ? ExchangeText::tr("1 frequency moved to the nearest raster point")
                    : ExchangeText::tr("%1 frequencies moved to the nearest raster point").arg(n));
        break;
    case Why::PowerWord:
        words = group.word;
        break;
    }
    return words + QStringLiteral(" (") + group.lines.text() + QLatin1Char(')');
}

// Why a row is skipped, without a count: "outside 400-500MHz", "mode DV".
QString reasonOf(const Problem& problem)
{
    switch (problem.why) {
    case Why::OutsideBand:
        return ExchangeText::tr("outside %1").arg(problem.word);
    case Why::ToneMode:
        return problem.word;
    case Why::Mode:
        return ExchangeText::tr("mode %1").arg(problem.word);
    case Why::BadCell:
        return ExchangeText::tr("unusable %1").arg(problem.word);
    // Reasons without a case of their own give an empty text; reject() still lists the channel.
    default:
        return QString();
    }
}

// Serves a single read(): the groups, the result and the next channel are never reset, so each
// list needs a new object.
class ListReader
{
public:
    ListReader(const BandLimits& band, const CsvImportOptions& options)
        : band_(band), options_(options)
    {}

    ChannelCsvImport read(QIODevice& device)
    {
        csv::RecordStream stream(device);
        if (!stream.error().isEmpty()) {
            result_.report.error(0, QString(), stream.error());
            return result_;
        }
        // Created only here because it needs the delimiter, which is known once the stream is
        // open. It must exist before startList() hands it the columns.
        row_.emplace(band_, stream.delimiter() != ',');
        csv::ByteRecord record;
        bool first = true;
        while (stream.next(record) && !stopped_) {
            // When the first record is no header, startList() returns false and the record goes on
            // to readRow() as the first channel row. A header with an error ends the loop through
            // stopped_.
            if (first && startList(record)) {
                first = false;
                continue;
            }
            first = false;
            if (!stopped_)
                readRow(record);
        }
        if (!stream.limitError().isEmpty())
            stop(stream.limitLine(), stream.limitError());
        else if (stream.unclosedQuoteLine() != 0)
            result_.report.error(stream.unclosedQuoteLine(), QString(),
                                 ExchangeText::tr("A quoted field that begins here never ends."));
        // Runs after a stop too, so the groups collected up to that point still reach the result.
        finish();
        return result_;
    }

private:
    // The columns, from a header or in the usual order; true when `record` is the header.
    bool startList(const csv::ByteRecord& record)
    {
        map_ = mapColumns(record);
        result_.header = map_.header;
        // Copied before the columns may be renamed for the grid, so the result keeps the names
        // used in the list.
        result_.notRead = map_.notRead;
        result_.hasLocations = map_.has(Location);
        if (!map_.error.isEmpty())
            stop(record.line, map_.error);
        // Rows cannot be placed by a Location the list does not have, so they fill the channels in
        // file order instead. From here on placement_ counts, not the option; importing() depends
        // on it and must not be asked earlier.
        if (options_.placement == CsvPlacement::ByLocation && !map_.has(Location))
            placement_ = CsvPlacement::InFileOrder;
        else
            placement_ = options_.placement;
        // Rows pasted into the grid: their messages name the grid's columns.
        if (!importing())
            nameColumnsAsTheGrid(map_);
        // Has to follow the renaming above, so that the row reader is given the names its messages
        // should use.
        row_->setColumns(map_);
        if (placement_ == CsvPlacement::LocationRange && !map_.has(Location))
            stop(record.line, ExchangeText::tr("The list has no Location column to choose "
                                               "rows by."));
        return map_.header;
    }

    // Writes to the report directly, past the limit in error(), so the reason for stopping is
    // recorded even after many row errors.
    void stop(int line, const QString& message)
    {
        result_.report.error(line, QString(), message);
        stopped_ = true;
    }

    bool importing() const { return placement_ != CsvPlacement::EveryRow; }

    void count(Why why, const QString& word, int line, const QString& column = QString(),
               const QString& message = QString())
    {
        // The hash holds positions rather than pointers, because groups_ may move its elements
        // when it grows. The list itself keeps the groups in the order in which their reasons
        // first appear, which is also the order of the summary.
        const QString key = QString::number(int(why)) + QLatin1Char(' ') + word;
        auto found = groupIndex_.constFind(key);
        if (found == groupIndex_.cend())
            found = groupIndex_.insert(key, addGroup(why, word));
        // Taken only after addGroup(), whose append could leave an earlier reference dangling.
        Group& group = groups_[*found];
        group.lines.add(line);
        if (!message.isEmpty() && group.examples.size() < kExamplesKept)
            group.examples.append({line, column, message});
    }

    int addGroup(Why why, const QString& word)
    {
        groups_.append({why, word, {}, {}});
        return int(groups_.size()) - 1;
    }

    // With 250 bad rows, 200 errors are listed and finish() adds one line for the other 50.
    void error(int line, const QString& column, const QString& message)
    {
        if (result_.report.errors.size() < kErrorsKept)
            result_.report.error(line, column, message);
        else
            ++errorsLeftOut_;
    }

    // A row the radio cannot hold: skipped, or an error where the list is taken whole.
    void reject(int line, const Problem& problem)
    {
        // A fatal problem ends the reading under every placement, not only with strict.
        if (problem.fatal) {
            stop(line, problem.message);
            return;
        }
        if (problem.why == Why::OutsideBand)
            ++result_.outsideBandRows;
        if (options_.strict || !importing()) {
            error(line, problem.column, problem.message);
            return;
        }
        count(problem.why, problem.word, line, problem.column, problem.message);
        // The channel is non-zero only while readByLocation() evaluates a row, so rows placed in
        // file order add nothing here.
        if (rowChannel_ != 0)
            result_.skippedChannels.append({rowChannel_, reasonOf(problem)});
    }

    std::optional<int> location(const csv::ByteRecord& record)
    {
        const QString text = record.text(map_.index[Location]).trimmed();
        bool ok = false;
        const int number = text.toInt(&ok);
        if (!ok) {
            reject(record.line, {Why::BadCell, map_.name[Location], map_.name[Location],
                                 ExchangeText::tr("\"%1\" is not a channel number.").arg(text)});
            return std::nullopt;
        }
        // The flag is needed because 0 is both the starting value and a number a list may contain.
        // If the first Location is 5, the lowest becomes 5 instead of staying 0. Numbers outside 1
        // to 16 count as well, and so do rows that are skipped later.
        if (!locationSeen_ || number < result_.lowestLocation)
            result_.lowestLocation = number;
        if (!locationSeen_ || number > result_.highestLocation)
            result_.highestLocation = number;
        locationSeen_ = true;
        return number;
    }

    void readRow(const csv::ByteRecord& record)
    {
        switch (placement_) {
        case CsvPlacement::ByLocation:
            return readByLocation(record);
        case CsvPlacement::LocationRange:
        case CsvPlacement::InFileOrder:
            return readInOrder(record);
        case CsvPlacement::EveryRow:
            return readEveryRow(record);
        }
    }

    void readByLocation(const csv::ByteRecord& record)
    {
        const std::optional<int> number = location(record);
        if (!number)
            return;
        if (*number < 1 || *number > ChannelTable::kRows) {
            ++result_.outsideLocations;
            count(Why::LocationOutside, QStringLiteral("1-16"), record.line);
            return;
        }
        if (const int earlier = setOnLine_[*number - 1]) {
            const QString message =
                ExchangeText::tr("Channel %1 is already set on line %2.").arg(*number).arg(earlier);
            if (options_.strict)
                error(record.line, map_.name[Location], message);
            else
                count(Why::AlreadySet, QString(), record.line, map_.name[Location], message);
            return;
        }
        if (!row_->programmed(record)) {
            // An empty row claims its channel too, so a later row with the same Location counts as
            // a repetition and does not fill it.
            setOnLine_[*number - 1] = record.line;
            result_.channels.append({record.line, *number, std::nullopt});
            return;
        }
        // Set just for this call, so that reject() can name the channel; left set, it would attach
        // this channel to problems of later rows.
        rowChannel_ = *number;
        const std::optional<ChannelValues> values = evaluate(record);
        rowChannel_ = 0;
        if (values) {
            setOnLine_[*number - 1] = record.line;
            place(record.line, *number, *values);
        }
    }

    void readInOrder(const csv::ByteRecord& record)
    {
        std::optional<int> number;
        if (map_.has(Location)) {
            number = location(record);
            if (!number && placement_ == CsvPlacement::LocationRange)
                return;
        }
        // The number is certain to be there: startList() stops a range import that has no Location
        // column, and a Location that cannot be read has returned above.
        if (placement_ == CsvPlacement::LocationRange &&
            (*number < options_.firstLocation || *number > options_.lastLocation)) {
            count(Why::LocationOutside,
                  QStringLiteral("%1-%2").arg(options_.firstLocation).arg(options_.lastLocation),
                  record.line);
            return;
        }
        // Tested before the channels are checked for being full, so empty rows at the end of a
        // list count as rows without a frequency, not as rows past channel 16.
        if (!row_->programmed(record)) {
            count(Why::NoFrequency, QString(), record.line);
            return;
        }
        // Once the channels are full the other rows are only counted: what they hold no
        // longer matters, and a long list is read at the cost of its parsing.
        if (nextChannel_ > ChannelTable::kRows) {
            count(Why::PastLastChannel, QString(), record.line);
            return;
        }
        // The counter moves only when the row yields values, so rejected rows leave no gap: if the
        // second of three rows fails, the third gets channel 2.
        if (const std::optional<ChannelValues> values = evaluate(record))
            place(record.line, nextChannel_++, *values);
    }

    // Rows pasted into the grid: each takes the next channel, an empty row empties it.
    void readEveryRow(const csv::ByteRecord& record)
    {
        if (nextChannel_ > ChannelTable::kRows) {
            result_.report.note(record.line, map_.name[Location],
                                ExchangeText::tr("The radio has 16 channels; the row is skipped."));
            return;
        }
        // Taken before the row is evaluated, unlike in readInOrder(): if the second of three rows
        // fails, the third still gets channel 3 and keeps its place in the pasted block.
        const int channel = nextChannel_++;
        if (!row_->programmed(record)) {
            result_.channels.append({record.line, channel, std::nullopt});
            return;
        }
        if (const std::optional<ChannelValues> values = evaluate(record)) {
            // Changes become notes on their own rows here, while an import groups them through
            // place().
            for (const csvrow::Change& change : row_->changes())
                result_.report.note(record.line, change.column, change.message);
            result_.channels.append({record.line, channel, values});
        }
    }

    std::optional<ChannelValues> evaluate(const csv::ByteRecord& record)
    {
        const std::optional<ChannelValues> values = row_->read(record);
        if (!values)
            reject(record.line, row_->problem());
        return values;
    }

    // Must be called before another row is read, because the changes come from the row reader.
    // Moved frequencies share one group with examples; for other changes the message itself is the
    // group's word, so equal messages are counted together.
    void place(int line, int channel, const ChannelValues& values)
    {
        result_.channels.append({line, channel, values});
        for (const csvrow::Change& change : row_->changes()) {
            if (change.why == Why::Snapped)
                count(Why::Snapped, QString(), line, change.column, change.message);
            else
                count(change.why, change.message, line);
        }
    }

    void finish()
    {
        if (errorsLeftOut_ > 0)
            result_.report.error(
                0, QString(),
                ExchangeText::tr("%1 more rows have errors like these.").arg(errorsLeftOut_));
        for (const Group& group : groups_) {
            IssueGroup issues{summaryOf(group), group.lines.count(), group.examples};
            const bool change = group.why == Why::Snapped || group.why == Why::PowerWord;
            (change ? result_.changes : result_.skipped).append(issues);
        }
        // Worked out before the error below is added, since that error would itself alter the
        // report it asks about. A list that only empties channels is refused too, because placed()
        // counts none of them.
        result_.noChannel = importing() && result_.report.ok() && result_.placed() == 0;
        if (result_.noChannel)
            result_.report.error(0, QString(),
                                 ExchangeText::tr("No row of the list can be placed on a "
                                                  "channel of the radio."));
    }

    BandLimits band_;
    CsvImportOptions options_;
    // The placement in force; startList() sets it before any row is read.
    CsvPlacement placement_ = CsvPlacement::ByLocation;
    ColumnMap map_;
    std::optional<csvrow::RowReader> row_;
    // Indexed by channel minus 1: the line that set or emptied the channel, 0 while it is free.
    std::array<int, ChannelTable::kRows> setOnLine_{};
    int rowChannel_ = 0; // placing by Location: the channel of the row being read
    int nextChannel_ = 1;
    bool stopped_ = false;
    bool locationSeen_ = false;
    int errorsLeftOut_ = 0;
    QList<Group> groups_;
    QHash<QString, int> groupIndex_;
    ChannelCsvImport result_;
};

} // namespace

// Entries without values empty a channel and are not counted, so this can be less than the length
// of the list.
int ChannelCsvImport::placed() const
{
    return int(std::count_if(channels.cbegin(), channels.cend(),
                             [](const CsvChannel& channel) { return channel.values.has_value(); }));
}

ChannelCsvImport readChannelCsv(QIODevice& device, const BandLimits& band,
                                const CsvImportOptions& options)
{
    return ListReader(band, options).read(device);
}

ChannelCsvImport readChannelCsv(const QString& text, const BandLimits& band,
                                const CsvImportOptions& options)
{
    // The buffer reads from this array without owning it, so the array must outlive the call
    // below. Encoding the text lets pasted text and files take the same path.
    QByteArray bytes = text.toUtf8();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    return readChannelCsv(buffer, band, options);
}

} // namespace k39
