/*
 * Reads the channels of a configuration document into a Document, and gives the cell texts such a
 * document uses. The import works on a decoded copy of the channel table and sets it back only
 * when the report holds no error, so a faulty list changes no channel. Within one entry the
 * receive frequency is read first, since it creates or empties the channel the other cells belong
 * to, and the transmit frequency before the transmit tone that depends on it. A key that is absent
 * leaves its cell as it was.
 */
#include "config_channels.h"

#include "channel_field_keys.h"

#include "exchange_text.h"
#include "json_checks.h"

#include "model/document.h"
#include "model/bands.h"
#include "model/channel_row_values.h"
#include "model/channel_texts.h"
#include "model/frequency.h"
#include "model/frequency_text.h"
#include "model/tones.h"
#include "model/words.h"

#include <array>
#include <set>

namespace k39 {

namespace {

using namespace jsoncheck;

const QString kChannelKey = QStringLiteral("channel");

// A two-state cell: its field, the document's token for each state, and the grid's words
// earlier documents wrote instead (in either language, the window's spelling included).
struct TwoStateCell {
    int cell;
    // Plain function pointers, so the lambdas in the table must not capture anything.
    bool (*isSet)(const ChannelValues&);
    void (*set)(ChannelValues&, bool);
    const char* setToken;
    const char* clearToken;
    words::Word oldSetWord;
    words::Word oldClearWord;

    // The forms accepted for the set state: today's token and the older words. Only the token is
    // written by channelCellToken().
    QStringList setForms() const { return forms(setToken, oldSetWord); }
    QStringList clearForms() const { return forms(clearToken, oldClearWord); }

private:
    static QStringList forms(const char* token, words::Word oldWord)
    {
        return QStringList{QString::fromLatin1(token)} + words::inBothLanguages(oldWord);
    }
};

using words::Word;
// One entry for each cell with two states; reading and writing both go through it, so a token
// changed here changes in both directions. "on" and "off" serve two cells, which works because a
// text is compared only with the forms of its own cell.
const std::array<TwoStateCell, 4> kTwoStateCells{{
    {ChannelTable::Power, [](const ChannelValues& v) { return v.power == Power::High; },
     [](ChannelValues& v, bool on) { v.power = on ? Power::High : Power::Low; }, "high", "low",
     Word::High, Word::Low},
    {ChannelTable::BusyLock, [](const ChannelValues& v) { return v.busyLock; },
     [](ChannelValues& v, bool on) { v.busyLock = on; }, "on", "off", Word::Carrier, Word::Off},
    {ChannelTable::Bandwidth, [](const ChannelValues& v) { return v.bandwidth == Bandwidth::Wide; },
     [](ChannelValues& v, bool on) { v.bandwidth = on ? Bandwidth::Wide : Bandwidth::Narrow; },
     "wide", "narrow", Word::Wide, Word::Narrow},
    {ChannelTable::ScanAdd, [](const ChannelValues& v) { return v.scanAdd; },
     [](ChannelValues& v, bool on) { v.scanAdd = on; }, "on", "off", Word::Yes, Word::No},
}};

// Returns nullptr for a cell that is not two-state, such as a tone or a frequency;
// channelCellToken() then goes on to the grid's text.
const TwoStateCell* twoStateCell(int cell)
{
    for (const TwoStateCell& entry : kTwoStateCells) {
        if (entry.cell == cell)
            return &entry;
    }
    return nullptr;
}

// Sets a two-state cell; a bit the grid kept for an unknown word follows the value again.
void setTwoState(ChannelValues& values, const TwoStateCell& twoState, bool on)
{
    twoState.set(values, on);
    // Without this, channelCellToken() would still give an empty text for the cell after a proper
    // value was set.
    if (twoState.cell == ChannelTable::BusyLock)
        values.kept.busyLock = false;
    if (twoState.cell == ChannelTable::ScanAdd)
        values.kept.scanAdd = false;
}

const QString kNoToneToken = QStringLiteral("off");

// Texts that mean no tone: the token and the grid's words for "Off" and "None" in either
// language.
QStringList noToneForms()
{
    return QStringList{kNoToneToken} + words::inBothLanguages(words::Word::Off) +
           words::inBothLanguages(words::ResourceId::None);
}

// Applies a list of channel objects to a table of its own. `row_`, `path_` and `object_` describe
// the entry being read, and the read functions below rely on them, so readChannel() sets them
// before calling any.
class ChannelReader
{
public:
    ChannelReader(Document& document, ExchangeReport& report)
        : document_(document), report_(report), band_(document.bandLimits),
          table_(document.decodedChannels())
    {}

