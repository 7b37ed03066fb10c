/*
 * Lists the single byte addresses at which a sent image and its read-back differ, and formats such
 * addresses as ranges of hexadecimal text.
 */
#include "write_verify.h"

#include "clone_protocol.h"

#include "model/number_texts.h"

namespace k39 {

QList<int> writtenBytesThatDiffer(const RadioImage& sent, const RadioImage& readBack)
{
    QList<int> rows;
    // Sorted by row, so the addresses come out ascending whatever order the rows are sent in.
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
    return runsText(runsOf(addresses), hexAddress);
}

} // namespace k39
