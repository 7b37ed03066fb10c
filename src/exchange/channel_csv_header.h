#pragma once

#include <QString>
#include <QStringList>

#include <array>

namespace k39::csv {
class ByteRecord;
}

// The columns of a channel list as the reader understands them: the spreadsheet column set
// k39 writes, and the other common layout with receive and transmit frequencies (or an
// offset with its direction) and a tone per direction, found by their header names.
namespace k39::csvheader {

// clang-format off
enum Role {
    Location, Frequency, TxFrequency, Duplex, OffsetDirection, Offset, ToneMode, RToneFreq,
    CToneFreq, DtcsCode, DtcsPolarity, RxDtcsCode, CrossMode, RxTone, TxTone, Mode, Bandwidth,
    Skip, Scan, Power, BusyLock, Comment, RoleCount
};
// clang-format on

struct ColumnMap {
    bool header = false; // the first record names the columns
    std::array<int, RoleCount> index{}; // the column of each role, -1 where there is none
    std::array<QString, RoleCount> name; // the column's name as the list writes it
    QStringList notRead; // columns k39 does not read, as the list names them
    QString error; // a column whose meaning is not certain
    bool has(Role role) const { return index[role] >= 0; }
};

// The columns of a list whose first record is `first`: a header when it names a receive
// frequency column, the column set k39 writes in its order otherwise.
ColumnMap mapColumns(const csv::ByteRecord& first);

} // namespace k39::csvheader
