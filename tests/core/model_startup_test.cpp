/*
 * Checks what a document holds before the user edits anything: the factory image byte by byte,
 * then the few differences the start-up sequence leaves. The factory table is kept as short runs,
 * which factoryBytes spreads into a map by address; an address absent from the map is expected to
 * hold 0xFF. Both tests use the saved image as their reference, equal to the working image after a
 * reset and one byte away from it after start-up.
 */
#include "model_test_support.h"

#include "app/startup.h"
#include "app/app_state.h"
#include "model/channel_texts.h"
#include "locale/language.h"
#include "platform/preferences.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <map>
#include <vector>

using namespace k39;

namespace {

struct FactoryRun {
    int first;
    std::vector<quint8> values;
};

// The factory bytes that are not 0xFF, as runs of consecutive addresses.
const std::vector<FactoryRun> kFactoryRuns{
    {0x011D, {0x0A, 0x06}},
    {0x012F, {0x01, 0x06, 0x00, 0x00}},
    {0x0134, {0x03, 0x01, 0x01, 0x01, 0x01, 0x01, 0x00, 0x04, 0x00}},
    {0x013E, {0x01}},
    {0x0160, {0x01, 0x01, 0x00, 0x00, 0x01, 0x01}},
    {0x0167, {0x01}},
    {0x017E, {0x00, 0x00}},
    {0x01B8, {0x4C, 0x58, 0x23, 0x38, 0x38, 0x33, 0xF8}},
    {0x0380, {0x40, 0x00, 0x48, 0x00}},
    {0x0384,
     {0x28, 0x28, 0x28, 0x28, 0x29, 0x2B, 0x2E, 0x33, 0x28, 0x28, 0x28, 0x28, 0x28, 0x28, 0x28,
      0x28}},
    {0x0394, std::vector<quint8>(16, 0x50)},
};

// Value i of a run belongs to address first + i, so the run at 0x011D also sets 0x011E to 0x06.
std::map<int, quint8> factoryBytes()
{
    std::map<int, quint8> bytes;
    for (const FactoryRun& run : kFactoryRuns) {
        for (std::size_t i = 0; i < run.values.size(); ++i)
            bytes[run.first + int(i)] = run.values[i];
    }
    return bytes;
}

} // namespace

TEST(FactoryImage, HoldsTheFactoryTableAndOtherwise0xFF)
{
    AppState state;
    // Zeros first, so that an address the reset should set to 0xFF but skips is noticed.
    state.document.image.fill(0x00);
    state.document.resetToFactory();
    const std::map<int, quint8> expected = factoryBytes();
    // The runs hold 68 values together; two overlapping runs would share map keys and give fewer.
    ASSERT_EQ(expected.size(), 68u);
    for (int address = 0; address < RadioImage::kSize; ++address) {
        const auto it = expected.find(address);
        const quint8 want = it == expected.end() ? quint8(0xFF) : it->second;
        ASSERT_EQ(state.document.image.at(address), want) << "address 0x" << std::hex << address;
    }
    EXPECT_TRUE(state.document.savedImage() == state.document.image);
    EXPECT_FALSE(state.document.isModified());
}

TEST(StartUpSteps, LeaveTheImageChangedOnlyInTheUpperLimit)
{
    LocaleGuard locale(QLocale::c());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The store lies in a fresh temporary folder, so no language or other setting saved on this
    // machine can alter the result.
    PreferenceStore preferences = PreferenceStore::inFile(dir.filePath(QStringLiteral("k39.ini")));
    LanguageSwitch language;
    AppState state;
    startUp(state, preferences, language, dir.path());

    EXPECT_EQ(state.language, kChinese); // no stored language
    EXPECT_EQ(state.document.bandIndex, 0);
    EXPECT_EQ(state.document.confirmedBand, 0);
    EXPECT_EQ(state.document.bandLimits.lowerMHz, 400);
    EXPECT_EQ(state.document.bandLimits.upperMHz, 500);
    ASSERT_EQ(state.toneList.size(), 261);
    EXPECT_EQ(state.toneList.at(0), QStringLiteral("无"));
    for (int row = 1; row <= ChannelTable::kRows; ++row)
        EXPECT_EQ(channelCellText(state.document.decodedChannels(), row, ChannelTable::RxFrequency),
                  QString());

    // A document counts as modified right after start-up: the factory byte 0x48 at 0x0382 becomes
    // 0x50 with the 500 MHz upper limit, while the saved image keeps 0x48.
    EXPECT_TRUE(state.document.isModified());
    EXPECT_EQ(state.document.savedImage().at(0x0382), 0x48);
    EXPECT_EQ(state.document.image.at(0x0382), 0x50);
    for (int address = 0; address < RadioImage::kSize; ++address) {
        if (address != 0x0382) {
            ASSERT_EQ(state.document.image.at(address), state.document.savedImage().at(address))
                << "address 0x" << std::hex << address;
        }
    }
    // Start-up has switched to Chinese; going back to English keeps that from reaching tests that
    // run later in the same process and expect English words.
    language.apply(kEnglish);
}
