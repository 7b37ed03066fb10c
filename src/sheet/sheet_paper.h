#pragma once

#include <QLocale>
#include <QPageSize>
#include <QString>

#include <optional>

namespace k39 {

// The paper sizes the sheet is laid out for.
enum class SheetPaper {
    A4,
    Letter,
};

// The paper offices of the locale's territory use: Letter in the Americas that kept it,
// A4 everywhere else.
SheetPaper defaultPaperFor(const QLocale& locale);
// "a4" or "letter" (any letter case); nothing for other names.
std::optional<SheetPaper> paperFromName(const QString& name);
QPageSize pageSizeOf(SheetPaper paper);

} // namespace k39
