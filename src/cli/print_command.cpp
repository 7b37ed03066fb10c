/*
 * Turns one data file into a PDF channel sheet. `run` settles the arguments, language, paper and
 * graphics first, then loads the file into a Session's document and builds the sheet from it for
 * writeSheetPdf. Mistakes in the command line are printed and return kFailure before a file is
 * opened; a failed PDF is thrown as CliError. It depends on `main` having created a
 * QGuiApplication, which must happen before the command runs.
 */
#include "print_command.h"

#include "file_io.h"
#include "session.h"

#include "exchange/channel_sheet.h"
#include "sheet/sheet_paper.h"
#include "sheet/sheet_pdf.h"

#include <QCommandLineParser>
#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

#include <optional>

namespace k39::cli {

QString PrintCommand::name() const
{
    return QStringLiteral("print");
}

QString PrintCommand::summary() const
{
    return CliText::tr("Write the channel sheet of a data file as a one-page PDF.");
}

namespace {

QCommandLineOption titleOption()
{
    return {QStringLiteral("title"),
            CliText::tr("A free text printed under the title (customer, fleet, notes)."),
            QStringLiteral("TEXT")};
}

QCommandLineOption paperOption()
{
    return {QStringLiteral("paper"),
            CliText::tr("The paper size (the system's usual one without it)."),
            QStringLiteral("a4|letter")};
}

} // namespace

QList<QCommandLineOption> PrintCommand::options() const
{
    return {commonoptions::output(CliText::tr("The PDF file to write.")), commonoptions::language(),
            titleOption(), paperOption()};
}

QList<CommandArgument> PrintCommand::positionalArguments() const
{
    return {{QStringLiteral("FILE"), CliText::tr("The data file.")}};
}

int PrintCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    if (const auto done = parse(parser, arguments, out, err))
        return *done;
    // These options are built again just to look up their values. The parser finds them by name,
    // so the description can stay empty here.
    const QCommandLineOption output = commonoptions::output(QString());
    const QCommandLineOption language = commonoptions::language();
    const QCommandLineOption title = titleOption();
    const QCommandLineOption paper = paperOption();
    if (parser.positionalArguments().size() != 1 ||
        parser.positionalArguments().first().isEmpty()) {
        err << CliText::tr("Give exactly one data file.") << Qt::endl;
        return kFailure;
    }
    // This covers both a missing -o and one given with an empty name, since value() is empty in
    // either case.
    if (parser.value(output).isEmpty()) {
        err << CliText::tr("No output file given (-o FILE).") << Qt::endl;
        return kFailure;
    }
    const std::optional<UiLanguage> lang = parseLanguage(parser.value(language));
    if (!lang) {
        err << CliText::tr("The language must be en or zh.") << Qt::endl;
        return kFailure;
    }
    // Without --paper the size follows the system's locale. It has to be QLocale::system(): `main`
    // sets the default locale to C, so a default-constructed QLocale would say nothing about the
    // user's region. An unknown paper name leaves `size` empty and is refused below.
    const std::optional<SheetPaper> size = parser.isSet(paper) ? paperFromName(parser.value(paper))
                                                               : defaultPaperFor(QLocale::system());
    if (!size) {
        err << CliText::tr("The paper must be a4 or letter.") << Qt::endl;
        return kFailure;
    }
    // The cast gives null when `main` made a plain QCoreApplication. Painting text without the
    // graphics application can end the process, so the command stops here with a message instead.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        err << CliText::tr("Printing needs the program's graphics, which were not started.")
            << Qt::endl;
        return kFailure;
    }

    const QString input = parser.positionalArguments().first();
    // Must come before the PDF is written: with the same path for both, the sheet would replace
    // the data file it was made from.
    refuseSameFile(input, parser.value(output));
    Session session(*lang);
    // Not fatal: the sheet is still written, with English words, and the exit status stays that of
    // the rest of the run.
    if (!session.textsLoaded()) {
        err << CliText::tr("The Chinese texts could not be loaded; the words are shown in English.")
            << Qt::endl;
    }
    loadNamedDataFile(session.document(), input);
    // The sheet carries the bare file name without its folder, today's date and the free text,
    // which is empty when --title was not given.
    const SheetOrigin origin{QFileInfo(input).fileName(), QDate::currentDate(),
                             parser.value(title)};
    // writeSheetPdf reports failure by returning a text, so an empty result means the PDF was
    // written.
    if (const std::optional<QString> failure =
            writeSheetPdf(channelSheetOf(session.document(), session.document().decodedChannels(),
                                         origin, appTitle(session.state())),
                          *size, parser.value(output)))
        throw CliError(*failure);
    return kSuccess;
}

} // namespace k39::cli
