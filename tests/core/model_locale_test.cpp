#include "model_test_support.h"

#include "model/bands.h"
#include "model/channels.h"
#include "model/image_layout.h"
#include "model/tones.h"

#include <gtest/gtest.h>

using namespace k39;

// Tones and frequencies are shown and read with the system's decimal separator, so a
// text the program shows reads back as the same value.
class DecimalComma : public ::testing::Test
{
protected:
    LocaleGuard locale_{QLocale(QLocale::German, QLocale::Germany)};
    const BandLimits band_{400, 500};
};

TEST_F(DecimalComma, TonesUseTheComma)
{
    EXPECT_EQ(buildToneList().at(1), QStringLiteral("67,0"));
    EXPECT_EQ(tonetext::gridText(toneOfBytes({0x9E, 0x02})), QStringLiteral("67,0"));
    const ToneBytes bytes = bytesOfTone(tonetext::fromGridText(QStringLiteral("67,0")));
    EXPECT_EQ(bytes.low, 0x9E);
    EXPECT_EQ(bytes.high, 0x02);
    EXPECT_EQ(tonetext::fromTypedText(QStringLiteral("88,5")), QStringLiteral("88,5"));
    EXPECT_EQ(tonetext::fromTypedText(QStringLiteral("300")), QStringLiteral("254,1"));
}

TEST_F(DecimalComma, FrequenciesUseTheComma)
{
    EXPECT_EQ(
        frequencytext::gridText(frequencytext::fromTypedText(QStringLiteral("446,007"), band_)),
        QStringLiteral("446,00625"));
    EXPECT_EQ(
        frequencytext::gridText(frequencytext::fromTypedText(QStringLiteral("446.0125"), band_)),
        QStringLiteral("446,01250"));
    EXPECT_EQ(frequencytext::gridText(frequencytext::fromTypedText(QStringLiteral("520"), band_)),
              QStringLiteral("500,00000"));

    ChannelTable table;
    RadioImage image;
    table.setChannelRx(1, QStringLiteral("446,25"), band_);
    table.commitChannels(image);
    EXPECT_EQ(image.at(layout::channelRecord(1) + 3), 0x44);
    EXPECT_EQ(image.at(layout::channelRecord(1) + 2), 0x62);
    EXPECT_EQ(image.at(layout::channelRecord(1) + 1), 0x50);
    EXPECT_EQ(gridFrequencyOf(image, Side::Rx, 1), QStringLiteral("446,25000"));
}

// What is typed takes "." as well as the locale's comma: a tone typed as 88.5 is 88.5 Hz,
// not Off, and a frequency typed with a point is that frequency.
TEST_F(DecimalComma, TypedPointsAreTakenToo)
{
    EXPECT_EQ(tonetext::fromTypedText(QStringLiteral("88.5")), QStringLiteral("88,5"));
    const ToneBytes bytes = bytesOfTone(tonetext::fromGridText(QStringLiteral("88.5")));
    EXPECT_EQ(bytes.low, 0x75);
    EXPECT_EQ(bytes.high, 0x03);
    EXPECT_EQ(
        frequencytext::gridText(frequencytext::fromTypedText(QStringLiteral("446.25"), band_)),
        QStringLiteral("446,25000"));
}

// And where the locale's separator is the point, a typed comma is a decimal comma too.
TEST(DecimalPoint, TypedCommasAreTakenToo)
{
    LocaleGuard locale{QLocale::c()};
    const BandLimits band{400, 500};
    EXPECT_EQ(frequencytext::gridText(frequencytext::fromTypedText(QStringLiteral("446,25"), band)),
              QStringLiteral("446.25000"));
    EXPECT_EQ(tonetext::fromTypedText(QStringLiteral("88,5")), QStringLiteral("88.5"));
    const ToneBytes bytes = bytesOfTone(tonetext::fromGridText(QStringLiteral("88,5")));
    EXPECT_EQ(bytes.low, 0x75);
    EXPECT_EQ(bytes.high, 0x03);
}
