#pragma once

#include "model/number_texts.h"

#include <QString>

namespace k39 {

// Line numbers given in ascending order, kept as runs ("lines 2-30, 44-55"), so that a
// reason shared by many rows takes little memory.
class LineRanges
{
public:
    void add(int line);
    int count() const { return count_; }
    // "line 3", "lines 2-30, 44-55", the first runs only where there are many.
    QString text() const;

private:
    static constexpr int kKeptRuns = 1000;
    static constexpr int kShownRuns = 8;
    NumberRuns runs_;
    int count_ = 0;
    int distinct_ = 0;
};

} // namespace k39
