/*
 * Turns channels into CSV text, puts an imported list into the channel table and words the report
 * on that import. For export, channelCsvFields fills one row, with helpers for duplex, tones, step
 * and comment, and channelCsv and channelCsvRows join such rows below a header line. For import,
 * replaceChannelList overwrites the whole table, so importSummary needs the table as it was before
 * that call to tell which channels are lost. The report helpers share flag arrays indexed by
 * channel number.
 */
#include "channel_csv.h"

#include "channel_csv_columns.h"
#include "csv_text.h"
#include "exchange_text.h"

#include "model/frequency_text.h"
#include "model/number_texts.h"
#include "model/tones.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace k39 {

namespace {

using namespace csvcolumns;

// What unused tone columns hold.
const QString kDefaultCtcss = QStringLiteral("88.5");
const QString kDefaultDcs = QStringLiteral("023");
const QString kDefaultCross = QStringLiteral("Tone->Tone");

// Only an inverted DCS tone gives R; CTCSS and no tone give N, so the polarity column always has
// two letters.
QChar polarityLetter(const Tone& tone)
{
    return tone.kind == Tone::Kind::Dcs && tone.inverted ? QLatin1Char('R') : QLatin1Char('N');
}

// A side without a tone is empty, so a channel with only a receive CTCSS tone becomes "->Tone" in
// putTones.
QString crossSide(const Tone& tone)
{
    switch (tone.kind) {
    case Tone::Kind::None:
    case Tone::Kind::Blank: // not in a stored channel
        return QString();
    case Tone::Kind::Ctcss:
        return QStringLiteral("Tone");
    case Tone::Kind::Dcs:
        return QStringLiteral("DTCS");
    }
    return QString();
}

// Tone columns from the transmit and receive tones.
void putTones(QStringList& fields, const Tone& tx, const Tone& rx)
{
    using Kind = Tone::Kind;
    // The defaults go in first, and each branch below overwrites only the columns its mode uses.
    fields[RToneFreq] = kDefaultCtcss;
    fields[CToneFreq] = kDefaultCtcss;
    fields[DtcsCode] = kDefaultDcs;
    fields[DtcsPolarity] = QString(polarityLetter(tx)) + polarityLetter(rx);
    fields[RxDtcsCode] = kDefaultDcs;
    fields[CrossMode] = kDefaultCross;
    if (tx.kind == Kind::None && rx.kind == Kind::None) {
        fields[ToneMode] = QString();
    } else if (tx.kind == Kind::Ctcss && rx.kind == Kind::None) {
        fields[ToneMode] = QStringLiteral("Tone");
        fields[RToneFreq] = tonetext::ctcssDocumentText(tx.tenthsHz);
    } else if (tx.kind == Kind::Ctcss && tx == rx) {
        // Needs equal tones on both sides; two different CTCSS tones fall through to the last
        // branch as "Tone->Tone".
        fields[ToneMode] = QStringLiteral("TSQL");
        fields[CToneFreq] = tonetext::ctcssDocumentText(tx.tenthsHz);
    } else if (tx.kind == Kind::Dcs && rx.kind == Kind::Dcs && tx.dcsCode == rx.dcsCode) {
        // Programs that read RxDtcsCode as the receive code of every row find it there.
        fields[ToneMode] = QStringLiteral("DTCS");
        // The codes match here but the polarities may not: normal transmit with inverted receive
        // is still this mode, with "NR" in the polarity column.
        fields[DtcsCode] = tonetext::dcsDigits(tx.dcsCode);
        fields[RxDtcsCode] = tonetext::dcsDigits(tx.dcsCode);
    } else {
        // Takes every other pair. The transmit side uses RToneFreq or DtcsCode, the receive side
        // CToneFreq or RxDtcsCode. Transmit CTCSS with receive DCS gives "Tone->DTCS" and fills
        // RToneFreq and RxDtcsCode; transmit DCS alone gives "DTCS->".
        fields[ToneMode] = QStringLiteral("Cross");
        fields[CrossMode] = crossSide(tx) + QStringLiteral("->") + crossSide(rx);
        if (tx.kind == Kind::Ctcss)
            fields[RToneFreq] = tonetext::ctcssDocumentText(tx.tenthsHz);
        if (tx.kind == Kind::Dcs)
            fields[DtcsCode] = tonetext::dcsDigits(tx.dcsCode);
        if (rx.kind == Kind::Ctcss)
            fields[CToneFreq] = tonetext::ctcssDocumentText(rx.tenthsHz);
        if (rx.kind == Kind::Dcs)
            fields[RxDtcsCode] = tonetext::dcsDigits(rx.dcsCode);
    }
}

// The coarsest raster both frequencies lie on.
QString stepText(const ChannelValues& values)
{
    // Ordered from coarse to fine, since the first match wins. 43000625 units leave 625 over 1250
    // but nothing over 625, so the step is 6.25. A channel without a transmit frequency is judged
    // by its receive frequency alone.
    const std::array<std::pair<qint64, const char*>, 3> steps{
        {{1250, "12.50"}, {625, "6.25"}, {500, "5.00"}}};
    for (const auto& [units, text] : steps) {
        if (values.rxUnits % units == 0 && (!values.txUnits || *values.txUnits % units == 0))
            return QString::fromLatin1(text);
    }
    // Reached when the frequencies share none of the three rasters; the column still gets a value.
    return QStringLiteral("5.00");
}

QString commentText(const ChannelValues& values)
{
    // Holds settings that have no column of their own as key=value words separated by a space;
    // with both off the comment is empty.
    QStringList words;
    if (values.busyLock)
        words << kBusyLockKey + QStringLiteral("=on");
    if (values.scrambler != 0)
        words << kScramblerKey + QLatin1Char('=') + QString::number(values.scrambler);
    return words.join(QLatin1Char(' '));
}

void putDuplex(QStringList& fields, const ChannelValues& values)
{
    const qint64 rxHz = values.rxUnits * kHzPerUnit;
    // Stands for channels that do not transmit and for those with equal frequencies; the latter
    // also keep an empty Duplex.
    fields[Offset] = frequencytext::documentText(0, kCsvDecimals);
    if (!values.txUnits) {
        fields[Duplex] = QStringLiteral("off");
        return;
    }
    const qint64 txHz = *values.txUnits * kHzPerUnit;
    // The offset carries no sign, as Duplex holds the direction: receiving on 430000000 Hz and
    // sending on 435000000 Hz gives "+" and 5000000 Hz.
    if (txHz != rxHz) {
        fields[Duplex] = txHz > rxHz ? QStringLiteral("+") : QStringLiteral("-");
        fields[Offset] = frequencytext::documentText(qAbs(txHz - rxHz), kCsvDecimals);
    }
}

} // namespace

