#pragma once

#include "locale/language.h"

#include <QCommandLineOption>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>
#include <utility>
#include <stdexcept>

class QCommandLineParser;
class QTextStream;

namespace k39::cli {

constexpr int kSuccess = 0;
constexpr int kFailure = 1;

// A positional argument as --help lists it.
struct CommandArgument {
    QString name;
    QString description;
};

// One sub-command of k39-cli. `arguments` starts with the program name followed by the
// sub-command's own arguments; the result is the process exit status. Failures may also be
// thrown as CliError or DataFileError: the command line reports them once, at its boundary.
class Command
{
public:
    virtual ~Command() = default;
    virtual QString name() const = 0;
    virtual QString summary() const = 0;
    // What the command takes, declared once: the parser and its --help are built from these.
    virtual QList<QCommandLineOption> options() const { return {}; }
    virtual QList<CommandArgument> positionalArguments() const { return {}; }
    virtual int run(const QStringList& arguments, QTextStream& out, QTextStream& err) = 0;

protected:
    // Parses `arguments` with the declared options and arguments. Returns the exit status when
    // the command is already done (a parse error reported on `err`, or --help printed on
    // `out`); nothing otherwise.
    std::optional<int> parse(QCommandLineParser& parser, const QStringList& arguments,
                             QTextStream& out, QTextStream& err) const;
};

// Options that several commands take, declared once.
namespace commonoptions {
QCommandLineOption json();
QCommandLineOption language();
QCommandLineOption output(const QString& description);
// -o FILE of the commands that write a data file.
QCommandLineOption dataFileOutput();
} // namespace commonoptions

// A failure of the command line itself, with the message for the user.
class CliError : public std::runtime_error
{
public:
    explicit CliError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message)
    {}
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Texts of the command line, through the translator.
class CliText
{
    Q_DECLARE_TR_FUNCTIONS(k39::cli)
};

// The parser's help with the usage line naming the program and, if given, the command.
QString helpFor(const QCommandLineParser& parser, const QString& command = QString());

// The value of --lang: "en" gives 0 (English), "zh" 1 (Chinese), anything else nothing.
std::optional<UiLanguage> parseLanguage(const QString& text);
// --locations FIRST-LAST: the first and last Location, or nothing for any other text.
std::optional<std::pair<int, int>> parseLocationRange(const QString& text);
// The language --lang chose; throws CliError for any other value than en and zh.
UiLanguage chosenLanguage(const QCommandLineParser& parser);
// The one positional argument; throws CliError with `missing` when there is not exactly one.
QString onlyArgument(const QCommandLineParser& parser, const QString& missing);
// Throws CliError naming the first positional argument, if there is one.
void refuseArguments(const QCommandLineParser& parser);

} // namespace k39::cli
