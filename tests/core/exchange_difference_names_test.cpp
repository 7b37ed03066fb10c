/*
 * Checks how image differences are put into words, with channels and settings named instead of
 * addresses. Each table case changes a copy of one starting image, diffImages() lists what
 * differs, and differencesSentence() turns the list into a sentence that must match exactly.
 * Separate tests cover the Chinese wording and rowDifferences(), which limits the comparison to
 * given rows.
 */
#include "exchange_test_support.h"
#include "language_guard.h"
#include "model_test_support.h"

#include "exchange/difference_names.h"
#include "model/image_layout.h"

#include <gtest/gtest.h>

#include <functional>

using namespace k39;
using namespace exchange_test;

namespace {

// Channel 3 holds a channel; each case changes the image as a radio might hold it.
RadioImage withChannelThree()
{
    RadioImage image = emptyChannels();
    putChannel(image, 3, {44600625, 44600625});
    return image;
}

struct NamesCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest demands.
    const char* name;
    // Edits a copy of the starting image in place; whatever it leaves alone must not turn up in
    // the sentence.
    std::function<void(RadioImage&)> change;
    const char* sentence;
};

class DifferenceSentence : public testing::TestWithParam<NamesCase>
{};

TEST_P(DifferenceSentence, NamesChannelsAndSettingsNotAddresses)
{
    const NamesCase& c = GetParam();
    const RadioImage before = withChannelThree();
    RadioImage after = before;
    c.change(after);
    EXPECT_EQ(differencesSentence(diffImages(before, after)), QString::fromUtf8(c.sentence));
}

// Four names are all written out, but six become three and "3 more". In that longer case both
// frequencies, both tones and the power of channel 3 differ, which makes five, and the beep is the
// sixth.
INSTANTIATE_TEST_SUITE_P(
    Table, DifferenceSentence,
    testing::Values(
        NamesCase{"oneChannelField",
                  [](RadioImage& b) {
                      // The call states the whole channel, so the frequencies are repeated to
                      // leave the tone as the only difference.
                      putChannel(b, 3, {44600625, 44600625, ctcss(885)});
                  },
                  "channel 3 receive tone differs"},
        NamesCase{"aSettingByItsCaption", [](RadioImage& b) { b.set(0x0136, 0); }, "Beep differs"},
        NamesCase{"twoNames",
                  [](RadioImage& b) {
                      putChannel(b, 3, {44600625, 44600625, kNoTone, kNoTone, false});
                      b.set(0x0134, 5);
                  },
                  "channel 3 power and Squelch Level differ"},
        NamesCase{"fourNamesAllShown",
                  [](RadioImage& b) {
                      putChannel(b, 3, {44600625, 44500625, kNoTone, ctcss(885), false});
                      b.set(0x0136, 0);
                  },
                  "channel 3 transmit frequency, channel 3 transmit tone, channel 3 power and "
                  "Beep differ"},
        NamesCase{"atMostThreeThenHowManyMore",
                  [](RadioImage& b) {
                      putChannel(b, 3, {44500625, 44500625, ctcss(885), ctcss(885), false});
                      b.set(0x0136, 0);
                  },
                  "channel 3 receive frequency, channel 3 receive tone, channel 3 transmit "
                  "frequency and 3 more differ"},
        NamesCase{"tuningValuesOnce",
                  [](RadioImage& b) {
                      // Two bytes from different tuning tables must give a single name.
                      b.set(layout::kTuningSq + 4, 0x30);
                      b.set(layout::kTuningNoise + 1, 0x30);
                  },
                  "tuning values differ"},
        NamesCase{"bandLimits", [](RadioImage& b) { b.set(layout::kBandUpperLimit, 0x50); },
                  "band limits differ"},
        NamesCase{"aRecordByteNoCellShows",
                  [](RadioImage& b) {
                      // With no cell to name, the sentence falls back to the channel alone.
                      b.set(layout::channelRecord(3) + layout::kUninterpretedByte, 0x00);
                  },
                  "channel 3 differs"},
        NamesCase{"aFieldByteWhoseShownValueStaysTheSame",
                  [](RadioImage& b) {
                      // Channel 5 is empty: a changed digit still shows no frequency.
                      b.set(layout::channelRecord(5), 0x00);
                  },
                  "channel 5 receive frequency differs"},
        NamesCase{"bytesOutsideEveryField",
                  [](RadioImage& b) {
                      // Three changed bytes give two names, so a name that several bytes share is
                      // told once.
                      b.set(0x01B9, 0x00);
                      b.set(0x0205, 0x00);
                      b.set(0x0210, 0x00);
                  },
                  "the identification and the reserved area differ"}),
    [](const testing::TestParamInfo<NamesCase>& caseInfo) {
        return std::string(caseInfo.param.name);
    });

TEST(DifferenceSentenceInChinese, NamesAsTheChineseWindowDoes)
{
    // Captions and joining words follow the language in force, so the guard must stand before the
    // sentence is made.
    LanguageGuard chinese(kChinese);
    const RadioImage before = withChannelThree();
    RadioImage after = before;
    putChannel(after, 3, {44600625, 44600625, ctcss(885)});
    after.set(0x0136, 0); // beep
    EXPECT_EQ(differencesSentence(diffImages(before, after)),
              QString::fromUtf8("信道 3 接收亚音频和提示音不一致"));
}

TEST(RowDifferences, OnlyTheListedRowsCount)
{
    const RadioImage sent = withChannelThree();
    RadioImage held = sent;
    putChannel(held, 3, {44600625, 44600625, ctcss(885)}); // row 0x0030
    held.set(0x0136, 0); // row 0x0130, not listed
    // Rows are named by their first address. The beep at 0x0136 lies in row 0x0130, so with only
    // 0x0030 listed its change must not appear.
    const QList<ImageDifference> differences = rowDifferences(sent, held, {0x0030});
    EXPECT_EQ(differenceNames(differences), QStringList{"channel 3 receive tone"});
}

} // namespace