QStringList channelCsvColumns()
{
    QStringList names;
    for (const char* name : kColumns)
        names << QString::fromLatin1(name);
    return names;
}

QStringList channelCsvFields(int location, const ChannelValues& values)
{
    // Every column must exist before the assignments by index below, which cannot extend the list.
    QStringList fields;
    for (int i = 0; i < ColumnCount; ++i)
        fields << QString();
    fields[Location] = QString::number(location);
    fields[Frequency] = frequencytext::documentText(values.rxUnits * kHzPerUnit, kCsvDecimals);
    putDuplex(fields, values);
    // Without a transmit frequency a default tone stands in, so the channel's own transmit tone
    // does not reach the file.
    putTones(fields, values.txUnits ? values.txTone : Tone{}, values.rxTone);
    fields[Mode] =
        values.bandwidth == Bandwidth::Wide ? QStringLiteral("FM") : QStringLiteral("NFM");
    fields[TStep] = stepText(values);
    fields[Skip] = values.scanAdd ? QString() : QStringLiteral("S");
    // Both names are qualified because the column and the power level are each called Power.
    fields[csvcolumns::Power] =
        values.power == k39::Power::High ? QStringLiteral("High") : QStringLiteral("Low");
    fields[Comment] = commentText(values);
    return fields;
}

