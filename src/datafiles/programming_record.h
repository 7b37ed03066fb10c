#pragma once

#include "data_file_error.h"

#include <QDateTime>
#include <QString>

// A dealer keeps a record of every radio programmed: one CSV line per write, appended to
// programmed.csv in the data folder (next to the read backups), so that what each unit got
// and how it ended can be looked up later.
namespace k39 {

struct ProgrammedUnit {
    QDateTime time;
    QString portName;
    QString usbId; // "VID:PID" of the cable, empty when the port has none
    QString filePath; // the data file written; empty for the window's unsaved document
    QString imageHash; // short hash of the file's image, see shortImageHash
    bool keptTuning = false;
    bool verified = false;
    QString result; // "verified", or "failed: " and why
    QString backupPath; // the radio's previous memory, when it was read first
};

// The record in the data folder; empty when there is no data folder.
QString programmingRecordPath();

// The first 12 hex digits of the SHA-256 of the image's bytes.
QString shortImageHash(const QByteArray& imageBytes);

// The CSV header line and a unit's line, each without the line end.
QString programmingRecordHeader();
QString programmingRecordLine(const ProgrammedUnit& unit);

// Appends the unit's line (and the header to a new or empty file), holding a lock file so
// that processes writing at once take turns; a line is written whole or not at all.
// Throws DataFileError naming the file.
void appendProgrammingRecord(const ProgrammedUnit& unit, const QString& path);

} // namespace k39
