/*
 * Lays a ShownState out as readable text, one section after another. Each section after the band
 * line collects rows of cells and leaves the alignment to textTable. Settings, messages and tuning
 * stand under a heading and are indented by two, while the channel grid starts at the margin.
 */
#include "show_table.h"

#include "command.h"
#include "json_text.h"
#include "text_table.h"

#include "exchange/printable_text.h"
#include "model/channel_texts.h"
#include "model/function_settings_texts.h"
#include "model/words.h"

namespace k39::cli {

namespace {

QString heading(const QString& text)
{
    return text + QLatin1Char('\n');
}

QString bandSection(const ShownState::Band& band)
{
    // arg() applies to the last literal alone, so a percent sign in the band name is not taken for
    // a placeholder. The limits use the JSON number format, so both outputs write them alike.
    return CliText::tr("Range") + QStringLiteral(": ") + band.name +
           QStringLiteral(" (%1-%2 MHz)\n").arg(json::number(band.lower), json::number(band.upper));
}

QString channelSection(const ShownState& shown)
{
    QStringList headers;
    // Column 0 heads the channel number, so the loop runs up to and including kCells: 10 headers
    // over 1 number and 9 cells.
    for (int column = 0; column <= ShownState::kCells; ++column)
        headers << channelColumnHeader(column);
    QList<QStringList> rows{headers};
    for (int row = 0; row < ShownState::kChannels; ++row) {
        QStringList cells{QString::number(row + 1)};
        for (const QString& cell : shown.channels[row])
            cells << cell;
        rows << cells;
    }
    return textTable(rows);
}

QString settingValue(const SettingBinding& b, const FunctionSettings& settings)
{
    // Must test the kind before reading, as settingsJson does, because it tells which of the two
    // member pointers applies.
    if (b.kind == SettingKind::CheckBox)
        return settings.*b.checked ? QStringLiteral("[x]") : QStringLiteral("[ ]");
    return settingEntryText(b, settings.*b.entry);
}

QString settingsSection(const FunctionSettings& settings)
{
    QList<QStringList> rows;
    for (const SettingBinding& b : kSettingBindings)
        rows << QStringList{settingLabel(b), settingValue(b, settings)};
    return heading(CliText::tr("Optional Set")) + textTable(rows, 2);
}

QString messageSection(const ShownState& shown)
{
    // Texts from the file: control characters shown escaped, never sent to the terminal.
    const QList<QStringList> custom{{customInfoLabel(), printableText(shown.settings.customInfo)}};
    // The slots get a table of their own, so the width of the custom information label does not
    // shift them: messages start after 2 + 1 + 2 = 5 characters.
    const QList<QStringList> slotRows{{QStringLiteral("1"), printableText(shown.messages[0])},
                                      {QStringLiteral("2"), printableText(shown.messages[1])}};
    return heading(CliText::tr("Embedded")) + textTable(custom, 2) +
           words::resource(words::ResourceId::EmbeddedMessage) + QLatin1Char('\n') +
           textTable(slotRows, 2);
}

QString tuningSection(const ShownState::Tuning& tuning)
{
    auto numbers = [](const QList<int>& values) {
        QStringList texts;
        for (int value : values)
            texts << QString::number(value);
        return texts;
    };
    // The empty first cell moves the headers one column right, above the values instead of the row
    // labels. "Noise" makes that first column at least 5 wide, so values start after 2 + 5 + 2 = 9
    // characters.
    const QList<QStringList> rows{QStringList{QString()} + tuning.columns,
                                  QStringList{QStringLiteral("SQ")} + numbers(tuning.sq),
                                  QStringList{QStringLiteral("Noise")} + numbers(tuning.noise)};
    return heading(CliText::tr("Tune")) + textTable(rows, 2);
}

} // namespace

QString showTable(const ShownState& shown)
{
    // Each section already ends with a line break, so one more leaves a blank line between
    // sections.
    const QString gap = QStringLiteral("\n");
    return bandSection(shown.band) + gap + channelSection(shown) + gap +
           settingsSection(shown.settings) + gap + messageSection(shown) + gap +
           tuningSection(shown.tuning);
}

} // namespace k39::cli
