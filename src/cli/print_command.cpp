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

int PrintCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    CliText::tr("The PDF file to write."),
                                    QStringLiteral("SHEET.pdf"));
    const QCommandLineOption language(QStringLiteral("lang"),
                                      CliText::tr("Words in English (en) or Chinese (zh)."),
                                      QStringLiteral("en|zh"), QStringLiteral("en"));
    const QCommandLineOption title(
        QStringLiteral("title"),
        CliText::tr("A free text printed under the title (customer, fleet, notes)."),
        QStringLiteral("TEXT"));
    const QCommandLineOption paper(
        QStringLiteral("paper"), CliText::tr("The paper size (the system's usual one without it)."),
        QStringLiteral("a4|letter"));
    parser.addOptions({output, language, title, paper});
    parser.addPositionalArgument(QStringLiteral("FILE"), CliText::tr("The data file."));

    if (const auto done = parse(parser, arguments, out, err))
        return *done;
    if (parser.positionalArguments().size() != 1 ||
        parser.positionalArguments().first().isEmpty()) {
        err << CliText::tr("Give exactly one data file.") << Qt::endl;
        return kFailure;
    }
    if (parser.value(output).isEmpty()) {
        err << CliText::tr("No output file given (-o FILE).") << Qt::endl;
        return kFailure;
    }
    const std::optional<UiLanguage> lang = parseLanguage(parser.value(language));
    if (!lang) {
        err << CliText::tr("The language must be en or zh.") << Qt::endl;
        return kFailure;
    }
    const std::optional<SheetPaper> size = parser.isSet(paper) ? paperFromName(parser.value(paper))
                                                               : defaultPaperFor(QLocale::system());
    if (!size) {
        err << CliText::tr("The paper must be a4 or letter.") << Qt::endl;
        return kFailure;
    }
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        err << CliText::tr("Printing needs the program's graphics, which were not started.")
            << Qt::endl;
        return kFailure;
    }

    const QString input = parser.positionalArguments().first();
    refuseSameFile(input, parser.value(output));
    Session session(*lang);
    if (!session.textsLoaded()) {
        err << CliText::tr("The Chinese texts could not be loaded; the words are shown in English.")
            << Qt::endl;
    }
    loadNamedDataFile(session.state(), input);
    const SheetOrigin origin{QFileInfo(input).fileName(), QDate::currentDate(),
                             parser.value(title)};
    if (const std::optional<QString> failure =
            writeSheetPdf(channelSheetOf(session.state(), origin), *size, parser.value(output)))
        throw CliError(*failure);
    return kSuccess;
}

} // namespace k39::cli
