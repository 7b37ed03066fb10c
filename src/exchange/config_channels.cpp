#include "config_channels.h"

#include "channel_values.h"
#include "json_checks.h"

#include "model/app_state.h"
#include "model/bands.h"
#include "model/words.h"

#include <QRegularExpression>
#include <QTranslator>

#include <array>
#include <set>

namespace k39 {

namespace {

using namespace jsoncheck;

const QString kChannelKey = QStringLiteral("channel");

// Keys of the grid's cells, in column order, as `show --json` prints them.
const std::array<QString, ChannelTable::kCells> kCellKeys{
    QStringLiteral("rxFrequency"), QStringLiteral("rxTone"),  QStringLiteral("txFrequency"),
    QStringLiteral("txTone"),      QStringLiteral("power"),   QStringLiteral("busyLock"),
    QStringLiteral("bandwidth"),   QStringLiteral("scanAdd"), QStringLiteral("scrambler")};

// A yes/no cell: the word for each answer as the translation catalogue names it.
struct WordChoice {
    const char* context;
    const char* setWord;
    const char* clearWord;
    QString (*setText)();
    QString (*clearText)();
};

const WordChoice kPower{"k39::words", "Hight", "Low", words::high, words::low};
const WordChoice kBusyLock{"k39::words", "Carrier", "Off", words::carrier, words::off};
const WordChoice kBandwidth{"k39::words", "Wide", "Narrow", words::wide, words::narrow};
const WordChoice kScanAdd{"k39::words", "Yes", "No", words::yes, words::no};

// The grid's words in English and in Chinese, whichever language is installed.
class BothLanguages
{
public:
    // Without the catalogue only the English words are known.
    BothLanguages() { (void)chinese_.load(QStringLiteral(":/i18n/k39_zh_CN.qm")); }

    QStringList forms(const char* context, const char* word) const
    {
        QStringList texts{QString::fromLatin1(word)};
        const QString chinese = chinese_.translate(context, word);
        if (!chinese.isEmpty())
            texts << chinese;
        return texts;
    }

private:
    QTranslator chinese_;
};

class ChannelReader
{
public:
    ChannelReader(AppState& state, ExchangeReport& report)
        : state_(state), report_(report), band_(state.bandLimits), table_(state.channels)
    {
    }

    void read(const QJsonArray& channels)
    {
        std::set<int> seen;
        for (int i = 0; i < channels.size(); ++i) {
            const QString path = element(QStringLiteral("channels"), i);
            const std::optional<QJsonObject> object =
                jsoncheck::object(channels.at(i), path, report_);
            if (object)
                readChannel(*object, path, seen);
        }
        if (!report_.ok())
            return;
        commitChangedRows(state_.channels, table_, state_.image);
        state_.channels.refreshChannels(state_.image);
    }

private:
    void readChannel(const QJsonObject& object, const QString& path, std::set<int>& seen)
    {
        QStringList known{kChannelKey};
        for (const QString& key : kCellKeys)
            known << key;
        onlyKnownKeys(object, known, path, report_);
        if (!object.contains(kChannelKey)) {
            report_.error(
                0, member(path, kChannelKey),
                tr(QT_TRANSLATE_NOOP("k39::exchange", "Each channel needs its channel number.")));
            return;
        }
        const std::optional<int> row = numberIn(object.value(kChannelKey), 1, ChannelTable::kRows,
                                                member(path, kChannelKey), report_);
        if (!row)
            return;
        if (!seen.insert(*row).second) {
            report_.error(
                0, member(path, kChannelKey),
                tr(QT_TRANSLATE_NOOP("k39::exchange", "Channel %1 appears twice.")).arg(*row));
            return;
        }
        row_ = *row;
        path_ = path;
        object_ = object;
        if (!readRx())
            return; // emptied, or a receive frequency in error: the other cells do not matter
        readTx();
        readTone(ChannelTable::RxTone);
        readTone(ChannelTable::TxTone);
        readWord(ChannelTable::Power, kPower);
        readWord(ChannelTable::BusyLock, kBusyLock);
        readWord(ChannelTable::Bandwidth, kBandwidth);
        readWord(ChannelTable::ScanAdd, kScanAdd);
        readScrambler();
    }

