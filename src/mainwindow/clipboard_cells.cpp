/*
 * Turns clipboard text into rows of trimmed fields and then fits those rows into the grid's
 * columns. Both steps judge the block as a whole: one tab anywhere makes tabs the separator of
 * every line, and the widest row decides the first column of all rows.
 */
#include "clipboard_cells.h"

#include "channel_table_model.h"

#include <algorithm>

namespace k39 {

QList<QStringList> clipboardCells(const QString& text, bool decimalComma)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // One final line break is dropped; further blank lines stay and become rows of their own,
    // which keeps later lines on their channels.
    if (lines.endsWith(QLatin1Char('\n')))
        lines.chop(1);
    const bool tabs = lines.contains(QLatin1Char('\t'));
    QList<QStringList> rows;
    if (lines.isEmpty())
        return rows;
    for (const QString& line : lines.split(QLatin1Char('\n'))) {
        QStringList fields;
        if (tabs)
            fields = line.split(QLatin1Char('\t'));
        else if (decimalComma)
            fields = QStringList{line};
        else
            fields = line.split(QLatin1Char(','));
        for (QString& field : fields)
            field = field.trimmed();
        rows << fields;
    }
    return rows;
}

PlacedCells placeCells(QList<QStringList> rows, int cursorColumn)
{
    constexpr int kColumns = ChannelTableModel::kColumns;
    int widest = 0;
    for (const QStringList& row : rows)
        widest = std::max(widest, int(row.size()));
    PlacedCells placed;
    if (widest >= kColumns) {
        for (QStringList& row : rows) {
            if (!row.isEmpty())
                row.removeFirst(); // the channel number
        }
        placed.firstColumn = 1;
    } else if (widest == kColumns - 1) {
        placed.firstColumn = 1;
    } else {
        placed.firstColumn = std::max(cursorColumn, 1);
    }
    for (QStringList& row : rows) {
        // With ten columns and a first column of 8, a row of four cells keeps two.
        while (placed.firstColumn + row.size() > kColumns)
            row.removeLast();
    }
    placed.rows = rows;
    return placed;
}

} // namespace k39
