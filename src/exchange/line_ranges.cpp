/*
 * Folds ascending line numbers into runs as they arrive and words them for a message.
 */
#include "line_ranges.h"

#include "exchange_text.h"

#include "model/number_texts.h"

#include <algorithm>

namespace k39 {

void LineRanges::add(int line)
{
    ++count_;
    if (runs_.isEmpty() || runs_.last().second != line)
        ++distinct_;
    // A repeat or the next number extends the last run: after 2-30, both 30 and 31 stay in it,
    // while 33 starts a new one.
    if (!runs_.isEmpty() && runs_.last().second + 1 >= line && runs_.last().first <= line) {
        runs_.last().second = std::max(runs_.last().second, line);
        return;
    }
    if (runs_.size() < kKeptRuns)
        runs_.append({line, line});
}

QString LineRanges::text() const
{
    QString shown = runsText(runs_.mid(0, kShownRuns));
    if (runs_.size() > kShownRuns)
        shown += QStringLiteral(", …");
    const QString words =
        distinct_ == 1 ? ExchangeText::tr("line %1") : ExchangeText::tr("lines %1");
    return words.arg(shown);
}

} // namespace k39
