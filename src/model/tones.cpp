/*
 * Translates tones to and from three kinds of text: the grid's localized text, the language-free
 * document text and the looser words of other programs' channel lists. fromTypedText normalizes
 * typed text into grid text, the form fromGridText reads. isHoldable is the shared gate: the
 * document and list readers return a CTCSS or DCS tone only when its grid text passes through that
 * normalization unchanged.
 */
#include "tones.h"

#include "decimal.h"
#include "words.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace k39 {

namespace {

// CTCSS tones of the drop-down, in tenths of a Hz.
constexpr std::array<int, 50> kCtcssTenths{
    670,  693,  719,  744,  770,  797,  825,  854,  885,  915,  948,  974,  1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567,
    1598, 1622, 1655, 1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928, 1966,
    1995, 2035, 2065, 2107, 2181, 2257, 2291, 2336, 2418, 2503, 2541,
};

// DCS codes of the drop-down, written as C++ octal literals so they read as the codes.
constexpr std::array<int, 105> kDcsCodes{
    0023, 0025, 0026, 0031, 0032, 0036, 0043, 0047, 0051, 0053, 0054, 0065, 0071, 0072, 0073,
    0074, 0114, 0115, 0116, 0122, 0125, 0131, 0132, 0134, 0143, 0145, 0152, 0155, 0156, 0162,
    0165, 0172, 0174, 0205, 0212, 0223, 0225, 0226, 0243, 0244, 0245, 0246, 0251, 0252, 0255,
    0261, 0263, 0265, 0266, 0271, 0274, 0306, 0311, 0315, 0325, 0331, 0332, 0343, 0346, 0351,
    0356, 0364, 0365, 0371, 0411, 0412, 0413, 0423, 0431, 0432, 0445, 0446, 0452, 0454, 0455,
    0462, 0464, 0465, 0466, 0503, 0506, 0516, 0523, 0526, 0532, 0546, 0565, 0606, 0612, 0624,
    0627, 0631, 0632, 0645, 0654, 0662, 0664, 0703, 0712, 0723, 0731, 0732, 0734, 0743, 0754,
};

// The value field of a tone code is 12 bits wide, so 4095 tenths (409.5 Hz) is the most a CTCSS
// code can carry.
constexpr int kMaxCodeValue = 0xFFF;

constexpr int kLowestCtcssTenths = 600;
constexpr int kHighestCtcssTenths = 2541;
// Decimal on purpose of use: normalizeDcs treats the three digits as a decimal number and clamps
// them one by one. kLastDcsCode is the octal value, 511; the two are not interchangeable.
constexpr int kHighestDcsCode = 777;
constexpr int kLastDcsCode = 0777; // the value of the highest code, D777
constexpr int kMaxCtcssWholeDigits = 4;

bool isOctalDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('7');
}

// Tenths of a Hz as the grid shows them: one decimal, the system's decimal separator.
QString tenthsText(int tenths)
{
    return QStringLiteral("%1%2%3").arg(tenths / 10).arg(QLocale().decimalPoint()).arg(tenths % 10);
}

QString dcsText(int code, QChar suffix)
{
    return QLatin1Char('D') + tonetext::dcsDigits(code) + suffix;
}

QChar polaritySuffix(const Tone& tone)
{
    return tone.inverted ? QLatin1Char('I') : QLatin1Char('N');
}

const QString kNoToneToken = QStringLiteral("off");

bool isOneOf(const QString& word, const char* words)
{
    // The whole word must equal one of the space-separated entries, so a word containing a space
    // cannot match.
    return QString::fromLatin1(words).split(QLatin1Char(' ')).contains(word);
}

std::optional<Tone> holdable(const Tone& tone)
{
    return isHoldable(tone) ? std::optional<Tone>(tone) : std::nullopt;
}

// "D" + three octal digits, optionally followed by "N" or "I"; anything else is unreadable.
std::optional<Tone> dcsTone(const QString& text)
{
    // The caller has already seen the leading D. The size test must come first, because the at()
    // calls below need four characters.
    if (text.size() < 4 || text.size() > 5)
        return std::nullopt;
    if (!isOctalDigit(text.at(1)) || !isOctalDigit(text.at(2)) || !isOctalDigit(text.at(3)))
        return std::nullopt;
    const bool inverted = text.endsWith(QLatin1Char('I'));
    if (text.size() == 5 && !inverted && text.at(4) != QLatin1Char('N'))
        return std::nullopt;
    // D023 gives 64 * 0 + 8 * 2 + 3 = 19.
    const int code =
        64 * text.at(1).digitValue() + 8 * text.at(2).digitValue() + text.at(3).digitValue();
    return Tone::dcs(code, inverted);
}

