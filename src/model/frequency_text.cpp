/*
 * Turns frequency texts into integers and back by working on their decimal digits, so no floating
 * point rounding can shift a value. Grid and typed texts become units of 10 Hz, document texts
 * become Hz. The readers of grid and document texts return nothing for a malformed text, while
 * typed text goes through leadingNumber, which accepts anything, and is then clamped to the band
 * and put on the raster. fromTypedText and typedTextOutsideBand make the same two comparisons and
 * have to stay in step.
 */
#include "frequency_text.h"

#include "bands.h"
#include "decimal.h"
#include "frequency.h"

#include <QLocale>

#include <algorithm>

namespace k39::frequencytext {

namespace {

constexpr int kGridWholeDigits = 3;
constexpr qint64 kHzPerMHz = 1000000;
constexpr int kHzDecimals = 6;
constexpr int kDocumentWholeDigits = 6;
// Typed whole numbers are capped far above every band, so that they cannot overflow.
constexpr int kTypedWholeDigits = 9;
constexpr qint64 kTypedWholeCap = 1000000000;

bool hasNonZeroDigit(const QString& digits)
{
    return std::any_of(digits.begin(), digits.end(), [](QChar c) { return c != QLatin1Char('0'); });
}

// A typed value kept as its decimal digits, so that comparing and rounding are exact.
struct TypedValue {
    bool negative = false;
    qint64 whole = 0;
    QString fraction; // the decimals as typed

    // Compares the digits as typed, before any rounding: with a limit of 470, "470.000" is not
    // above it but "470.000001" is.
    bool above(int mhz) const
    {
        if (negative)
            return false;
        return whole > mhz || (whole == mhz && hasNonZeroDigit(fraction));
    }
    // The fraction does not matter here, since no decimals can lift a smaller whole number to the
    // limit.
    bool below(int mhz) const { return negative || whole < mhz; }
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
    // Leading zeros go first so that they do not count towards the digit cap: "0000000446" is 446,
    // not a capped value.
    while (whole.startsWith(QLatin1Char('0')))
        whole.remove(0, 1);
    value.whole = whole.size() > kTypedWholeDigits ? kTypedWholeCap : whole.toLongLong();
    if (wholeEnd < text.size() && text.at(wholeEnd) == QLatin1Char('.'))
        value.fraction = text.mid(wholeEnd + 1, digitRunEnd(text, wholeEnd + 1) - wholeEnd - 1);
    // Without this "-0" would count as negative and so as below a band that starts at 0.
    if (value.whole == 0 && !hasNonZeroDigit(value.fraction))
        value.negative = false; // -0 is 0
    return value;
}

qint64 limitUnits(int limitMHz)
{
    return qint64(limitMHz) * kUnitsPerMHz;
}

} // namespace

QString gridText(qint64 units)
{
    // The sign is written apart from the number because the whole part can be 0: -5 units would
    // otherwise lose its minus.
    const QString sign = units < 0 ? QStringLiteral("-") : QString();
    const qint64 magnitude = qAbs(units);
    return QStringLiteral("%1%2%3%4")
        .arg(sign)
        .arg(magnitude / kUnitsPerMHz)
        .arg(QLocale().decimalPoint())
        .arg(magnitude % kUnitsPerMHz, kFrequencyDecimals, 10, QLatin1Char('0'));
}

std::optional<qint64> fromGridText(const QString& text)
{
    const std::optional<DecimalDigits> digits = decimalDigits(text, kGridWholeDigits, std::nullopt);
    // Longer fractions are refused rather than rounded, so the rounding digit in scaledHalfUp is
    // always the padded 0 here.
    if (!digits || digits->fraction.size() > kFrequencyDecimals)
        return std::nullopt;
    return scaledHalfUp(digits->whole.toLongLong(), digits->fraction, kFrequencyDecimals);
}

qint64 fromTypedText(const QString& typed, const BandLimits& band)
{
    // leadingNumber knows only "." as separator, so the commas have to be replaced before it runs.
    const TypedValue value = leadingNumber(withDecimalPoint(typed));
    if (value.above(band.upperMHz))
        return limitUnits(band.upperMHz);
    if (value.below(band.lowerMHz))
        return limitUnits(band.lowerMHz);
    // Inside the band, "446,0063" becomes 44600630 units and then the raster point 44600625.
    return rasterPointAtOrBelow(scaledHalfUp(value.whole, value.fraction, kFrequencyDecimals));
}

bool typedTextOutsideBand(const QString& typed, const BandLimits& band)
{
    const TypedValue value = leadingNumber(withDecimalPoint(typed));
    return value.above(band.upperMHz) || value.below(band.lowerMHz);
}

QString documentText(qint64 hz, int decimals)
{
    const qint64 magnitude = qAbs(hz);
    // The fraction is padded to six digits before it is cut, which keeps its leading zeros. The
    // cut does not round: 439887500 Hz with three decimals gives "439.887".
    const QString fraction =
        QStringLiteral("%1").arg(magnitude % kHzPerMHz, kHzDecimals, 10, QLatin1Char('0'));
    return (hz < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / kHzPerMHz) +
           QLatin1Char('.') + fraction.left(decimals);
}

std::optional<qint64> fromDocumentText(const QString& text)
{
    const std::optional<DecimalDigits> digits =
        decimalDigits(text, kDocumentWholeDigits, QLatin1Char('.'));
    if (!digits)
        return std::nullopt;
    // Shorter fractions are padded with zeros, so "446.00625" gives 446006250 Hz; only a seventh
    // decimal can round the result up.
    return scaledHalfUp(digits->whole.toLongLong(), digits->fraction, kHzDecimals);
}

} // namespace k39::frequencytext
