#include "export_command.h"

#include "file_io.h"
#include "session.h"

#include "exchange/channel_csv.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace k39::cli {

QString ExportCommand::name() const
{
    return QStringLiteral("export");
}

QString ExportCommand::summary() const
{
    return CliText::tr("Write the channels of a data file as a CSV channel list.");
}

int ExportCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(summary());
    const QCommandLineOption output(
        {QStringLiteral("o"), QStringLiteral("output")},
        CliText::tr("The CSV file to write (standard output without it)."),
        QStringLiteral("LIST.csv"));
    parser.addOption(output);
    parser.addPositionalArgument(QStringLiteral("FILE"), CliText::tr("The data file."));

    if (const auto done = parseCommandLine(parser, arguments, name(), out, err))
        return *done;
    if (parser.positionalArguments().size() != 1 ||
        parser.positionalArguments().first().isEmpty()) {
        err << CliText::tr("Give exactly one data file.") << Qt::endl;
        return kFailure;
    }
    if (parser.isSet(output) && parser.value(output).isEmpty()) {
        err << CliText::tr("No output file given (-o FILE).") << Qt::endl;
        return kFailure;
    }

    if (parser.isSet(output))
        refuseSameFile(parser.positionalArguments().first(), parser.value(output));
    Session session(kEnglish);
    loadNamedDataFile(session.state(), parser.positionalArguments().first());
    const QString list = channelCsv(session.state().channels);
    if (parser.isSet(output))
        writeWholeFile(parser.value(output), list.toUtf8());
    else
        out << list;
    return kSuccess;
}

} // namespace k39::cli
