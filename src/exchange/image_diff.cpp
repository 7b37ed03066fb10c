/*
 * Compares two images field by field and lists what differs. Differ sends each named field's two
 * values through compare, which appends a difference and marks the field's bits as explained.
 * bytes then goes through the whole image and lists the bytes with changed bits that are still
 * unmarked, so it has to run after the named steps. Together these passes leave no changed bit
 * unreported, and their order is the order of the result.
 */
#include "image_diff.h"

#include "channel_field_keys.h"

#include "config_channels.h"

#include "model/bands.h"
#include "model/channel_record.h"
#include "model/channel_texts.h"
#include "model/channels.h"
#include "model/decimal.h"
#include "model/function_settings.h"
#include "model/image_layout.h"
#include "model/messages.h"
#include "model/number_texts.h"
#include "model/tuning.h"
#include "locale/code_page.h"

#include <array>

namespace k39 {

namespace {

using Area = ImageDifference::Area;

// The bits of a field, so that bytes no named difference accounts for can be listed.
using Bits = FieldBits;

QList<Bits> byteRange(int first, int count)
{
    QList<Bits> bits;
    for (int i = 0; i < count; ++i)
        bits.append(Bits{first + i, 0xFF});
    return bits;
}

QString bandName(const RadioImage& image)
{
    const std::optional<int> index = bandIndexForCode(image.at(layout::kBandCode));
    return index ? QString::fromLatin1(kBandTable[std::size_t(*index)].listText)
                 : hexByte(image.at(layout::kBandCode));
}

// "400.0-480.0" from the limit bytes, or the bytes themselves when they are no digits.
QString limitsText(const RadioImage& image)
{
    QStringList limits;
    for (int address : {layout::kBandLowerLimit, layout::kBandUpperLimit}) {
        const quint8 high = image.at(address);
        const quint8 low = image.at(address + 1);
        // One byte that is not two decimal digits makes the result the four raw bytes, even if the
        // other limit is readable.
        if (!isBcd(high) || !isBcd(low))
            return QStringLiteral("%1 %2 %3 %4")
                .arg(hexByte(image.at(layout::kBandLowerLimit)),
                     hexByte(image.at(layout::kBandLowerLimit + 1)),
                     hexByte(image.at(layout::kBandUpperLimit)),
                     hexByte(image.at(layout::kBandUpperLimit + 1)));
        // Two decimal digits per byte: 0x48 and 0x05 give 48 * 100 + 5 = 4805 tenths, shown as
        // "480.5".
        const int tenths = fromBcd(high) * 100 + fromBcd(low);
        limits << QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
    }
    return limits.join(QLatin1Char('-'));
}

class Differ
{
public:
    Differ(const RadioImage& before, const RadioImage& after) : a_(before), b_(after) {}

    QList<ImageDifference> run()
    {
        compare(Area::Band, 0, QStringLiteral("band"), bandName(a_), bandName(b_),
                {Bits{layout::kBandCode, 0xFF}});
        compare(Area::BandLimits, 0, QStringLiteral("bandLimits"), limitsText(a_), limitsText(b_),
                byteRange(layout::kBandLowerLimit, 4));
        channels();
        settings();
        texts();
        tuning();
        bytes();
        return differences_;
    }

private:
    void compare(Area area, int index, const QString& key, const QJsonValue& before,
                 const QJsonValue& after, const QList<Bits>& bits, const QString& label = QString())
    {
        // Equal values leave their bits unmarked: if the raw bytes differ but read as the same
        // text, bytes still lists them.
        if (before == after)
            return;
        differences_.append({area, index, key, label, before, after, QString(), QString()});
        // Masks are joined with OR because several fields may share a byte, each owning some of
        // its bits.
        for (const Bits& b : bits)
            explained_[std::size_t(b.address)] |= b.mask;
    }

    void channels()
    {
        ChannelTable before;
        ChannelTable after;
        before.refreshChannels(a_);
        after.refreshChannels(b_);
        for (int row = 1; row <= ChannelTable::kRows; ++row) {
            for (int cell = 1; cell <= ChannelTable::kCells; ++cell)
                channelCell(before, after, row, cell);
        }
    }

