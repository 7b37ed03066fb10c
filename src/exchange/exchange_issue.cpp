#include "exchange_issue.h"

namespace k39 {

QString describeIssue(const QString& source, const ExchangeIssue& issue)
{
    QString text = source;
    if (issue.line > 0)
        text += QLatin1Char(':') + QString::number(issue.line);
    if (!issue.field.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral(": ")) + issue.field;
    return (text.isEmpty() ? QString() : text + QStringLiteral(": ")) + issue.message;
}

} // namespace k39
