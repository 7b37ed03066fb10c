#include "channel_csv.h"

#include "channel_csv_columns.h"
#include "csv_text.h"

#include "model/bands.h"
#include "model/decimal.h"

#include <QRegularExpression>

#include <array>

namespace k39 {

namespace {

using namespace csvcolumns;

constexpr double kLowestHighPowerWatts = 2.0;

// Reads the rows of a list one by one, collecting every problem with its line and column.
class ListReader
{
public:
    ListReader(const BandLimits& band, CsvPlacement placement) : band_(band), placement_(placement)
    {
        index_.fill(-1);
    }

    ChannelCsvImport read(const QString& text)
    {
        delimiter_ = csv::guessDelimiter(text);
        const csv::Table table = csv::parse(text, delimiter_);
        if (table.unclosedQuoteLine != 0)
            result_.report.error(
                table.unclosedQuoteLine, QString(),
                tr(QT_TRANSLATE_NOOP("k39::exchange",
                                     "A quoted field that begins here never ends.")));
        QList<csv::Record> records = table.records;
        if (!records.isEmpty() && readHeader(records.first()))
            records.removeFirst();
        if (!checkColumns(table))
            return result_;
        for (const csv::Record& record : records)
            readRow(record);
        return result_;
    }

private:
    // A first row naming a Frequency column is the header; otherwise the columns stand in
    // the usual order and the first row is a channel.
    bool readHeader(const csv::Record& first)
    {
        std::array<int, ColumnCount> found;
        found.fill(-1);
        for (int i = first.fields.size() - 1; i >= 0; --i) {
            const QString name = first.fields.at(i).trimmed();
            for (int c = 0; c < ColumnCount; ++c) {
                if (name.compare(QLatin1String(kColumns[c]), Qt::CaseInsensitive) == 0)
                    found[c] = i;
            }
        }
        if (found[Frequency] < 0) {
            for (int c = 0; c < ColumnCount; ++c)
                index_[c] = c;
            return false;
        }
        index_ = found;
        return true;
    }

    bool checkColumns(const csv::Table& table)
    {
        const int line = table.records.isEmpty() ? 1 : table.records.first().line;
        if (placement_ == CsvPlacement::ByLocation && index_[Location] < 0)
            result_.report.error(
                line, columnName(Location),
                tr(QT_TRANSLATE_NOOP(
                    "k39::exchange",
                    "The list has no Location column; number the rows in file order instead.")));
        return result_.report.ok();
    }

    QString field(const csv::Record& record, Column column) const
    {
        return index_[column] < 0 ? QString() : record.fields.value(index_[column]).trimmed();
    }

    // A number field: where the comma does not separate fields it may be the decimal
    // point, as spreadsheets of many locales write it.
    QString number(const csv::Record& record, Column column) const
    {
        QString text = field(record, column);
        if (delimiter_ != QLatin1Char(','))
            text.replace(QLatin1Char(','), QLatin1Char('.'));
        return text;
    }

    void error(const csv::Record& record, Column column, const QString& message)
    {
        result_.report.error(record.line, columnName(column), message);
    }

    void note(const csv::Record& record, Column column, const QString& message)
    {
        result_.report.note(record.line, columnName(column), message);
    }

    QString outsideBand(qint64 hz) const
    {
        return tr(QT_TRANSLATE_NOOP("k39::exchange", "%1 MHz is outside the band, %2 to %3 MHz."))
            .arg(megahertzText(hz, kCsvDecimals))
            .arg(band_.lowerMHz)
            .arg(band_.upperMHz);
    }

    // A frequency of the band, snapped to the raster; the snap is noted.
    std::optional<qint64> bandFrequency(const csv::Record& record, Column column, qint64 hz)
    {
        if (!isInBand(hz, band_)) {
            error(record, column, outsideBand(hz));
            return std::nullopt;
        }
        const qint64 units = snapToRaster(hz, band_);
        if (units * kHzPerUnit != hz) {
            note(record, column,
                 tr(QT_TRANSLATE_NOOP("k39::exchange",
                                      "%1 MHz is off the channel raster; it becomes %2 MHz."))
                     .arg(megahertzText(hz, kCsvDecimals),
                          megahertzText(units * kHzPerUnit, kCsvDecimals)));
        }
        return units;
    }