    void channelCell(const ChannelTable& before, const ChannelTable& after, int row, int cell)
    {
        // The count tells whether compare appended something, and so whether the last entry
        // belongs to this cell and may take the tokens.
        const qsizetype count = differences_.size();
        compare(Area::Channel, row, channelFieldKey(cell), channelCellText(before, row, cell),
                channelCellText(after, row, cell), channelFieldBits(row, cell));
        if (differences_.size() == count)
            return;
        differences_.last().beforeToken = channelCellToken(before, row, cell);
        differences_.last().afterToken = channelCellToken(after, row, cell);
    }

    void settings()
    {
        FunctionSettings before;
        FunctionSettings after;
        loadSettings(before, a_);
        loadSettings(after, b_);
        for (const SettingBinding& s : kSettingBindings) {
            // A delay pair takes two bytes; marking one would make the second turn up again as a
            // bare byte difference.
            const int size = s.kind == SettingKind::DelayPair ? 2 : 1;
            const QString key = QString::fromLatin1(s.key);
            // s.checked and s.entry are pointers to members of FunctionSettings; the kind decides
            // which one is followed, so a check box gives true or false and the other kinds an
            // entry number.
            if (s.kind == SettingKind::CheckBox)
                compare(Area::Setting, 0, key, before.*s.checked, after.*s.checked,
                        byteRange(s.address, size));
            else
                compare(Area::Setting, 0, key, before.*s.entry, after.*s.entry,
                        byteRange(s.address, size));
        }
    }

    void texts()
    {
        const CodePage codePage = CodePage::radio();
        compare(Area::CustomInfo, 0, QStringLiteral("customInfo"), decodeCustomInfo(a_, codePage),
                decodeCustomInfo(b_, codePage),
                byteRange(layout::kCustomInfo, layout::kCustomInfoSize));
        for (int slot = 0; slot < 2; ++slot) {
            const int address = slot == 0 ? layout::kMessageSlot0 : layout::kMessageSlot1;
            // The slot counts from 0 in memory and from 1 in the difference's index.
            compare(Area::Message, slot + 1, QStringLiteral("messages"),
                    decodeMessageSlot(a_, slot, codePage), decodeMessageSlot(b_, slot, codePage),
                    byteRange(address, layout::kMessageSlotSize));
        }
    }

    void tuning()
    {
        QStringList headers;
        // The headers follow the band of the first image, even when the second has another. An
        // unknown band code leaves the list empty, and headers.value(i) then gives an empty label
        // instead of reading past the end.
        if (const std::optional<int> band = bandIndexForCode(a_.at(layout::kBandCode))) {
            const BandInfo& info = kBandTable[std::size_t(*band)];
            headers = tuningColumnHeaders(info.lowerMHz, info.upperMHz);
        }
        for (const auto& [key, row] : {std::pair{QStringLiteral("sq"), TuningRow::Sq},
                                       std::pair{QStringLiteral("noise"), TuningRow::Noise}}) {
            const QList<int> before = readTuningRow(a_, row, layout::kTuningSegments);
            const QList<int> after = readTuningRow(b_, row, layout::kTuningSegments);
            const int first = row == TuningRow::Sq ? layout::kTuningSq : layout::kTuningNoise;
            for (int i = 0; i < layout::kTuningSegments; ++i)
                compare(Area::Tuning, i + 1, key, before.at(i), after.at(i),
                        {Bits{first + i, 0xFF}}, headers.value(i));
        }
    }

    void bytes()
    {
        for (int address = 0; address < RadioImage::kSize; ++address) {
            const quint8 changed = a_.at(address) ^ b_.at(address);
            // A byte is listed as a whole once a single changed bit is unexplained. From 0x10 to
            // 0x31, changed is 0x21; with 0x01 explained, 0x20 remains and the byte appears with
            // both full values, besides the named difference.
            if ((changed & ~explained_[std::size_t(address)]) != 0)
                differences_.append({Area::Byte, address, QString(), QString(),
                                     hexByte(a_.at(address)), hexByte(b_.at(address)), QString(),
                                     QString()});
        }
    }

    // References, so the images must outlive the Differ; diffImages uses it within one expression.
    const RadioImage& a_;
    const RadioImage& b_;
    std::array<quint8, RadioImage::kSize> explained_{};
    QList<ImageDifference> differences_;
};

} // namespace

QList<ImageDifference> diffImages(const RadioImage& before, const RadioImage& after)
{
    return Differ(before, after).run();
}

} // namespace k39
