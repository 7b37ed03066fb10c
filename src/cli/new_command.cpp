/*
 * Builds a fresh start-up document in memory, changes it as the options ask and writes it as a
 * data file, or just lists the ready-made channel sets. `run` checks the options it can judge
 * alone before it makes the Session; those mistakes are printed and end in kFailure, while trouble
 * with a set is thrown as CliError. The order band, set, file matters: a set is checked and read
 * against the band limits then in force, and the file comes last, so a refused set leaves no
 * output behind.
 */
#include "new_command.h"

#include "file_io.h"
#include "session.h"

#include "exchange/channel_sets.h"
#include "model/bands.h"
#include "model/channel_row_values.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <optional>

namespace k39::cli {

namespace {

// A band index as typed: a whole number of the band table, nothing else.
std::optional<int> parseBand(const QString& text)
{
    // toInt refuses text with anything after the number, so "3" gives 3 while "3x" and the empty
    // text give nothing. The upper limit comes from the size of the band table, since the result
    // is used as an index into it.
    bool ok = false;
    const int band = text.toInt(&ok);
    if (!ok || band < 0 || band >= int(kBandTable.size()))
        return std::nullopt;
    return band;
}

QCommandLineOption bandOption()
{
    return {QStringLiteral("band"), CliText::tr("Change to band INDEX (0 to 6) first."),
            QStringLiteral("INDEX")};
}

QCommandLineOption fromOption()
{
    return {QStringLiteral("from"),
            CliText::tr("Start from the ready-made channel set NAME (see --list-sets)."),
            QStringLiteral("NAME")};
}

QCommandLineOption listSetsOption()
{
    return {QStringLiteral("list-sets"), CliText::tr("List the ready-made channel sets.")};
}

QCommandLineOption locationsOption()
{
    return {QStringLiteral("locations"),
            CliText::tr("Of a set of more than 16 channels, take those of these Locations "
                        "(the first 16 without it)."),
            QStringLiteral("FIRST-LAST")};
}

// The folders are looked through again at each call; nothing is kept between calls.
QList<ChannelSet> availableSets()
{
    return listChannelSets(shippedChannelSetFolders(QCoreApplication::applicationDirPath()),
                           ownChannelSetFolder());
}

void listSets(QTextStream& out)
{
    // The fields are separated by tabs. The mark for a user's own set is an extra field before the
    // path, so a script should take the path as the last field, not as the third.
    for (const ChannelSet& set : availableSets()) {
        out << set.name << QLatin1Char('\t') << channelSetTitle(set);
        if (set.ownSet)
            out << QLatin1Char('\t') << CliText::tr("(my set)");
        out << QLatin1Char('\t') << QDir::toNativeSeparators(set.path) << Qt::endl;
    }
}

// The set's channels in place of the state's; throws CliError naming what went wrong.
void applySet(Document& state, const QString& name, const std::optional<CsvImportOptions>& range)
{
    const std::optional<ChannelSet> set = findChannelSet(availableSets(), name);
    if (!set)
        throw CliError(CliText::tr("There is no channel set \"%1\"; k39-cli new --list-sets "
                                   "lists them.")
                           .arg(name));
    // The limits are those of the document as it is now, so a band asked for with --band has to be
    // in place already. The message names the bands that would hold the set, or says that there
    // are none.
    if (!channelSetFits(*set, state.bandLimits)) {
        const QStringList bands = bandsHoldingSet(*set);
        throw CliError(
            bands.isEmpty()
                ? CliText::tr("The channel set %1 fits none of the radio's bands.").arg(set->name)
                : CliText::tr("The channel set %1 needs the band %2 (--band).")
                      .arg(set->name, bands.join(CliText::tr(" or "))));
    }
    CsvImportOptions options = range.value_or(CsvImportOptions{});
    // The set is read twice. This first reading, with default options, just shows whether channels
    // fall outside the Locations; the second one, below, gives the channels that are used. With a
    // range from the user the placement stays as given, even when this reading finds channels
    // outside.
    const ChannelCsvImport whole = readChannelSet(*set, state.bandLimits);
    if (!range && whole.outsideLocations > 0)
        options.placement = CsvPlacement::InFileOrder; // the first 16
    const ChannelCsvImport list = readChannelSet(*set, state.bandLimits, options);
    // All errors of the reading go into one message, one to a line. The document has not been
    // touched yet, so a set with errors changes nothing in it.
    if (!list.report.ok()) {
        QStringList lines;
        for (const ExchangeIssue& error : list.report.errors)
            lines << describeIssue(set->path, error);
        throw CliError(lines.join(QLatin1Char('\n')));
    }
    // The table is a decoded copy: the new list goes into it first, and setChannels then carries
    // the whole table back into the document.
    ChannelTable table = state.decodedChannels();
    replaceChannelList(table, list.channels);
    state.setChannels(table);
}

} // namespace

QString NewCommand::name() const
{
    return QStringLiteral("new");
}

QString NewCommand::summary() const
{
    return CliText::tr("Write the data file of a new start-up.");
}

QList<QCommandLineOption> NewCommand::options() const
{
    return {bandOption(), fromOption(), locationsOption(), listSetsOption(),
            commonoptions::dataFileOutput()};
}

int NewCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    if (const auto done = parse(parser, arguments, out, err))
        return *done;
    const QCommandLineOption band = bandOption();
    const QCommandLineOption output = commonoptions::dataFileOutput();
    const QCommandLineOption from = fromOption();
    const QCommandLineOption locations = locationsOption();
    refuseArguments(parser);
    // Listing comes before the test for an output file, because `new --list-sets` needs none.
    // Other options given with it are not looked at.
    if (parser.isSet(listSetsOption())) {
        listSets(out);
        return kSuccess;
    }
    if (!parser.isSet(output) || parser.value(output).isEmpty()) {
        err << CliText::tr("No output file given (-o FILE).") << Qt::endl;
        return kFailure;
    }
    std::optional<int> bandIndex;
    if (parser.isSet(band)) {
        bandIndex = parseBand(parser.value(band));
        if (!bandIndex) {
            err << CliText::tr("The band must be a number from 0 to 6.") << Qt::endl;
            return kFailure;
        }
    }

    std::optional<CsvImportOptions> range;
    if (parser.isSet(locations)) {
        const std::optional<std::pair<int, int>> given =
            parseLocationRange(parser.value(locations));
        // "17-30" becomes the LocationRange placement with 17 and 30. Text that does not parse
        // leaves `range` empty, and so shares the message below with a range given without --from.
        if (given)
            range = CsvImportOptions{CsvPlacement::LocationRange, given->first, given->second};
        if (!range || !parser.isSet(from)) {
            err << CliText::tr("--locations takes FIRST-LAST of a set (--from), for example "
                               "17-30.")
                << Qt::endl;
            return kFailure;
        }
    }

    Session session(kEnglish);
    // changeBand asks for confirmation through its callback. There is no one to ask here, and
    // naming the band on the command line counts as the yes.
    if (bandIndex)
        changeBand(session.document(), *bandIndex, [] { return true; });
    if (parser.isSet(from))
        applySet(session.document(), parser.value(from), range);
    writeNamedDataFile(session.document(), parser.value(output));
    return kSuccess;
}

} // namespace k39::cli