    std::optional<qint64> megahertz(const csv::Record& record, Column column)
    {
        const QString text = number(record, column);
        const std::optional<qint64> hz = parseMegahertz(text);
        if (!hz)
            error(record, column,
                  tr(QT_TRANSLATE_NOOP("k39::exchange", "\"%1\" is not a frequency in MHz."))
                      .arg(text));
        return hz;
    }

    std::optional<int> location(const csv::Record& record)
    {
        const QString text = field(record, Location);
        bool ok = false;
        const int number = text.toInt(&ok);
        if (!ok) {
            error(record, Location,
                  tr(QT_TRANSLATE_NOOP("k39::exchange", "\"%1\" is not a channel number."))
                      .arg(text));
            return std::nullopt;
        }
        if (number < 1 || number > ChannelTable::kRows) {
            note(record, Location,
                 tr(QT_TRANSLATE_NOOP(
                        "k39::exchange",
                        "Location %1 is not a channel of the radio (1 to 16); the row is skipped."))
                     .arg(number));
            return std::nullopt;
        }
        if (const int earlier = setOnLine_[number - 1]) {
            error(record, Location,
                  tr(QT_TRANSLATE_NOOP("k39::exchange", "Channel %1 is already set on line %2."))
                      .arg(number)
                      .arg(earlier));
            return std::nullopt;
        }
        setOnLine_[number - 1] = record.line;
        return number;
    }

    void readRow(const csv::Record& record)
    {
        const bool programmed = !field(record, Frequency).isEmpty();
        int channel = 0;
        if (placement_ == CsvPlacement::ByLocation) {
            const std::optional<int> number = location(record);
            if (!number)
                return;
            channel = *number;
        } else {
            if (!programmed && placement_ == CsvPlacement::InFileOrder)
                return;
            if (nextChannel_ > ChannelTable::kRows) {
                note(record, Location,
                     tr(QT_TRANSLATE_NOOP("k39::exchange",
                                          "The radio has 16 channels; the row is skipped.")));
                return;
            }
            channel = nextChannel_++;
        }
        if (!programmed) {
            result_.channels.append({record.line, channel, std::nullopt});
            return;
        }
        const int errorsBefore = int(result_.report.errors.size());
        const ChannelValues values = channelOf(record);
        if (result_.report.errors.size() == errorsBefore)
            result_.channels.append({record.line, channel, values});
    }

    ChannelValues channelOf(const csv::Record& record)
    {
        ChannelValues values;
        std::optional<qint64> rxHz = megahertz(record, Frequency);
        if (rxHz) {
            if (const std::optional<qint64> units = bandFrequency(record, Frequency, *rxHz))
                values.rxUnits = *units;
        }
        if (rxHz)
            values.txUnits = transmitUnits(record, *rxHz, values.rxUnits);
        readTones(record, values);
        readMode(record, values);
        readSkip(record, values);
        readPower(record, values);
        readComment(record, values);
        return values;
    }

    // Duplex and Offset: the transmit frequency, or nothing for a receive-only channel.
    std::optional<qint64> transmitUnits(const csv::Record& record, qint64 rxHz, qint64 rxUnits)
    {
        const QString duplex = field(record, Duplex).toLower();
        if (duplex.isEmpty())
            return rxUnits;
        if (duplex == QLatin1String("off"))
            return std::nullopt;
        const bool plus = duplex == QLatin1String("+");
        const bool minus = duplex == QLatin1String("-");
        const bool split = duplex == QLatin1String("split");
        if (!plus && !minus && !split) {
            error(record, Duplex,
                  tr(QT_TRANSLATE_NOOP("k39::exchange",
                                       "\"%1\" is not a duplex the radio knows (\"\", \"+\", "
                                       "\"-\", \"split\" or \"off\")."))
                      .arg(field(record, Duplex)));
            return std::nullopt;
        }
        const std::optional<qint64> offset = megahertz(record, Offset);
        if (!offset)
            return std::nullopt;
        const qint64 txHz = split ? *offset : plus ? rxHz + *offset : rxHz - *offset;
        return bandFrequency(record, Offset, txHz);
    }

