#include "write_verify.h"

#include "clone_protocol.h"

#include <QStringList>

namespace k39 {

namespace {

QString hexAddress(int address)
{
    return QStringLiteral("0x") +
           QString::number(address, 16).rightJustified(4, QLatin1Char('0')).toUpper();
}

} // namespace

QList<int> writtenBytesThatDiffer(const RadioImage& sent, const RadioImage& readBack)
{
    QList<int> rows;
    for (const int address : clone::kWriteOrder)
        rows.append(address / clone::kBlockSize);
    std::sort(rows.begin(), rows.end());
    QList<int> addresses;
    for (const int row : rows) {
        for (int address = row * clone::kBlockSize; address < (row + 1) * clone::kBlockSize;
             ++address) {
            if (sent.at(address) != readBack.at(address))
                addresses.append(address);
        }
    }
    return addresses;
}

QString addressRanges(const QList<int>& addresses)
{
    QStringList parts;
    for (qsizetype i = 0; i < addresses.size();) {
        qsizetype last = i;
        while (last + 1 < addresses.size() && addresses.at(last + 1) == addresses.at(last) + 1)
            ++last;
        parts.append(last == i ? hexAddress(addresses.at(i))
                               : hexAddress(addresses.at(i)) + QLatin1Char('-') +
                                     hexAddress(addresses.at(last)));
        i = last + 1;
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace k39