QString channelCsv(const ChannelTable& table, const QList<int>& rows)
{
    QList<int> listed = rows;
    // No rows given means the whole table.
    if (listed.isEmpty()) {
        for (int row = 1; row <= ChannelTable::kRows; ++row)
            listed << row;
    }
    QString text = csv::line(channelCsvColumns());
    for (int row : listed) {
        // An empty channel leaves no line here, unlike in channelCsvRows.
        if (const std::optional<ChannelValues> values = channelValues(table, row))
            text += csv::line(channelCsvFields(row, *values));
    }
    return text;
}

QString channelCsvRows(const ChannelTable& table, const QList<int>& rows, QChar delimiter)
{
    QString text = csv::line(channelCsvColumns(), delimiter);
    for (int row : rows) {
        if (const std::optional<ChannelValues> values = channelValues(table, row)) {
            text += csv::line(channelCsvFields(row, *values), delimiter);
        } else {
            // An empty channel still gets a line with just its number, so the text has one line
            // for each requested row, in the same order.
            QStringList fields;
            for (int column = 0; column < ColumnCount; ++column)
                fields << QString();
            fields[Location] = QString::number(row);
            text += csv::line(fields, delimiter);
        }
    }
    return text;
}

void replaceChannelList(ChannelTable& table, const QList<CsvChannel>& channels)
{
    // Clears every channel first, so those the list does not name end up empty rather than keeping
    // their old values.
    for (int row = 1; row <= ChannelTable::kRows; ++row)
        setChannelValues(table, row, std::nullopt);
    // When a channel occurs twice, the later entry wins; one without values empties the channel
    // again.
    for (const CsvChannel& channel : channels)
        setChannelValues(table, channel.channel, channel.values);
}

namespace {

QString channelsText(int count)
{
    return count == 1 ? ExchangeText::tr("1 channel") : ExchangeText::tr("%1 channels").arg(count);
}

using ChannelFlags = std::array<bool, ChannelTable::kRows + 1>;

// The channels the list sets (a row without a frequency sets none).
ChannelFlags setChannels(const ChannelCsvImport& list)
{
    // The array has one slot more than there are channels, so the channel number is the index and
    // slot 0 stays unused.
    ChannelFlags set{};
    // A later entry overwrites an earlier one, matching the result of replaceChannelList.
    for (const CsvChannel& channel : list.channels)
        set[std::size_t(channel.channel)] = channel.values.has_value();
    return set;
}

// The channels whose row of the list was skipped and that no other row sets.
ChannelFlags skippedChannels(const ChannelCsvImport& list)
{
    const ChannelFlags set = setChannels(list);
    ChannelFlags skipped{};
    // If channel 5 is skipped in one row but set by another, it does not count as skipped.
    for (const SkippedChannel& s : list.skippedChannels)
        skipped[std::size_t(s.channel)] = !set[std::size_t(s.channel)];
    return skipped;
}

// Channels that hold a channel in `before` and none once the list is in; those the list
// names in a skipped row (`skipped` true) or not at all.
QList<int> emptiedChannels(const ChannelCsvImport& list, const ChannelTable& before, bool skipped)
{
    const ChannelFlags set = setChannels(list);
    const ChannelFlags skippedRows = skippedChannels(list);
    QList<int> emptied;
    for (int row = 1; row <= ChannelTable::kRows; ++row) {
        // If channels 7 and 8 held something, row 7 was skipped and 8 is not in the list, then 7
        // is reported with `skipped` true and 8 with false. No channel comes up in both calls.
        if (!set[std::size_t(row)] && skippedRows[std::size_t(row)] == skipped &&
            channelValues(before, row))
            emptied << row;
    }
    return emptied;
}

// "5, 10: rows skipped (outside 400-500MHz).", one line per reason.
QStringList skippedChannelLines(const ChannelCsvImport& list)
{
    const ChannelFlags skipped = skippedChannels(list);
    // Two parallel lists: channels[i] belongs to reasons[i], in the order in which the reasons
    // first occur.
    QStringList reasons;
    QList<QList<int>> channels;
    for (const SkippedChannel& s : list.skippedChannels) {
        if (!skipped[std::size_t(s.channel)])
            continue;
        qsizetype at = reasons.indexOf(s.reason);
        if (at < 0) {
            reasons << s.reason;
            channels.append(QList<int>());
            at = reasons.size() - 1;
        }
        // A channel skipped twice for one reason is listed once; skipped for two reasons, it
        // appears in both lines.
        if (!channels[at].contains(s.channel))
            channels[at] << s.channel;
    }
    QStringList lines;
    for (qsizetype i = 0; i < reasons.size(); ++i) {
        QList<int> numbers = channels.at(i);
        // The list may name channels in any order; sorting puts the numbers in ascending order
        // before they are grouped into runs.
        std::sort(numbers.begin(), numbers.end());
        lines << (numbers.size() == 1 ? ExchangeText::tr("%1: row skipped (%2).")
                                      : ExchangeText::tr("%1: rows skipped (%2)."))
                     .arg(runsText(runsOf(numbers)), reasons.at(i));
    }
    return lines;
}

} // namespace

