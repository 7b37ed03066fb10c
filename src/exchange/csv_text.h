#pragma once

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated text as spreadsheets write it: fields in double quotes may hold the
// delimiter, line breaks and doubled quotes; lines end in LF, CRLF or CR.
namespace k39::csv {

struct Record {
    int line = 0; // the line the record starts on, from 1
    QStringList fields;
};

struct Table {
    QList<Record> records;     // blank lines left out
    int unclosedQuoteLine = 0; // the line of a quote that is never closed, 0 if none
};

// The text of a file's bytes: without a byte-order mark, UTF-8 where the bytes are
// UTF-8, the system's ANSI code page otherwise.
QString decode(const QByteArray& bytes);

// The delimiter of the first line: a comma, or a semicolon or tab where the line has
// more of those than commas (spreadsheets of some locales, pasted cells).
QChar guessDelimiter(const QString& text);

Table parse(const QString& text, QChar delimiter);

// One line of fields, each quoted where it needs to be, ending in "\n".
QString line(const QStringList& fields, QChar delimiter = QLatin1Char(','));

} // namespace k39::csv
