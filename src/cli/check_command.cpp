/*
 * Tests the used channels of one data file against a region's licence rules and prints one line
 * per hint. The region is settled before the file is loaded, so a wrong --region ends the command
 * early. The hints are counted while they are printed, because a count of zero gets a sentence of
 * its own, and a reminder about output power closes the report either way.
 */
#include "check_command.h"

#include "file_io.h"
#include "session.h"

#include "model/channel_row_values.h"
#include "model/licence_rules.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace k39::cli {

namespace {

QCommandLineOption regionOption()
{
    return {QStringLiteral("region"),
            CliText::tr("The region whose licence-free services apply: eu, us or cn."),
            QStringLiteral("REGION")};
}

} // namespace

QString CheckCommand::name() const
{
    return QStringLiteral("check");
}

QString CheckCommand::summary() const
{
    return CliText::tr("List the channels that break a rule of a region's licence-free "
                       "services.");
}

QList<QCommandLineOption> CheckCommand::options() const
{
    return {regionOption(), commonoptions::language()};
}

QList<CommandArgument> CheckCommand::positionalArguments() const
{
    return {{QStringLiteral("FILE"), CliText::tr("The data file.")}};
}

int CheckCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    if (const auto done = parse(parser, arguments, out, err))
        return *done;
    const QString file = onlyArgument(parser, CliText::tr("Give exactly one data file."));
    // The option is built anew here, which works because the parser looks options up by name. The
    // value None is refused just like an unknown key.
    const std::optional<LicenceRegion> region = regionFromKey(parser.value(regionOption()));
    if (!region || *region == LicenceRegion::None) {
        err << CliText::tr("Give the region with --region eu, us or cn.") << Qt::endl;
        return kFailure;
    }
    Session session(chosenLanguage(parser));
    loadNamedDataFile(session.document(), file);
    int count = 0;
    // Rows count from 1, and a row without a channel is skipped. One channel can give several
    // hints, so count is the number of lines, not of channels.
    for (int row = 1; row <= ChannelTable::kRows; ++row) {
        const std::optional<ChannelValues> channel = session.document().channel(row);
        if (!channel)
            continue;
        for (const LicenceHint& hint : licenceHints(*channel, *region)) {
            out << CliText::tr("Channel %1: %2").arg(row).arg(licenceHintText(hint, *region))
                << Qt::endl;
            ++count;
        }
    }
    if (count == 0)
        out << CliText::tr("No channel breaks a rule of the licence-free services of %1.")
                   .arg(regionName(*region))
            << Qt::endl;
    out << outputPowerReminder() << Qt::endl;
    return kSuccess;
}

} // namespace k39::cli
