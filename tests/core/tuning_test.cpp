/*
 * Checks how the tuning table and the band limits are shown, edited and stored. A band's two
 * limits decide how many segments appear, and that count drives the column headers, the column
 * widths and how much of a tuning row is read from the radio image. The remaining tests cover text
 * typed by the user, which is turned into values within range, and the copying of a radio's own
 * tuning bytes into an image loaded from a file.
 */
#include "dialogs/tuning_widths.h"
#include "model/image_layout.h"
#include "model/radio_image.h"
#include "model/tuning.h"

#include <gtest/gtest.h>

using namespace k39;

struct BandCase {
    int lower;
    int upper;
    // The columns share 11000 twips, rounded: 11 columns get 1000 each, and 3 get 3667 (from
    // 3666.67).
    int widthTwips;
    // Each header is the middle of a 10 MHz segment. The band 136 to 174 touches the segments from
    // 130 to 170, so it has five columns, 135M to 175M, although it is only 38 MHz wide.
    QStringList headers;
};

class TuningColumnsTest : public ::testing::TestWithParam<BandCase>
{};

TEST_P(TuningColumnsTest, ShowsOneColumnPerTenMegahertzSegment)
{
    const BandCase& c = GetParam();
    EXPECT_EQ(tuningColumnHeaders(c.lower, c.upper), c.headers);
    EXPECT_EQ(segmentCount(c.lower, c.upper), c.headers.size());
    EXPECT_EQ(tuningSegmentWidthTwips(segmentCount(c.lower, c.upper)), c.widthTwips);
}

INSTANTIATE_TEST_SUITE_P(
    Tuning, TuningColumnsTest,
    ::testing::Values(BandCase{400,
                               500,
                               1000,
                               {"405M", "415M", "425M", "435M", "445M", "455M", "465M", "475M",
                                "485M", "495M", "505M"}},
                      BandCase{450, 490, 2200, {"455M", "465M", "475M", "485M", "495M"}},
                      BandCase{400, 430, 2750, {"405M", "415M", "425M", "435M"}},
                      BandCase{370, 390, 3667, {"375M", "385M", "395M"}},
                      BandCase{350, 370, 3667, {"355M", "365M", "375M"}},
                      BandCase{600, 620, 3667, {"605M", "615M", "625M"}},
                      BandCase{136, 174, 2200, {"135M", "145M", "155M", "165M", "175M"}}),
    [](const auto& caseInfo) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique, so both limits go in.
        return "band_" + std::to_string(caseInfo.param.lower) + "_" +
               std::to_string(caseInfo.param.upper);
    });

TEST(Tuning, SegmentCountStaysWithinTheTable)
{
    // 100 to 550 would touch 46 segments, but a row holds 16. Reversed limits still give one
    // segment, never zero or a negative count.
    EXPECT_EQ(segmentCount(100, 550), 16);
    EXPECT_EQ(tuningColumnHeaders(100, 550).size(), 16);
    EXPECT_EQ(segmentCount(500, 400), 1);
}

TEST(Tuning, ReadsTheShownSegmentsOfTheFactoryImage)
{
    const RadioImage image = factoryImage();
    EXPECT_EQ(readTuningRow(image, TuningRow::Sq, 11),
              (QList<int>{40, 40, 40, 40, 41, 43, 46, 51, 40, 40, 40}));
    EXPECT_EQ(readTuningRow(image, TuningRow::Noise, 3), (QList<int>{80, 80, 80}));
    // Asking for 40 segments gives the 16 that exist, without reading into the next row.
    EXPECT_EQ(readTuningRow(image, TuningRow::Noise, 40).size(), 16);
}

