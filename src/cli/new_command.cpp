#include "new_command.h"

#include "file_io.h"
#include "session.h"

#include "model/bands.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <optional>

namespace k39::cli {

namespace {

// A band index as typed: a whole number of the band table, nothing else.
std::optional<int> parseBand(const QString& text)
{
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

QCommandLineOption outputOption()
{
    return commonoptions::output(CliText::tr("The data file to write."));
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
    return {bandOption(), outputOption()};
}

int NewCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    if (const auto done = parse(parser, arguments, out, err))
        return *done;
    const QCommandLineOption band = bandOption();
    const QCommandLineOption output = outputOption();
    refuseArguments(parser);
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

    Session session(kEnglish);
    if (bandIndex)
        changeBand(session.state(), *bandIndex, [] { return true; });
    writeNamedDataFile(session.state(), parser.value(output));
    return kSuccess;
}

} // namespace k39::cli
