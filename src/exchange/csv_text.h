#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>

// Comma-separated text as spreadsheets write it: fields in double quotes may hold the
// delimiter, line breaks and doubled quotes; lines end in LF, CRLF or CR.
namespace k39::csv {

// The text of a file's bytes: without a byte-order mark, UTF-8 where the bytes are
// UTF-8, the system's ANSI code page otherwise.
QString decode(const QByteArray& bytes);

// One line of fields, each quoted where it needs to be, ending in "\n".
QString line(const QStringList& fields, QChar delimiter = QLatin1Char(','));

} // namespace k39::csv
