#pragma once

#include "data_file_error.h"
#include "model/radio_image.h"

#include <QByteArray>
#include <QString>

// The ".tw" data file: the plainDataFile record, Eliminator-encoded, nothing else.
//
//   offset 0   6 bytes      "SLQFEO"
//   offset 6   10 bytes     0xFF (written, never examined)
//   offset 16  8,192 bytes  the image, radio address a at 16 + a
namespace k39 {

class Document;

namespace datafile {
constexpr char kSignature[] = "SLQFEO";
constexpr int kSignatureSize = 6;
constexpr int kPaddingSize = 10;
constexpr quint8 kPaddingValue = 0xFF;
constexpr int kImageOffset = kSignatureSize + kPaddingSize;
constexpr int kRecordSize = kImageOffset + RadioImage::kSize; // 8,208
} // namespace datafile

// The uncompressed 8,208-byte record of an image.
QByteArray plainDataFile(const RadioImage& image);

// The bytes of a data file holding `image`. Throws DataFileError.
QByteArray encodeDataFile(const RadioImage& image);

// The image held by a data file's bytes. Throws DataFileError ("Incorrect File Type.")
// with the title "K39" when the record is not a plainDataFile and "Error" when the
// bytes do not decode.
RadioImage decodeDataFile(const QByteArray& bytes);

// Saves document.image at `path`. An existing file is replaced only by a complete new one,
// which keeps its permissions; a read-only file, a directory, a pipe or a device is left
// alone. Throws DataFileError naming the file, with the system's description of a failure.
void writeDataFile(const Document& document, const QString& path);

// Replaces the image with the one in a data file's bytes and brings the document up to
// date: band, snapshot, band limits, channel table and settings. Throws DataFileError
// and leaves the document untouched when the bytes are not a data file.
void loadDataFile(Document& document, const QByteArray& bytes);

// The contents of the data file at `path`. Only a regular file is read; anything else,
// and a file that cannot be read, throws DataFileError naming the file, with the system's
// description and the title "K39".
QByteArray readDataFile(const QString& path);

// Reads the file at `path` and loads it.
void loadDataFileFromPath(Document& document, const QString& path);

} // namespace k39
