#pragma once

#include <QList>
#include <QString>

namespace k39 {

// One finding of an import: where it is (a line of the text, 0 when the finding has no
// line, and the column or key) and what is wrong or what was changed.
struct ExchangeIssue {
    int line = 0;
    QString field;
    QString message;
};

// "SOURCE:LINE: FIELD: MESSAGE", leaving out the parts an issue does not have.
QString describeIssue(const QString& source, const ExchangeIssue& issue);
// "Line LINE, FIELD: MESSAGE" in the current language, for a message box.
QString describeIssueByLine(const ExchangeIssue& issue);

// What an import found: errors refuse it as a whole, notes tell of changes it made.
struct ExchangeReport {
    QList<ExchangeIssue> errors;
    QList<ExchangeIssue> notes;

    bool ok() const { return errors.isEmpty(); }
    void error(int line, const QString& field, const QString& message)
    {
        errors.append({line, field, message});
    }
    void note(int line, const QString& field, const QString& message)
    {
        notes.append({line, field, message});
    }
};

} // namespace k39
