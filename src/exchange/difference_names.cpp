/*
 * Puts a list of image differences into words for the user. nameOf picks a name by the
 * difference's area: channel cells and settings are looked up by key, raw bytes by address, first
 * in the channel records and otherwise in a table of memory parts. differenceNames gathers these
 * names without repeats, and differencesSentence joins them, choosing between singular and plural.
 * rowDifferences makes such a list for chosen rows by handing diffImages a patched copy of one
 * image.
 */
#include "difference_names.h"

#include "channel_field_keys.h"

#include "exchange_text.h"

#include "model/channel_record.h"
#include "model/function_settings_texts.h"
#include "model/image_layout.h"
#include "model/words.h"

#include <QCoreApplication>

#include <algorithm>

namespace k39 {

namespace {

using Area = ImageDifference::Area;

constexpr int kRowSize = 16;

// In the order of the grid's cells (ChannelTable::RxFrequency first).
constexpr const char* kCellNames[] = {
    QT_TRANSLATE_NOOP("k39::exchange", "receive frequency"),
    QT_TRANSLATE_NOOP("k39::exchange", "receive tone"),
    QT_TRANSLATE_NOOP("k39::exchange", "transmit frequency"),
    QT_TRANSLATE_NOOP("k39::exchange", "transmit tone"),
    QT_TRANSLATE_NOOP("k39::exchange", "power"),
    QT_TRANSLATE_NOOP("k39::exchange", "busy channel lockout"),
    QT_TRANSLATE_NOOP("k39::exchange", "bandwidth"),
    QT_TRANSLATE_NOOP("k39::exchange", "scan add"),
    QT_TRANSLATE_NOOP("k39::exchange", "scrambler"),
};

// The parts of the memory outside channel records, for bytes no field accounts for.
struct MemoryPart {
    int first;
    int last;
    const char* name;
    bool plural; // "band limits differ"
};

// Both ends of a range belong to it, and the ranges do not overlap, so one address matches at most
// one part. The gap from 0x0010 to 0x010F is left to the channel records, which byteName handles
// before it looks here.
constexpr MemoryPart kMemoryParts[] = {
    {0x0000, 0x000F, QT_TRANSLATE_NOOP("k39::exchange", "the row before the channels"), false},
    {0x0110, 0x017F, QT_TRANSLATE_NOOP("k39::exchange", "the rest of the function settings"),
     false},
    {0x0180, 0x01FF, QT_TRANSLATE_NOOP("k39::exchange", "the identification"), false},
    {0x0200, 0x02FF, QT_TRANSLATE_NOOP("k39::exchange", "the reserved area"), false},
    {0x0300, 0x037F, QT_TRANSLATE_NOOP("k39::exchange", "the rest of the messages"), false},
    {0x0380, 0x0383, QT_TRANSLATE_NOOP("k39::exchange", "band limits"), true},
    {0x0384, 0x03A3, QT_TRANSLATE_NOOP("k39::exchange", "tuning values"), true},
    {0x03A4, 0x1FFF, QT_TRANSLATE_NOOP("k39::exchange", "the area after the tuning values"), false},
};

QString tr(const char* text)
{
    return QCoreApplication::translate("k39::exchange", text);
}

QString channelName(int channel)
{
    return ExchangeText::tr("channel %1").arg(channel);
}

QString cellName(const ImageDifference& d)
{
    // Cells count from 1, so the name's place in the table is one less; 0 leaves the channel as
    // the whole name.
    const int cell = channelCellOfKey(d.key);
    if (cell == 0)
        return channelName(d.index);
    return ExchangeText::tr("%1 %2").arg(channelName(d.index), tr(kCellNames[cell - 1]));
}

QString settingName(const QString& key)
{
    const SettingBinding* binding = findSettingBinding(key.toStdString());
    return binding ? settingLabel(*binding) : key;
}

const MemoryPart& partAt(int address)
{
    for (const MemoryPart& part : kMemoryParts) {
        if (address >= part.first && address <= part.last)
            return part;
    }
    // An address outside the ranges gets the last part's name, so callers must sort out channel
    // record addresses first.
    return kMemoryParts[std::size(kMemoryParts) - 1];
}

// A byte's value as a difference shows it ("0xF0").
quint8 shownByte(const QJsonValue& value)
{
    // "0xF0" loses its first two characters, and "F0" read as hexadecimal is 240; text that is not
    // a number gives 0.
    return quint8(value.toString().mid(2).toUInt(nullptr, 16));
}

// A channel record's byte whose change the grid does not show: named by the field whose
// bits changed ("channel 3 receive frequency" for a digit that is no digit), or by the
// channel alone for bits no field holds.
QString recordByteName(const ImageDifference& d)
{
    // The row before the channels takes the place of a record 0, so the quotient is the channel
    // number itself: with 16-byte records, address 0x0034 gives 52 / 16 = 3.
    const int channel = d.index / layout::kChannelRecordSize;
    const quint8 changed = shownByte(d.before) ^ shownByte(d.after);
    for (int cell = 1; cell <= int(std::size(kCellNames)); ++cell) {
        for (const FieldBits& bits : channelFieldBits(channel, cell)) {
            // The first cell holding a changed bit gives the name, even when the change reaches
            // into another cell's bits. From 0xF0 to 0x10, changed is 0xE0, and a field with mask
            // 0x0F in that byte is passed over.
            if (bits.address == d.index && (bits.mask & changed) != 0)
                return ExchangeText::tr("%1 %2").arg(channelName(channel),
                                                     tr(kCellNames[cell - 1]));
        }
    }
    return channelName(channel);
}

QString byteName(const ImageDifference& d)
{
    if (d.index >= layout::kChannelRecordsFirst && d.index <= layout::kChannelRecordsLast)
        return recordByteName(d);
    return tr(partAt(d.index).name);
}

// Whether a name stands for several things, so that a sentence of it alone says "differ".
bool isPlural(const ImageDifference& d)
{
    switch (d.area) {
    case Area::BandLimits:
    case Area::Tuning:
        return true;
    case Area::Byte:
        return !(d.index >= layout::kChannelRecordsFirst &&
                 d.index <= layout::kChannelRecordsLast) &&
               partAt(d.index).plural;
    default:
        return false;
    }
}

QString nameOf(const ImageDifference& d)
{
    switch (d.area) {
    case Area::Band:
        return ExchangeText::tr("band");
    case Area::BandLimits:
        // Taken from the memory table, so that a stray byte in the limits gets the same name and
        // differenceNames lists it once.
        return tr(partAt(layout::kBandLowerLimit).name);
    case Area::Channel:
        return cellName(d);
    case Area::Setting:
        return settingName(d.key);
    case Area::CustomInfo:
        return customInfoLabel();
    case Area::Message:
        return words::resource(words::ResourceId::EmbeddedMessage) +
               QStringLiteral(" %1").arg(d.index);
    case Area::Tuning:
        return tr(partAt(layout::kTuningSq).name);
    case Area::Byte:
        return byteName(d);
    }
    return QString();
}

} // namespace

QStringList differenceNames(const QList<ImageDifference>& differences)
{
    QStringList names;
    for (const ImageDifference& d : differences) {
        const QString name = nameOf(d);
        if (!names.contains(name))
            names << name;
    }
    return names;
}

QString differencesSentence(const QList<ImageDifference>& differences, int shown)
{
    const QStringList names = differenceNames(differences);
    if (names.isEmpty())
        return {};
    if (names.size() == 1) {
        const bool plural = std::any_of(differences.cbegin(), differences.cend(), isPlural);
        return (plural ? ExchangeText::tr("%1 differ") : ExchangeText::tr("%1 differs"))
            .arg(names.first());
    }
    // One name over the limit is still written out, so the count before "more" is at least 2. With
    // shown at 3, four names give "a, b, c and d differ" and five give "a, b, c and 2 more
    // differ".
    if (names.size() <= shown + 1) {
        // "a, b and c differ": the last name after "and".
        return ExchangeText::tr("%1 and %2 differ")
            .arg(names.mid(0, names.size() - 1).join(QStringLiteral(", ")), names.last());
    }
    return ExchangeText::tr("%1 and %2 more differ")
        .arg(names.mid(0, shown).join(QStringLiteral(", ")))
        .arg(names.size() - shown);
}

QList<ImageDifference> rowDifferences(const RadioImage& sent, const RadioImage& held,
                                      const QList<int>& rowAddresses)
{
    // Starting from a copy of what was sent makes the rows outside the list equal, so diffImages
    // has nothing to report there.
    RadioImage onlyThoseRows = sent;
    for (const int row : rowAddresses) {
        for (int address = row; address < row + kRowSize && address < RadioImage::kSize; ++address)
            onlyThoseRows.set(address, held.at(address));
    }
    return diffImages(sent, onlyThoseRows);
}

} // namespace k39