    QString key(int cell) const { return kCellKeys[std::size_t(cell - 1)]; }
    QString keyPath(int cell) const { return member(path_, key(cell)); }
    bool isEmptyRow() const { return table_.cell(row_, ChannelTable::RxFrequency).isEmpty(); }

    // The cell's value as text (scramblers and frequencies may also be numbers), or
    // nothing when the key is absent or its value is not usable.
    std::optional<QString> value(int cell, bool numberAllowed)
    {
        if (!object_.contains(key(cell)))
            return std::nullopt;
        const QJsonValue raw = object_.value(key(cell));
        if (numberAllowed && raw.isDouble())
            return QString::number(raw.toDouble(), 'f', 6);
        return jsoncheck::text(raw, keyPath(cell), report_);
    }

    // A value for a cell of a row that holds no channel: only the empty text fits.
    bool acceptsValue(int cell, const QString& text)
    {
        if (!isEmptyRow() || text.isEmpty())
            return !isEmptyRow();
        report_.error(0, keyPath(cell),
                      tr(QT_TRANSLATE_NOOP("k39::exchange",
                                           "Channel %1 is empty; give its rxFrequency first."))
                          .arg(row_));
        return false;
    }

    std::optional<qint64> bandFrequency(int cell, const QString& text)
    {
        const std::optional<qint64> hz = parseMegahertz(text.trimmed());
        if (!hz) {
            report_.error(
                0, keyPath(cell),
                tr(QT_TRANSLATE_NOOP("k39::exchange", "\"%1\" is not a frequency in MHz."))
                    .arg(text));
            return std::nullopt;
        }
        if (!isInBand(*hz, band_)) {
            report_.error(
                0, keyPath(cell),
                tr(QT_TRANSLATE_NOOP("k39::exchange", "%1 MHz is outside the band, %2 to %3 MHz."))
                    .arg(megahertzText(*hz, 6))
                    .arg(band_.lowerMHz)
                    .arg(band_.upperMHz));
            return std::nullopt;
        }
        const qint64 units = snapToRaster(*hz, band_);
        if (units * 10 != *hz) {
            report_.note(
                0, keyPath(cell),
                tr(QT_TRANSLATE_NOOP("k39::exchange",
                                     "%1 MHz is off the channel raster; it becomes %2 MHz."))
                    .arg(megahertzText(*hz, 6), megahertzText(units * 10, 6)));
        }
        return units;
    }

    // False when the document empties the channel or its receive frequency is wrong.
    bool readRx()
    {
        const std::optional<QString> text = value(ChannelTable::RxFrequency, true);
        if (!text)
            return true;
        if (text->isEmpty()) {
            setChannelValues(table_, row_, std::nullopt);
            return false;
        }
        const std::optional<qint64> units = bandFrequency(ChannelTable::RxFrequency, *text);
        if (!units)
            return false;
        if (isEmptyRow()) {
            ChannelValues fresh; // a new channel, as typing into an empty row makes it
            fresh.rxUnits = *units;
            fresh.txUnits = *units;
            setChannelValues(table_, row_, fresh);
        } else {
            table_.setCell(row_, ChannelTable::RxFrequency, frequencyText(*units));
        }
        return true;
    }

    void readTx()
    {
        const std::optional<QString> text = value(ChannelTable::TxFrequency, true);
        if (!text || !acceptsValue(ChannelTable::TxFrequency, *text))
            return;
        if (text->isEmpty()) {
            table_.setCell(row_, ChannelTable::TxFrequency, QString());
            table_.setCell(row_, ChannelTable::TxTone, QString());
            return;
        }
        const std::optional<qint64> units = bandFrequency(ChannelTable::TxFrequency, *text);
        if (!units)
            return;
        table_.setCell(row_, ChannelTable::TxFrequency, frequencyText(*units));
        if (table_.cell(row_, ChannelTable::TxTone).isEmpty())
            table_.setCell(row_, ChannelTable::TxTone, words::off());
    }

