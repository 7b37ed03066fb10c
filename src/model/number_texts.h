#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <functional>

// Numbers as messages and reports write them.
namespace k39 {

// "0x" and upper-case hex digits, zero-padded: an address has four ("0x03A0"), a byte two ("0x06").
QString hexAddress(int address);
QString hexByte(quint8 byte);

// Runs of consecutive numbers, first and last.
using NumberRuns = QList<QPair<int, int>>;
// The runs of ascending numbers: 1, 4, 5 gives (1, 1), (4, 5).
NumberRuns runsOf(const QList<int>& ascending);
// "1, 4-5": each run as its number or first-last, each number written by `numberText`.
QString runsText(
    const NumberRuns& runs,
    const std::function<QString(int)>& numberText = [](int n) { return QString::number(n); });

} // namespace k39
