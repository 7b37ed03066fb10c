/*
 * Chooses between A4 and Letter, either from a locale's territory or from a typed name, and
 * converts the choice to Qt's page size.
 */
#include "sheet_paper.h"

#include <algorithm>
#include <array>

namespace k39 {

namespace {

// Where Letter is the ordinary office paper.
constexpr std::array kLetterTerritories{
    QLocale::UnitedStates, QLocale::Canada,
    QLocale::Mexico,       QLocale::PuertoRico,
    QLocale::Philippines,  QLocale::Chile,
    QLocale::Colombia,     QLocale::Venezuela,
    QLocale::CostaRica,    QLocale::Guatemala,
    QLocale::Nicaragua,    QLocale::Panama,
    QLocale::ElSalvador,   QLocale::DominicanRepublic,
};

} // namespace

SheetPaper defaultPaperFor(const QLocale& locale)
{
    // Only the territory counts, not the language: English and French locales for Canada both give
    // Letter. A territory missing from the list gives A4.
    const bool letter = std::find(kLetterTerritories.begin(), kLetterTerritories.end(),
                                  locale.territory()) != kLetterTerritories.end();
    return letter ? SheetPaper::Letter : SheetPaper::A4;
}

// The whole name has to match apart from letter case; surrounding spaces are not trimmed, so " a4"
// gives nothing.
std::optional<SheetPaper> paperFromName(const QString& name)
{
    if (name.compare(QLatin1String("a4"), Qt::CaseInsensitive) == 0)
        return SheetPaper::A4;
    if (name.compare(QLatin1String("letter"), Qt::CaseInsensitive) == 0)
        return SheetPaper::Letter;
    return std::nullopt;
}

QPageSize pageSizeOf(SheetPaper paper)
{
    return QPageSize(paper == SheetPaper::Letter ? QPageSize::Letter : QPageSize::A4);
}

} // namespace k39
