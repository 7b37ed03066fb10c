/*
 * Turns the bytes of a JSON configuration into changes of a Document's image. importConfigJson
 * parses and screens the bytes, copies the target and hands the copy, with one shared
 * ExchangeReport, to a helper for each group of members. The band goes first, since changing it
 * empties the channels and decides the tuning columns. The helpers compare given values with what
 * the image decodes to and store the differences, so the bytes behind unchanged values survive.
 * Problems are collected in the report, and the copy replaces the target only when the report
 * holds no error.
 */
#include "config_json.h"

#include "config_channels.h"
#include "exchange_text.h"
#include "json_checks.h"
#include "json_duplicate_keys.h"
#include "printable_text.h"

#include "model/document.h"
#include "model/bands.h"
#include "model/image_layout.h"
#include "model/messages.h"
#include "model/tuning.h"
#include "locale/code_page.h"

#include <QJsonDocument>

#include <cmath>

namespace k39 {

namespace {

using namespace jsoncheck;

// The constants serve both for lookup in the root object and as the start of the paths in error
// messages, so respelling one changes the accepted format and the reported key together.
const QString kBand = QStringLiteral("band");
const QString kChannels = QStringLiteral("channels");
const QString kSettings = QStringLiteral("settings");
const QString kCustomInfo = QStringLiteral("customInfo");
const QString kMessages = QStringLiteral("messages");
const QString kTuning = QStringLiteral("tuning");

int lineOfOffset(const QByteArray& bytes, int offset)
{
    return int(bytes.left(offset).count('\n')) + 1;
}

// The names keep the order of kBandTable: importBand uses a position in this list as a band index,
// so sorting or filtering here would pick the wrong band.
QStringList bandNames()
{
    QStringList names;
    for (const BandInfo& band : kBandTable)
        names << QString::fromLatin1(band.listText);
    return names;
}

// "index" and "name" pick the band; "lower" and "upper" follow from it and must agree.
void importBand(const QJsonValue& value, Document& document, ExchangeReport& report)
{
    const std::optional<QJsonObject> band = object(value, kBand, report);
    if (!band)
        return;
    const QString indexKey = QStringLiteral("index");
    const QString nameKey = QStringLiteral("name");
    onlyKnownKeys(*band, {indexKey, nameKey, QStringLiteral("lower"), QStringLiteral("upper")},
                  kBand, report);
    // Without "index" and "name" the document's current band stands, so "lower" and "upper" given
    // alone are still checked against it.
    std::optional<int> index = int(document.bandIndex);
    if (band->contains(indexKey))
        index = numberIn(band->value(indexKey), 0, int(kBandTable.size()) - 1,
                         member(kBand, indexKey), report);
    if (band->contains(nameKey)) {
        const std::optional<QString> name =
            text(band->value(nameKey), member(kBand, nameKey), report);
        // -1 stands both for a value that is no text and for an unknown name. The branches test
        // name as well, so a value of the wrong type is not also reported as an unknown band.
        const int named = name ? int(bandNames().indexOf(*name)) : -1;
        if (name && named < 0) {
            report.error(0, member(kBand, nameKey),
                         ExchangeText::tr("\"%1\" is none of the bands %2.")
                             .arg(quotedPiece(*name), bandNames().join(QStringLiteral(", "))));
        } else if (name && band->contains(indexKey) && index && named != *index) {
            report.error(0, member(kBand, nameKey),
                         ExchangeText::tr("The name is that of band %1, the index names band %2.")
                             .arg(named)
                             .arg(*index));
        } else if (name && !band->contains(indexKey)) {
            // A name alone decides the band; beside an "index" it is a cross-check and never
            // overrides it.
            index = named;
        }
    }
    // The report is shared by the whole import, so an error recorded before this call also stops
    // here and leaves the band as it is.
    if (!index || !report.ok())
        return;
    const BandInfo& info = kBandTable[std::size_t(*index)];
    for (const auto& [key, limit] : {std::pair{QStringLiteral("lower"), info.lowerMHz},
                                     std::pair{QStringLiteral("upper"), info.upperMHz}}) {
        if (!band->contains(key))
            continue;
        const QJsonValue given = band->value(key);
        // The comparison is exact, without a rounding tolerance, and a limit written as a string
        // fails even if its digits are right.
        if (!given.isDouble() || given.toDouble() != limit)
            report.error(0, member(kBand, key),
                         ExchangeText::tr("Must be %2, a limit of the band %1.")
                             .arg(QString::fromLatin1(info.listText))
                             .arg(limit));
    }
    // Naming the band that is already confirmed must do nothing, because a band change empties the
    // channels. The lambda gives the confirmation without asking.
    if (report.ok() && *index != document.confirmedBand)
        changeBand(document, *index, [] { return true; });
}

// Writes only the settings whose entry changes; compander and scrambler activation go
// together, since one of them decides how the other loads.
void importSettings(const QJsonValue& value, Document& document, ExchangeReport& report)
{
    const std::optional<QJsonObject> settings = object(value, kSettings, report);
    if (!settings)
        return;
    // The accepted keys come from the binding table, so a setting added there can be imported
    // without a change here.
    QStringList known;
    for (const SettingBinding& b : kSettingBindings)
        known << QString::fromLatin1(b.key);
    onlyKnownKeys(*settings, known, kSettings, report);

    // shown stays the reference while wanted collects the document's values; a key that is left
    // out compares equal below and is not written.
    const FunctionSettings shown = document.decodedSettings();
    FunctionSettings wanted = shown;
    for (const SettingBinding& b : kSettingBindings) {
        const QString key = QString::fromLatin1(b.key);
        if (!settings->contains(key))
            continue;
        const QJsonValue given = settings->value(key);
        if (b.kind == SettingKind::CheckBox) {
            if (const std::optional<bool> checked = boolean(given, member(kSettings, key), report))
                wanted.*b.checked = *checked;
        } else if (!given.isDouble() || given.toDouble() != shown.*b.entry) {
            // Reached only for a value that differs from the shown one, which is accepted without
            // a range check. A list of 10 entries takes 0 to 9.
            if (const auto entry =
                    numberIn(given, 0, b.entryCount - 1, member(kSettings, key), report))
                wanted.*b.entry = *entry;
        }
    }
    // Looks at the merged result, not at the document alone: turning the compander on while the
    // image shows the scrambler activation on is an error unless the document also turns that off.
    if (wanted.compander && wanted.scramblerActivation)
        report.error(
            0, member(kSettings, QStringLiteral("compander")),
            ExchangeText::tr("The compander and the scrambler activation exclude each other."));
    if (!report.ok())
        return;

    // If one of the two flips, both are stored: when the compander goes from off to on, the
    // scrambler activation is written too, although its own value is the same.
    const bool pairChanged = wanted.compander != shown.compander ||
                             wanted.scramblerActivation != shown.scramblerActivation;
    // Only the settings the document changes are written: the bytes of the others stay
    // as they are, even where the panel would show them otherwise.
    for (const SettingBinding& b : kSettingBindings) {
        const bool isPair =
            b.entry == nullptr && (b.checked == &FunctionSettings::compander ||
                                   b.checked == &FunctionSettings::scramblerActivation);
        const bool changed = b.kind == SettingKind::CheckBox
                                 ? wanted.*b.checked != shown.*b.checked || (isPair && pairChanged)
                                 : wanted.*b.entry != shown.*b.entry;
        if (changed)
            storeSetting(b, wanted, document.image);
    }
}

// The text as the image would hold it, or a report that it does not fit.
bool fitsBytes(const QString& given, int size, const QString& path, ExchangeReport& report)
{
    // Encoding into the given size and decoding again lets one comparison catch both a text that
    // is too long and a character the code page lacks.
    const CodePage codePage = CodePage::radio();
    if (decodeTextBytes(encodeTextBytes(given, size, codePage), codePage) == given)
        return true;
    report.error(
        0, path,
        ExchangeText::tr("The text does not fit the %1 bytes the radio holds in its code page.")
            .arg(size));
    return false;
}

// Messages first, then the custom information, which is the first 16 bytes of message 1.
void importTexts(const QJsonObject& root, Document& document, ExchangeReport& report)
{
    const CodePage codePage = CodePage::radio();
    // Read before the messages are written, so customInfo is compared with the text the image came
    // with. If messages[0] gets a new start and customInfo repeats the old text, nothing is
    // written for customInfo, and the last loop finds that it no longer reads back.
    const QString customInfo = decodeCustomInfo(document.image, codePage);
    // Every text the document gives must read back so, also one it does not change: the
    // custom information and message 1 share their first 16 bytes, and a document giving
    // both must not let them disagree (each import would flip the other).
    QList<std::pair<QString, QString>> written; // path, text that must read back
    if (root.contains(kMessages)) {
        const std::optional<QJsonArray> messages = array(root.value(kMessages), kMessages, report);
        if (messages && messages->size() != 2)
            report.error(0, kMessages, ExchangeText::tr("Must hold the two messages."));
        // The condition repeats the tests on messages, so a wrong type or count skips the loop
        // while customInfo is still checked.
        for (int slot = 0; messages && messages->size() == 2 && slot < 2; ++slot) {
            const QString path = element(kMessages, slot);
            const std::optional<QString> given = text(messages->at(slot), path, report);
            if (!given)
                continue;
            // An unchanged text is not encoded again, which keeps the slot's bytes as they are,
            // but it is still noted for the last loop.
            if (*given == decodeMessageSlot(document.image, slot, codePage)) {
                written.append({path, *given});
            } else if (fitsBytes(*given, layout::kMessageSlotSize, path, report)) {
                encodeMessageSlot(document.image, slot, *given, codePage);
                written.append({path, *given});
            }
        }
    }
    if (root.contains(kCustomInfo)) {
        const std::optional<QString> given = text(root.value(kCustomInfo), kCustomInfo, report);
        if (given && *given == customInfo) {
            written.append({kCustomInfo, *given});
        } else if (given && fitsBytes(*given, layout::kCustomInfoSize, kCustomInfo, report)) {
            // This overwrites the start of message 1 and may undo a messages[0] accepted above;
            // the loop below detects that.
            encodeCustomInfo(document.image, *given, codePage);
            written.append({kCustomInfo, *given});
        }
    }
    // Runs after both writes, since each can alter what the other reads back. Slot 1 shares no
    // bytes with the custom information and is left out; for its path, stored holds message 1 and
    // means nothing.
    for (const auto& [path, given] : written) {
        const QString stored = path == kCustomInfo ? decodeCustomInfo(document.image, codePage)
                                                   : decodeMessageSlot(document.image, 0, codePage);
        if (path != element(kMessages, 1) && stored != given)
            report.error(
                0, path,
                ExchangeText::tr(
                    "customInfo and messages[0] share their first 16 bytes and disagree."));
    }
}

// "columns" follow from the band; "sq" and "noise" hold one value per segment.
void importTuning(const QJsonValue& value, Document& document, ExchangeReport& report)
{
    const std::optional<QJsonObject> tuning = object(value, kTuning, report);
    if (!tuning)
        return;
    const QString columnsKey = QStringLiteral("columns");
    const std::array<std::pair<QString, TuningRow>, 2> rows{
        {{QStringLiteral("sq"), TuningRow::Sq}, {QStringLiteral("noise"), TuningRow::Noise}}};
    onlyKnownKeys(*tuning, {columnsKey, rows[0].first, rows[1].first}, kTuning, report);
    // The headers follow the band the document has now, so after a band change the rows must match
    // the new band's columns.
    const QStringList columns = tuningColumnHeaders(document);
    // "columns" is compared, text and order, but never stored.
    if (tuning->contains(columnsKey) &&
        tuning->value(columnsKey) != QJsonArray::fromStringList(columns))
        report.error(
            0, member(kTuning, columnsKey),
            ExchangeText::tr("The band's columns are %1.").arg(columns.join(QStringLiteral(", "))));
    for (const auto& [key, row] : rows) {
        if (!tuning->contains(key))
            continue;
        const QString path = member(kTuning, key);
        const std::optional<QJsonArray> given = array(tuning->value(key), path, report);
        if (!given)
            continue;
        if (given->size() != columns.size()) {
            report.error(0, path,
                         ExchangeText::tr("Must hold %1 values, one for each column of the band.")
                             .arg(columns.size()));
            continue;
        }
        QList<int> values;
        for (int i = 0; i < given->size(); ++i) {
            if (const std::optional<int> v =
                    numberIn(given->at(i), 0, 255, element(path, i), report))
                values << *v;
        }
        // Rejected elements are not added to values, so a short list marks a row with errors.
        // Writing it would shift the later values into the wrong columns.
        if (values.size() == columns.size() &&
            values != readTuningRow(document.image, row, int(values.size())))
            writeTuningRow(document.image, row, values);
    }
}

} // namespace

ExchangeReport importConfigJson(Document& target, const QByteArray& json)
{
    ExchangeReport report;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        report.error(
            lineOfOffset(json, parseError.offset), QString(),
            ExchangeText::tr("The document is not valid JSON: %1.").arg(parseError.errorString()));
        return report;
    }
    if (!document.isObject()) {
        report.error(0, QString(), ExchangeText::tr("The document must be a JSON object."));
        return report;
    }
    // The parsed object keeps one value for a repeated key, so duplicates have to be found in the
    // raw bytes.
    for (const DuplicateJsonKey& duplicate : duplicateJsonKeys(json)) {
        report.error(duplicate.line, duplicate.path,
                     ExchangeText::tr("The key is given more than once in its object."));
    }
    if (!report.ok())
        return report;
    const QJsonObject root = document.object();
    onlyKnownKeys(root, {kBand, kChannels, kSettings, kCustomInfo, kMessages, kTuning}, QString(),
                  report);

    // The helpers write at once, so an error in a later member can leave work partly changed while
    // target is untouched.
    Document work = target;
    if (root.contains(kBand))
        importBand(root.value(kBand), work, report);
    // Channels are skipped after any earlier error, such as a rejected band, when the copy still
    // has the old one. The members below are examined regardless, so one run can report several
    // errors.
    if (report.ok() && root.contains(kChannels))
        importConfigChannels(root.value(kChannels), work, report);
    if (root.contains(kSettings))
        importSettings(root.value(kSettings), work, report);
    // Takes the whole root, because messages and customInfo overlap in the image and have to be
    // handled together.
    importTexts(root, work, report);
    if (root.contains(kTuning))
        importTuning(root.value(kTuning), work, report);
    if (!report.ok())
        return report;
    target = work;
    return report;
}

} // namespace k39