// A CTCSS value in Hz; it must fit the 12 bits of the code.
std::optional<Tone> ctcssTone(const QString& text)
{
    bool ok = false;
    // The C locale expects a point whatever the system's separator is, so the text goes through
    // withDecimalPoint first.
    const double hz = QLocale::c().toDouble(withDecimalPoint(text), &ok);
    if (!ok || !std::isfinite(hz))
        return std::nullopt;
    const double tenths = std::round(hz * 10.0);
    if (tenths < 0.0 || tenths > kMaxCodeValue)
        return std::nullopt;
    return Tone::ctcss(static_cast<int>(tenths));
}

// The leading decimal number of a DCS text after its "D", rounded half up (0 if none).
double leadingNumber(const QString& typed)
{
    const QString text = withDecimalPoint(typed);
    int end = digitRunEnd(text, 0);
    // A point counts only when digits follow it: "23." reads as 23, "23.5" as 23.5.
    if (end < text.size() && text.at(end) == QLatin1Char('.')) {
        const int fractionEnd = digitRunEnd(text, end + 1);
        if (fractionEnd > end + 1)
            end = fractionEnd;
    }
    if (end == 0)
        return 0.0;
    return text.left(end).toDouble();
}

QString normalizeCtcss(const QString& typed)
{
    bool ok = false;
    const double hz = QLocale::c().toDouble(withDecimalPoint(typed), &ok);
    if (!ok)
        return words::off(); // starts like a number but is not one
    double tenths = std::round(hz * 10.0);
    // Clamping happens before the cast to int, so a huge typed number becomes 254.1 instead of
    // overflowing; 12 becomes 60.0.
    if (hz < kLowestCtcssTenths / 10.0)
        tenths = kLowestCtcssTenths;
    if (hz > kHighestCtcssTenths / 10.0)
        tenths = kHighestCtcssTenths;
    return tenthsText(static_cast<int>(tenths));
}

QString normalizeDcs(const QString& typed)
{
    // The cap comes before the conversion to int, so a long run of digits cannot overflow it.
    // Rounding takes place in the next step: D89.6 gives 90, padded to 090, and the digit clamp
    // then makes it D070N.
    const double number = std::min(leadingNumber(typed.mid(1)), double(kHighestDcsCode));
    QString digits = QStringLiteral("%1").arg(static_cast<int>(std::floor(number + 0.5)), 3, 10,
                                              QLatin1Char('0'));
    // The first digit cannot exceed 7 (the number is at most 777); the others are clamped.
    for (int i = 1; i < 3; ++i) {
        if (digits.at(i) > QLatin1Char('7'))
            digits[i] = QLatin1Char('7');
    }
    const QChar suffix = typed.endsWith(QLatin1Char('I')) ? QLatin1Char('I') : QLatin1Char('N');
    return QLatin1Char('D') + digits + suffix;
}

} // namespace

QStringList buildToneList()
{
    QStringList list;
    list.reserve(1 + int(kCtcssTenths.size()) + 2 * int(kDcsCodes.size()));
    list << words::resource(words::ResourceId::None);
    for (int tenths : kCtcssTenths)
        list << tenthsText(tenths);
    // Normal and inverted codes form two separate blocks in the same order, so an inverted code
    // lies 105 entries after its normal twin: D023N is entry 51, D023I entry 156.
    for (int code : kDcsCodes)
        list << dcsText(code, QLatin1Char('N'));
    for (int code : kDcsCodes)
        list << dcsText(code, QLatin1Char('I'));
    return list;
}

bool isHoldable(const Tone& tone)
{
    if (tone.kind == Tone::Kind::Ctcss && (tone.tenthsHz < 0 || tone.tenthsHz > kMaxCodeValue))
        return false;
    if (tone.kind == Tone::Kind::Dcs && (tone.dcsCode < 0 || tone.dcsCode > kLastDcsCode))
        return false;
    // A tone is holdable when normalizing its own grid text changes nothing: 88.5 stays, while
    // 50.0 becomes 60.0 and fails. No tone passes because its word normalizes to itself, provided
    // that word begins with neither a digit nor a capital D.
    const QString text = tonetext::gridText(tone);
    return tonetext::fromTypedText(text) == text;
}

