#include "bands.h"

#include "document.h"
#include "decimal.h"
#include "image_layout.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace k39 {

const std::array<BandInfo, 7> kBandTable{{
    {"400-500MHz", 400, 500, 0x33},
    {"450-490MHz", 450, 490, 0x21},
    {"400-430MHz", 400, 430, 0x43},
    {"370-390MHz", 370, 390, 0x63},
    {"350-370MHz", 350, 370, 0x53},
    {"600-620MHz", 600, 620, 0x73},
    {"136-174MHz", 136, 174, 0x01},
}};

namespace {

constexpr qint64 kRaster5k = 500;
constexpr qint64 kRaster6k25 = 625;

// Limits are written as four decimal digits of MHz * 10.
constexpr qint64 kLowestLimitTenths = 1000;
constexpr qint64 kHighestLimitTenths = 9999;

bool hasNonZeroDigit(const QString& digits)
{
    return std::any_of(digits.begin(), digits.end(), [](QChar c) { return c != QLatin1Char('0'); });
}

// A typed value kept as its decimal digits, so that comparing and rounding are exact.
struct TypedValue {
    bool negative = false;
    qint64 whole = 0; // whole MHz (capped far above every band)
    QString fraction; // the decimals as typed

    bool above(int mhz) const
    {
        if (negative)
            return false;
        return whole > mhz || (whole == mhz && hasNonZeroDigit(fraction));
    }
    bool below(int mhz) const { return negative || whole < mhz; }

    // Units of 10 Hz, rounded half up on the sixth decimal.
    qint64 roundedUnits() const
    {
        const QString digits = fraction.leftJustified(kFrequencyDecimals + 1, QLatin1Char('0'));
        const qint64 units = whole * kUnitsPerMHz + digits.left(kFrequencyDecimals).toLongLong();
        return digits.at(kFrequencyDecimals) >= QLatin1Char('5') ? units + 1 : units;
    }
};

// The longest leading decimal number with "." as separator; no number at all gives 0.
TypedValue leadingNumber(const QString& text)
{
    TypedValue value;
    int pos = 0;
    while (pos < text.size() && text.at(pos).isSpace())
        ++pos;
    if (pos < text.size() &&
        (text.at(pos) == QLatin1Char('-') || text.at(pos) == QLatin1Char('+'))) {
        value.negative = text.at(pos) == QLatin1Char('-');
        ++pos;
    }
    const int wholeEnd = digitRunEnd(text, pos);
    QString whole = text.mid(pos, wholeEnd - pos);
    while (whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    value.whole = whole.size() > 9 ? qint64(1000000000) : whole.toLongLong();
    if (wholeEnd < text.size() && text.at(wholeEnd) == QLatin1Char('.'))
        value.fraction = text.mid(wholeEnd + 1, digitRunEnd(text, wholeEnd + 1) - wholeEnd - 1);
    if (value.whole == 0 && !hasNonZeroDigit(value.fraction))
        value.negative = false; // -0 is 0
    return value;
}

qint64 limitUnits(int limitMHz)
{
    return qint64(limitMHz) * kUnitsPerMHz;
}

void writeLimit(RadioImage& image, int address, double limitMHz)
{
    const qint64 tenths = static_cast<qint64>(std::floor(limitMHz * 10.0 + 1e-6));
    if (!std::isfinite(limitMHz) || tenths < kLowestLimitTenths || tenths > kHighestLimitTenths)
        return;
    image.set(address, toBcd(int(tenths / 100)));
    image.set(address + 1, toBcd(int(tenths % 100)));
}

} // namespace

QString frequencyText(qint64 tenHz)
{
    const QString sign = tenHz < 0 ? QStringLiteral("-") : QString();
    const qint64 units = tenHz < 0 ? -tenHz : tenHz;
    return QStringLiteral("%1%2%3%4")
        .arg(sign)
        .arg(units / kUnitsPerMHz)
        .arg(QLocale().decimalPoint())
        .arg(units % kUnitsPerMHz, kFrequencyDecimals, 10, QLatin1Char('0'));
}

std::optional<int> bandIndexForCode(quint8 bandCode)
{
    for (std::size_t i = 0; i < kBandTable.size(); ++i) {
        if (kBandTable[i].bandCode == bandCode)
            return int(i);
    }
    return std::nullopt;
}

void writeBandLimitBytes(RadioImage& image, double lowerLimit, double upperLimit)
{
    writeLimit(image, layout::kBandLowerLimit, lowerLimit);
    writeLimit(image, layout::kBandUpperLimit, upperLimit);
}

void applyBandLimits(Document& document)
{
    if (document.bandIndex < kBandTable.size()) {
        const BandInfo& band = kBandTable[document.bandIndex];
        document.bandLimits = {band.lowerMHz, band.upperMHz};
    }
    writeBandLimitBytes(document.image, document.bandLimits.lowerMHz, document.bandLimits.upperMHz);
}

bool changeBand(Document& document, int index, const std::function<bool()>& confirm)
{
    if (index < 0 || index >= int(kBandTable.size())) {
        document.bandIndex = document.confirmedBand;
        return false;
    }
    document.bandIndex = quint8(index);
    if (document.bandIndex == document.confirmedBand)
        return false;
    if (!confirm || !confirm()) {
        document.bandIndex = document.confirmedBand;
        return false;
    }
    document.confirmedBand = document.bandIndex;
    document.image.set(layout::kIdentBandMarker, layout::kBandMarkerValue);
    document.image.set(layout::kBandCode, kBandTable[document.bandIndex].bandCode);
    applyBandLimits(document);
    clearChannelRecords(document.image);
    document.channels.refreshChannels(document.image);
    return true;
}

std::optional<int> adoptImageBand(Document& document, const std::function<void()>& beforeRefresh)
{
    const std::optional<int> index = bandIndexForCode(document.image.at(layout::kBandCode));
    if (index)
        document.bandIndex = quint8(*index);
    document.confirmedBand = document.bandIndex;
    if (beforeRefresh)
        beforeRefresh();
    applyBandLimits(document);
    return index;
}

qint64 normalizedFrequencyUnits(const QString& text, const BandLimits& band)
{
    const std::optional<TypedValue> value = leadingNumber(withDecimalPoint(text));
    if (value->above(band.upperMHz))
        return limitUnits(band.upperMHz);
    if (value->below(band.lowerMHz))
        return limitUnits(band.lowerMHz);
    // Both raster points lie at or below the value; the higher one is the nearer.
    const qint64 units = value->roundedUnits();
    return std::max(units / kRaster5k * kRaster5k, units / kRaster6k25 * kRaster6k25);
}

QString normalizeFrequency(const QString& text, const BandLimits& band)
{
    return frequencyText(normalizedFrequencyUnits(text, band));
}

} // namespace k39
