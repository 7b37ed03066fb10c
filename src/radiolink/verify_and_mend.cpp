#include "verify_and_mend.h"

#include "clone_protocol.h"
#include "serial_link.h"

#include "model/image_layout.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QStringList>

#include <algorithm>

namespace k39 {

namespace {

class MendText
{
    Q_DECLARE_TR_FUNCTIONS(k39::VerifyAndMend)
};

QString hexAddress(int address)
{
    return QStringLiteral("0x") +
           QString::number(address, 16).rightJustified(4, QLatin1Char('0')).toUpper();
}

// The rows that are not channels, by what they hold; the first row of each part.
struct RowPart {
    int firstRow;
    int lastRow;
    const char* name;
};

constexpr RowPart kRowParts[] = {
    {0x0000, 0x0000, QT_TRANSLATE_NOOP("k39::VerifyAndMend", "the row before the channels")},
    {0x0110, 0x0170, QT_TRANSLATE_NOOP("k39::VerifyAndMend", "the function settings")},
    {0x0190, 0x01F0, QT_TRANSLATE_NOOP("k39::VerifyAndMend", "the identification and band")},
    {0x0200, 0x02F0, QT_TRANSLATE_NOOP("k39::VerifyAndMend", "the reserved rows")},
    {0x0300, 0x0370, QT_TRANSLATE_NOOP("k39::VerifyAndMend", "the messages")},
    {0x0380, 0x03A0, QT_TRANSLATE_NOOP("k39::VerifyAndMend", "the band limits and tuning")},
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

QString rowsDescription(const QList<int>& rowAddresses)
{
    QStringList channels;
    QStringList parts;
    for (const int address : rowAddresses) {
        if (address >= layout::kChannelRecordsFirst && address <= layout::kChannelRecordsLast)
            channels.append(QString::number(address / layout::kChannelRecordSize));
    }
    if (!channels.isEmpty())
        parts.append(
            (channels.size() == 1 ? MendText::tr("channel %1") : MendText::tr("channels %1"))
                .arg(channels.join(QStringLiteral(", "))));
    for (const RowPart& part : kRowParts) {
        QStringList addresses;
        for (const int address : rowAddresses) {
            if (address >= part.firstRow && address <= part.lastRow)
                addresses.append(hexAddress(address));
        }
        if (!addresses.isEmpty())
            parts.append(QStringLiteral("%1 (%2)").arg(
                QCoreApplication::translate("k39::VerifyAndMend", part.name),
                addresses.join(QStringLiteral(", "))));
    }
    return parts.join(QStringLiteral("; "));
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
    return MendText::tr("The radio on %1 holds other bytes than were written in %2, also when "
                        "read again after writing them again.")
        .arg(portName, rowsDescription(differingRows));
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
    const auto fail = [&](const CloneFailure& f) {
        failure = f;
        exchange.cancel();
        loop.quit();
    };
    QObject::connect(&exchange, &CloneExchange::failed, &loop, fail);
    QObject::connect(&exchange, &CloneExchange::stalled, &loop, fail);
    exchange.start(portName);
    loop.exec();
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
        for (const int address : differ) {
            if (!rewritten.contains(address))
                rewritten.append(address);
        }
        if (outcome.failure)
            break;
    }
    outcome.rowsWrittenAgain = int(rewritten.size());
    outcome.differingRows = differ;
    outcome.holdsEveryRow = !outcome.failure && differ.isEmpty();
    return outcome;
}

} // namespace k39
