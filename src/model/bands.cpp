/*
 * Ties the current band to the radio image, which holds a band code and two limits. changeBand
 * carries a user's choice into the image and clears the channels, while adoptImageBand goes the
 * other way and takes the band from an image's code. Both finish the limits through
 * applyBandLimits and keep confirmedBand as the band to fall back on.
 */
#include "bands.h"

#include "document.h"
#include "decimal.h"
#include "image_layout.h"

#include <cmath>

namespace k39 {

// bandIndex is a position in this table, so reordering rows changes which band a stored index
// means.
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

// Limits are written as four decimal digits of MHz * 10.
constexpr qint64 kLowestLimitTenths = 1000;
constexpr qint64 kHighestLimitTenths = 9999;

void writeLimit(RadioImage& image, int address, double limitMHz)
{
    // The small addition keeps a product that rounding left just under a whole tenth from being
    // floored to the tenth below.
    const qint64 tenths = static_cast<qint64>(std::floor(limitMHz * 10.0 + 1e-6));
    if (!std::isfinite(limitMHz) || tenths < kLowestLimitTenths || tenths > kHighestLimitTenths)
        return;
    // 136 MHz gives 1360 tenths, stored as 13 and then 60.
    image.set(address, toBcd(int(tenths / 100)));
    image.set(address + 1, toBcd(int(tenths % 100)));
}

} // namespace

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
    // An index outside the table keeps the previous limits, which are still written below.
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
    // Set before confirm runs, so the question sees the new band; a refusal or an absent confirm
    // puts the old one back.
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
    return true;
}

std::optional<int> adoptImageBand(Document& document, const std::function<void()>& beforeRefresh)
{
    const std::optional<int> index = bandIndexForCode(document.image.at(layout::kBandCode));
    if (index)
        document.bandIndex = quint8(*index);
    // With an unknown code, the band already selected stays and becomes the confirmed one.
    document.confirmedBand = document.bandIndex;
    // The callback sees the new band index but still the old limits.
    if (beforeRefresh)
        beforeRefresh();
    applyBandLimits(document);
    return index;
}

} // namespace k39
