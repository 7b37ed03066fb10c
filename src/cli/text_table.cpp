/*
 * Aligns rows of text in columns for a fixed-width display. One pass over the rows finds the
 * widest cell of each column, and a second writes the lines padded to those widths.
 */
#include "text_table.h"

#include <algorithm>

namespace k39::cli {

namespace {

bool isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

int displayWidth(const QString& text)
{
    int width = 0;
    // Counts whole code points: a character from 0x20000 up is two UTF-16 units but must be tested
    // as one.
    for (const char32_t c : text.toUcs4())
        width += isWide(c) ? 2 : 1;
    return width;
}

} // namespace

QString textTable(const QList<QStringList>& rows, int indent)
{
    QList<int> widths;
    for (const QStringList& row : rows) {
        for (int c = 0; c < row.size(); ++c) {
            // Rows may differ in length; a longer one adds columns.
            if (c >= widths.size())
                widths.append(0);
            widths[c] = std::max(widths[c], displayWidth(row[c]));
        }
    }
    QString out;
    for (const QStringList& row : rows) {
        QString line(indent, QLatin1Char(' '));
        for (int c = 0; c < row.size(); ++c) {
            line += row[c];
            // In a column 5 wide, "SQ" gets 5 - 2 + 2 = 5 spaces. The last cell gets none.
            if (c + 1 < row.size())
                line += QString(widths[c] - displayWidth(row[c]) + 2, QLatin1Char(' '));
        }
        // Empty cells at the end of a row would otherwise leave their padding behind.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        out += line + QLatin1Char('\n');
    }
    return out;
}

} // namespace k39::cli
