#pragma once

#include <QByteArray>
#include <QString>

class QTextStream;

namespace k39 {
struct AppState;
class RadioImage;
} // namespace k39

namespace k39::cli {

// The whole file; throws CliError naming the file and the system's reason.
QByteArray readWholeFile(const QString& path);

// The image of the data file at `path`, loaded into the state as opening it does, or the image
// alone. Failures throw CliError naming the file.
void loadNamedDataFile(AppState& state, const QString& path);
RadioImage readNamedDataFile(const QString& path);

// Replaces the file only by a complete new one; throws CliError naming the file.
void writeWholeFile(const QString& path, const QByteArray& bytes);

} // namespace k39::cli
