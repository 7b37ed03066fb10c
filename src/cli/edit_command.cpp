/*
 * Applies a chain of channel edits to one data file and writes the result to the file given with
 * -o. The parser checks the options and collects their values, but it groups them by option, so
 * editStepsInOrder goes over the raw arguments again to recover the order in which they were
 * given. All steps change the one document in memory, which is written once after the last of
 * them. Notes from the steps are held back and go to err after the write.
 */
#include "edit_command.h"

#include "edit_steps.h"
#include "file_io.h"
#include "session.h"

#include <QCommandLineParser>
#include <QTextStream>

namespace k39::cli {

namespace {

QCommandLineOption setOption()
{
    return {QStringLiteral("set"),
            CliText::tr("Set fields of channels: RANGE:FIELD=VALUE,... (RANGE N, N-M or all; "
                        "fields rx, tx, rxtone, txtone, power, bandwidth, busylock, scan, "
                        "scrambler), e.g. 3-8:power=low,bandwidth=narrow."),
            QStringLiteral("CHANGES")};
}

QCommandLineOption moveOption()
{
    return {QStringLiteral("move"),
            CliText::tr("Move channel N (or the block N-M) so that it starts at TO."),
            QStringLiteral("N:TO")};
}

QCommandLineOption insertOption()
{
    return {QStringLiteral("insert"),
            CliText::tr("Insert an empty channel at N; the channels below move down."),
            QStringLiteral("N")};
}

QCommandLineOption deleteOption()
{
    return {QStringLiteral("delete"), CliText::tr("Delete channel N; the channels below move up."),
            QStringLiteral("N")};
}

QCommandLineOption sortOption()
{
    // No value name is given here, which makes --sort a plain flag; the other four options take a
    // value and can be repeated.
    return {QStringLiteral("sort"),
            CliText::tr("Sort the channels by receive frequency, the empty ones last.")};
}

} // namespace

QString EditCommand::name() const
{
    return QStringLiteral("edit");
}

QString EditCommand::summary() const
{
    return CliText::tr("Change, move, insert, delete or sort channels of a data file.");
}

QList<QCommandLineOption> EditCommand::options() const
{
    // There is no commonoptions::language() in this list, because run opens its session with a
    // fixed language.
    return {setOption(),    moveOption(), insertOption(),
            deleteOption(), sortOption(), commonoptions::dataFileOutput()};
}

QList<CommandArgument> EditCommand::positionalArguments() const
{
    return {{QStringLiteral("FILE"), CliText::tr("The data file to edit.")}};
}

int EditCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    if (const auto done = parse(parser, arguments, out, err))
        return *done;
    // Options are looked up by name, so this fresh copy finds the value parsed for the one listed
    // in options().
    const QCommandLineOption output = commonoptions::dataFileOutput();
    const QString input = onlyArgument(parser, CliText::tr("Give exactly one data file."));
    if (!parser.isSet(output) || parser.value(output).isEmpty()) {
        err << CliText::tr("No output file given (-o FILE).") << Qt::endl;
        return kFailure;
    }
    // mid(1) drops the program name. values() returns the values of a repeated option in the order
    // given, which the pairing with the raw arguments relies on.
    const QList<EditStep> steps =
        editStepsInOrder(arguments.mid(1), parser.values(setOption()), parser.values(moveOption()),
                         parser.values(insertOption()), parser.values(deleteOption()));
    if (steps.isEmpty()) {
        err << CliText::tr("No change given (--set, --move, --insert, --delete or --sort).")
            << Qt::endl;
        return kFailure;
    }
    // OUT may be FILE: the file is read whole before anything is written.
    Session session(kEnglish);
    loadNamedDataFile(session.document(), input);
    QStringList notes;
    for (const EditStep& step : steps)
        notes << applyEditStep(session.document(), step); // a bad step throws: nothing written
    writeNamedDataFile(session.document(), parser.value(output));
    for (const QString& note : notes)
        err << note << Qt::endl;
    return kSuccess;
}

} // namespace k39::cli
