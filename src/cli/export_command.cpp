/*
 * Loads a data file into a fresh session, turns its decoded channels into CSV text and sends that
 * to the file given with -o or else to the output stream. The arguments are checked before the
 * load, and the output is opened only once the whole text exists, so a data file that fails to
 * load leaves an earlier list untouched.
 */
#include "export_command.h"

#include "file_io.h"
#include "session.h"

#include "exchange/channel_csv.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace k39::cli {

namespace {

QCommandLineOption csvOutputOption()
{
    return {{QStringLiteral("o"), QStringLiteral("output")},
            CliText::tr("The CSV file to write (standard output without it)."),
            QStringLiteral("LIST.csv")};
}

} // namespace

QString ExportCommand::name() const
{
    return QStringLiteral("export");
}

QString ExportCommand::summary() const
{
    return CliText::tr("Write the channels of a data file as a CSV channel list.");
}

QList<QCommandLineOption> ExportCommand::options() const
{
    return {csvOutputOption()};
}

QList<CommandArgument> ExportCommand::positionalArguments() const
{
    return {{QStringLiteral("FILE"), CliText::tr("The data file.")}};
}

int ExportCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    if (const auto done = parse(parser, arguments, out, err))
        return *done;
    const QString file = onlyArgument(parser, CliText::tr("Give exactly one data file."));
    const QCommandLineOption output = csvOutputOption();
    // An empty value still counts as set, so without this check the write below would get an empty
    // path.
    if (parser.isSet(output) && parser.value(output).isEmpty()) {
        err << CliText::tr("No output file given (-o FILE).") << Qt::endl;
        return kFailure;
    }

    if (parser.isSet(output))
        refuseSameFile(file, parser.value(output));
    Session session(kEnglish);
    loadNamedDataFile(session.document(), file);
    const QString list = channelCsv(session.document().decodedChannels());
    if (parser.isSet(output))
        writeWholeFile(parser.value(output), list.toUtf8());
    else
        out << list;
    return kSuccess;
}

} // namespace k39::cli
