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

int ShowCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(summary());
    const QCommandLineOption asJson(QStringLiteral("json"), CliText::tr("Print JSON."));
    const QCommandLineOption language(QStringLiteral("lang"),
                                      CliText::tr("Words in English (en) or Chinese (zh)."),
                                      QStringLiteral("en|zh"), QStringLiteral("en"));
    parser.addOption(asJson);
    parser.addOption(language);
    parser.addPositionalArgument(QStringLiteral("FILE"), CliText::tr("The data file."));

    if (const auto done = parseCommandLine(parser, arguments, name(), out, err))
        return *done;
    if (parser.positionalArguments().size() != 1 ||
        parser.positionalArguments().first().isEmpty()) {
        err << CliText::tr("Give exactly one data file.") << Qt::endl;
        return kFailure;
    }
    const std::optional<UiLanguage> lang = parseLanguage(parser.value(language));
    if (!lang) {
        err << CliText::tr("The language must be en or zh.") << Qt::endl;
        return kFailure;
    }

    Session session(*lang);
    if (!session.textsLoaded()) {
        err << CliText::tr("The Chinese texts could not be loaded; the words are shown in English.")
            << Qt::endl;
    }
    loadNamedDataFile(session.state(), parser.positionalArguments().first());
    const ShownState shown = shownStateOf(session.state());
    out << (parser.isSet(asJson) ? showJson(shown) : showTable(shown));
    return kSuccess;
}

} // namespace k39::cli
