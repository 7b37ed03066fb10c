/*
 * Turns the argument list into one command run and its exit status. runCli parses the global
 * options and takes the first positional argument as the command's name; the chosen command then
 * parses what is left with a parser of its own through Command::parse. Shared helpers check values
 * and arguments that commands have in common and throw CliError, which runCommand turns into a
 * message and a failure status. Help for both levels goes through helpFor, so the usage lines look
 * alike.
 */
#include "cli_app.h"

#include "command.h"
#include "check_command.h"
#include "diff_command.h"
#include "edit_command.h"
#include "export_command.h"
#include "import_command.h"
#include "new_command.h"
#include "port_commands.h"
#include "print_command.h"
#include "radio_commands.h"
#include "show_command.h"

#include "datafiles/data_file.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <memory>
#include <vector>

namespace k39::cli {

QString helpFor(const QCommandLineParser& parser, const QString& command)
{
    QString text = parser.helpText();
    // Qt puts the full program path into the usage line.
    const int end = text.indexOf(QLatin1Char('\n'));
    // Only the first line is rewritten, so a path further down in the help stays as it is. For the
    // command check, the program path in the usage line becomes the application name followed by "
    // check".
    QString usage = text.left(end);
    QString program = QCoreApplication::applicationName();
    if (!command.isEmpty())
        program += QLatin1Char(' ') + command;
    usage.replace(QCoreApplication::arguments().value(0), program);
    return usage + text.mid(end);
}

// Registers what the command declares and then parses. The parser must be a new one, since it
// refuses option names it already has. Callers test whether the result is present, not its value:
// kSuccess is 0, but an optional that holds 0 still ends the command.
std::optional<int> Command::parse(QCommandLineParser& parser, const QStringList& arguments,
                                  QTextStream& out, QTextStream& err) const
{
    parser.setApplicationDescription(summary());
    parser.addOptions(options());
    for (const CommandArgument& argument : positionalArguments())
        parser.addPositionalArgument(argument.name, argument.description);
    const QCommandLineOption help = parser.addHelpOption();
    // parse() reports a mistake through its result, where process() would end the whole program.
    // It comes before the help check, so a wrong option next to --help is still an error.
    if (!parser.parse(arguments)) {
        err << parser.errorText() << Qt::endl;
        return kFailure;
    }
    if (parser.isSet(help)) {
        out << helpFor(parser, name());
        return kSuccess;
    }
    return std::nullopt;
}

namespace commonoptions {

QCommandLineOption json()
{
    return {QStringLiteral("json"), CliText::tr("Print JSON.")};
}

QCommandLineOption language()
{
    return {QStringLiteral("lang"), CliText::tr("Words in English (en) or Chinese (zh)."),
            QStringLiteral("en|zh"), QStringLiteral("en")};
}

QCommandLineOption output(const QString& description)
{
    return {{QStringLiteral("o"), QStringLiteral("output")}, description, QStringLiteral("FILE")};
}

QCommandLineOption dataFileOutput()
{
    return output(CliText::tr("The data file to write."));
}

} // namespace commonoptions

std::optional<UiLanguage> parseLanguage(const QString& text)
{
    if (text == QLatin1String("en"))
        return UiLanguage::English;
    if (text == QLatin1String("zh"))
        return UiLanguage::Chinese;
    return std::nullopt;
}

std::optional<std::pair<int, int>> parseLocationRange(const QString& text)
{
    // "0-15" gives (0, 15) and "4-4" is a range of one. "7" has no second part, which value(1)
    // turns into an empty text that fails toInt; "-3-5" splits into three parts; "7-3" runs
    // backwards. These three give nothing.
    const QStringList parts = text.split(QLatin1Char('-'));
    bool firstOk = false;
    bool lastOk = false;
    const int first = parts.value(0).toInt(&firstOk);
    const int last = parts.value(1).toInt(&lastOk);
    if (parts.size() != 2 || !firstOk || !lastOk || first < 0 || last < first)
        return std::nullopt;
    return std::make_pair(first, last);
}

UiLanguage chosenLanguage(const QCommandLineParser& parser)
{
    // Without --lang this is the default en from the option's declaration, so a command must list
    // the option in its options() before it can call this.
    const std::optional<UiLanguage> language =
        parseLanguage(parser.value(commonoptions::language()));
    if (!language)
        throw CliError(CliText::tr("The language must be en or zh."));
    return *language;
}

QString onlyArgument(const QCommandLineParser& parser, const QString& missing)
{
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 1 || arguments.first().isEmpty())
        throw CliError(missing);
    return arguments.first();
}

