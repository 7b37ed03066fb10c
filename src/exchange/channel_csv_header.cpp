/*
 * Finds out which column of a list holds which role by comparing the cells of its first record
 * with a table of known names. mapColumns() notes the first column found for each role and the
 * first error. If no receive frequency turns up, that result is thrown away and a fixed column
 * order is used. Otherwise redundant columns are dropped first, and only then are the tone columns
 * that remain checked for contradictions.
 */
#include "channel_csv_header.h"

#include "channel_csv_columns.h"
#include "csv_stream.h"
#include "exchange_text.h"

#include <QCoreApplication>

namespace k39::csvheader {

namespace {

// What a header name means; names are compared in lower case without spaces, punctuation
// or a unit ("RX Freq (MHz)" is "rxfreq").
enum Meaning { Read, Unused, UnclearTone, UnclearShift };
// Only entries with the meaning Read have a role that may index a ColumnMap. The others carry
// RoleCount, one past the end of its arrays, so mapColumns() must sort them out before it looks at
// the role.
struct Alias {
    Meaning meaning;
    Role role;
    // Names must stand here as normalized() returns them: lower case, ASCII letters and digits, no
    // unit at the end. Where a list runs over several literals, each piece but the last needs its
    // closing space, or two names merge into one.
    const char* names; // separated by spaces
};

// clang-format off
const Alias kAliases[] = {
    {Read, Location, "location channel ch chno channelno channelnumber no number memory"},
    {Read, Frequency, "frequency freq rxfrequency rxfreq receivefrequency receivefreq rx freqrx "
                      "frequencyrx receive"},
    {Read, TxFrequency, "txfrequency txfreq transmitfrequency transmitfreq tx freqtx frequencytx "
                        "transmit"},
    {Read, Duplex, "duplex"},
    {Read, OffsetDirection, "offsetdir offsetdirection direction shiftdir shiftdirection"},
    {Read, Offset, "offset txoffset offsetfrequency offsetfreq"},
    {Read, ToneMode, "tone"},
    {Read, RToneFreq, "rtonefreq"},
    {Read, CToneFreq, "ctonefreq"},
    {Read, DtcsCode, "dtcscode"},
    {Read, DtcsPolarity, "dtcspolarity"},
    {Read, RxDtcsCode, "rxdtcscode"},
    {Read, CrossMode, "crossmode"},
    {Read, RxTone, "rxtone rxctcss rxctcssdcs rxdcs rxqt rxqtdqt rxsubtone receivetone rxcode "
                   "decode ctcssdcsdecode ctcssdecode"},
    {Read, TxTone, "txtone txctcss txctcssdcs txdcs txqt txqtdqt txsubtone transmittone txcode "
                   "encode ctcssdcsencode ctcssencode"},
    {Read, Mode, "mode modulation"},
    {Read, Bandwidth, "bandwidth bw width channelwidth wn"},
    {Read, Skip, "skip"},
    {Read, Scan, "scan scanadd"},
    {Read, Power, "power txpower pwr powerlevel"},
    {Read, BusyLock, "bcl busylock busychannellockout busylockout"},
    {Read, Comment, "comment"},
    // Columns of the set k39 writes whose contents the radio has no place for.
    {Unused, RoleCount, "name tstep urcall rpt1call rpt2call dvcode"},
    {UnclearTone, RoleCount, "ctcss dcs ctcssdcs qt dqt qtdqt subtone pl pltone tonefreq "
                             "ctcsstone"},
    {UnclearShift, RoleCount, "shift"},
};
// clang-format on

QString normalized(const QString& name)
{
    QString key;
    for (const QChar c : name) {
        if (c.isLetterOrNumber() && c.unicode() < 0x80)
            key += c.toLower();
    }
    // "mhz" and "khz" must come before "hz": cutting "hz" from "freqmhz" first would leave
    // "freqm", which matches nothing. A name that is nothing but a unit is kept whole.
    for (const char* unit : {"mhz", "khz", "hz"}) {
        if (key.endsWith(QLatin1String(unit)) && key.size() > int(qstrlen(unit)))
            key.chop(int(qstrlen(unit)));
    }
    return key;
}

// The entries are searched in table order and the first match wins. The pointer refers to the
// constant table, so it stays valid; null means the name is unknown or has no usable characters.
const Alias* aliasOf(const QString& name)
{
    const QString key = normalized(name);
    for (const Alias& alias : kAliases) {
        const QStringList names = QString::fromLatin1(alias.names).split(QLatin1Char(' '));
        if (names.contains(key))
            return &alias;
    }
    return nullptr;
}

QString unclearMessage(const QString& column, Meaning meaning)
{
    if (meaning == UnclearTone)
        return ExchangeText::tr(
                   "The column \"%1\" gives a tone without saying whether it is sent, received "
                   "or both; k39 does not guess. Name it TxTone or RxTone (or give both) and "
                   "import the list again.")
            .arg(column);
    return ExchangeText::tr("The column \"%1\" may be the offset or its direction; k39 does "
                            "not guess. Name it Offset or OffsetDir and import the list again.")
        .arg(column);
}

// The column set k39 writes, in its order, for a list without a header.
ColumnMap standardColumns()
{
    using namespace csvcolumns;
    // Roles and columns are numbered differently: Frequency is role 1 but column 2, because Name
    // stands before it. Hence the explicit pairs. Columns without a role, such as Name and TStep,
    // are absent and so never looked up.
    const std::pair<Role, Column> order[] = {
        {Location, csvcolumns::Location},
        {Frequency, csvcolumns::Frequency},
        {Duplex, csvcolumns::Duplex},
        {Offset, csvcolumns::Offset},
        {ToneMode, csvcolumns::ToneMode},
        {RToneFreq, csvcolumns::RToneFreq},
        {CToneFreq, csvcolumns::CToneFreq},
        {DtcsCode, csvcolumns::DtcsCode},
        {DtcsPolarity, csvcolumns::DtcsPolarity},
        {RxDtcsCode, csvcolumns::RxDtcsCode},
        {CrossMode, csvcolumns::CrossMode},
        {Mode, csvcolumns::Mode},
        {Skip, csvcolumns::Skip},
        {Power, csvcolumns::Power},
        {Comment, csvcolumns::Comment},
    };
    ColumnMap map;
    // Zero is a valid column, so without this fill each role not set below would appear to be in
    // the first column.
    map.index.fill(-1);
    for (const auto& [role, column] : order) {
        map.index[role] = column;
        map.name[role] = columnName(column);
    }
    return map;
}

// Columns that other columns make redundant are not read: a transmit frequency makes
// the offset and its direction, Duplex the other direction column.
void dropRedundant(ColumnMap& map)
{
    // Only the index is cleared, which is what has() tests; the name goes to notRead as the list
    // spells it.
    auto drop = [&map](Role role) {
        if (!map.has(role))
            return;
        map.notRead << map.name[role];
        map.index[role] = -1;
    };
    if (map.has(TxFrequency)) {
        drop(Duplex);
        drop(OffsetDirection);
        drop(Offset);
    }
    if (map.has(Duplex))
        drop(OffsetDirection);
}

// Names only the first conflict found, since one is enough to refuse the list. It has to run after
// mapColumns() has filled the names it quotes.
QString toneConflict(const ColumnMap& map)
{
    const Role perDirection = map.has(TxTone) ? TxTone : RxTone;
    if (!map.has(perDirection))
        return QString();
    for (Role role : {ToneMode, RToneFreq, CToneFreq, DtcsCode, RxDtcsCode, CrossMode}) {
        if (map.has(role))
            return ExchangeText::tr("The list gives tones both in \"%1\" and in \"%2\"; "
                                    "k39 cannot tell which to read.")
                .arg(map.name[role], map.name[perDirection]);
    }
    return QString();
}

} // namespace

ColumnMap mapColumns(const csv::ByteRecord& first)
{
    ColumnMap map;
    map.index.fill(-1);
    QStringList unknown;
    // Goes on after an error, because a Frequency column further right decides whether this is a
    // header at all and whether the error counts.
    for (int i = 0; i < first.size(); ++i) {
        const QString column = first.text(i).trimmed();
        const Alias* alias = aliasOf(column);
        if (!alias) {
            if (!column.isEmpty())
                unknown << column;
            continue;
        }
        if (alias->meaning == UnclearTone || alias->meaning == UnclearShift) {
            if (map.error.isEmpty())
                map.error = unclearMessage(column, alias->meaning);
            continue;
        }
        if (alias->meaning == Unused)
            continue;
        // The first column of a role stays mapped; a second one only produces the error. "Freq"
        // and "RX Freq" in one header are such a pair.
        if (map.has(alias->role)) {
            if (map.error.isEmpty())
                map.error = ExchangeText::tr("The columns \"%1\" and \"%2\" mean the same to "
                                             "k39; it cannot tell which to read.")
                                .arg(map.name[alias->role], column);
            continue;
        }
        map.index[alias->role] = i;
        map.name[alias->role] = column;
    }
    // Without a header the cells are channel data, and a word among them may match a column name
    // by chance. Returning a fresh map discards such matches together with their errors.
    if (!map.has(Frequency))
        return standardColumns();
    map.header = true;
    // Must come before dropRedundant(), which appends to this list; assigned later, it would wipe
    // out the dropped columns.
    map.notRead = unknown;
    dropRedundant(map);
    if (map.error.isEmpty())
        map.error = toneConflict(map);
    return map;
}

} // namespace k39::csvheader