// Pass the table from before replaceChannelList: afterwards the emptied channels hold nothing and
// would go unreported.
QStringList importSummary(const ChannelCsvImport& list, const ChannelTable& before)
{
    QStringList lines;
    lines << ExchangeText::tr("Placed %1.").arg(channelsText(list.placed()));
    if (!list.skipped.isEmpty()) {
        // Keeps the line readable: of 13 reasons, 10 are written out and the rest become "3 more
        // reasons".
        constexpr int kReasonsShown = 10;
        QStringList reasons;
        for (const IssueGroup& group : list.skipped.mid(0, kReasonsShown))
            reasons << group.summary;
        if (list.skipped.size() > kReasonsShown)
            reasons << ExchangeText::tr("%1 more reasons").arg(list.skipped.size() - kReasonsShown);
        lines << ExchangeText::tr("Skipped: %1.").arg(reasons.join(QStringLiteral(", ")));
    }
    lines << skippedChannelLines(list);
    if (const QList<int> emptied = emptiedChannels(list, before, false); emptied.size() == 1)
        lines << ExchangeText::tr("1 channel not in the list is emptied: %1.").arg(emptied.first());
    else if (!emptied.isEmpty())
        lines << ExchangeText::tr("%1 channels not in the list are emptied: %2.")
                     .arg(emptied.size())
                     .arg(runsText(runsOf(emptied)));
    // Kept apart from the channels above, because here the list did name the channel but its row
    // could not be used.
    if (const QList<int> emptied = emptiedChannels(list, before, true); emptied.size() == 1)
        lines << ExchangeText::tr("1 channel whose row is skipped is emptied: %1.")
                     .arg(emptied.first());
    else if (!emptied.isEmpty())
        lines << ExchangeText::tr("%1 channels whose rows are skipped are emptied: %2.")
                     .arg(emptied.size())
                     .arg(runsText(runsOf(emptied)));
    // Said only for a list with a header; without one no Location column could be expected.
    if (list.header && !list.hasLocations)
        lines << ExchangeText::tr("The list has no Location column; its rows fill the channels in "
                                  "file order.");
    for (const IssueGroup& group : list.changes)
        lines << ExchangeText::tr("%1.").arg(group.summary);
    if (!list.notRead.isEmpty())
        lines << ExchangeText::tr("Columns not read: %1.")
                     .arg(list.notRead.join(QStringLiteral(", ")));
    return lines;
}

QList<ExchangeIssue> importFindings(const ChannelCsvImport& list)
{
    QList<ExchangeIssue> findings;
    for (const QList<IssueGroup>* groups : {&list.skipped, &list.changes}) {
        for (const IssueGroup& group : *groups) {
            findings << group.examples;
            // The count covers all cases while the examples may be fewer: 25 cases with 10
            // examples add "and 15 more like these." A group without examples adds nothing.
            const int more = group.count - int(group.examples.size());
            if (!group.examples.isEmpty() && more > 0)
                findings << ExchangeIssue{0, QString(),
                                          ExchangeText::tr("and %1 more like these.").arg(more)};
        }
    }
    return findings;
}

} // namespace k39