void refuseArguments(const QCommandLineParser& parser)
{
    if (!parser.positionalArguments().isEmpty())
        throw CliError(
            CliText::tr("Unexpected argument: %1").arg(parser.positionalArguments().first()));
}

namespace {

std::vector<std::unique_ptr<Command>> allCommands()
{
    // The order here is the order of the command list in the help. A new command needs its own
    // line here to be found by name.
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<NewCommand>());
    commands.push_back(std::make_unique<ShowCommand>());
    commands.push_back(std::make_unique<ExportCommand>());
    commands.push_back(std::make_unique<ImportCommand>());
    commands.push_back(std::make_unique<EditCommand>());
    commands.push_back(std::make_unique<DiffCommand>());
    commands.push_back(std::make_unique<CheckCommand>());
    commands.push_back(std::make_unique<PrintCommand>());
    commands.push_back(std::make_unique<PortsCommand>());
    commands.push_back(std::make_unique<ReadCommand>());
    commands.push_back(std::make_unique<WriteCommand>());
    commands.push_back(std::make_unique<DoctorCommand>());
    return commands;
}

QString helpText(QCommandLineParser& parser, const std::vector<std::unique_ptr<Command>>& commands)
{
    QString text = helpFor(parser);
    text += QLatin1Char('\n') + CliText::tr("Commands:") + QLatin1Char('\n');
    // The width -6 pads short names on the right, so "edit" gets two more spaces and the summaries
    // line up.
    for (const auto& command : commands)
        text += QStringLiteral("  %1  %2\n").arg(command->name(), -6).arg(command->summary());
    return text;
}

// The one place where a command's failure is reported.
int runCommand(Command& command, const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    // Exceptions of other types pass through to the caller of runCli.
    try {
        return command.run(arguments, out, err);
    } catch (const DataFileError& e) {
        err << e.message() << Qt::endl;
    } catch (const CliError& e) {
        err << e.message() << Qt::endl;
    }
    return kFailure;
}

} // namespace

// Works on the raw argv, so it needs no QCoreApplication and can be asked before one is created.
bool commandNeedsGraphics(int argc, const char* const* argv)
{
    // The command is the first argument; global options (--help, --version) come alone.
    return argc > 1 && QByteArray(argv[1]) == QByteArrayLiteral("print");
}

int runCli(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    const auto commands = allCommands();
    QCommandLineParser parser;
    parser.setApplicationDescription(CliText::tr(
        "Creates, shows and converts the radio's data files, and reads and writes the radio."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"), CliText::tr("The command to run."),
                                 QStringLiteral("<command> [options]"));
    // Everything after the command name belongs to the command.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);

    if (!parser.parse(arguments)) {
        err << parser.errorText() << Qt::endl;
        return kFailure;
    }
    if (parser.isSet(help)) {
        out << helpText(parser, commands);
        return kSuccess;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
            << Qt::endl;
        return kSuccess;
    }
    QStringList rest = parser.positionalArguments();
    if (rest.isEmpty()) {
        err << CliText::tr("No command given.") << '\n' << helpText(parser, commands);
        return kFailure;
    }
    const QString name = rest.takeFirst();
    for (const auto& command : commands) {
        // Parsers skip the first entry as the program name, so it is put back in front: [prog,
        // check, FILE, --region, eu] reaches the command as [prog, FILE, --region, eu].
        if (command->name() == name)
            return runCommand(*command, QStringList{arguments.value(0)} + rest, out, err);
    }
    err << CliText::tr("Unknown command: %1").arg(name) << Qt::endl;
    return kFailure;
}

} // namespace k39::cli
