#pragma once

#include "data_file_error.h"
#include "model/radio_image.h"

#include <QDateTime>
#include <QString>

// Every image read from a radio is also kept as a data file in the user's data folder, so
// that what the radio held survives an unsaved exit or an overwritten file:
//
//   <AppDataLocation of k39>/backups/read-2026-12-17_14-03-09.tw
//
// Only the kBackupsKept most recently written are kept, never counting or removing the one
// just made; files not named exactly so, and links, are never touched.
namespace k39 {

constexpr int kBackupsKept = 200;

// The folder, the same for k39 and k39-cli.
QString backupFolder();

// Saves `image` as the backup of a read made at `when`, then removes the oldest backups
// beyond `keep`. Returns the new file's path. Throws DataFileError when it cannot be saved.
QString saveReadBackup(const RadioImage& image, const QString& folder = backupFolder(),
                       const QDateTime& when = QDateTime::currentDateTime(),
                       int keep = kBackupsKept);

} // namespace k39
