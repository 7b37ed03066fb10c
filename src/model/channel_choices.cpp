/*
 * Translates between the values of a channel's choice cells and the entry numbers of their
 * drop-down lists. cellChoice turns a value into an entry and setCellChoice turns it back, the
 * two-state cells through small arrays indexed by entry, while cellChoices and cellChoiceOfWord
 * deal in the words. The arrays, the word lists and kEntryWords have to agree on entry order, or a
 * chosen word would store the opposite value. The scrambler needs no array because its entry is
 * the number itself.
 */
#include "channel_choices.h"

#include "channels.h"
#include "image_layout.h"
#include "words.h"

namespace k39 {

namespace {

// The values of the two-state cells in entry order: entry 0 is the first of the pair.
constexpr Power kPowerEntries[] = {Power::Low, Power::High};
// Wide is entry 0 here although the enum names Narrow first, so casting the enum to an entry would
// swap the two.
constexpr Bandwidth kBandwidthEntries[] = {Bandwidth::Wide, Bandwidth::Narrow};
constexpr bool kOffOnEntries[] = {false, true}; // busy lockout and scan add

template <typename T, std::size_t N>
std::optional<T> entryValue(const T (&entries)[N], std::optional<int> entry)
{
    // The range check has to come before the indexing; with two entries, -1 and 2 both give
    // nothing.
    if (!entry || *entry < 0 || *entry >= int(N))
        return std::nullopt;
    return entries[*entry];
}

template <typename T, std::size_t N> int entryOf(const T (&entries)[N], T value)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (entries[i] == value)
            return int(i);
    }
    // The arrays above hold both values of their type, so the loop finds a match and this 0 merely
    // ends the function.
    return 0;
}

// The words of the two-state cells' entries, entry 0 first, as cellChoices lists them.
struct EntryWords {
    int cell;
    words::Word first;
    words::Word second;
};
constexpr EntryWords kEntryWords[] = {
    {ChannelTable::Power, words::Word::Low, words::Word::High},
    {ChannelTable::BusyLock, words::Word::Off, words::Word::Carrier},
    {ChannelTable::Bandwidth, words::Word::Wide, words::Word::Narrow},
    {ChannelTable::ScanAdd, words::Word::No, words::Word::Yes},
};

} // namespace

std::optional<int> cellChoiceOfWord(int cell, const QString& word)
{
    for (const EntryWords& entry : kEntryWords) {
        if (entry.cell != cell)
            continue;
        if (words::inBothLanguages(entry.first).contains(word, Qt::CaseInsensitive))
            return 0;
        if (words::inBothLanguages(entry.second).contains(word, Qt::CaseInsensitive))
            return 1;
        // The grid's English word for high power is spelt "Hight"; lists spell it right.
        if (cell == ChannelTable::Power &&
            word.compare(QLatin1String("High"), Qt::CaseInsensitive) == 0)
            return 1;
    }
    return std::nullopt;
}

QStringList cellChoices(int cell)
{
    switch (cell) {
    case ChannelTable::Power:
        return {words::low(), words::high()};
    case ChannelTable::BusyLock:
        return {words::off(), words::carrier()};
    case ChannelTable::Bandwidth:
        return {words::wide(), words::narrow()};
    case ChannelTable::ScanAdd:
        return {words::no(), words::yes()};
    case ChannelTable::Scrambler: {
        QStringList numbers;
        // The mask is also the highest number, so the list runs from 0 up to and including it.
        for (int n = 0; n <= layout::kScramblerMask; ++n)
            numbers << QString::number(n);
        return numbers;
    }
    default:
        return {};
    }
}

std::optional<int> cellChoice(const ChannelValues& values, int cell)
{
    switch (cell) {
    case ChannelTable::Power:
        return entryOf(kPowerEntries, values.power);
    case ChannelTable::BusyLock:
        return entryOf(kOffOnEntries, values.busyLock);
    case ChannelTable::Bandwidth:
        return entryOf(kBandwidthEntries, values.bandwidth);
    case ChannelTable::ScanAdd:
        return entryOf(kOffOnEntries, values.scanAdd);
    case ChannelTable::Scrambler:
        return values.scrambler;
    default:
        return std::nullopt;
    }
}

void setCellChoice(ChannelValues& values, int cell, std::optional<int> entry)
{
    switch (cell) {
    case ChannelTable::Power:
        values.power = entryValue(kPowerEntries, entry).value_or(Power::High);
        break;
    case ChannelTable::BusyLock: {
        const std::optional<bool> on = entryValue(kOffOnEntries, entry);
        // The test is for a missing entry, not for Off: entry 0 gives an optional holding false,
        // so the mark stays clear and the bit gets written.
        values.kept.busyLock = !on;
        values.busyLock = on.value_or(false);
        break;
    }
    case ChannelTable::Bandwidth:
        values.bandwidth = entryValue(kBandwidthEntries, entry).value_or(Bandwidth::Wide);
        break;
    case ChannelTable::ScanAdd: {
        const std::optional<bool> on = entryValue(kOffOnEntries, entry);
        values.kept.scanAdd = !on;
        // With no entry this value is just a filler, since writeChannel skips the bit while its
        // kept mark is set.
        values.scanAdd = on.value_or(true);
        break;
    }
    case ChannelTable::Scrambler: {
        const bool valid = entry && *entry >= 0 && *entry <= layout::kScramblerMask;
        values.scrambler = valid ? *entry : 0;
        break;
    }
    default:
        break;
    }
}

} // namespace k39
