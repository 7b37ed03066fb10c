/*
 * Puts a list of image differences into words or JSON. For text, an entry becomes subject(), a
 * colon and change(); for JSON, differenceJson() builds an object from the same entry and
 * diffJson() wraps the objects in one document. The text takes captions and labels from the
 * model's words, while the JSON names areas with fixed words that do not follow the language. The
 * area of an entry decides which of its other fields are used.
 */
#include "diff_text.h"

#include "command.h"
#include "json_text.h"

#include "exchange/channel_field_keys.h"
#include "exchange/printable_text.h"
#include "model/channel_texts.h"
#include "model/function_settings_texts.h"
#include "model/words.h"

namespace k39::cli {

namespace {

using Area = ImageDifference::Area;

// The grid's name of the cell a key names.
QString channelFieldCaption(const QString& key)
{
    const int cell = channelCellOfKey(key);
    return cell == 0 ? key : channelColumnName(cell);
}

// Returns a pointer into the kSettingBindings table, or null for a key without a binding; both
// callers then fall back to the plain key or value.
const SettingBinding* bindingOf(const QString& key)
{
    for (const SettingBinding& b : kSettingBindings) {
        if (key == QLatin1String(b.key))
            return &b;
    }
    return nullptr;
}

QString settingText(const SettingBinding& binding, const QJsonValue& value)
{
    // A yes-or-no setting shows as [x] or [ ]. Other settings hold an entry number that is turned
    // into its text; an empty text is quoted, so the line still shows that there is a value.
    if (value.isBool())
        return value.toBool() ? QStringLiteral("[x]") : QStringLiteral("[ ]");
    const QString text = settingEntryText(binding, value.toInt());
    return text.isEmpty() ? json::string(text) : text;
}

// Plain words as they are; the empty text and free texts in quotes.
QString valueText(const QJsonValue& value, bool quoted)
{
    if (value.isDouble())
        return QString::number(value.toInt());
    const QString text = value.toString();
    return quoted || text.isEmpty() ? json::string(text) : printableText(text);
}

QString subject(const ImageDifference& d)
{
    switch (d.area) {
    case Area::Band:
        return CliText::tr("Range");
    case Area::BandLimits:
        return CliText::tr("Band limits (MHz)");
    case Area::Channel:
        return CliText::tr("CH") + QStringLiteral(" %1 ").arg(d.index) + channelFieldCaption(d.key);
    case Area::Setting: {
        const SettingBinding* binding = bindingOf(d.key);
        return binding ? settingLabel(*binding) : d.key;
    }
    case Area::CustomInfo:
        return customInfoLabel();
    case Area::Message:
        return words::resource(words::ResourceId::EmbeddedMessage) +
               QStringLiteral(" %1").arg(d.index);
    case Area::Tuning:
        // An entry without a label is named by its index, so index 4 with the key "sq" gives "SQ
        // #4". Any key other than "sq" is shown as noise.
        return (d.key == QLatin1String("sq") ? QStringLiteral("SQ") : QStringLiteral("Noise")) +
               QLatin1Char(' ') +
               (d.label.isEmpty() ? QStringLiteral("#%1").arg(d.index) : d.label);
    case Area::Byte:
        // Index 26 is 1a in hex, padded to 001a and then raised to 001A, which gives "0x001A".
        // toUpper() applies to the digits alone, so the x stays small.
        return QStringLiteral("0x") +
               QString::number(d.index, 16).rightJustified(4, QLatin1Char('0')).toUpper();
    }
    return QString();
}

QString change(const ImageDifference& d)
{
    if (d.area == Area::Setting) {
        if (const SettingBinding* binding = bindingOf(d.key))
            return settingText(*binding, d.before) + QStringLiteral(" -> ") +
                   settingText(*binding, d.after);
    }
    // A setting without a binding also ends up here and shows its plain value. Only the custom
    // info and the messages are always quoted, which makes spaces at their ends visible.
    const bool quoted = d.area == Area::CustomInfo || d.area == Area::Message;
    return valueText(d.before, quoted) + QStringLiteral(" -> ") + valueText(d.after, quoted);
}

QString areaName(Area area)
{
    switch (area) {
    case Area::Band:
        return QStringLiteral("band");
    case Area::BandLimits:
        return QStringLiteral("bandLimits");
    case Area::Channel:
        return QStringLiteral("channel");
    case Area::Setting:
        return QStringLiteral("setting");
    case Area::CustomInfo:
        return QStringLiteral("customInfo");
    case Area::Message:
        return QStringLiteral("message");
    case Area::Tuning:
        return QStringLiteral("tuning");
    case Area::Byte:
        return QStringLiteral("byte");
    }
    return QString();
}

QString jsonValue(const QJsonValue& value)
{
    if (value.isBool())
        return json::boolean(value.toBool());
    if (value.isDouble())
        return json::number(value.toDouble());
    return json::string(value.toString());
}

QString differenceJson(const ImageDifference& d)
{
    QList<std::pair<QString, QString>> members{
        {QStringLiteral("area"), json::string(areaName(d.area))}};
    switch (d.area) {
    case Area::Channel:
        members.append({QStringLiteral("channel"), QString::number(d.index)});
        break;
    case Area::Message:
        members.append({QStringLiteral("message"), QString::number(d.index)});
        break;
    case Area::Tuning:
        members.append({QStringLiteral("segment"), QString::number(d.index)});
        members.append({QStringLiteral("column"), json::string(d.label)});
        break;
    case Area::Byte:
        // The address is the same text that subject() prints, so both outputs name a byte alike.
        members.append({QStringLiteral("address"), json::string(subject(d))});
        break;
    default:
        break;
    }
    // A message is already identified by its number, so its key is left out.
    if (!d.key.isEmpty() && d.area != Area::Message)
        members.append({QStringLiteral("key"), json::string(d.key)});
    // Channel values as documents write them, whatever the language.
    const bool tokens = d.area == Area::Channel;
    members.append(
        {QStringLiteral("before"), tokens ? json::string(d.beforeToken) : jsonValue(d.before)});
    members.append(
        {QStringLiteral("after"), tokens ? json::string(d.afterToken) : jsonValue(d.after)});
    return json::object(members);
}

} // namespace

QString diffText(const QList<ImageDifference>& differences)
{
    QString text;
    for (const ImageDifference& d : differences)
        text += subject(d) + QStringLiteral(": ") + change(d) + QLatin1Char('\n');
    return text;
}

QString diffJson(const QList<ImageDifference>& differences)
{
    QStringList lines;
    for (const ImageDifference& d : differences)
        lines << differenceJson(d);
    // An empty list is written as [] on one line. Otherwise each object gets a line indented by
    // two spaces, with the comma at the end of the line before it.
    const QString list = lines.isEmpty()
                             ? QStringLiteral("[]")
                             : QStringLiteral("[\n  ") + lines.join(QStringLiteral(",\n  ")) +
                                   QStringLiteral("\n ]");
    return QStringLiteral("{\"equal\": ") + json::boolean(differences.isEmpty()) +
           QStringLiteral(",\n \"differences\": ") + list + QStringLiteral("}\n");
}

} // namespace k39::cli
