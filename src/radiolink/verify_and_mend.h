#pragma once

#include "clone_exchange.h"
#include "clone_failure.h"

#include "exchange/image_diff.h"
#include "model/radio_image.h"

#include <QList>
#include <QString>

#include <optional>

namespace k39 {

class SerialLink;

// What checking a written radio came to.
struct MendOutcome {
    bool holdsEveryRow = false; // the radio holds every written row (perhaps after mending)
    int rowsWrittenAgain = 0;
    QList<int> differingRows; // row addresses the radio still holds otherwise
    QList<ImageDifference> differences; // what those rows hold otherwise, field by field
    std::optional<CloneFailure> failure; // an exchange of the check that failed

    // For a radio that holds every row: "" or "2 rows were written again."
    QString mendedText() const;
    // For one that does not: names the channels and settings affected.
    QString differenceText(const QString& portName) const;
};

// The rows a write sends (row addresses, in ascending order) where the two images differ.
QList<int> writtenRowsThatDiffer(const RadioImage& sent, const RadioImage& readBack);

// After a write and its read-back: the rows that read back otherwise are read again first
// (the read-back itself may have been corrupted on the line), the rows that really differ
// are written again and read again, up to the resend limit. Every step is its own
// exchange on `portName`, read ones checked (each block read until two readings agree).
MendOutcome verifyAndMend(SerialLink& link, const QString& portName, const RadioImage& sent,
                          const RadioImage& readBack, const CloneTimings& timings = {});

// Runs one exchange of `rows` (all when empty) to its end on the event loop. A read puts
// what it read into `image`; a write sends from it. Returns the failure, if any.
std::optional<CloneFailure> runRowExchange(SerialLink& link, const QString& portName,
                                           clone::Direction direction, const QList<int>& rows,
                                           RadioImage& image, const CloneTimings& timings);

} // namespace k39
