/*
 * Turns the text of a single cell into a channel width, a power level or a yes/no. Each function
 * trims its input, ignores case and returns nothing for a word it does not know, so the caller
 * decides what that means for the row. The functions do not call each other and share no changing
 * state.
 */
#include "channel_csv_cells.h"

#include <QRegularExpression>
#include <QStringList>

namespace k39::csvcells {

namespace {

constexpr double kLowestHighPowerWatts = 2.0;

bool isOneOf(const QString& word, const char* words)
{
    // The lists hold no empty entry, so an empty word never matches; yesNoWord() therefore tests
    // for it separately.
    return QString::fromLatin1(words).split(QLatin1Char(' ')).contains(word);
}

} // namespace

std::optional<Width> bandwidthWord(const QString& text)
{
    // "12.5 kHz" becomes "12.5KHZ" and then "12.5", which is in the narrow list.
    QString word = text.trimmed().toUpper();
    word.remove(QLatin1Char(' '));
    if (word.endsWith(QLatin1String("KHZ")))
        word.chop(3);
    else if (word.endsWith(QLatin1Char('K')))
        word.chop(1);
    if (isOneOf(word, "WIDE W 25 25.0 25.00 FM WFM"))
        return Width::Wide;
    if (isOneOf(word, "NARROW N 12.5 12.50 NFM"))
        return Width::Narrow;
    return std::nullopt;
}

std::optional<PowerWord> powerWord(const QString& text)
{
    const QString word = text.trimmed().toLower();
    if (word.isEmpty() || word == QLatin1String("high"))
        return PowerWord{PowerLevel::High, true};
    if (word == QLatin1String("low"))
        return PowerWord{PowerLevel::Low, true};
    static const QRegularExpression named(
        QStringLiteral("^(high|hi|h|low|lo|l|mid|medium|med|m)\\s*\\d*$"));
    const QRegularExpressionMatch level = named.match(word);
    if (level.hasMatch()) {
        const bool high = level.captured(1).startsWith(QLatin1Char('h'));
        return PowerWord{high ? PowerLevel::High : PowerLevel::Low, false};
    }
    static const QRegularExpression watts(QStringLiteral("^(\\d+(\\.\\d+)?)\\s*w$"));
    const QRegularExpressionMatch match = watts.match(word);
    if (match.hasMatch()) {
        // "5.0W" is high and "1W" low; both are marked inexact.
        const bool high = match.captured(1).toDouble() >= kLowestHighPowerWatts;
        return PowerWord{high ? PowerLevel::High : PowerLevel::Low, false};
    }
    return std::nullopt;
}

std::optional<bool> yesNoWord(const QString& text)
{
    const QString word = text.trimmed().toUpper();
    if (isOneOf(word, "YES ON Y 1 TRUE +"))
        return true;
    if (word.isEmpty() || isOneOf(word, "NO OFF N 0 FALSE -"))
        return false;
    return std::nullopt;
}

} // namespace k39::csvcells
