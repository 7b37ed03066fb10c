/*
 * Prints one data file as JSON or as a table. The arguments give a file and a language, the
 * language gives a session, and the file is loaded into that session's document. A snapshot of the
 * document then goes to one of two formatters.
 */
#include "show_command.h"

#include "file_io.h"
#include "session.h"
#include "show_json.h"
#include "show_table.h"
#include "shown_state.h"

#include <QCommandLineParser>
#include <QTextStream>

#include <optional>

namespace k39::cli {

QString ShowCommand::name() const
{
    return QStringLiteral("show");
}

QString ShowCommand::summary() const
{
    return CliText::tr("Show a data file as the main window does.");
}

QList<QCommandLineOption> ShowCommand::options() const
{
    return {commonoptions::json(), commonoptions::language()};
}

QList<CommandArgument> ShowCommand::positionalArguments() const
{
    return {{QStringLiteral("FILE"), CliText::tr("The data file.")}};
}

int ShowCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    // A value here means the run is already over, and it is the exit code to return.
    if (const auto done = parse(parser, arguments, out, err))
        return *done;
    const QString file = onlyArgument(parser, CliText::tr("Give exactly one data file."));
    const UiLanguage language = chosenLanguage(parser);

    Session session(language);
    // Only a warning: it goes to err, so out carries nothing but the JSON or the table, and the
    // run continues.
    if (!session.textsLoaded()) {
        err << CliText::tr("The Chinese texts could not be loaded; the words are shown in English.")
            << Qt::endl;
    }
    loadNamedDataFile(session.document(), file);
    const ShownState shown = shownStateOf(session.document());
    out << (parser.isSet(commonoptions::json()) ? showJson(shown) : showTable(shown));
    return kSuccess;
}

} // namespace k39::cli
