/*
 * Writes a ShownState as JSON text. Each helper returns one finished JSON value, and showJson
 * joins them with literal keys, commas and line breaks, which fixes the key order. Channel cells
 * are made from the typed channelValues, not from the texts in the chosen language.
 */
#include "show_json.h"

#include "json_text.h"

#include "exchange/channel_field_keys.h"
#include "exchange/config_channels.h"

namespace k39::cli {

namespace {

QString bandJson(const ShownState::Band& band)
{
    return json::object({{QStringLiteral("index"), QString::number(band.index)},
                         {QStringLiteral("name"), json::string(band.name)},
                         {QStringLiteral("lower"), json::number(band.lower)},
                         {QStringLiteral("upper"), json::number(band.upper)}});
}

// The separator's 14 spaces match the 13 characters that showJson writes as the channels label
// plus the array's opening bracket; change the label and the indent together.
QString channelsJson(const ShownState& shown)
{
    QStringList channels;
    for (int row = 0; row < ShownState::kChannels; ++row) {
        QList<std::pair<QString, QString>> members{
            {QStringLiteral("channel"), QString::number(row + 1)}};
        // Loops count from 0, but the key and token functions count from 1: the first cell of the
        // first row is asked for as row 1, cell 1.
        for (int cell = 0; cell < ShownState::kCells; ++cell)
            members.append(
                {channelFieldKey(cell + 1),
                 json::string(channelCellToken(shown.channelValues, row + 1, cell + 1))});
        channels << json::object(members);
    }
    // Each channel on its own line, under the first one.
    return json::array(channels, QStringLiteral(",\n") + QString(14, QLatin1Char(' ')));
}

QString settingsJson(const FunctionSettings& settings)
{
    QList<std::pair<QString, QString>> members;
    for (const SettingBinding& b : kSettingBindings) {
        // The binding's kind decides which member pointer is read: checked for a check box, entry
        // otherwise. Entries are written as their raw numbers, whereas the table shows their
        // texts.
        const QString value = b.kind == SettingKind::CheckBox ? json::boolean(settings.*b.checked)
                                                              : QString::number(settings.*b.entry);
        members.append({QString::fromLatin1(b.key), value});
    }
    return json::object(members);
}

QString tuningJson(const ShownState::Tuning& tuning)
{
    return json::object({{QStringLiteral("columns"), json::stringArray(tuning.columns)},
                         {QStringLiteral("sq"), json::numberArray(tuning.sq)},
                         {QStringLiteral("noise"), json::numberArray(tuning.noise)}});
}

} // namespace

// Lines after the first begin with one space, so their keys stand under the first key, behind the
// brace. customInfo is a text inside the settings that settingsJson does not cover, so it is
// written here, on the same line as messages.
QString showJson(const ShownState& shown)
{
    const QStringList messages(shown.messages.begin(), shown.messages.end());
    return QStringLiteral("{\"band\": ") + bandJson(shown.band) + QStringLiteral(",\n") +
           QStringLiteral(" \"channels\": ") + channelsJson(shown) + QStringLiteral(",\n") +
           QStringLiteral(" \"settings\": ") + settingsJson(shown.settings) +
           QStringLiteral(",\n") + QStringLiteral(" \"customInfo\": ") +
           json::string(shown.settings.customInfo) + QStringLiteral(", \"messages\": ") +
           json::stringArray(messages) + QStringLiteral(",\n") + QStringLiteral(" \"tuning\": ") +
           tuningJson(shown.tuning) + QStringLiteral("}\n");
}

} // namespace k39::cli