    void read(const QJsonArray& channels)
    {
        // Channel numbers met so far in this list, to catch a second entry for the same channel.
        std::set<int> seen;
        // An entry with an error does not stop the loop, so one import reports the errors of the
        // whole list.
        for (int i = 0; i < channels.size(); ++i) {
            const QString path = element(QStringLiteral("channels"), i);
            const std::optional<QJsonObject> object =
                jsoncheck::object(channels.at(i), path, report_);
            if (object)
                readChannel(*object, path, seen);
        }
        // The report is the caller's, so an error it already held also keeps the table from being
        // set.
        if (!report_.ok())
            return;
        document_.setChannels(table_);
    }

private:
    void readChannel(const QJsonObject& object, const QString& path, std::set<int>& seen)
    {
        // Cell 0 is the channel number, which has a key of its own; the remaining keys come from
        // the cells 1 to `kCells`.
        QStringList known{kChannelKey};
        for (int cell = 1; cell <= ChannelTable::kCells; ++cell)
            known << channelFieldKey(cell);
        onlyKnownKeys(object, known, path, report_);
        if (!object.contains(kChannelKey)) {
            report_.error(0, member(path, kChannelKey),
                          ExchangeText::tr("Each channel needs its channel number."));
            return;
        }
        const std::optional<int> row = numberIn(object.value(kChannelKey), 1, ChannelTable::kRows,
                                                member(path, kChannelKey), report_);
        if (!row)
            return;
        // insert() returns false in `second` for a number already present. The second entry is an
        // error, as otherwise its cells would mix with those of the first.
        if (!seen.insert(*row).second) {
            report_.error(0, member(path, kChannelKey),
                          ExchangeText::tr("Channel %1 appears twice.").arg(*row));
            return;
        }
        row_ = *row;
        path_ = path;
        object_ = object;
        // From here on the order matters: each step works on what the one before it stored in
        // `table_`.
        if (!readRx())
            return; // emptied, or a receive frequency in error: the other cells do not matter
        readTx();
        readTone(ChannelTable::RxTone);
        readTone(ChannelTable::TxTone);
        // These cells and the scrambler do not depend on one another, so their order affects only
        // the order of messages.
        for (const TwoStateCell& twoState : kTwoStateCells)
            readTwoState(twoState);
        readScrambler();
    }

    QString key(int cell) const { return channelFieldKey(cell); }
    QString keyPath(int cell) const { return member(path_, key(cell)); }
    bool isEmptyRow() const { return !table_.channel(row_); }
    // The row's values, to change and put back with store(); only for a programmed row.
    ChannelValues values() const { return *table_.channel(row_); }
    void store(const ChannelValues& values) { table_.setChannel(row_, values); }

    // The cell's value as text (scramblers and frequencies may also be numbers), or
    // nothing when the key is absent or its value is not usable.
    std::optional<QString> value(int cell, bool numberAllowed)
    {
        if (!object_.contains(key(cell)))
            return std::nullopt;
        const QJsonValue raw = object_.value(key(cell));
        // Six decimals reach down to one Hz and avoid an exponent: the number 446.00625 becomes
        // "446.006250" and then takes the same path as a text.
        if (numberAllowed && raw.isDouble())
            return QString::number(raw.toDouble(), 'f', 6);
        return jsoncheck::text(raw, keyPath(cell), report_);
    }

    // A value for a cell of a row that holds no channel: only the empty text fits.
    bool acceptsValue(int cell, const QString& text)
    {
        // Three outcomes: a programmed row accepts the value, an empty row with an empty text
        // returns false without a message, and an empty row with a text returns false with an
        // error.
        if (!isEmptyRow() || text.isEmpty())
            return !isEmptyRow();
        report_.error(
            0, keyPath(cell),
            ExchangeText::tr("Channel %1 is empty; give its rxFrequency first.").arg(row_));
        return false;
    }

