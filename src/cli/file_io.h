#pragma once

#include <QByteArray>
#include <QString>

class QTextStream;

namespace k39::cli {

// The whole file; throws CliError naming the file and the system's reason.
QByteArray readWholeFile(const QString& path);

// Replaces the file only by a complete new one; throws CliError naming the file.
void writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace k39::cli