TEST(Tuning, WritesOnlyTheGivenSegmentsClamped)
{
    RadioImage image = factoryImage();
    // Four values change four segments: 300 is stored as 255, -4 as 0, and the fifth segment keeps
    // its 80.
    writeTuningRow(image, TuningRow::Noise, {0, 300, -4, 7});
    EXPECT_EQ(readTuningRow(image, TuningRow::Noise, 5), (QList<int>{0, 255, 0, 7, 80}));
    EXPECT_EQ(readTuningRow(image, TuningRow::Sq, 4), (QList<int>{40, 40, 40, 40}));

    // Twenty values for a row of 16: the last four must be dropped. Had they spilled over, the
    // first noise byte would be 9 instead of the 0 written above.
    writeTuningRow(image, TuningRow::Sq, QList<int>(20, 9));
    EXPECT_EQ(image.at(layout::kTuningSq + 15), 9);
    EXPECT_EQ(image.at(layout::kTuningNoise), 0); // the row after SQ is untouched
}

TEST(Tuning, EditorTextBecomesAByteValue)
{
    // Leading digits count and the rest is ignored, so "12a" is 12 and "x5" is 0. A number too
    // long for any integer type still gives 255 and doesn't wrap round.
    const struct {
        const char* text;
        int value;
    } cases[] = {{"", 0},      {"0", 0},     {"007", 7},
                 {"255", 255}, {"256", 255}, {"300", 255},
                 {"12a", 12},  {"x5", 0},    {"99999999999999999999999", 255}};
    for (const auto& c : cases)
        EXPECT_EQ(tuningValueFromText(QString::fromLatin1(c.text)), c.value) << c.text;
}

TEST(BandLimitRow, CommittedTextIsClampedOrRestored)
{
    // Only empty text brings back the saved value; a number is clamped to 100 to 550. "610"
    // becomes 550 even though the saved 620 is itself above the range.
    const struct {
        const char* typed;
        const char* saved;
        const char* committed;
    } cases[] = {{"", "400", "400"},           {"99", "400", "100"},  {"999", "400", "550"},
                 {"610", "620", "550"},        {"450", "400", "450"}, {"0", "400", "100"},
                 {"99999999999", "400", "550"}};
    for (const auto& c : cases) {
        EXPECT_EQ(
            committedBandLimitText(QString::fromLatin1(c.typed), QString::fromLatin1(c.saved)),
            QString::fromLatin1(c.committed))
            << c.typed;
    }
}

TEST(BandLimitRow, ApplyCheckNeedsTheLowerTextFirst)
{
    EXPECT_TRUE(bandLimitRowInOrder(QStringLiteral("136"), QStringLiteral("174")));
    // Equal limits are refused too: the lower one must be strictly less.
    EXPECT_FALSE(bandLimitRowInOrder(QStringLiteral("500"), QStringLiteral("500")));
    EXPECT_FALSE(bandLimitRowInOrder(QStringLiteral("550"), QStringLiteral("400")));
    EXPECT_EQ(bandLimitText(400.0), QStringLiteral("400"));
    EXPECT_EQ(bandLimitText(136.0), QStringLiteral("136"));
}

TEST(KeepRadioTuning, TheRadiosTuningBytesSurviveTheRestComesFromTheFile)
{
    RadioImage file;
    file.fill(0x11);
    RadioImage radio;
    radio.fill(0x22);
    // Each tuning byte gets its own value, 0x84 to 0xA3, so a copy shifted by even one address
    // would show.
    for (int address = 0x0384; address <= 0x03A3; ++address)
        radio.set(address, quint8(address & 0xFF));

    keepRadioTuning(file, radio);

    for (int address = 0x0384; address <= 0x03A3; ++address)
        EXPECT_EQ(file.at(address), quint8(address & 0xFF)) << address;
    // These addresses lie just outside the tuning bytes, some of them in the same 16-byte rows, so
    // copying whole rows from the radio would fail here.
    for (const int address : {0x0380, 0x0381, 0x0382, 0x0383, 0x0000, 0x037F, 0x03A4, 0x03AF})
        EXPECT_EQ(file.at(address), 0x11) << address;
    EXPECT_EQ(radioTuningRows(), (QList<int>{0x0380, 0x0390, 0x03A0}));
}
