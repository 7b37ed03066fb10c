/*
 * Gathers what a printed channel sheet says into plain texts: heading fields, the channel grid,
 * chosen settings and the radio's own texts. The channels come from the table passed in, while
 * band, settings and messages come from the document, so the caller must pass a table that belongs
 * to that document. Cell, setting and caption texts come from the model's functions where they
 * exist, and the sheet adds its own words for the rest.
 */
#include "channel_sheet.h"

#include "printable_text.h"

#include "model/document.h"
#include "model/bands.h"
#include "model/channel_texts.h"
#include "model/function_settings_texts.h"
#include "model/messages.h"
#include "model/setting_meanings.h"
#include "model/words.h"
#include "locale/code_page.h"

#include <QCoreApplication>

namespace k39 {

namespace {

// Gives the tr() calls here the context "k39::sheet", the same one the marked labels in the
// settings table name; the two must agree or those labels stay untranslated.
class SheetText
{
    Q_DECLARE_TR_FUNCTIONS(k39::sheet)
};

// The grid's own headers, so the sheet reads with the same words as the window.
std::array<QString, ChannelSheet::kColumns> columnHeaders()
{
    std::array<QString, ChannelSheet::kColumns> headers;
    for (int column = 0; column < ChannelSheet::kColumns; ++column)
        headers[std::size_t(column)] = channelColumnHeader(column);
    return headers;
}

// Column 0 holds the channel number, so the ChannelTable cell numbers, which start at 1, index the
// row directly. The number is set even when the channel is empty.
std::array<QString, ChannelSheet::kColumns> channelRow(const ChannelTable& table, int channel)
{
    std::array<QString, ChannelSheet::kColumns> row;
    row[0] = QString::number(channel);
    for (int cell = 1; cell < ChannelSheet::kColumns; ++cell)
        row[cell] = channelCellText(table, channel, cell);
    // A channel without a transmit frequency cannot send, so it has no transmit tone either.
    if (table.channel(channel) && row[ChannelTable::TxFrequency].isEmpty()) {
        row[ChannelTable::TxFrequency] = SheetText::tr("Receive only");
        row[ChannelTable::TxTone].clear();
    }
    return row;
}

// An index past the band table stands for no listed band; the limits themselves are then printed,
// 400 and 480 as "400-480 MHz".
QString bandText(const Document& state)
{
    if (state.bandIndex < kBandTable.size())
        return QString::fromLatin1(kBandTable[state.bandIndex].listText);
    return SheetText::tr("%1-%2 MHz").arg(state.bandLimits.lowerMHz).arg(state.bandLimits.upperMHz);
}

// One line of the settings list; `key` is what findSettingBinding() looks up.
struct SheetSetting {
    const char* key;
    const char* label; // nullptr: the panel's own caption
};

// The settings a user asks about, in the order a sheet lists them. The hidden lists have
// no caption anyone sees, so the sheet names them itself.
const SheetSetting kSheetSettings[] = {
    {"squelch", nullptr},
    {"timeOutTimer", nullptr},
    {"voxFunction", QT_TRANSLATE_NOOP("k39::sheet", "VOX")},
    {"voxGain", QT_TRANSLATE_NOOP("k39::sheet", "VOX level")},
    {"batterySave", nullptr},
    {"beep", nullptr},
    {"voicePrompt", QT_TRANSLATE_NOOP("k39::sheet", "Voice prompt")},
    {"scramblerActivation", nullptr},
    {"compander", nullptr},
    {"pf1", QT_TRANSLATE_NOOP("k39::sheet", "PF1 key")},
    {"pf2", QT_TRANSLATE_NOOP("k39::sheet", "PF2 key")},
    {"priority", QT_TRANSLATE_NOOP("k39::sheet", "Priority scan")},
    {"priorityChannel", QT_TRANSLATE_NOOP("k39::sheet", "Priority channel")},
    {"revertChannel", QT_TRANSLATE_NOOP("k39::sheet", "Scan revert channel")},
};

QString settingValue(const SettingBinding& binding, const FunctionSettings& settings)
{
    // A check box has no entry number, so its state is turned into one, 1 for checked and 0 for
    // clear, and both kinds share settingMeaning().
    const int entry = binding.kind == SettingKind::CheckBox ? (settings.*binding.checked ? 1 : 0)
                                                            : settings.*binding.entry;
    return settingMeaning(binding, entry);
}

QList<SheetField> settingFields(const FunctionSettings& settings)
{
    QList<SheetField> fields;
    for (const SheetSetting& shown : kSheetSettings) {
        const SettingBinding* binding = findSettingBinding(shown.key);
        // A key without a binding drops its line from the sheet instead of printing a label with
        // no value.
        if (!binding)
            continue;
        // The table holds only the marked source text; translating it here, at each call, makes
        // the label follow the language installed at that time.
        const QString label = shown.label ? SheetText::tr(shown.label) : settingLabel(*binding);
        fields.append({label, settingValue(*binding, settings)});
    }
    return fields;
}

QList<SheetField> textFields(const Document& state, const FunctionSettings& settings)
{
    // Both messages are decoded with the radio's code page. Slots count from 0 and the printed
    // labels from 1, so slot 0 is message 1.
    const CodePage codePage = CodePage::radio();
    const QString message = words::resource(words::ResourceId::EmbeddedMessage);
    // Texts from the radio's memory: control characters shown escaped, never printed raw.
    return {
        {customInfoLabel(), printableText(settings.customInfo)},
        {message + QStringLiteral(" 1"),
         printableText(decodeMessageSlot(state.image, 0, codePage))},
        {message + QStringLiteral(" 2"),
         printableText(decodeMessageSlot(state.image, 1, codePage))},
    };
}

} // namespace

QString readFromRadioText()
{
    return SheetText::tr("Read from the radio");
}

ChannelSheet channelSheetOf(const Document& state, const ChannelTable& shownChannels,
                            const SheetOrigin& origin, const QString& footer)
{
    ChannelSheet sheet;
    sheet.title = SheetText::tr("Channel sheet");
    sheet.footer = footer.trimmed();
    sheet.note = origin.note;
    sheet.header = {
        {SheetText::tr("Data"), origin.source},
        {SheetText::tr("Date"), origin.date.toString(Qt::ISODate)},
        {SheetText::tr("Band"), bandText(state)},
    };
    sheet.columnHeaders = columnHeaders();
    // Channels count from 1 and the array from 0: channel 16 goes to rows[15]. `kChannels` sizes
    // the array and bounds this loop alike.
    for (int channel = 1; channel <= ChannelSheet::kChannels; ++channel)
        sheet.rows[channel - 1] = channelRow(shownChannels, channel);
    sheet.settingsHeading = SheetText::tr("Settings");
    // Decoded once and used for both the settings and the custom information, so the two parts
    // show the same state.
    const FunctionSettings settings = state.decodedSettings();
    sheet.settings = settingFields(settings);
    sheet.textsHeading = SheetText::tr("Texts");
    sheet.texts = textFields(state, settings);
    return sheet;
}

} // namespace k39
