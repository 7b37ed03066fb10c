#include "line_ranges.h"

#include "exchange_text.h"

#include <QStringList>

namespace k39 {

void LineRanges::add(int line)
{
    ++count_;
    if (runs_.isEmpty() || runs_.last().second != line)
        ++distinct_;
    if (!runs_.isEmpty() && runs_.last().second + 1 >= line && runs_.last().first <= line) {
        runs_.last().second = std::max(runs_.last().second, line);
        return;
    }
    if (runs_.size() < kKeptRuns)
        runs_.append({line, line});
}

QString LineRanges::text() const
{
    QStringList parts;
    for (const auto& [first, last] : runs_) {
        if (parts.size() == kShownRuns) {
            parts << QStringLiteral("…");
            break;
        }
        parts << (first == last ? QString::number(first)
                                : QStringLiteral("%1-%2").arg(first).arg(last));
    }
    const QString words =
        distinct_ == 1 ? ExchangeText::tr("line %1") : ExchangeText::tr("lines %1");
    return words.arg(parts.join(QStringLiteral(", ")));
}

} // namespace k39
