#include "diff_command.h"

#include "diff_text.h"
#include "file_io.h"
#include "session.h"

#include "exchange/image_diff.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace k39::cli {

QString DiffCommand::name() const
{
    return QStringLiteral("diff");
}

QString DiffCommand::summary() const
{
    return CliText::tr("List the differences between two data files.");
}

int DiffCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // Every failure exits 2 here, not 1: 1 means "the files differ".
    try {
        return compare(arguments, out, err);
    } catch (const CliError& e) {
        err << e.message() << Qt::endl;
    }
    return kTrouble;
}

int DiffCommand::compare(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(summary());
    const QCommandLineOption asJson(QStringLiteral("json"), CliText::tr("Print JSON."));
    const QCommandLineOption language(QStringLiteral("lang"),
                                      CliText::tr("Words in English (en) or Chinese (zh)."),
                                      QStringLiteral("en|zh"), QStringLiteral("en"));
    parser.addOptions({asJson, language});
    parser.addPositionalArgument(QStringLiteral("A"), CliText::tr("The first data file."));
    parser.addPositionalArgument(QStringLiteral("B"), CliText::tr("The second data file."));

    if (const auto done = parseCommandLine(parser, arguments, name(), out, err))
        return *done == kSuccess ? kSame : kTrouble;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2 || files.at(0).isEmpty() || files.at(1).isEmpty()) {
        err << CliText::tr("Give two data files.") << Qt::endl;
        return kTrouble;
    }
    const std::optional<UiLanguage> lang = parseLanguage(parser.value(language));
    if (!lang) {
        err << CliText::tr("The language must be en or zh.") << Qt::endl;
        return kTrouble;
    }

    Session session(*lang); // for the words of the chosen language
    const RadioImage before = readNamedDataFile(files.at(0));
    const RadioImage after = readNamedDataFile(files.at(1));
    const QList<ImageDifference> differences = diffImages(before, after);
    out << (parser.isSet(asJson) ? diffJson(differences) : diffText(differences));
    return differences.isEmpty() ? kSame : kDifferent;
}

} // namespace k39::cli
