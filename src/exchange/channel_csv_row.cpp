/*
 * Turns one CSV record into a channel's values through a chain of readers, which fill a
 * ChannelValues or stop the row with a recorded problem. Cells are reached by role through the
 * column map, so setColumns() comes before reading, and the shared record pointer is set only
 * while read() runs. Frequencies are parsed to Hz, checked against the band, moved to the raster
 * and stored in units, and the transmit side is then derived from the receive side. The chain's
 * order matters, because later readers overwrite what earlier ones set.
 */
#include "channel_csv_row.h"

#include "channel_csv_cells.h"
#include "channel_csv_columns.h"
#include "csv_stream.h"
#include "exchange_text.h"

#include "model/decimal.h"
#include "model/frequency.h"
#include "model/frequency_text.h"

#include <QRegularExpression>

namespace k39::csvrow {

namespace {

using namespace csvheader;
using csvcolumns::kCsvDecimals;
using csvcolumns::kHzPerUnit;

// The comparison is case-sensitive, so callers fold the word to one case first; the entry ""
// matches an empty or absent cell.
bool isOneOf(const QString& word, std::initializer_list<const char*> words)
{
    for (const char* w : words) {
        if (word == QLatin1String(w))
            return true;
    }
    return false;
}

} // namespace

RowReader::RowReader(const BandLimits& band, bool decimalComma)
    : band_(band), decimalComma_(decimalComma)
{
    map_.index.fill(-1);
}

QString RowReader::field(Role role) const
{
    // A missing column and a blank cell both give an empty string; code that must tell them apart
    // asks map_.has(). For a mapped role record_ must be set, which holds only during read().
    return map_.index[role] < 0 ? QString() : record_->text(map_.index[role]).trimmed();
}

QString RowReader::number(Role role) const
{
    QString text = field(role);
    // In a comma-separated list a comma inside a field was quoted: between digits it is the
    // decimal comma of a spreadsheet saved in such a locale ("446,00625").
    static const QRegularExpression quotedDecimal(QStringLiteral("^[+-]?[0-9]+,[0-9]+$"));
    // With another delimiter every comma is replaced. With a comma delimiter only a cell of
    // digits, one comma and digits is changed, so "446,00625" becomes "446.00625" while
    // "1,234,567" goes to the number parser as it is.
    if (decimalComma_ || quotedDecimal.match(text).hasMatch())
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    return text;
}

bool RowReader::programmed(const csv::ByteRecord& record) const
{
    const int column = map_.index[Frequency];
    return !record.bytes(column).trimmed().isEmpty();
}

bool RowReader::fail(Why why, const QString& word, Role role, const QString& message)
{
    // Returns false so that a reader can report and stop in one statement. The last value, fatal,
    // is false here because the problem is the row's own; the two cases that doubt the whole list
    // fill problem_ directly.
    problem_ = {why, word, map_.name[role], message, false};
    return false;
}

bool RowReader::failCell(Role role, const QString& message)
{
    return fail(Why::BadCell, map_.name[role], role, message);
}

QString RowReader::bandText() const
{
    return QStringLiteral("%1-%2MHz").arg(band_.lowerMHz).arg(band_.upperMHz);
}

std::optional<ChannelValues> RowReader::read(const csv::ByteRecord& record)
{
    record_ = &record;
    // Cleared per row, so problem() and changes() describe the latest read() only. After a success
    // problem() still says BadCell by default; the returned optional is what tells success. A row
    // that fails late can leave changes behind, such as a snapped frequency before a bad tone.
    problem_ = {};
    changes_.clear();
    ChannelValues values;
    // One problem per row: the first one found is the row's reason.
    const bool ok = readMode(values) && readFrequencies(values) && readTones(values) &&
                    readOptions(values) && readPower(values) && readComment(values);
    record_ = nullptr;
    return ok ? std::optional<ChannelValues>(values) : std::nullopt;
}

// FM, narrow FM, or "Auto" (which on an FM radio can only be FM); other modes are no
// channel of this radio.
bool RowReader::readMode(ChannelValues& values)
{
    const QString written = field(Mode);
    const QString mode = written.toUpper();
    // An empty cell or a list without a Mode column counts as wide FM. The width set here is
    // provisional: a filled bandwidth cell replaces it in readOptions(), so "NFM" with a wide
    // bandwidth cell ends up wide.
    if (isOneOf(mode, {"", "FM", "NFM", "AUTO", "ANALOG", "ANALOGUE"})) {
        values.bandwidth =
            mode == QLatin1String("NFM") ? k39::Bandwidth::Narrow : k39::Bandwidth::Wide;
        return true;
    }
    return fail(
        Why::Mode, written, Mode,
        ExchangeText::tr("Mode \"%1\": the radio sends and receives FM only.").arg(written));
}

std::optional<qint64> RowReader::megahertz(Role role)
{
    QString text = number(role);
    // A unit in the cell is allowed: "446.00625 MHz" loses its last three characters, then the
    // blank before them. The message quotes the cell as written.
    if (text.endsWith(QLatin1String("mhz"), Qt::CaseInsensitive))
        text = text.chopped(3).trimmed();
    const std::optional<qint64> hz = frequencytext::fromDocumentText(text);
    if (!hz)
        failCell(role, ExchangeText::tr("\"%1\" is not a frequency in MHz.").arg(field(role)));
    return hz;
}

// A frequency of the band at its nearest raster point; a move is a change. `outside` is
// the message for a frequency outside the band.
std::optional<qint64> RowReader::bandUnits(Role role, qint64 hz,
                                           const std::function<QString()>& outside)
{
    // The band is checked on the frequency before rounding, so a value just outside is refused and
    // not pulled onto the band's edge.
    if (!isInBand(hz, band_)) {
        fail(Why::OutsideBand, bandText(), role, outside());
        return std::nullopt;
    }
    const qint64 units = nearestRasterPoint(hz, band_);
    if (units * kHzPerUnit != hz)
        changes_.append({Why::Snapped, map_.name[role],
                         ExchangeText::tr("%1 MHz is off the channel raster; it becomes %2 "
                                          "MHz.")
                             .arg(frequencytext::documentText(hz, kCsvDecimals),
                                  frequencytext::documentText(units * kHzPerUnit, kCsvDecimals))});
    return units;
}

bool RowReader::readFrequencies(ChannelValues& values)
{
    const std::optional<qint64> rxHz = megahertz(Frequency);
    if (!rxHz)
        return false;
    const std::optional<qint64> rxUnits = bandUnits(Frequency, *rxHz, [this] {
        return ExchangeText::tr("%1 %2 MHz is outside %3.")
            .arg(map_.name[Frequency], field(Frequency), bandText());
    });
    if (!rxUnits)
        return false;
    values.rxUnits = *rxUnits;
    // An offset applies to the channel's frequency, not to a figure cut short in the list.
    const std::optional<std::optional<qint64>> tx = transmitUnits(*rxUnits * kHzPerUnit, *rxUnits);
    // The outer optional says whether the row could be understood; the inner one, stored as it is,
    // is empty for a receive-only channel.
    if (!tx)
        return false;
    values.txUnits = *tx;
    return true;
}

// The transmit frequency (nothing inside: receive only) from a transmit frequency column,
// Duplex and Offset, or an offset with its direction; nothing where the row cannot say.
std::optional<std::optional<qint64>> RowReader::transmitUnits(qint64 rxHz, qint64 rxUnits)
{
    // The first column found in this order decides: transmit frequency, duplex, offset direction,
    // bare offset. Lower ones are then ignored even when filled, except that duplex and offset
    // direction take their figure from Offset. An empty transmit cell means transmitting on the
    // receive frequency.
    if (map_.has(TxFrequency)) {
        if (field(TxFrequency).isEmpty())
            return std::optional<qint64>(rxUnits);
        const std::optional<qint64> hz = megahertz(TxFrequency);
        if (!hz)
            return std::nullopt;
        const std::optional<qint64> units = bandUnits(TxFrequency, *hz, [this] {
            return ExchangeText::tr("%1 %2 MHz is outside %3.")
                .arg(map_.name[TxFrequency], field(TxFrequency), bandText());
        });
        // Returning units itself would wrap an empty optional in a filled one, which means receive
        // only; a failed frequency has to become an empty outer optional.
        return units ? std::optional<std::optional<qint64>>(units) : std::nullopt;
    }
    if (map_.has(Duplex)) {
        const QString duplex = field(Duplex).toLower();
        if (duplex.isEmpty())
            return std::optional<qint64>(rxUnits);
        // Filled outside, empty inside: a valid row that does not transmit.
        if (duplex == QLatin1String("off"))
            return std::optional<qint64>();
        if (!isOneOf(duplex, {"+", "-", "split"})) {
            failCell(Duplex, ExchangeText::tr("\"%1\" is not a duplex the radio knows (\"\", "
                                              "\"+\", \"-\", \"split\" or \"off\").")
                                 .arg(field(Duplex)));
            return std::nullopt;
        }
        return offsetTransmit(rxHz, duplex, true);
    }
    if (map_.has(OffsetDirection)) {
        const QString word = field(OffsetDirection).toLower();
        // Here "off" means no offset, so the channel transmits on its receive frequency; in a
        // Duplex column the same word means no transmitting at all.
        if (isOneOf(word, {"", "off", "none", "simplex", "0", "s"}))
            return std::optional<qint64>(rxUnits);
        if (isOneOf(word, {"+", "plus", "up", "positive"}))
            return offsetTransmit(rxHz, QStringLiteral("+"), true);
        if (isOneOf(word, {"-", "minus", "down", "negative"}))
            return offsetTransmit(rxHz, QStringLiteral("-"), true);
        failCell(OffsetDirection,
                 ExchangeText::tr("\"%1\" is not an offset direction (+, -, or none).")
                     .arg(field(OffsetDirection)));
        return std::nullopt;
    }
    if (map_.has(Offset)) {
        // Without a direction column an empty inner optional stands for a zero offset, which
        // becomes the receive frequency below; this path yields no receive-only channel.
        const std::optional<std::optional<qint64>> tx = offsetTransmit(rxHz, QString(), false);
        if (!tx)
            return std::nullopt;
        return std::optional<qint64>(tx->value_or(rxUnits));
    }
    return std::optional<qint64>(rxUnits);
}

// The transmit frequency from the Offset cell: `direction` "+", "-" or "split" (the cell is
// the transmit frequency); without a direction column the offset's own sign gives it.
std::optional<std::optional<qint64>>
RowReader::offsetTransmit(qint64 rxHz, const QString& direction, bool directionColumn)
{
    QString text = number(Offset);
    const QChar sign = text.isEmpty() ? QChar() : text.at(0);
    const bool signedOffset = sign == QLatin1Char('-') || sign == QLatin1Char('+');
    if (signedOffset)
        text = text.mid(1).trimmed();
    // A blank offset counts as 0, and so as simplex, only when the list has no direction column;
    // otherwise the blank text goes to the parser unchanged.
    const std::optional<qint64> hz = frequencytext::fromDocumentText(
        text.isEmpty() && !directionColumn ? QStringLiteral("0") : text);
    if (!hz) {
        failCell(Offset, ExchangeText::tr("\"%1\" is not an offset in MHz.").arg(field(Offset)));
        return std::nullopt;
    }
    QString way = direction;
    if (!directionColumn) {
        if (*hz == 0)
            return std::optional<qint64>(); // simplex: the caller takes the receive frequency
        if (!signedOffset) {
            // Filled directly because fail() cannot mark a problem as fatal: the doubt lies in the
            // column layout, not in this cell. Zero offsets have returned above, so a list of
            // unsigned zeros does not come here.
            problem_ = {Why::BadCell, map_.name[Offset], map_.name[Offset],
                        ExchangeText::tr("The column \"%1\" gives %2 without a direction "
                                         "and the list has no Duplex or OffsetDir column; "
                                         "k39 cannot tell whether the transmit frequency is "
                                         "above or below.")
                            .arg(map_.name[Offset], field(Offset)),
                        true};
            return std::nullopt;
        }
        way = QString(sign);
    } else if (sign == QLatin1Char('-') && way == QLatin1String("-")) {
        // Lists that write the direction twice disagree on what "- -7.6" means; taking it
        // either way could send on a frequency the list never meant.
        const QString directionName =
            map_.name[Duplex].isEmpty() ? map_.name[OffsetDirection] : map_.name[Duplex];
        failCell(Offset, ExchangeText::tr("%1 \"%2\" with %3 %4 gives the direction twice; k39 "
                                          "cannot tell whether the transmit frequency is meant "
                                          "above or below %5 MHz.")
                             .arg(directionName,
                                  field(Duplex).isEmpty() ? field(OffsetDirection) : field(Duplex),
                                  map_.name[Offset], field(Offset), field(Frequency)));
        return std::nullopt;
    } else if (signedOffset && way != QLatin1String("split") && QString(sign) != way) {
        // The signs contradict each other, as "+" with "-0.6" or "-" with "+0.6". A plus given
        // twice, "+" with "+0.6", is unambiguous and passes.
        failCell(Offset, ExchangeText::tr("Offset %1 goes the other way than %2 \"%3\"; k39 "
                                          "cannot tell which is meant.")
                             .arg(field(Offset),
                                  map_.name[Duplex].isEmpty() ? map_.name[OffsetDirection]
                                                              : map_.name[Duplex],
                                  direction));
        return std::nullopt;
    }
    // From 439 MHz with "-" and 7.6: 439000000 - 7600000 = 431400000 Hz. For "split" the cell is
    // already the transmit frequency and rxHz plays no part.
    const qint64 txHz = way == QLatin1String("split") ? *hz
                        : way == QLatin1String("+")   ? rxHz + *hz
                                                      : rxHz - *hz;
    auto outside = [&] {
        if (way == QLatin1String("split"))
            return ExchangeText::tr("%1 %2 MHz is outside %3.")
                .arg(map_.name[Offset], field(Offset), bandText());
        return ExchangeText::tr("Offset %1 on %2 puts the transmit frequency at %3 MHz, "
                                "outside %4.")
            .arg(field(Offset), field(Frequency), frequencytext::documentText(txHz, kCsvDecimals),
                 bandText());
    };
    const std::optional<qint64> units = bandUnits(Offset, txHz, outside);
    return units ? std::optional<std::optional<qint64>>(units) : std::nullopt;
}

bool RowReader::readOptions(ChannelValues& values)
{
    // The role is qualified because k39 also has a type named Bandwidth. An empty cell keeps the
    // width readMode() chose.
    if (!field(csvheader::Bandwidth).isEmpty()) {
        const std::optional<csvcells::Width> width =
            csvcells::bandwidthWord(field(csvheader::Bandwidth));
        if (!width)
            return failCell(csvheader::Bandwidth,
                            ExchangeText::tr("\"%1\" is not a bandwidth of the radio (Wide "
                                             "or Narrow, 25 or 12.5 kHz).")
                                .arg(field(csvheader::Bandwidth)));
        values.bandwidth =
            *width == csvcells::Width::Wide ? k39::Bandwidth::Wide : k39::Bandwidth::Narrow;
    }
    const QString skip = field(Skip).toUpper();
    if (!isOneOf(skip, {"", "S", "P"}))
        return failCell(Skip, ExchangeText::tr("\"%1\" is not a scan skip (\"\", \"S\" or "
                                               "\"P\").")
                                  .arg(field(Skip)));
    // "P" and an empty cell both keep the channel in the scan; only "S" takes it out.
    values.scanAdd = skip != QLatin1String("S");
    // A filled Scan cell overrides Skip, so "S" with a yes in Scan ends up scanned; an empty cell
    // leaves the value as it is.
    for (const Role role : {Scan, BusyLock}) {
        if (field(role).isEmpty())
            continue;
        const std::optional<bool> yes = csvcells::yesNoWord(field(role));
        if (!yes)
            return failCell(role,
                            ExchangeText::tr("\"%1\" is neither yes nor no.").arg(field(role)));
        (role == Scan ? values.scanAdd : values.busyLock) = *yes;
    }
    return true;
}

// "High" or "Low"; other words for the levels ("LOW4", "5.0W") are taken as the nearer
// of the two, and noted.
bool RowReader::readPower(ChannelValues& values)
{
    const QString written = field(csvheader::Power);
    const std::optional<csvcells::PowerWord> power = csvcells::powerWord(written);
    if (!power)
        return failCell(csvheader::Power,
                        ExchangeText::tr("\"%1\" is not a power level of the radio "
                                         "(High or Low).")
                            .arg(written));
    values.power = power->level == csvcells::PowerLevel::High ? k39::Power::High : k39::Power::Low;
    // An inexact word does not refuse the row; the note shows the list's own word beside the level
    // chosen.
    if (!power->exact)
        changes_.append(
            {Why::PowerWord, map_.name[csvheader::Power],
             ExchangeText::tr("%1 is taken as %2 power")
                 .arg(written, values.power == k39::Power::High ? QStringLiteral("High")
                                                                : QStringLiteral("Low"))});
    return true;
}

// Words "key=value" with a key k39 knows; any other text is the user's own comment.
bool RowReader::readComment(ChannelValues& values)
{
    const QString comment = field(Comment);
    if (!comment.contains(QLatin1Char('=')))
        return true;
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    for (const QString& word : comment.split(spaces, Qt::SkipEmptyParts)) {
        const int equals = int(word.indexOf(QLatin1Char('=')));
        if (equals < 0)
            continue;
        const QString key = word.left(equals).toLower();
        const QString value = word.mid(equals + 1).toLower();
        bool ok = true;
        // The comment is read last, so a setting here overrides the BusyLock column, and a
        // repeated key takes its last value. An unknown key leaves ok true and is passed over, but
        // a known key with a bad value refuses the whole row.
        if (key == csvcolumns::kBusyLockKey) {
            ok = value == QLatin1String("on") || value == QLatin1String("off");
            values.busyLock = value == QLatin1String("on");
        } else if (key == csvcolumns::kScramblerKey) {
            const int number = value.toInt(&ok);
            // The length test refuses forms that toInt() accepts, such as "03" or "+3"; a single
            // digit from 0 to 7 remains.
            ok = ok && value.size() == 1 && number >= 0 && number <= 7;
            values.scrambler = ok ? number : 0;
        }
        if (!ok)
            return failCell(Comment, ExchangeText::tr("\"%1\" is not a setting the comment "
                                                      "can carry (bcl=on, bcl=off, "
                                                      "scrambler=0 to 7).")
                                         .arg(word));
    }
    return true;
}

} // namespace k39::csvrow