    std::optional<qint64> bandFrequency(int cell, const QString& text)
    {
        const std::optional<qint64> hz = frequencytext::fromDocumentText(text.trimmed());
        if (!hz) {
            report_.error(0, keyPath(cell),
                          ExchangeText::tr("\"%1\" is not a frequency in MHz.").arg(text));
            return std::nullopt;
        }
        // The band is checked on the frequency as given, before it is moved to the raster, and the
        // message shows the value the document holds.
        if (!isInBand(*hz, band_)) {
            report_.error(0, keyPath(cell),
                          ExchangeText::tr("%1 MHz is outside the band, %2 to %3 MHz.")
                              .arg(frequencytext::documentText(*hz, 6))
                              .arg(band_.lowerMHz)
                              .arg(band_.upperMHz));
            return std::nullopt;
        }
        // An off-raster frequency goes down to a raster point instead of being refused, with a
        // note that names both values.
        const qint64 units = rasterPointAtOrBelow(unitsOfHz(*hz));
        // Compared in Hz, so that a remainder below 10 Hz is noted too: 446.00625 MHz is 44600625
        // units and matches, while 446006255 Hz can match no whole number of units.
        if (units * 10 != *hz) {
            report_.note(0, keyPath(cell),
                         ExchangeText::tr("%1 MHz is off the channel raster; it becomes %2 MHz.")
                             .arg(frequencytext::documentText(*hz, 6),
                                  frequencytext::documentText(units * 10, 6)));
        }
        return units;
    }

    // False when the document empties the channel or its receive frequency is wrong.
    bool readRx()
    {
        const std::optional<QString> text = value(ChannelTable::RxFrequency, true);
        // No key, or a value already reported as unusable: the row keeps its frequency and the
        // other cells are still read. If the row is empty, acceptsValue() then asks for the
        // receive frequency.
        if (!text)
            return true;
        if (text->isEmpty()) {
            setChannelValues(table_, row_, std::nullopt);
            return false;
        }
        const std::optional<qint64> units = bandFrequency(ChannelTable::RxFrequency, *text);
        if (!units)
            return false;
        // A new channel starts by transmitting on its receive frequency; readTx() replaces that
        // when the entry has a transmit frequency. A programmed channel keeps its transmit
        // frequency when only the receive one is given.
        if (isEmptyRow()) {
            ChannelValues fresh; // a new channel, as typing into an empty row makes it
            fresh.rxUnits = *units;
            fresh.txUnits = *units;
            setChannelValues(table_, row_, fresh);
        } else {
            ChannelValues changed = values();
            changed.rxUnits = *units;
            store(changed);
        }
        return true;
    }

    void readTx()
    {
        const std::optional<QString> text = value(ChannelTable::TxFrequency, true);
        if (!text || !acceptsValue(ChannelTable::TxFrequency, *text))
            return;
        ChannelValues changed = values();
        // An empty text makes the channel receive-only. Its tone goes blank with the frequency, so
        // no tone is left behind without one.
        if (text->isEmpty()) {
            changed.txUnits.reset();
            changed.txTone = Tone::blank();
            store(changed);
            return;
        }
        const std::optional<qint64> units = bandFrequency(ChannelTable::TxFrequency, *text);
        if (!units)
            return;
        changed.txUnits = *units;
        // A blank tone belongs to a missing transmit frequency; now that there is one, it becomes
        // an explicit no tone. A tone already set stays.
        if (changed.txTone.kind == Tone::Kind::Blank)
            changed.txTone = Tone{};
        store(changed);
    }

    // "off" (or an old word for no tone), a CTCSS tone "88.5" or a DCS code "D023N".
    static std::optional<Tone> tone(const QString& text)
    {
        // Checked before the tone parser, since these words are no tones. The comparison is exact,
        // so case counts.
        if (noToneForms().contains(text))
            return Tone{};
        return tonetext::fromDocumentText(text);
    }

    void readTone(int cell)
    {
        const std::optional<QString> text = value(cell, false);
        if (!text || !acceptsValue(cell, *text))
            return;
        const bool transmit = cell == ChannelTable::TxTone;
        ChannelValues changed = values();
        // A reference into the local copy: the change reaches the table only through store().
        Tone& cellTone = transmit ? changed.txTone : changed.rxTone;
        if (text->isEmpty()) {
            cellTone = Tone::blank(); // stored as no tone, shown as no text
            store(changed);
            return;
        }
        const std::optional<Tone> parsed = tone(*text);
        if (!parsed) {
            report_.error(
                0, keyPath(cell),
                ExchangeText::tr("The radio cannot hold the tone \"%1\"; give Off, a CTCSS tone "
                                 "from 60.0 to 254.1 such as 88.5, or a DCS code such as D023N.")
                    .arg(*text));
            return;
        }
        // Without a transmit frequency nothing is stored. "off" agrees with that state and passes
        // silently, while a real tone such as "88.5" is an error. This looks at the frequency as
        // readTx() left it, so an entry may give both.
        if (transmit && !changed.txUnits) {
            if (parsed->kind != Tone::Kind::None)
                report_.error(
                    0, keyPath(cell),
                    ExchangeText::tr("Channel %1 has no transmit frequency for this tone.")
                        .arg(row_));
            return;
        }
        cellTone = *parsed;
        store(changed);
    }

