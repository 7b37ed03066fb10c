#include "case_names.h"
#include "radio_test_support.h"

#include "radiolink/verify_and_mend.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace k39;

namespace {

bool sameWrittenRows(const RadioImage& a, const RadioImage& b)
{
    return writtenRowsThatDiffer(a, b).isEmpty();
}

// A write just went out and was read back: what the radio holds, what the read-back said,
// and how the radio misbehaves from here on.
struct MendCase {
    const char* name;
    QList<int> radioWrong; // rows the radio holds otherwise than sent
    QList<int> readBackWrong; // rows that read back otherwise than the radio holds them
    sim::Faults faults; // write packets counted from 1 over the rest of the check
    bool holds;
    int rowsWrittenAgain;
    const char* differenceText; // when it does not hold
};

class VerifyAndMend : public testing::TestWithParam<MendCase>
{};

RadioImage withRowsChanged(RadioImage image, const QList<int>& rows)
{
    for (const int row : rows)
        image.set(row + 3, quint8(image.at(row + 3) ^ 0x40));
    return image;
}

TEST_P(VerifyAndMend, ReadsAgainWritesAgainThenNamesWhatDiffers)
{
    const MendCase& c = GetParam();
    const RadioImage sent = patternedImage(1);
    const RadioImage held = withRowsChanged(sent, c.radioWrong);
    const RadioImage readBack = withRowsChanged(held, c.readBackWrong);
    FakeRadioLink link;
    auto radio = link.addRadio(QStringLiteral("A"), held, c.faults);

    const MendOutcome outcome =
        verifyAndMend(link, QStringLiteral("A"), sent, readBack, {kFastReplyMs});
    ASSERT_FALSE(outcome.failure.has_value()) << c.name;
    EXPECT_EQ(outcome.holdsEveryRow, c.holds) << c.name;
    EXPECT_EQ(outcome.rowsWrittenAgain, c.rowsWrittenAgain) << c.name;
    EXPECT_EQ(sameWrittenRows(radio->image(), sent), c.holds) << c.name;
    if (c.holds) {
        EXPECT_TRUE(outcome.differingRows.isEmpty()) << c.name;
    } else {
        EXPECT_EQ(outcome.differenceText(QStringLiteral("A")).toStdString(), c.differenceText)
            << c.name;
    }
}

sim::Faults everyWriteCorrupted()
{
    sim::Faults f;
    for (int packet = 1; packet <= 20; ++packet)
        f.corruptWrite.insert(packet);
    return f;
}

INSTANTIATE_TEST_SUITE_P(
    Table, VerifyAndMend,
    testing::Values(
        MendCase{
            "read-back corrupted on the line, radio right", {}, {0x0030, 0x0380}, {}, true, 0, ""},
        MendCase{"two rows stored wrong are written again", {0x0030, 0x0130}, {}, {}, true, 2, ""},
        MendCase{"a row that is stored wrong every time",
                 {0x0030, 0x0130},
                 {},
                 everyWriteCorrupted(),
                 false,
                 2,
                 "The radio on A holds other values than were written, also when read again "
                 "after writing them again: Time-out Timer and channel 3 receive frequency "
                 "differ."}),
    NamedCase());

TEST(VerifyAndMendTexts, RowsWrittenAgain)
{
    MendOutcome mended;
    EXPECT_EQ(mended.mendedText(), QString());
    mended.rowsWrittenAgain = 2;
    EXPECT_EQ(mended.mendedText(), QStringLiteral("2 rows were written again."));
}

} // namespace
