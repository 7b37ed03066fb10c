/*
 * Derives the 10 MHz tuning segments from the band limits, moves their bytes between an image and
 * value lists, and turns editor text into bounded numbers. segmentCount and the headers round the
 * lower limit alike, so a header's position is its segment's index in the rows. The last two
 * functions find a radio's own tuning bytes and carry them into an image to be written.
 */
#include "tuning.h"

#include "document.h"
#include "decimal.h"
#include "image_layout.h"

#include <QtGlobal>

#include <algorithm>

namespace k39 {

namespace {

int rowAddress(TuningRow row)
{
    return row == TuningRow::Sq ? layout::kTuningSq : layout::kTuningNoise;
}

int segmentBase(double lowerLimit)
{
    // Integer division drops the last digit: 136 gives 130.
    return qRound(lowerLimit) / 10 * 10;
}

// The leading decimal digits of `text` as a number, capped at `cap` (no digits give 0).
int leadingNumber(const QString& text, int cap)
{
    qint64 value = 0;
    for (int i = 0; i < digitRunEnd(text, 0); ++i) {
        value = value * 10 + (text.at(i).unicode() - '0');
        // Stopping at the first value past the cap keeps the sum small however many digits follow.
        if (value > cap)
            return cap;
    }
    return int(value);
}

} // namespace

int segmentCount(double lowerLimit, double upperLimit)
{
    // Counts the segments of both limits: 136 to 174 gives 17 - 13 + 1 = 5. The clamp leaves one
    // segment even when the limits are reversed.
    const int count = qRound(upperLimit) / 10 - qRound(lowerLimit) / 10 + 1;
    return std::clamp(count, 1, layout::kTuningSegments);
}

int segmentCount(const Document& document)
{
    return segmentCount(document.bandLimits.lowerMHz, document.bandLimits.upperMHz);
}

QStringList tuningColumnHeaders(double lowerLimit, double upperLimit)
{
    QStringList headers;
    const int base = segmentBase(lowerLimit);
    for (int s = 0; s < segmentCount(lowerLimit, upperLimit); ++s)
        headers << QString::number(base + 10 * s + 5) + QLatin1Char('M');
    return headers;
}

QStringList tuningColumnHeaders(const Document& document)
{
    return tuningColumnHeaders(document.bandLimits.lowerMHz, document.bandLimits.upperMHz);
}

int tuningValueFromText(const QString& text)
{
    return leadingNumber(text, 255);
}

QList<int> readTuningRow(const RadioImage& image, TuningRow row, int count)
{
    QList<int> values;
    const int shown = std::clamp(count, 0, layout::kTuningSegments);
    for (int s = 0; s < shown; ++s)
        values << image.at(rowAddress(row) + s);
    return values;
}

void writeTuningRow(RadioImage& image, TuningRow row, const QList<int>& values)
{
    // A short list leaves the bytes of the remaining segments as they were.
    const int shown = std::min<int>(values.size(), layout::kTuningSegments);
    for (int s = 0; s < shown; ++s)
        image.set(rowAddress(row) + s, static_cast<quint8>(std::clamp(values.at(s), 0, 255)));
}

QString bandLimitText(double limit)
{
    return QString::number(limit, 'g', 10);
}

QString committedBandLimitText(const QString& text, const QString& savedText)
{
    if (text.isEmpty())
        return savedText;
    // The cap only has to lie above the highest limit: 9999 reads as 551 and clamps to 550. Text
    // without leading digits reads as 0 and becomes 100.
    const int mhz = leadingNumber(text, kHighestEditedLimit + 1);
    return QString::number(std::clamp(mhz, kLowestEditedLimit, kHighestEditedLimit));
}

bool bandLimitRowInOrder(const QString& lowerText, const QString& upperText)
{
    // Binary order of the UTF-16 units, not the locale's collation.
    return QString::compare(lowerText, upperText, Qt::CaseSensitive) < 0;
}

QList<int> radioTuningRows()
{
    QList<int> rows;
    const int last = layout::kTuningNoise + layout::kTuningSegments - 1;
    // Rounds the first SQ address down to the start of its row: 0x0384 gives 0x0380, so the rows
    // are 0x0380, 0x0390 and 0x03A0.
    for (int row = layout::kTuningSq / RadioImage::kRowSize * RadioImage::kRowSize; row <= last;
         row += RadioImage::kRowSize)
        rows.append(row);
    return rows;
}

void keepRadioTuning(RadioImage& toWrite, const RadioImage& radio)
{
    // One loop covers both tables because the Noise bytes directly follow the SQ bytes; a layout
    // with a gap would have the gap copied too.
    const int last = layout::kTuningNoise + layout::kTuningSegments - 1;
    for (int address = layout::kTuningSq; address <= last; ++address)
        toWrite.set(address, radio.at(address));
}

} // namespace k39