    void readTwoState(const TwoStateCell& twoState)
    {
        const int cell = twoState.cell;
        const std::optional<QString> text = value(cell, false);
        if (!text || !acceptsValue(cell, *text))
            return;
        // The set forms are tried first, then the clear forms. A text in neither is an error whose
        // message offers only the two tokens, not the older words that are also accepted.
        const bool set = twoState.setForms().contains(*text);
        if (set || twoState.clearForms().contains(*text)) {
            ChannelValues changed = values();
            setTwoState(changed, twoState, set);
            store(changed);
        } else {
            report_.error(0, keyPath(cell),
                          ExchangeText::tr("\"%1\" is none of %2.")
                              .arg(*text, QStringList{QString::fromLatin1(twoState.setToken),
                                                      QString::fromLatin1(twoState.clearToken)}
                                              .join(QStringLiteral(", "))));
        }
    }

    void readScrambler()
    {
        if (!object_.contains(key(ChannelTable::Scrambler)))
            return;
        QJsonValue raw = object_.value(key(ChannelTable::Scrambler));
        // A number written as text, such as "3", is turned into a number so that both spellings
        // share one range check. Other text stays a string and goes to numberIn() as it is.
        if (raw.isString()) {
            // Asked before the conversion, so that an empty text for an empty channel ends here
            // without a message.
            if (!acceptsValue(ChannelTable::Scrambler, raw.toString()))
                return;
            bool ok = false;
            const int number = raw.toString().toInt(&ok);
            raw = ok ? QJsonValue(number) : raw;
        }
        const std::optional<int> number =
            numberIn(raw, 0, 7, keyPath(ChannelTable::Scrambler), report_);
        // This second check is for values given as numbers, which skipped the one above; for a
        // text it has already passed.
        if (number && acceptsValue(ChannelTable::Scrambler, QString::number(*number))) {
            ChannelValues changed = values();
            changed.scrambler = *number;
            store(changed);
        }
    }

    Document& document_;
    ExchangeReport& report_;
    BandLimits band_;
    // The working copy: it starts as the document's decoded channels, and read() sets it back at
    // the end.
    ChannelTable table_;
    int row_ = 0;
    QString path_;
    QJsonObject object_;
};

} // namespace

// The writing side of the reader above: tones and two-state cells come out as tokens that do not
// depend on the language, other cells as the grid shows them. An empty row gives empty texts.
QString channelCellToken(const ChannelTable& table, int row, int cell)
{
    const std::optional<ChannelValues>& values = table.channel(row);
    if (!values)
        return QString();
    switch (cell) {
    case ChannelTable::RxTone:
        return tonetext::documentText(values->rxTone);
    case ChannelTable::TxTone:
        return tonetext::documentText(values->txTone);
    case ChannelTable::BusyLock:
        // A kept bit has no proper on or off value, so the text is empty instead of a token that
        // would claim one. The switch leaves this case before the two-state lookup below.
        if (values->kept.busyLock)
            return QString();
        break;
    case ChannelTable::ScanAdd:
        if (values->kept.scanAdd)
            return QString();
        break;
    default:
        break;
    }
    if (const TwoStateCell* twoState = twoStateCell(cell))
        return QString::fromLatin1(twoState->isSet(*values) ? twoState->setToken
                                                            : twoState->clearToken);
    return channelCellText(table, row, cell);
}

void importConfigChannels(const QJsonValue& channels, Document& document, ExchangeReport& report)
{
    // A value that is no array leaves the document untouched; the check is given the report for
    // its message.
    if (const std::optional<QJsonArray> array =
            jsoncheck::array(channels, QStringLiteral("channels"), report))
        ChannelReader(document, report).read(*array);
}

} // namespace k39