    std::optional<Tone> ctcss(const csv::Record& record, Column column)
    {
        const QString text = number(record, column);
        const std::optional<int> tenths = parseTenthsHz(text);
        if (!tenths || !isHoldable(Tone::ctcss(*tenths))) {
            error(record, column,
                  tr(QT_TRANSLATE_NOOP(
                         "k39::exchange",
                         "The radio cannot hold the tone \"%1\" (60.0 to 254.1 Hz, one decimal)."))
                      .arg(text));
            return std::nullopt;
        }
        return Tone::ctcss(*tenths);
    }

    // A DCS code and the polarity letter at `side` (0 transmit, 1 receive).
    std::optional<Tone> dcs(const csv::Record& record, Column column, int side)
    {
        const QString text = field(record, column);
        if (text.isEmpty() || text.size() > 3 || digitRunEnd(text, 0) != text.size()) {
            error(record, column,
                  tr(QT_TRANSLATE_NOOP("k39::exchange", "\"%1\" is not a DCS code.")).arg(text));
            return std::nullopt;
        }
        bool octal = false;
        const int code = text.toInt(&octal, 8);
        if (!octal) {
            error(
                record, column,
                tr(QT_TRANSLATE_NOOP("k39::exchange",
                                     "The radio cannot hold the DCS code %1 (three octal digits)."))
                    .arg(text));
            return std::nullopt;
        }
        const QString polarity = field(record, DtcsPolarity).toUpper();
        const bool validPolarity = polarity.size() == 2 &&
                                   QStringLiteral("NR").contains(polarity.at(0)) &&
                                   QStringLiteral("NR").contains(polarity.at(1));
        if (!validPolarity) {
            error(record, DtcsPolarity,
                  tr(QT_TRANSLATE_NOOP("k39::exchange",
                                       "\"%1\" is not a DCS polarity (two letters, N or R)."))
                      .arg(field(record, DtcsPolarity)));
            return std::nullopt;
        }
        return Tone::dcs(code, polarity.at(side) == QLatin1Char('R'));
    }

    void readTones(const csv::Record& record, ChannelValues& values)
    {
        const QString mode = field(record, ToneMode).toLower();
        std::optional<Tone> tx = Tone{};
        std::optional<Tone> rx = Tone{};
        if (mode == QLatin1String("tone")) {
            tx = ctcss(record, RToneFreq);
        } else if (mode == QLatin1String("tsql")) {
            tx = rx = ctcss(record, CToneFreq);
        } else if (mode == QLatin1String("dtcs")) {
            tx = dcs(record, DtcsCode, 0);
            rx = tx ? dcs(record, DtcsCode, 1) : std::nullopt;
        } else if (mode == QLatin1String("cross")) {
            readCross(record, tx, rx);
        } else if (!mode.isEmpty()) {
            error(record, ToneMode,
                  tr(QT_TRANSLATE_NOOP("k39::exchange",
                                       "The radio cannot hold the tone mode \"%1\"."))
                      .arg(field(record, ToneMode)));
        }
        values.txTone = tx.value_or(Tone{});
        values.rxTone = rx.value_or(Tone{});
    }

    void readCross(const csv::Record& record, std::optional<Tone>& tx, std::optional<Tone>& rx)
    {
        const QStringList sides = field(record, CrossMode).toLower().split(QStringLiteral("->"));
        auto known = [](const QString& side) {
            return side.isEmpty() || side == QLatin1String("tone") || side == QLatin1String("dtcs");
        };
        if (sides.size() != 2 || !known(sides[0]) || !known(sides[1]) ||
            (sides[0].isEmpty() && sides[1].isEmpty())) {
            error(record, CrossMode,
                  tr(QT_TRANSLATE_NOOP("k39::exchange",
                                       "The radio cannot hold the cross mode \"%1\"."))
                      .arg(field(record, CrossMode)));
            return;
        }
        if (sides[0] == QLatin1String("tone"))
            tx = ctcss(record, RToneFreq);
        else if (sides[0] == QLatin1String("dtcs"))
            tx = dcs(record, DtcsCode, 0);
        if (sides[1] == QLatin1String("tone"))
            rx = ctcss(record, CToneFreq);
        else if (sides[1] == QLatin1String("dtcs"))
            rx = dcs(record, RxDtcsCode, 1);
    }

