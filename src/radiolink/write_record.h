#pragma once

#include "radio_operation.h"

#include "datafiles/programming_record.h"

#include <QString>

namespace k39 {

// Where writes are recorded: a chosen file, the data folder's record, or nowhere.
struct WriteRecordPlace {
    bool enabled = true;
    QString path = programmingRecordPath();
};

// The record's line for a write of `fileImage` (from `filePath`) that ended with `result`
// on `portName`.
ProgrammedUnit programmedUnit(const QString& portName, const RadioOperationResult& result,
                              const QString& filePath, const RadioImage& fileImage);

// Appends the write's line; returns why it could not be recorded, empty when it was (or
// when recording is off).
QString recordWrite(const WriteRecordPlace& place, const QString& portName,
                    const RadioOperationResult& result, const QString& filePath,
                    const RadioImage& fileImage);

} // namespace k39
