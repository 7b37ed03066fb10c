#include "exchange_issue.h"

#include "exchange_text.h"
#include "printable_text.h"

namespace k39 {

QString describeIssue(const QString& source, const ExchangeIssue& issue)
{
    QString text = source;
    if (issue.line > 0)
        text += QLatin1Char(':') + QString::number(issue.line);
    if (!issue.field.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(": ")) + quotedPiece(issue.field);
    return (text.isEmpty() ? QString() : text + QStringLiteral(": ")) + issue.message;
}

QString describeIssueByLine(const ExchangeIssue& issue)
{
    if (issue.line <= 0)
        return describeIssue(QString(), issue);
    if (issue.field.isEmpty())
        return ExchangeText::tr("Line %1: %2").arg(issue.line).arg(issue.message);
    return ExchangeText::tr("Line %1, %2: %3")
        .arg(issue.line)
        .arg(quotedPiece(issue.field), issue.message);
}

} // namespace k39