    void readMode(const csv::Record& record, ChannelValues& values)
    {
        const QString mode = field(record, Mode).toUpper();
        if (mode.isEmpty() || mode == QLatin1String("FM") || mode == QLatin1String("NFM")) {
            values.wide = mode != QLatin1String("NFM");
            return;
        }
        error(record, Mode,
              tr(QT_TRANSLATE_NOOP("k39::exchange",
                                   "The radio cannot hold the mode \"%1\" (FM or NFM)."))
                  .arg(field(record, Mode)));
    }

    void readSkip(const csv::Record& record, ChannelValues& values)
    {
        const QString skip = field(record, Skip).toUpper();
        if (skip.isEmpty() || skip == QLatin1String("S") || skip == QLatin1String("P")) {
            values.scanAdd = skip != QLatin1String("S");
            return;
        }
        error(record, Skip,
              tr(QT_TRANSLATE_NOOP("k39::exchange",
                                   "\"%1\" is not a scan skip (\"\", \"S\" or \"P\")."))
                  .arg(field(record, Skip)));
    }

    // "High" or "Low"; lists of radios that name their levels in watts ("5.0W") give
    // high power from 2 W on.
    void readPower(const csv::Record& record, ChannelValues& values)
    {
        const QString power = field(record, Power).toLower();
        if (power.isEmpty() || power == QLatin1String("high") || power == QLatin1String("low")) {
            values.highPower = power != QLatin1String("low");
            return;
        }
        static const QRegularExpression watts(QStringLiteral("^(\\d+(\\.\\d+)?)\\s*w$"));
        const QRegularExpressionMatch match = watts.match(power);
        if (match.hasMatch()) {
            values.highPower = match.captured(1).toDouble() >= kLowestHighPowerWatts;
            note(record, Power,
                 tr(QT_TRANSLATE_NOOP("k39::exchange", "%1 is taken as %2 power."))
                     .arg(field(record, Power),
                          values.highPower ? QStringLiteral("High") : QStringLiteral("Low")));
            return;
        }
        error(record, Power,
              tr(QT_TRANSLATE_NOOP("k39::exchange",
                                   "\"%1\" is not a power level of the radio (High or Low)."))
                  .arg(field(record, Power)));
    }

    // Words "key=value" with a key k39 knows; any other text is the user's own comment.
    void readComment(const csv::Record& record, ChannelValues& values)
    {
        const QStringList words =
            field(record, Comment)
                .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        for (const QString& word : words) {
            const int equals = word.indexOf(QLatin1Char('='));
            if (equals < 0)
                continue;
            const QString key = word.left(equals).toLower();
            const QString value = word.mid(equals + 1).toLower();
            bool ok = true;
            if (key == kBusyLockKey) {
                ok = value == QLatin1String("on") || value == QLatin1String("off");
                values.busyLock = value == QLatin1String("on");
            } else if (key == kScramblerKey) {
                const int number = value.toInt(&ok);
                ok = ok && value.size() == 1 && number >= 0 && number <= 7;
                values.scrambler = ok ? number : 0;
            }
            if (!ok)
                error(record, Comment,
                      tr(QT_TRANSLATE_NOOP("k39::exchange",
                                           "\"%1\" is not a setting the comment can carry (bcl=on, "
                                           "bcl=off, scrambler=0 to 7)."))
                          .arg(word));
        }
    }

    BandLimits band_;
    CsvPlacement placement_;
    QChar delimiter_ = QLatin1Char(',');
    std::array<int, ColumnCount> index_;
    std::array<int, ChannelTable::kRows> setOnLine_{};
    int nextChannel_ = 1;
    ChannelCsvImport result_;
};

} // namespace

ChannelCsvImport readChannelCsv(const QString& text, const BandLimits& band, CsvPlacement placement)
{
    return ListReader(band, placement).read(text);
}

} // namespace k39
