/*
 * Turns the outcome of a write into a ProgrammedUnit and appends it to the programming record.
 * recordWrite is the entry point: it does nothing when recording is off, and otherwise builds the
 * unit and appends it in one step.
 */
#include "write_record.h"

#include "cable_ports.h"
#include "many_radios.h"

namespace k39 {

ProgrammedUnit programmedUnit(const QString& portName, const RadioOperationResult& result,
                              const QString& filePath, const RadioImage& fileImage)
{
    ProgrammedUnit unit;
    const QDateTime now = QDateTime::currentDateTime();
    // The instant stays the same, but it now carries a fixed UTC offset instead of plain local
    // time.
    unit.time = now.toOffsetFromUtc(now.offsetFromUtc()); // the record says its zone
    unit.portName = portName;
    unit.usbId = portUsbId(portName);
    unit.filePath = filePath;
    unit.imageHash = shortImageHash(
        QByteArray(reinterpret_cast<const char*>(fileImage.data()), RadioImage::kSize));
    unit.keptTuning = result.keptTuning;
    unit.verified = result.outcome == RadioOperationResult::Outcome::Verified;
    // Verified is tested first, so a write that succeeded without reaching that outcome is
    // recorded as not checked.
    if (unit.verified)
        unit.result = QStringLiteral("verified");
    else if (result.succeeded())
        unit.result = QStringLiteral("written, not checked");
    else
        unit.result = QStringLiteral("failed: ") + ManyRadiosWriter::failureText(result);
    unit.backupPath = result.backupPath;
    return unit;
}

QString recordWrite(const WriteRecordPlace& place, const QString& portName,
                    const RadioOperationResult& result, const QString& filePath,
                    const RadioImage& fileImage)
{
    if (!place.enabled)
        return {};
    // A DataFileError becomes the returned message; other exceptions pass through to the caller.
    try {
        appendProgrammingRecord(programmedUnit(portName, result, filePath, fileImage), place.path);
    } catch (const DataFileError& e) {
        return e.message();
    }
    return {};
}

} // namespace k39
