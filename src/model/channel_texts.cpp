/*
 * Shows a grid cell as text and turns text back into channel values. Reading formats one field of
 * the row; writing takes a copy of the row's values, changes one field and hands the whole channel
 * back to the table. Two-state cells are set through the entry lists of the choice functions, so a
 * text has to match a word of the current language. Column headers come from the grid's
 * translation context, apart from the scrambler's.
 */
#include "channel_texts.h"

#include "bands.h"
#include "channel_choices.h"
#include "frequency_text.h"
#include "image_layout.h"
#include "tones.h"
#include "words.h"

#include <QCoreApplication>

#include <iterator>

namespace k39 {

namespace {

// Takes the words as functions, so just the one needed is looked up, at the time of the call.
QString optionText(bool on, QString (*onWord)(), QString (*offWord)())
{
    return on ? onWord() : offWord();
}

// The busy-lockout and scan-add cells: their word, or no text for a kept bit.
QString keptOptionText(bool kept, bool on, QString (*onWord)(), QString (*offWord)())
{
    return kept ? QString() : optionText(on, onWord, offWord);
}

int scramblerOfText(const QString& text)
{
    bool ok = false;
    const int number = text.toInt(&ok);
    // Text that is no number and a number past the mask both end as 0; with a mask of 7, "9" gives
    // 0.
    return ok && number >= 0 && number <= layout::kScramblerMask ? number : 0;
}

void setFrequencyText(ChannelValues& values, int cell, const QString& text)
{
    const std::optional<qint64> units = frequencytext::fromGridText(text);
    // Empty transmit text means receive only and is tested first. Other text that does not parse
    // matches no branch and leaves the old frequency in place.
    if (cell == ChannelTable::TxFrequency && text.isEmpty())
        values.txUnits.reset();
    else if (units && cell == ChannelTable::TxFrequency)
        values.txUnits = units;
    else if (units)
        values.rxUnits = *units;
}

} // namespace

QString channelCellText(const ChannelTable& table, int row, int cell)
{
    const std::optional<ChannelValues>& values = table.channel(row);
    if (!values)
        return {};
    const ChannelValues& v = *values;
    switch (cell) {
    case ChannelTable::RxFrequency:
        return frequencytext::gridText(v.rxUnits);
    case ChannelTable::RxTone:
        return tonetext::gridText(v.rxTone);
    case ChannelTable::TxFrequency:
        return v.txUnits ? frequencytext::gridText(*v.txUnits) : QString();
    case ChannelTable::TxTone:
        return tonetext::gridText(v.txTone);
    case ChannelTable::Power:
        return optionText(v.power == Power::High, words::high, words::low);
    case ChannelTable::BusyLock:
        return keptOptionText(v.kept.busyLock, v.busyLock, words::carrier, words::off);
    case ChannelTable::Bandwidth:
        return optionText(v.bandwidth == Bandwidth::Wide, words::wide, words::narrow);
    case ChannelTable::ScanAdd:
        return keptOptionText(v.kept.scanAdd, v.scanAdd, words::yes, words::no);
    case ChannelTable::Scrambler:
        return QString::number(v.scrambler);
    default:
        return {};
    }
}

void setChannelCellText(ChannelTable& table, int row, int cell, const QString& text)
{
    std::optional<ChannelValues> values = table.channel(row);
    // Clearing the receive frequency empties the whole row, not just this cell.
    if (cell == ChannelTable::RxFrequency && text.isEmpty()) {
        table.setChannel(row, std::nullopt);
        return;
    }
    // An empty row has no values to change, so it ignores text here, even a valid receive
    // frequency.
    if (!values)
        return;
    ChannelValues& v = *values;
    switch (cell) {
    case ChannelTable::RxFrequency:
    case ChannelTable::TxFrequency:
        setFrequencyText(v, cell, text);
        break;
    case ChannelTable::RxTone:
        v.rxTone = tonetext::fromGridText(text);
        break;
    case ChannelTable::TxTone:
        v.txTone = tonetext::fromGridText(text);
        break;
    case ChannelTable::Power:
    case ChannelTable::BusyLock:
    case ChannelTable::Bandwidth:
    case ChannelTable::ScanAdd: {
        // A word of the cell's list is its entry; any other text is no entry.
        const int entry = int(cellChoices(cell).indexOf(text));
        // indexOf gives -1 for a text outside the list, which becomes no entry: power then goes to
        // high and bandwidth to wide, while busy lockout and scan add get their kept mark. The
        // match is case-sensitive, unlike cellChoiceOfWord.
        setCellChoice(v, cell, entry >= 0 ? std::optional<int>(entry) : std::nullopt);
        break;
    }
    case ChannelTable::Scrambler:
        setCellChoice(v, cell, scramblerOfText(text));
        break;
    default:
        // Returns instead of breaking, so a cell that holds no field does not store the row again.
        return;
    }
    table.setChannel(row, values);
}

QString channelColumnHeader(int column)
{
    // The grid's own translations.
    static const char* const kHeaders[] = {
        QT_TRANSLATE_NOOP("k39::ChannelTableModel", "CH"),
        QT_TRANSLATE_NOOP("k39::ChannelTableModel", "Rx Frequency"),
        QT_TRANSLATE_NOOP("k39::ChannelTableModel", "QT/DQT"),
        QT_TRANSLATE_NOOP("k39::ChannelTableModel", "Tx Frequency"),
        QT_TRANSLATE_NOOP("k39::ChannelTableModel", "QT/DQT"),
        QT_TRANSLATE_NOOP("k39::ChannelTableModel", "Power"),
        QT_TRANSLATE_NOOP("k39::ChannelTableModel", "BCLD"),
        QT_TRANSLATE_NOOP("k39::ChannelTableModel", "W\\N"),
        QT_TRANSLATE_NOOP("k39::ChannelTableModel", "Scan Add"),
    };
    // The scrambler is cell 9, one past the last index of the headers above, so it has to be
    // handled before the range check returns an empty text.
    if (column == ChannelTable::Scrambler)
        return words::resource(words::ResourceId::ScramblerNo);
    if (column < 0 || column >= int(std::size(kHeaders)))
        return QString();
    // The table holds source texts and the translation runs on each call, so a newly installed
    // language shows at the next call.
    return QCoreApplication::translate("k39::ChannelTableModel", kHeaders[column]);
}

// Both tone columns have the header QT/DQT; the names returned here add Rx or Tx to tell them
// apart, and other columns use their header.
QString channelColumnName(int column)
{
    switch (column) {
    case ChannelTable::RxTone:
        return QCoreApplication::translate("k39::ChannelTableModel", "Rx QT/DQT");
    case ChannelTable::TxTone:
        return QCoreApplication::translate("k39::ChannelTableModel", "Tx QT/DQT");
    default:
        return channelColumnHeader(column);
    }
}

} // namespace k39
