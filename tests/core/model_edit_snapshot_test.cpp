#include "language_guard.h"
#include "model_test_support.h"

#include "model/document.h"
#include "model/bands.h"
#include "model/channel_texts.h"
#include "model/edit_snapshot.h"
#include "model/image_layout.h"
#include "model/shown_channels.h"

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
        shown.refresh();
        type(1, QStringLiteral("446.25"));
        state.image.set(layout::channelRecord(1) + layout::kUninterpretedByte, 0x5A);
        shown.refresh();
        // The panel as start-up loads it and stores it.
        storeSettings(state.decodedSettings(), state.image);
    }

    // A cell edited in the grid: written into the image at once.
    void type(int channel, const QString& rx)
    {
        ChannelTable table = shown.table();
        table.setChannelRx(channel, rx, state.bandLimits);
        shown.setTable(table);
    }
    void setCell(int channel, int cell, const QString& text)
    {
        ChannelTable table = shown.table();
        setChannelCellText(table, channel, cell, text);
        shown.setTable(table);
    }
    QString cell(int channel, int cell) const
    {
        return channelCellText(shown.table(), channel, cell);
    }
    // An undo or redo as the window does it: the grid takes the channels again.
    void apply(const EditSnapshot& from, const EditSnapshot& to)
    {
        EditSnapshot::apply(state, from, to);
        shown.refresh();
    }

    LocaleGuard locale_{QLocale::c()};
    Document state;
    ShownChannels shown{state};
};

TEST_F(EditSnapshots, UndoAndRedoOfACellEditRestoreTheTableAndKeepHiddenBits)
{
    const EditSnapshot before = EditSnapshot::capture(state);
    type(2, QStringLiteral("450"));
    setCell(1, ChannelTable::Power, QStringLiteral("Low"));
    const EditSnapshot after = EditSnapshot::capture(state);
    ASSERT_NE(before, after);
    const QString editedPower = cell(1, ChannelTable::Power);

    apply(after, before);
    EXPECT_EQ(cell(2, ChannelTable::RxFrequency), QString());
    EXPECT_EQ(cell(1, ChannelTable::Power), QStringLiteral("Hight"));
    EXPECT_EQ(state.image.at(layout::channelRecord(1) + layout::kUninterpretedByte), 0x5A);
    EXPECT_EQ(EditSnapshot::capture(state), before);

    apply(before, after);
    EXPECT_EQ(cell(2, ChannelTable::RxFrequency), QStringLiteral("450.00000"));
    EXPECT_EQ(cell(1, ChannelTable::Power), editedPower);
    EXPECT_EQ(EditSnapshot::capture(state), after);
}

TEST_F(EditSnapshots, CaptureDoesNotTouchTheImageAndIgnoresTheLanguage)
{
    type(3, QStringLiteral("440"));
    const RadioImage image = state.image;
    const EditSnapshot english = EditSnapshot::capture(state);
    EXPECT_EQ(state.image, image);

    // A language switch only redraws: the same values, in the new words.
    LanguageGuard chinese(kChinese);
    EXPECT_EQ(cell(3, ChannelTable::Power), QStringLiteral("高"));
    const EditSnapshot inChinese = EditSnapshot::capture(state);
    EXPECT_EQ(inChinese, english);

    type(4, QStringLiteral("441"));
    const EditSnapshot after = EditSnapshot::capture(state);
    apply(after, english);
    EXPECT_EQ(cell(4, ChannelTable::RxFrequency), QString());
    EXPECT_EQ(cell(3, ChannelTable::ScanAdd), QStringLiteral("有"));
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
    state.bandLimits.lowerMHz = 420; // limits set in the advanced window
    writeBandLimitBytes(state.image, state.bandLimits.lowerMHz, state.bandLimits.upperMHz);
    const EditSnapshot edited = EditSnapshot::capture(state);
    EXPECT_NE(edited, after); // every change of the image is seen

    apply(after, before);
    EXPECT_EQ(state.bandIndex, 0);
    EXPECT_EQ(state.confirmedBand, 0);
    EXPECT_EQ(state.bandLimits.lowerMHz, 400);
    EXPECT_EQ(cell(1, ChannelTable::RxFrequency), QStringLiteral("446.25000"));
    for (int address = 0; address < RadioImage::kSize; ++address) {
        if (address != 0x0134) {
            EXPECT_EQ(state.image.at(address), image.at(address)) << address;
        }
    }
    EXPECT_EQ(state.image.at(0x0134), 0x07);

    apply(before, after);
    EXPECT_EQ(state.bandIndex, 3);
    EXPECT_EQ(state.bandLimits.lowerMHz, kBandTable[3].lowerMHz);
    EXPECT_EQ(state.image.at(layout::kBandCode), kBandTable[3].bandCode);
    EXPECT_EQ(cell(1, ChannelTable::RxFrequency), QString());
}

} // namespace