    // "Off", "None", the empty text (no tone), a CTCSS tone "88.5" or a DCS code "D023N".
    std::optional<Tone> tone(const QString& text) const
    {
        QStringList noTone =
            words_.forms("k39::words", "Off") + words_.forms("k39::resource", "None");
        if (noTone.contains(text))
            return Tone{};
        static const QRegularExpression dcs(QStringLiteral("^D([0-7]{3})([NI]?)$"));
        const QRegularExpressionMatch match = dcs.match(text);
        if (match.hasMatch())
            return Tone::dcs(match.captured(1).toInt(nullptr, 8),
                             match.captured(2) == QLatin1String("I"));
        if (const std::optional<int> tenths = parseTenthsHz(text))
            return Tone::ctcss(*tenths);
        return std::nullopt;
    }

    void readTone(int cell)
    {
        const std::optional<QString> text = value(cell, false);
        if (!text || !acceptsValue(cell, *text))
            return;
        const bool transmit = cell == ChannelTable::TxTone;
        if (text->isEmpty()) {
            table_.setCell(row_, cell, QString()); // stored as no tone, shown as it was
            return;
        }
        const std::optional<Tone> parsed = tone(*text);
        if (!parsed || !isHoldable(*parsed)) {
            report_.error(0, keyPath(cell),
                          tr(QT_TRANSLATE_NOOP(
                                 "k39::exchange",
                                 "The radio cannot hold the tone \"%1\"; give Off, a CTCSS tone "
                                 "from 60.0 to 254.1 such as 88.5, or a DCS code such as D023N."))
                              .arg(*text));
            return;
        }
        if (transmit && table_.cell(row_, ChannelTable::TxFrequency).isEmpty()) {
            if (parsed->kind != Tone::Kind::None)
                report_.error(
                    0, keyPath(cell),
                    tr(QT_TRANSLATE_NOOP("k39::exchange",
                                         "Channel %1 has no transmit frequency for this tone."))
                        .arg(row_));
            return;
        }
        table_.setCell(row_, cell, toneCell(*parsed));
    }

    void readWord(int cell, const WordChoice& choice)
    {
        const std::optional<QString> text = value(cell, false);
        if (!text || !acceptsValue(cell, *text))
            return;
        const QStringList setForms = words_.forms(choice.context, choice.setWord);
        const QStringList clearForms = words_.forms(choice.context, choice.clearWord);
        if (setForms.contains(*text)) {
            table_.setCell(row_, cell, choice.setText());
        } else if (clearForms.contains(*text)) {
            table_.setCell(row_, cell, choice.clearText());
        } else {
            report_.error(0, keyPath(cell),
                          tr(QT_TRANSLATE_NOOP("k39::exchange", "\"%1\" is none of %2."))
                              .arg(*text, (setForms + clearForms).join(QStringLiteral(", "))));
        }
    }

    void readScrambler()
    {
        if (!object_.contains(key(ChannelTable::Scrambler)))
            return;
        QJsonValue raw = object_.value(key(ChannelTable::Scrambler));
        if (raw.isString()) {
            if (!acceptsValue(ChannelTable::Scrambler, raw.toString()))
                return;
            bool ok = false;
            const int number = raw.toString().toInt(&ok);
            raw = ok ? QJsonValue(number) : raw;
        }
        const std::optional<int> number =
            numberIn(raw, 0, 7, keyPath(ChannelTable::Scrambler), report_);
        if (number && acceptsValue(ChannelTable::Scrambler, QString::number(*number)))
            table_.setCell(row_, ChannelTable::Scrambler, QString::number(*number));
    }

    AppState& state_;
    ExchangeReport& report_;
    BandLimits band_;
    ChannelTable table_;
    BothLanguages words_;
    int row_ = 0;
    QString path_;
    QJsonObject object_;
};

} // namespace

void importConfigChannels(const QJsonValue& channels, AppState& state, ExchangeReport& report)
{
    if (const std::optional<QJsonArray> array =
            jsoncheck::array(channels, QStringLiteral("channels"), report))
        ChannelReader(state, report).read(*array);
}

} // namespace k39
