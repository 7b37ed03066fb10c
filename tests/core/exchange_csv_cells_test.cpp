/*
 * Checks how a power cell of a channel list is read: csvcells::powerWord gives a level, a flag for
 * an exact reading, or nothing when the text means no power. The table runs each text through it.
 */
#include "exchange/channel_csv_cells.h"

#include <gtest/gtest.h>

#include <optional>

using namespace k39;
using csvcells::PowerLevel;

namespace {

// An empty level means the word must be refused, and exact is then not compared. Short forms,
// numbered levels and watts are inexact.
struct PowerCase {
    const char* word;
    std::optional<PowerLevel> level;
    bool exact;
};

} // namespace

// Lists give power as a word, a level or watts; from 2 W on a channel is high power.
TEST(ListPowerWords, ReadAsHighOrLow)
{
    const std::optional<PowerLevel> none;
    const PowerCase cases[] = {
        {"High", PowerLevel::High, true},
        {"low", PowerLevel::Low, true},
        {"", PowerLevel::High, true},
        {"H", PowerLevel::High, false},
        {"L", PowerLevel::Low, false},
        {"HIGH1", PowerLevel::High, false},
        {"LOW4", PowerLevel::Low, false},
        {"Mid", PowerLevel::Low, false},
        {"0.5W", PowerLevel::Low, false},
        {"1.9W", PowerLevel::Low, false},
        {"1.99 W", PowerLevel::Low, false},
        {"2W", PowerLevel::High, false},
        {"2.0W", PowerLevel::High, false},
        {"5.0W", PowerLevel::High, false},
        {"watts", none, false},
        {"2 kW", none, false},
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(c.word);
        const std::optional<csvcells::PowerWord> power =
            csvcells::powerWord(QString::fromLatin1(c.word));
        // Compares presence first, so both optionals hold a value once the loop passes the check
        // below.
        ASSERT_EQ(power.has_value(), c.level.has_value());
        if (!power)
            continue;
        EXPECT_EQ(power->level, *c.level);
        EXPECT_EQ(power->exact, c.exact);
    }
}
