#pragma once

#include <QByteArray>
#include <QString>

class QTextStream;

namespace k39 {
class Document;
class RadioImage;
} // namespace k39

namespace k39::cli {

// The whole file; throws CliError naming the file and the system's reason.
QByteArray readWholeFile(const QString& path);

// The data file at `path`, loaded into the state as opening it does, or its image alone
// (band-limit bytes as the file holds them), and the state's image written to `path`.
// Failures throw CliError naming the file, what was being done and why, e.g.
//   Cannot open "x.tw".
//   Incorrect File Type. (the record holds 8207 bytes instead of 8208)
void loadNamedDataFile(Document& state, const QString& path);
RadioImage readNamedDataFile(const QString& path);
void writeNamedDataFile(const Document& state, const QString& path);

// Replaces the file only by a complete new one, as a data file is saved; throws CliError
// naming the file.
void writeWholeFile(const QString& path, const QByteArray& bytes);

// Throws CliError when `output` names the same file as `input` (also through a link):
// writing it would destroy the input.
void refuseSameFile(const QString& input, const QString& output);

} // namespace k39::cli