namespace tonetext {

QString gridText(const Tone& tone)
{
    switch (tone.kind) {
    case Tone::Kind::None:
        return words::off();
    case Tone::Kind::Ctcss:
        return tenthsText(tone.tenthsHz);
    case Tone::Kind::Dcs:
        return dcsText(tone.dcsCode, polaritySuffix(tone));
    case Tone::Kind::Blank:
        break;
    }
    return {};
}

Tone fromGridText(const QString& text)
{
    if (text.isEmpty())
        return Tone::blank();
    // Matched before the test for D, so a no-tone word that begins with D in some language is not
    // parsed as a DCS code.
    if (text == words::off())
        return Tone{};
    const std::optional<Tone> tone =
        text.startsWith(QLatin1Char('D')) ? dcsTone(text) : ctcssTone(text);
    // Unreadable text becomes no tone, not Blank; Blank comes only from an empty text.
    return tone.value_or(Tone{});
}

QString fromTypedText(const QString& typed)
{
    // The first character alone picks the path and case matters: "d023" is no DCS code and gives
    // the no-tone word.
    if (!typed.isEmpty() && isAsciiDigit(typed.at(0)))
        return normalizeCtcss(typed);
    if (!typed.startsWith(QLatin1Char('D')))
        return words::off();
    return normalizeDcs(typed);
}

QString documentText(const Tone& tone)
{
    switch (tone.kind) {
    case Tone::Kind::None:
        break;
    case Tone::Kind::Blank:
        return QString();
    case Tone::Kind::Ctcss:
        return ctcssDocumentText(tone.tenthsHz);
    case Tone::Kind::Dcs:
        return dcsText(tone.dcsCode, polaritySuffix(tone));
    }
    return kNoToneToken;
}

std::optional<Tone> fromDocumentText(const QString& text)
{
    if (text == kNoToneToken)
        return Tone{};
    static const QRegularExpression dcs(QStringLiteral("^D([0-7]{3})([NI]?)$"));
    const QRegularExpressionMatch match = dcs.match(text);
    // The digits are read as octal, and a missing polarity means normal: D023 and D023N both give
    // code 19, not inverted.
    if (match.hasMatch())
        return holdable(Tone::dcs(match.captured(1).toInt(nullptr, 8),
                                  match.captured(2) == QLatin1String("I")));
    // A readable number can still yield nothing: "50.0" parses to 500 tenths but holdable refuses
    // it.
    if (const std::optional<int> tenths = ctcssFromDocumentText(text))
        return holdable(Tone::ctcss(*tenths));
    return std::nullopt;
}

QString ctcssDocumentText(int tenthsHz)
{
    return QStringLiteral("%1.%2").arg(tenthsHz / 10).arg(tenthsHz % 10);
}

QString dcsDigits(int code)
{
    // Base 8, padded to three places: 19 gives "023".
    return QStringLiteral("%1").arg(code, 3, 8, QLatin1Char('0'));
}

std::optional<int> ctcssFromDocumentText(const QString& text)
{
    const std::optional<DecimalDigits> digits =
        decimalDigits(text, kMaxCtcssWholeDigits, QLatin1Char('.'));
    if (!digits)
        return std::nullopt;
    // Zeros after the first decimal lose nothing and are accepted: "88.50" gives 885, while
    // "88.55" is refused rather than rounded.
    for (int i = 1; i < digits->fraction.size(); ++i) {
        if (digits->fraction.at(i) != QLatin1Char('0'))
            return std::nullopt;
    }
    return digits->whole.toInt() * 10 +
           (digits->fraction.isEmpty() ? 0 : digits->fraction.at(0).digitValue());
}

std::optional<Tone> fromListWord(const QString& text)
{
    // Case and spaces stop mattering here: "dcs 023 n" is matched as DCS023N, "88.5 Hz" as 88.5HZ.
    QString word = text.trimmed().toUpper();
    word.remove(QLatin1Char(' '));
    // Tested before the frequency path, which would read "0" as 0.0 Hz and refuse it instead of
    // returning no tone.
    if (word.isEmpty() || isOneOf(word, "OFF NONE NO - --- 0 0.0 CSQ"))
        return Tone{};
    static const QRegularExpression dcs(QStringLiteral("^(?:D|DCS)?([0-7]{1,3})([NIR])?$"));
    const QRegularExpressionMatch match = dcs.match(word);
    // A bare number is a CTCSS frequency; a DCS code says so by its D or its polarity.
    if (match.hasMatch() && (word.startsWith(QLatin1Char('D')) || match.hasCaptured(2))) {
        bool ok = false;
        // One or two digits are enough: D23 is octal 23, code 19, the same as D023.
        const int code = match.captured(1).toInt(&ok, 8);
        if (!ok)
            return std::nullopt;
        return holdable(Tone::dcs(code, match.captured(2) == QLatin1String("I") ||
                                            match.captured(2) == QLatin1String("R")));
    }
    if (word.endsWith(QLatin1String("HZ")))
        word.chop(2);
    const std::optional<int> tenths = ctcssFromDocumentText(word);
    return tenths ? holdable(Tone::ctcss(*tenths)) : std::nullopt;
}

} // namespace tonetext

} // namespace k39
