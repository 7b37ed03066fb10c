#pragma once

#include <QChar>
#include <QLocale>
#include <QString>
#include <QtGlobal>

#include <optional>

// Decimal digits as the radio stores and the editors type them.
namespace k39 {

// Frequencies are counted in units of 10 Hz and shown with five decimals.
constexpr qint64 kUnitsPerMHz = 100000;
constexpr int kFrequencyDecimals = 5;

inline bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The end of the run of ASCII digits that starts at `from`.
inline int digitRunEnd(const QString& text, int from)
{
    int end = from;
    while (end < text.size() && isAsciiDigit(text.at(end)))
        ++end;
    return end;
}

// The digits of "<whole>[<separator><fraction>]": one to `maxWholeDigits` ASCII digits,
// then optionally the separator (any one character when none is given) and ASCII digits.
struct DecimalDigits {
    QString whole;
    QString fraction;
};
inline std::optional<DecimalDigits> decimalDigits(const QString& text, int maxWholeDigits,
                                                  std::optional<QChar> separator)
{
    const int wholeEnd = digitRunEnd(text, 0);
    if (wholeEnd == 0 || wholeEnd > maxWholeDigits)
        return std::nullopt;
    DecimalDigits digits{text.left(wholeEnd), QString()};
    if (wholeEnd < text.size()) {
        if (separator && text.at(wholeEnd) != *separator)
            return std::nullopt;
        digits.fraction = text.mid(wholeEnd + 1);
        if (digitRunEnd(digits.fraction, 0) != digits.fraction.size())
            return std::nullopt;
    }
    return digits;
}

// "<whole>.<fraction>" scaled by 10^decimals, rounded half up on the next decimal; the
// decimals after that one do not count (446.0062549 MHz is 44600625 units of 10 Hz).
inline qint64 scaledHalfUp(qint64 whole, const QString& fraction, int decimals)
{
    const QString digits = fraction.leftJustified(decimals + 1, QLatin1Char('0'));
    qint64 scaled = whole;
    for (int i = 0; i < decimals; ++i)
        scaled = scaled * 10 + digits.at(i).digitValue();
    return digits.at(decimals) >= QLatin1Char('5') ? scaled + 1 : scaled;
}

// A number as the user typed it, with "." as its decimal separator: "." and "," (the
// separator of a locale with a decimal comma, and what such users type anywhere) both
// stand for it, as does the system's own separator. No typed value has digit groups.
inline QString withDecimalPoint(QString typed)
{
    typed.replace(QLocale().decimalPoint(), QStringLiteral("."));
    typed.replace(QLatin1Char(','), QLatin1Char('.'));
    return typed;
}

// Two decimal digits (0..99) in one byte, the high digit in the high nibble.
constexpr quint8 toBcd(int twoDigits)
{
    return static_cast<quint8>(((twoDigits / 10) << 4) | (twoDigits % 10));
}

constexpr bool isBcd(quint8 byte)
{
    return (byte >> 4) <= 9 && (byte & 0x0F) <= 9;
}

constexpr int fromBcd(quint8 byte)
{
    return (byte >> 4) * 10 + (byte & 0x0F);
}

} // namespace k39
