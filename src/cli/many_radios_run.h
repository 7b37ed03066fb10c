#pragma once

#include "radiolink/many_radios.h"
#include "radiolink/write_record.h"

#include <QString>
#include <QStringList>

class QTextStream;

namespace k39::cli {

// The data file a run writes: its path for the record and its image.
struct WrittenFile {
    QString path;
    RadioImage image;
};

// Writes to the radios on `portNames` at once, a line on `out` for each unit as it ends, and
// a record line per unit. With `options.continuous` each port goes on with its next radio
// until standard input ends (or a line "q") or Ctrl+C. The first Ctrl+C takes no new radio
// and lets the units under way end; a second stops them at once, naming each port left
// half-written. Returns the exit status: success only when every unit was verified.
int writeManyRadios(const QStringList& portNames, const ManyRadiosOptions& options,
                    const WrittenFile& file, const WriteRecordPlace& record, QTextStream& out,
                    QTextStream& err);

} // namespace k39::cli
