/*
 * Checks a written radio by comparing the image sent with the image read back, row by row, and
 * alternates read and write exchanges until they agree, an exchange fails or the rounds run out.
 * verifyAndMend holds the loop and recomputes its list of differing rows after each successful
 * read. runRowExchange turns one signal-driven exchange into a blocking call by running a nested
 * event loop.
 */
#include "verify_and_mend.h"

#include "clone_protocol.h"
#include "serial_link.h"

#include "exchange/difference_names.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>

namespace k39 {

namespace {

class MendText
{
    Q_DECLARE_TR_FUNCTIONS(k39::VerifyAndMend)
};

// The rows in the order a write sends them.
QList<int> inWriteOrder(const QList<int>& rows)
{
    QList<int> ordered;
    for (const int address : clone::kWriteOrder) {
        if (rows.contains(address))
            ordered.append(address);
    }
    return ordered;
}

} // namespace

// One differing byte is enough to list a row, so the inner loop stops there and a row appears
// once. The write order need not ascend, so the result is sorted; inWriteOrder puts rows back into
// sending order before a write.
QList<int> writtenRowsThatDiffer(const RadioImage& sent, const RadioImage& readBack)
{
    QList<int> rows;
    for (const int address : clone::kWriteOrder) {
        for (int i = address; i < address + clone::kBlockSize; ++i) {
            if (sent.at(i) != readBack.at(i)) {
                rows.append(address);
                break;
            }
        }
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

QString MendOutcome::mendedText() const
{
    if (rowsWrittenAgain == 0)
        return {};
    return rowsWrittenAgain == 1
               ? MendText::tr("1 row was written again.")
               : MendText::tr("%1 rows were written again.").arg(rowsWrittenAgain);
}

QString MendOutcome::differenceText(const QString& portName) const
{
    return MendText::tr("The radio on %1 holds other values than were written, also when read "
                        "again after writing them again: %2.")
        .arg(portName, differencesSentence(differences));
}

std::optional<CloneFailure> runRowExchange(SerialLink& link, const QString& portName,
                                           clone::Direction direction, const QList<int>& rows,
                                           RadioImage& image, const CloneTimings& timings)
{
    CloneExchange exchange(direction, link);
    exchange.setTimings(timings);
    exchange.setRows(rows);
    exchange.setReadTwice(direction == clone::Direction::Read);
    if (direction == clone::Direction::Write)
        exchange.setSource(image);
    QEventLoop loop;
    std::optional<CloneFailure> failure;
    QObject::connect(&exchange, &CloneExchange::completed, &loop, &QEventLoop::quit);
    // A stall ends the exchange just as a failure does: the reason is kept, the exchange cancelled
    // and the loop released.
    const auto fail = [&](const CloneFailure& f) {
        failure = f;
        exchange.cancel();
        loop.quit();
    };
    QObject::connect(&exchange, &CloneExchange::failed, &loop, fail);
    QObject::connect(&exchange, &CloneExchange::stalled, &loop, fail);
    exchange.start(portName);
    loop.exec();
    // A failed read leaves `image` as it was, so the caller keeps its last complete reading.
    if (!failure && direction == clone::Direction::Read)
        exchange.copyBlocksInto(image);
    return failure;
}

MendOutcome verifyAndMend(SerialLink& link, const QString& portName, const RadioImage& sent,
                          const RadioImage& readBack, const CloneTimings& timings)
{
    MendOutcome outcome;
    RadioImage radio = readBack;
    QList<int> differ = writtenRowsThatDiffer(sent, radio);
    QList<int> rewritten;
    // If kSilentResends were 2, the longest course would be read, write, read, write, read: the
    // last round only reads, so the verdict rests on a reading taken after the last write. With no
    // differing rows at the start, no exchange runs.
    for (int round = 0; !differ.isEmpty(); ++round) {
        // What read back otherwise is read again before anything is written again.
        outcome.failure =
            runRowExchange(link, portName, clone::Direction::Read, differ, radio, timings);
        if (outcome.failure)
            break;
        differ = writtenRowsThatDiffer(sent, radio);
        if (differ.isEmpty() || round == CloneExchange::kSilentResends)
            break;
        RadioImage source = sent;
        outcome.failure = runRowExchange(link, portName, clone::Direction::Write,
                                         inWriteOrder(differ), source, timings);
        // Counted before the failure is checked, so rows of a failed write are included; a row
        // sent in two rounds counts once.
        for (const int address : differ) {
            if (!rewritten.contains(address))
                rewritten.append(address);
        }
        if (outcome.failure)
            break;
    }
    outcome.rowsWrittenAgain = int(rewritten.size());
    outcome.differingRows = differ;
    outcome.differences = rowDifferences(sent, radio, differ);
    outcome.holdsEveryRow = !outcome.failure && differ.isEmpty();
    return outcome;
}

} // namespace k39
