/*
 * Formats numbers for display: hexadecimal padded to a fixed width, and ascending lists folded
 * into runs that are then written as text.
 */
#include "number_texts.h"

#include <QStringList>

namespace k39 {

namespace {

QString hexText(int value, int digits)
{
    // Only the digits are upper-cased; the x of the prefix stays small.
    return QStringLiteral("0x") +
           QString::number(value, 16).rightJustified(digits, QLatin1Char('0')).toUpper();
}

} // namespace

QString hexAddress(int address)
{
    return hexText(address, 4);
}

QString hexByte(quint8 byte)
{
    return hexText(byte, 2);
}

NumberRuns runsOf(const QList<int>& ascending)
{
    NumberRuns runs;
    for (const int number : ascending) {
        // A repeated number does not extend a run but starts its own: 4, 4, 5 gives (4, 4), (4,
        // 5).
        if (!runs.isEmpty() && runs.last().second + 1 == number)
            runs.last().second = number;
        else
            runs.append({number, number});
    }
    return runs;
}

QString runsText(const NumberRuns& runs, const std::function<QString(int)>& numberText)
{
    QStringList parts;
    for (const auto& [first, last] : runs) {
        parts << (first == last ? numberText(first)
                                : numberText(first) + QLatin1Char('-') + numberText(last));
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace k39
