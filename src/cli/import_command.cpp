/*
 * Applies a channel list or a JSON configuration to a document that starts as a new session's or
 * as the base file's, then writes the result. The options are checked first, then the kind of
 * input is settled, the base loaded and the input applied in memory; the output is written last,
 * so a refused input leaves the output file as it was. The base has to be loaded before the list
 * is read, because the band limits and the present channels come from it. Findings and hints go to
 * the error stream, the summary to the normal output.
 */
#include "import_command.h"

#include "file_io.h"
#include "session.h"

#include "datafiles/data_file.h"
#include "exchange/channel_csv.h"
#include "exchange/channel_list_merge.h"
#include "exchange/config_json.h"
#include "exchange/csv_text.h"
#include "model/bands.h"
#include "model/channel_row_values.h"
#include "model/frequency_text.h"

#include "datafiles/data_file_error.h"
#include "datafiles/file_access.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace k39::cli {

namespace {

// The first bytes of a file, enough to tell a configuration from a list; nothing where the
// file cannot be read (the import then says why).
QByteArray readHead(const QString& path)
{
    QFile file;
    try {
        openRegularFile(file, path);
    } catch (const DataFileError&) {
        return QByteArray();
    }
    // At most 4096 bytes: a file that begins with more white space than that shows no brace and
    // counts as a list.
    return file.read(4096);
}

// A configuration document by its name, else by a first character "{".
bool isJsonDocument(const QString& path)
{
    // Only the part after the last dot counts, in upper or lower case: "radio.old.JSON" gives
    // "json".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("json"))
        return true;
    // These names settle the matter without a look at the content, so a .txt file that starts with
    // "{" is still read as a list.
    if (suffix == QLatin1String("csv") || suffix == QLatin1String("tsv") ||
        suffix == QLatin1String("txt"))
        return false;
    // An unreadable file gives no text here and so counts as a list; importChannelList then opens
    // it again and throws with the reason.
    return csv::decode(readHead(path)).trimmed().startsWith(QLatin1Char('{'));
}

// Notes first, then errors, each with the file, line and field.
bool reportIssues(const QString& source, const ExchangeReport& report, QTextStream& err)
{
    for (const ExchangeIssue& note : report.notes)
        err << describeIssue(source, note) << Qt::endl;
    for (const ExchangeIssue& error : report.errors)
        err << describeIssue(source, error) << Qt::endl;
    // Notes alone do not stop an import. On false the caller has to return before it writes, since
    // this function only prints.
    if (!report.ok())
        err << CliText::tr("Nothing was written.") << Qt::endl;
    return report.ok();
}

// The options that would take other rows of the list, or would have helped one that
// places no channel.
void printHints(const ChannelCsvImport& list, const CsvImportOptions& options,
                const BandLimits& band, QTextStream& err)
{
    // Locations that start outside 1 to kRows suggest that the list as a whole is numbered in
    // another way, not that a few rows too many were added at its end.
    const bool numberedOtherwise =
        list.lowestLocation < 1 || list.lowestLocation > ChannelTable::kRows;
    // The hint makes sense only where Locations chose the channels. A list that starts within the
    // table, runs on past its end and is accepted gets no hint.
    if (list.outsideLocations > 0 && options.placement == CsvPlacement::ByLocation &&
        (numberedOtherwise || !list.report.ok())) {
        const int first = list.lowestLocation;
        // The proposed range is never longer than the table: with 16 rows and Locations 21 to 60,
        // the last is the smaller of 60 and 21 + 16 - 1, so the hint proposes 21-36.
        const int last = std::min(list.highestLocation, first + ChannelTable::kRows - 1);
        err << CliText::tr("The list's Locations run from %1 to %2: --locations %3 "
                           "takes the rows of those Locations, --renumber the first "
                           "rows that fit.")
                   .arg(list.lowestLocation)
                   .arg(list.highestLocation)
                   .arg(QStringLiteral("%1-%2").arg(first).arg(last))
            << Qt::endl;
    }
    // Both band hints are for a refused list only. A single row has a sentence of its own because
    // the other text is worded for a plural count.
    if (list.outsideBandRows == 1 && !list.report.ok())
        err << CliText::tr("1 row lies outside %1-%2MHz: a list of another band goes "
                           "onto a data file of that band (--base FILE).")
                   .arg(band.lowerMHz)
                   .arg(band.upperMHz)
            << Qt::endl;
    else if (list.outsideBandRows > 1 && !list.report.ok())
        err << CliText::tr("%1 rows lie outside %2-%3MHz: a list of another band goes "
                           "onto a data file of that band (--base FILE).")
                   .arg(list.outsideBandRows)
                   .arg(band.lowerMHz)
                   .arg(band.upperMHz)
            << Qt::endl;
}

// How the list's channels go onto the state's.
struct ListUse {
    bool merge = false; // into the empty channels only
    bool dryRun = false; // nothing is changed; the placement is printed
};

// Where each of the list's channels goes, one line each.
QStringList placementLines(const QList<CsvChannel>& channels)
{
    QStringList lines;
    // A channel without values gets a line too, so a dry run also shows which line of the list
    // leaves a channel empty.
    for (const CsvChannel& channel : channels) {
        if (channel.values)
            lines << CliText::tr("Channel %1: %2 MHz, from line %3.")
                         .arg(channel.channel)
                         .arg(frequencytext::documentText(channel.values->rxUnits * 10, 5))
                         .arg(channel.line);
        else
            lines << CliText::tr("Channel %1: left empty, from line %2.")
                         .arg(channel.channel)
                         .arg(channel.line);
    }
    return lines;
}

// The list onto the state's channels (left as they are for a dry run); the lines to print
// once the file is written, or nothing when the list is refused (reported on `err`).
std::optional<QStringList> importChannelList(Document& state, const QString& source,
                                             const CsvImportOptions& options, ListUse use,
                                             QTextStream& err)
{
    QFile file;
    try {
        openRegularFile(file, source);
    } catch (const DataFileError& e) {
        throw CliError(e.message());
    }
    // The limits are those of the document as it stands, so a list for another band needs its base
    // file loaded by now.
    const ChannelCsvImport list = readChannelCsv(file, state.bandLimits, options);
    // A failed read can look like the end of the file, so this comes before any use of the rows: a
    // list cut short must not be applied as if it were complete.
    if (file.error() != QFileDevice::NoError)
        throw CliError(QStringLiteral("%1: %2").arg(source, file.errorString()));
    for (const ExchangeIssue& finding : importFindings(list))
        err << describeIssue(source, finding) << Qt::endl;
    // Nothing will be replaced, so the summary is made against an empty table, and mid(1) drops
    // its first line.
    if (!list.report.ok()) {
        // Why rows were left out, in the words of the summary.
        for (const QString& line : importSummary(list, ChannelTable()).mid(1))
            err << line << Qt::endl;
    }
    // The document is still unchanged at this point; the empty result makes run return a failure
    // without writing.
    if (!reportIssues(source, list.report, err)) {
        printHints(list, options, state.bandLimits, err);
        return std::nullopt;
    }
    // For an accepted list only the hint about Locations can appear, for example when they start
    // at 0 and the row of Location 0 was left out.
    printHints(list, options, state.bandLimits, err);
    // This copy stays as it was: the merge looks for empty channels in it and the summary of a
    // replacement is made against it. Changes go to the second copy only.
    const ChannelTable before = state.decodedChannels();
    ChannelTable table = before;
    QStringList lines;
    if (use.merge) {
        const ChannelListMerge merge = addToEmptyChannels(before, list.channels);
        // A dry run gets here as well, which is harmless to the document because only the local
        // table changes.
        applyMerge(table, merge);
        // The dry run of a merge prints the channels as the merge placed them, while that of a
        // replacement prints the list's own placement.
        lines = mergeSummary(list, merge);
        if (use.dryRun)
            lines = placementLines(merge.placed) + lines;
    } else {
        replaceChannelList(table, list.channels);
        lines = importSummary(list, before);
        if (use.dryRun)
            lines = placementLines(list.channels) + lines;
    }
    // The document takes the new channels here in one step, after everything that can refuse the
    // list.
    if (!use.dryRun)
        state.setChannels(table);
    return lines;
}

// The options are built by functions because options() declares them and run() asks the parser for
// them again by name; one source keeps the names the same.
QCommandLineOption baseOption()
{
    return {QStringLiteral("base"),
            CliText::tr("The data file to start from (a new start-up's without it)."),
            QStringLiteral("FILE")};
}

QCommandLineOption renumberOption()
{
    return {QStringLiteral("renumber"),
            CliText::tr("Fill channels 1 to 16 with the first rows that fit.")};
}

QCommandLineOption locationsOption()
{
    return {QStringLiteral("locations"),
            CliText::tr("Take the rows of these Locations, from channel 1 on."),
            QStringLiteral("FIRST-LAST")};
}

QCommandLineOption strictOption()
{
    return {QStringLiteral("strict"),
            CliText::tr("Refuse the whole list if a row cannot be held, instead of skipping "
                        "the row.")};
}

QCommandLineOption mergeOption()
{
    return {QStringLiteral("merge"),
            CliText::tr("Add the list's channels to the empty channels; channels in use stay.")};
}

QCommandLineOption dryRunOption()
{
    return {QStringLiteral("dry-run"),
            CliText::tr("Print where the list's channels would go and the summary; write "
                        "nothing.")};
}

} // namespace

