#include "language_guard.h"
#include "model_test_support.h"

#include "model/document.h"
#include "model/bands.h"
#include "model/channel_texts.h"
#include "model/edit_snapshot.h"
#include "model/image_layout.h"

#include <gtest/gtest.h>

using namespace k39;

namespace {

// Band 0 after start-up, channel 1 in the image with bits the grid does not show.
class EditSnapshots : public ::testing::Test
{
protected:
    EditSnapshots()
    {
        state.resetToFactory();
        adoptImageBand(state);
        state.channels.setChannelRx(1, QStringLiteral("446.25"), state.bandLimits);
        state.channels.commitChannels(state.image);
        state.image.set(layout::channelRecord(1) + layout::kUninterpretedByte, 0x5A);
        state.channels.refreshChannels(state.image);
        // The panel as start-up loads it, stored once as any commit stores it.
        loadSettings(state.settings, state.image);
        storeSettings(state.settings, state.image);
    }

    void type(int channel, const QString& rx)
    {
        state.channels.setChannelRx(channel, rx, state.bandLimits);
    }

    LocaleGuard locale_{QLocale::c()};
    Document state;
};

TEST_F(EditSnapshots, UndoAndRedoOfACellEditRestoreTheTableAndKeepHiddenBits)
{
    const EditSnapshot before = EditSnapshot::capture(state);
    type(2, QStringLiteral("450"));
    setChannelCellText(state.channels, 1, ChannelTable::Power, QStringLiteral("Low"));
    const EditSnapshot after = EditSnapshot::capture(state);
    ASSERT_NE(before, after);
    const QString editedPower = channelCellText(state.channels, 1, ChannelTable::Power);

    EditSnapshot::apply(state, after, before);
    EXPECT_EQ(channelCellText(state.channels, 2, ChannelTable::RxFrequency), QString());
    EXPECT_EQ(channelCellText(state.channels, 1, ChannelTable::Power), QStringLiteral("Hight"));
    EXPECT_EQ(state.image.at(layout::channelRecord(1) + layout::kUninterpretedByte), 0x5A);
    EXPECT_EQ(EditSnapshot::capture(state), before);

    EditSnapshot::apply(state, before, after);
    EXPECT_EQ(channelCellText(state.channels, 2, ChannelTable::RxFrequency),
              QStringLiteral("450.00000"));
    EXPECT_EQ(channelCellText(state.channels, 1, ChannelTable::Power), editedPower);
    EXPECT_EQ(EditSnapshot::capture(state), after);
}

TEST_F(EditSnapshots, CaptureDoesNotTouchTheImageAndIgnoresTheLanguage)
{
    type(3, QStringLiteral("440"));
    const RadioImage image = state.image;
    const EditSnapshot english = EditSnapshot::capture(state);
    EXPECT_EQ(state.image, image);

    // What a language switch does: commit in the old words, decode in the new ones.
    state.channels.commitChannels(state.image);
    LanguageGuard chinese(kChinese);
    state.channels.refreshChannels(state.image);
    EXPECT_EQ(channelCellText(state.channels, 3, ChannelTable::Power), QStringLiteral("高"));
    const EditSnapshot inChinese = EditSnapshot::capture(state);
    EXPECT_EQ(inChinese, english);

    type(4, QStringLiteral("441"));
    const EditSnapshot after = EditSnapshot::capture(state);
    EditSnapshot::apply(state, after, english);
    EXPECT_EQ(channelCellText(state.channels, 4, ChannelTable::RxFrequency), QString());
    EXPECT_EQ(channelCellText(state.channels, 3, ChannelTable::ScanAdd), QStringLiteral("有"));
}

// A change made after the band change and not undone (in the history it is its own,
// later step) stays: an undo puts back only what its step changed.
TEST_F(EditSnapshots, UndoOfABandChangeRestoresBandChannelsAndLimitsOnly)
{
    const RadioImage image = state.image;
    const EditSnapshot before = EditSnapshot::capture(state);
    ASSERT_TRUE(changeBand(state, 3, [] { return true; }));
    const EditSnapshot after = EditSnapshot::capture(state);
    EXPECT_FALSE(after.sameBand(before));
    state.image.set(0x0134, 0x07); // a setting changed after the band: it stays
    loadSettings(state.settings, state.image);
    state.bandLimits.lowerMHz = 420; // limits set in the advanced window
    writeBandLimitBytes(state.image, state.bandLimits.lowerMHz, state.bandLimits.upperMHz);
    const EditSnapshot edited = EditSnapshot::capture(state);
    EXPECT_NE(edited, after); // every change of the image is seen

    EditSnapshot::apply(state, after, before);
    EXPECT_EQ(state.bandIndex, 0);
    EXPECT_EQ(state.confirmedBand, 0);
    EXPECT_EQ(state.bandLimits.lowerMHz, 400);
    EXPECT_EQ(channelCellText(state.channels, 1, ChannelTable::RxFrequency),
              QStringLiteral("446.25000"));
    for (int address = 0; address < RadioImage::kSize; ++address) {
        if (address != 0x0134) {
            EXPECT_EQ(state.image.at(address), image.at(address)) << address;
        }
    }
    EXPECT_EQ(state.image.at(0x0134), 0x07);

    EditSnapshot::apply(state, before, after);
    EXPECT_EQ(state.bandIndex, 3);
    EXPECT_EQ(state.bandLimits.lowerMHz, kBandTable[3].lowerMHz);
    EXPECT_EQ(state.image.at(layout::kBandCode), kBandTable[3].bandCode);
    EXPECT_EQ(channelCellText(state.channels, 1, ChannelTable::RxFrequency), QString());
}

} // namespace
