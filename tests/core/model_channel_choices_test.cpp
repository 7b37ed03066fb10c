#include "language_guard.h"

#include "model/bands.h"
#include "model/channel_choices.h"
#include "model/channel_texts.h"
#include "model/channels.h"

#include <gtest/gtest.h>

using namespace k39;

namespace {

// Every entry the choice editor offers is a word the commit understands: chosen in a cell,
// committed and decoded again, it comes back unchanged, in either language.
class ChannelChoicesTest : public testing::TestWithParam<UiLanguage>
{};

TEST_P(ChannelChoicesTest, EveryChoiceSurvivesACommit)
{
    LanguageGuard language(GetParam());
    const BandLimits band{400, 500};
    for (int cell = ChannelTable::Power; cell <= ChannelTable::Scrambler; ++cell) {
        const QStringList choices = cellChoices(cell);
        ASSERT_GE(choices.size(), 2) << "cell " << cell;
        for (const QString& choice : choices) {
            RadioImage image;
            ChannelTable table;
            table.setChannelRx(5, QStringLiteral("446.25"), band);
            setChannelCellText(table, 5, cell, choice);
            table.commitChannels(image);
            table.refreshChannels(image);
            EXPECT_EQ(channelCellText(table, 5, cell), choice) << "cell " << cell;
        }
    }
}

TEST_P(ChannelChoicesTest, OnlyTheChoiceCellsHaveChoices)
{
    LanguageGuard language(GetParam());
    for (int cell : {0, int(ChannelTable::RxFrequency), int(ChannelTable::RxTone),
                     int(ChannelTable::TxFrequency), int(ChannelTable::TxTone), 10})
        EXPECT_TRUE(cellChoices(cell).isEmpty()) << "cell " << cell;
    EXPECT_EQ(cellChoices(ChannelTable::Scrambler).size(), 8);
}

INSTANTIATE_TEST_SUITE_P(Languages, ChannelChoicesTest, testing::Values(kEnglish, kChinese),
                         [](const testing::TestParamInfo<UiLanguage>& caseInfo) {
                             return caseInfo.param == kChinese ? "Chinese" : "English";
                         });

} // namespace