QString ImportCommand::name() const
{
    return QStringLiteral("import");
}

QString ImportCommand::summary() const
{
    return CliText::tr("Apply a CSV channel list or a JSON configuration to a data file.");
}

QList<QCommandLineOption> ImportCommand::options() const
{
    return {baseOption(),
            renumberOption(),
            locationsOption(),
            strictOption(),
            mergeOption(),
            dryRunOption(),
            commonoptions::language(),
            commonoptions::dataFileOutput()};
}

QList<CommandArgument> ImportCommand::positionalArguments() const
{
    return {{QStringLiteral("INPUT"),
             CliText::tr("The channel list (.csv) or configuration (.json).")}};
}

int ImportCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    if (const auto done = parse(parser, arguments, out, err))
        return *done;
    const QCommandLineOption base = baseOption();
    const QCommandLineOption renumber = renumberOption();
    const QCommandLineOption locations = locationsOption();
    const QCommandLineOption strict = strictOption();
    const QCommandLineOption output = commonoptions::dataFileOutput();
    // The values follow the order of the members, merge and then dryRun. Both are bool, so a swap
    // would compile without a word.
    const ListUse use{parser.isSet(mergeOption()), parser.isSet(dryRunOption())};
    const QStringList inputs = parser.positionalArguments();
    if (inputs.size() != 1 || inputs.first().isEmpty()) {
        err << CliText::tr("Give exactly one channel list or configuration.") << Qt::endl;
        return kFailure;
    }
    // A dry run needs no output file, and one given anyway is neither compared with the input nor
    // written.
    if (!use.dryRun && (!parser.isSet(output) || parser.value(output).isEmpty())) {
        err << CliText::tr("No output file given (-o FILE).") << Qt::endl;
        return kFailure;
    }
    // Leaving --base out is fine; only an empty value is refused, before it could reach the loader
    // as a path.
    if ((parser.isSet(base) && parser.value(base).isEmpty())) {
        err << CliText::tr("Give exactly one data file.") << Qt::endl;
        return kFailure;
    }
    const UiLanguage language = chosenLanguage(parser);

    CsvImportOptions options;
    options.strict = parser.isSet(strict);
    if (parser.isSet(renumber))
        options.placement = CsvPlacement::InFileOrder;
    if (parser.isSet(locations)) {
        const std::optional<std::pair<int, int>> range =
            parseLocationRange(parser.value(locations));
        if (!range) {
            err << CliText::tr("--locations takes FIRST-LAST, for example 21-36.") << Qt::endl;
            return kFailure;
        }
        if (parser.isSet(renumber)) {
            err << CliText::tr("Give --renumber or --locations, not both.") << Qt::endl;
            return kFailure;
        }
        // This assignment replaces all the options at once, so strict, set above, has to be passed
        // along or it would be lost.
        options = {CsvPlacement::LocationRange, range->first, range->second, options.strict};
    }

    const QString& input = inputs.first();
    if (!use.dryRun)
        refuseSameFile(input, parser.value(output)); // --base may be the output: it is read first
    // The kind has to be known before the options can be judged, and an option that has no effect
    // on a configuration is refused instead of being silently ignored.
    const bool json = isJsonDocument(input);
    if (json && (parser.isSet(renumber) || parser.isSet(locations) || parser.isSet(strict) ||
                 use.merge || use.dryRun)) {
        err << CliText::tr("--renumber, --locations, --strict, --merge and --dry-run apply to "
                           "channel lists only.")
            << Qt::endl;
        return kFailure;
    }
    Session session(language);
    Document& state = session.document();
    if (parser.isSet(base))
        loadNamedDataFile(state, parser.value(base));
    if (json) {
        // After an error the session's document is simply dropped, whatever the import had done to
        // it.
        if (!reportIssues(input, importConfigJson(state, readWholeFile(input)), err))
            return kFailure;
        writeNamedDataFile(state, parser.value(output));
        return kSuccess;
    }
    const std::optional<QStringList> summary = importChannelList(state, input, options, use, err);
    if (!summary)
        return kFailure;
    if (!use.dryRun)
        writeNamedDataFile(state, parser.value(output));
    // The summary comes after the write, so a write that throws leaves no lines that tell of
    // success.
    for (const QString& line : *summary)
        out << line << Qt::endl;
    return kSuccess;
}

} // namespace k39::cli
