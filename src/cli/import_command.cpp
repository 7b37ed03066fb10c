#include "import_command.h"

#include "file_io.h"
#include "session.h"

#include "datafiles/data_file.h"
#include "exchange/channel_csv.h"
#include "exchange/config_json.h"
#include "exchange/csv_text.h"
#include "model/bands.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QTextStream>

namespace k39::cli {

namespace {

// A configuration document by its name, else by a first character "{".
bool isJsonDocument(const QString& path, const QByteArray& bytes)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("json"))
        return true;
    if (suffix == QLatin1String("csv") || suffix == QLatin1String("tsv") ||
        suffix == QLatin1String("txt"))
        return false;
    return csv::decode(bytes).trimmed().startsWith(QLatin1Char('{'));
}

// Notes first, then errors, each with the file, line and field.
bool reportIssues(const QString& source, const ExchangeReport& report, QTextStream& err)
{
    for (const ExchangeIssue& note : report.notes)
        err << describeIssue(source, note) << Qt::endl;
    for (const ExchangeIssue& error : report.errors)
        err << describeIssue(source, error) << Qt::endl;
    if (!report.ok())
        err << tr(QT_TRANSLATE_NOOP("k39::cli", "Nothing was written.")) << Qt::endl;
    return report.ok();
}

bool importChannelList(AppState& state, const QString& source, const QByteArray& bytes,
                       CsvPlacement placement, QTextStream& err)
{
    const ChannelCsvImport list = readChannelCsv(csv::decode(bytes), state.bandLimits, placement);
    if (!reportIssues(source, list.report, err))
        return false;
    ChannelTable table = state.channels;
    replaceChannelList(table, list.channels);
    commitChangedRows(state.channels, table, state.image);
    state.channels.refreshChannels(state.image);
    return true;
}

} // namespace

QString ImportCommand::name() const
{
    return QStringLiteral("import");
}

QString ImportCommand::summary() const
{
    return tr(QT_TRANSLATE_NOOP(
        "k39::cli", "Apply a CSV channel list or a JSON configuration to a data file."));
}

int ImportCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(summary());
    const QCommandLineOption base(
        QStringLiteral("base"),
        tr(QT_TRANSLATE_NOOP("k39::cli",
                             "The data file to start from (a new start-up's without it).")),
        QStringLiteral("FILE"));
    const QCommandLineOption renumber(
        QStringLiteral("renumber"),
        tr(QT_TRANSLATE_NOOP("k39::cli",
                             "Put the list's channels into channels 1 to 16 in file order.")));
    const QCommandLineOption language(
        QStringLiteral("lang"),
        tr(QT_TRANSLATE_NOOP("k39::cli", "Words in English (en) or Chinese (zh).")),
        QStringLiteral("en|zh"), QStringLiteral("en"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    tr(QT_TRANSLATE_NOOP("k39::cli", "The data file to write.")),
                                    QStringLiteral("FILE"));
    parser.addOptions({base, renumber, language, output});
    parser.addPositionalArgument(
        QStringLiteral("INPUT"),
        tr(QT_TRANSLATE_NOOP("k39::cli", "The channel list (.csv) or configuration (.json).")));

    if (const auto done = parseCommandLine(parser, arguments, name(), out, err))
        return *done;
    const QStringList inputs = parser.positionalArguments();
    if (inputs.size() != 1 || inputs.first().isEmpty()) {
        err << tr(QT_TRANSLATE_NOOP("k39::cli", "Give exactly one channel list or configuration."))
            << Qt::endl;
        return kFailure;
    }
    if (!parser.isSet(output) || parser.value(output).isEmpty()) {
        err << tr(QT_TRANSLATE_NOOP("k39::cli", "No output file given (-o FILE).")) << Qt::endl;
        return kFailure;
    }
    if ((parser.isSet(base) && parser.value(base).isEmpty())) {
        err << tr(QT_TRANSLATE_NOOP("k39::cli", "Give exactly one data file.")) << Qt::endl;
        return kFailure;
    }
    const std::optional<UiLanguage> lang = parseLanguage(parser.value(language));
    if (!lang) {
        err << tr(QT_TRANSLATE_NOOP("k39::cli", "The language must be en or zh.")) << Qt::endl;
        return kFailure;
    }

    const QString input = inputs.first();
    refuseSameFile(input, parser.value(output)); // --base may be the output: it is read first
    const QByteArray bytes = readWholeFile(input);
    const bool json = isJsonDocument(input, bytes);
    if (json && parser.isSet(renumber)) {
        err << tr(QT_TRANSLATE_NOOP("k39::cli", "--renumber applies to channel lists only."))
            << Qt::endl;
        return kFailure;
    }
    Session session(*lang);
    AppState& state = session.state();
    if (parser.isSet(base))
        loadNamedDataFile(state, parser.value(base));
    const bool imported = json
                              ? reportIssues(input, importConfigJson(state, bytes), err)
                              : importChannelList(state, input, bytes,
                                                  parser.isSet(renumber) ? CsvPlacement::InFileOrder
                                                                         : CsvPlacement::ByLocation,
                                                  err);
    if (!imported)
        return kFailure;
    writeNamedDataFile(state, parser.value(output));
    return kSuccess;
}

} // namespace k39::cli
