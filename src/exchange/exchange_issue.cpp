#include "exchange_issue.h"

#include "exchange_text.h"
#include "printable_text.h"

namespace k39 {

namespace {

// A message that begins with its column's name needs no second name before it:
// "Frequency 145.0 MHz is outside ...", not "Frequency: Frequency 145.0 MHz ...".
QString shownField(const ExchangeIssue& issue)
{
    if (issue.message.startsWith(issue.field + QLatin1Char(' ')))
        return {};
    return issue.field;
}

} // namespace

QString describeIssue(const QString& source, const ExchangeIssue& issue)
{
    QString text = source;
    if (issue.line > 0)
        text += QLatin1Char(':') + QString::number(issue.line);
    if (const QString field = shownField(issue); !field.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(": ")) + quotedPiece(field);
    return (text.isEmpty() ? QString() : text + QStringLiteral(": ")) + issue.message;
}

QString describeIssueByLine(const ExchangeIssue& issue)
{
    if (issue.line <= 0)
        return describeIssue(QString(), issue);
    const QString field = shownField(issue);
    if (field.isEmpty())
        return ExchangeText::tr("Line %1: %2").arg(issue.line).arg(issue.message);
    return ExchangeText::tr("Line %1, %2: %3")
        .arg(issue.line)
        .arg(quotedPiece(field), issue.message);
}

} // namespace k39
