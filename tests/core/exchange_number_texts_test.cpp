/*
 * Checks how numbers are written in messages: hexadecimal addresses and bytes, runs of consecutive
 * numbers, and the line numbers of a list. runsOf groups the numbers and runsText writes the
 * groups.
 */
#include "exchange/line_ranges.h"
#include "model/number_texts.h"

#include <gtest/gtest.h>

using namespace k39;

TEST(NumberTexts, HexAddressesAndBytesAsMessagesWriteThem)
{
    EXPECT_EQ(hexAddress(0x0010), QStringLiteral("0x0010"));
    EXPECT_EQ(hexAddress(0x03AF), QStringLiteral("0x03AF"));
    EXPECT_EQ(hexByte(0x06), QStringLiteral("0x06"));
    EXPECT_EQ(hexByte(0xFF), QStringLiteral("0xFF"));
}

// Two neighbours already make a run, so 1, 4, 5 gives "1, 4-5"; no numbers give an empty text.
TEST(NumberTexts, RunsOfConsecutiveNumbers)
{
    const std::pair<QList<int>, const char*> cases[] = {
        {{}, ""},
        {{7}, "7"},
        {{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, "3-16"},
        {{1, 4, 5}, "1, 4-5"},
        {{1, 3, 5}, "1, 3, 5"},
    };
    for (const auto& [numbers, text] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(runsText(runsOf(numbers)), QString::fromUtf8(text));
    }
    // The formatter is applied to both ends of a run.
    EXPECT_EQ(runsText(runsOf({0x10, 0x11, 0x12, 0x340}), hexAddress),
              QStringLiteral("0x0010-0x0012, 0x0340"));
}

TEST(LineRangesText, ShowsTheFirstEightRunsThenAnEllipsis)
{
    LineRanges lines;
    for (int line = 2; line <= 20; line += 2)
        lines.add(line);
    // No two of the even lines are neighbours, so ten lines make ten runs; the count covers the
    // two the text cuts off.
    EXPECT_EQ(lines.count(), 10);
    EXPECT_EQ(lines.text(), QStringLiteral("lines 2, 4, 6, 8, 10, 12, 14, 16, …"));

    LineRanges one;
    one.add(5);
    one.add(5); // two reasons on one line still name one line
    EXPECT_EQ(one.text(), QStringLiteral("line 5"));
}
