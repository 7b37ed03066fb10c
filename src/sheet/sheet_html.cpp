/*
 * Builds the channel sheet as one HTML string from small helpers that each return a finished
 * fragment. sheetHtml fixes the order of the fragments from title to footer, and fieldTable serves
 * both the settings and the texts with different column counts. Text from the sheet passes through
 * escaped() before it enters the markup, so a new fragment must do the same.
 */
#include "sheet_html.h"

namespace k39 {

namespace {

// Shades that stay apart from black text and from each other on a monochrome printer.
const QString kHeaderShade = QStringLiteral("#d0d0d0");
const QString kStripeShade = QStringLiteral("#eeeeee");
// Each pair gets an equal share of the width, here 100 / 2 = 50 percent. The label percentage must
// stay below that share, or nothing is left for the value.
constexpr int kSettingPairsPerRow = 2;
constexpr int kSettingLabelPercent = 26;
constexpr int kTextLabelPercent = 20;

// Line breaks are replaced after the escaping; the other way round, the <br> tags would be escaped
// too and show as text. Empty text becomes a non-breaking space, so its cell or paragraph still
// has content.
QString escaped(const QString& text)
{
    QString html = text.toHtmlEscaped();
    html.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return html.isEmpty() ? QStringLiteral("&nbsp;") : html;
}

// `extra` is appended inside the style attribute, so it has to be CSS declarations, not HTML
// attributes.
QString tableStart(const QString& extra = QString())
{
    return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"4\" "
                          "border=\"1\" style=\"border-collapse: collapse; "
                          "border-color: #000000; %1\">")
        .arg(extra);
}

QString heading(const QString& text)
{
    return QStringLiteral("<p style=\"margin-top: 10px; margin-bottom: 4px; font-size: 11pt; "
                          "font-weight: bold;\">%1</p>")
        .arg(escaped(text));
}

QString titleAndNote(const ChannelSheet& sheet)
{
    QString html = QStringLiteral("<p style=\"margin: 0; font-size: 16pt; font-weight: bold;\">"
                                  "%1</p>")
                       .arg(escaped(sheet.title));
    // A note of nothing but white space adds no paragraph.
    if (!sheet.note.trimmed().isEmpty()) {
        html += QStringLiteral("<p style=\"margin-top: 4px; font-size: 12pt; "
                               "font-weight: bold;\">%1</p>")
                    .arg(escaped(sheet.note.trimmed()));
    }
    return html;
}

QString headerFields(const ChannelSheet& sheet)
{
    QString cells;
    // Both texts go into one arg() call, which fills the places in a single pass, so a "%2" inside
    // a label is not taken for a place.
    for (const SheetField& field : sheet.header)
        cells += QStringLiteral("<td><b>%1:</b> %2</td>")
                     .arg(escaped(field.label), escaped(field.value));
    return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"2\" "
                          "style=\"margin-top: 6px;\"><tr>%1</tr></table>")
        .arg(cells);
}

QString channelTable(const ChannelSheet& sheet)
{
    QString html = tableStart();
    html += QStringLiteral("<thead><tr bgcolor=\"%1\">").arg(kHeaderShade);
    for (const QString& header : sheet.columnHeaders)
        html += QStringLiteral("<th align=\"center\">%1</th>").arg(escaped(header));
    html += QStringLiteral("</tr></thead>");
    // Rows are counted from 0, so the second, fourth and later even channels get the shade.
    for (int row = 0; row < ChannelSheet::kChannels; ++row) {
        // Every other channel shaded, as in the grid, so a row is easy to follow across.
        html += row % 2 == 1 ? QStringLiteral("<tr bgcolor=\"%1\">").arg(kStripeShade)
                             : QStringLiteral("<tr>");
        const auto& cells = sheet.rows[static_cast<std::size_t>(row)];
        // The first cell is set in bold as the row's label; the loop below therefore starts at 1.
        html += QStringLiteral("<td align=\"center\"><b>%1</b></td>").arg(escaped(cells[0]));
        for (std::size_t cell = 1; cell < cells.size(); ++cell)
            html += QStringLiteral("<td align=\"center\">%1</td>").arg(escaped(cells[cell]));
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

// `labelPercent` of the page's width for each label, the rest of a pair's share for its value.
QString fieldTable(const QList<SheetField>& fields, int pairsPerRow, int labelPercent)
{
    QString html = tableStart();
    for (int start = 0; start < fields.size(); start += pairsPerRow) {
        html += QStringLiteral("<tr>");
        for (int i = start; i < start + pairsPerRow; ++i) {
            // value() gives an empty field past the end of the list, which fills up the last row.
            // With 5 fields in pairs of 2, the third row holds field 4 and a blank pair, so the
            // rows have equal numbers of cells.
            const SheetField field = fields.value(i);
            // For the settings a label gets 26 percent and its value 100 / 2 - 26 = 24, so two
            // pairs make 100. For the texts it is 20 and 100 / 1 - 20 = 80.
            html += QStringLiteral("<td bgcolor=\"%1\" width=\"%2%\"><b>%3</b></td>"
                                   "<td width=\"%4%\">%5</td>")
                        .arg(kStripeShade)
                        .arg(labelPercent)
                        .arg(escaped(field.label))
                        .arg(100 / pairsPerRow - labelPercent)
                        .arg(escaped(field.value));
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

QString footer(const ChannelSheet& sheet)
{
    // Without footer text the paragraph is left out altogether, since escaped() would otherwise
    // turn it into a blank line.
    if (sheet.footer.isEmpty())
        return {};
    return QStringLiteral("<p align=\"right\" style=\"margin-top: 8px; font-size: 7pt;\">%1</p>")
        .arg(escaped(sheet.footer));
}

} // namespace

QString sheetHtml(const ChannelSheet& sheet)
{
    return QStringLiteral("<html><body style=\"font-size: 10pt; color: #000000;\">") +
           titleAndNote(sheet) + headerFields(sheet) + channelTable(sheet) +
           heading(sheet.settingsHeading) +
           fieldTable(sheet.settings, kSettingPairsPerRow, kSettingLabelPercent) +
           heading(sheet.textsHeading) + fieldTable(sheet.texts, 1, kTextLabelPercent) +
           footer(sheet) + QStringLiteral("</body></html>");
}

} // namespace k39
