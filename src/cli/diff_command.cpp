/*
 * Compares two data files and prints the differences as text or JSON. run is a thin guard around
 * compare that reports a CliError itself, so that it does not reach the caller's handler, whose
 * status 1 would read as "the files differ". compare parses, reads both images, diffs them and
 * derives the status from whether the list is empty.
 */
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

QList<QCommandLineOption> DiffCommand::options() const
{
    return {commonoptions::json(), commonoptions::language()};
}

QList<CommandArgument> DiffCommand::positionalArguments() const
{
    return {{QStringLiteral("A"), CliText::tr("The first data file.")},
            {QStringLiteral("B"), CliText::tr("The second data file.")}};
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
    // kFailure from the parser is 1, the same number as kDifferent, so it is mapped to kTrouble; a
    // printed --help counts as kSame.
    if (const auto done = parse(parser, arguments, out, err))
        return *done == kSuccess ? kSame : kTrouble;
    const QStringList files = parser.positionalArguments();
    if (files.size() != 2 || files.at(0).isEmpty() || files.at(1).isEmpty()) {
        err << CliText::tr("Give two data files.") << Qt::endl;
        return kTrouble;
    }
    Session session(chosenLanguage(parser)); // for the words of the chosen language
    const RadioImage before = readNamedDataFile(files.at(0));
    const RadioImage after = readNamedDataFile(files.at(1));
    const QList<ImageDifference> differences = diffImages(before, after);
    // For equal files the text form prints nothing, while the JSON form still prints its object.
    out << (parser.isSet(commonoptions::json()) ? diffJson(differences) : diffText(differences));
    return differences.isEmpty() ? kSame : kDifferent;
}

} // namespace k39::cli
