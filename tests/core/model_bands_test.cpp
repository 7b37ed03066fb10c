/*
 * Checks how a frequency band is chosen, stored in the radio image and used to limit typed
 * frequencies. The document holds the selected band, the confirmed band and the limits; the image
 * holds a code at 0x01BD and four limit bytes from 0x0380, and the two sides have to agree.
 * changeBand goes from the user's choice to the image and clears the channels once confirmed,
 * while adoptImageBand goes from an arrived image's code to the document. The tests at the end
 * cover frequencies as text.
 */
#include "case_names.h"
#include "model_test_support.h"

#include "model/document.h"
#include "model/bands.h"
#include "model/channel_texts.h"
#include "model/frequency.h"
#include "model/image_layout.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace k39;

namespace {

// The lower limit is in the first two bytes and the upper in the last two, each as four decimal
// digits counting tenths of a MHz: 136 MHz is 1360, stored as 13 60.
std::array<quint8, 4> limitBytes(const RadioImage& image)
{
    return {image.at(0x0380), image.at(0x0381), image.at(0x0382), image.at(0x0383)};
}

// Addresses where two images differ.
std::vector<int> differences(const RadioImage& a, const RadioImage& b)
{
    std::vector<int> addresses;
    for (int address = 0; address < RadioImage::kSize; ++address) {
        if (a.at(address) != b.at(address))
            addresses.push_back(address);
    }
    return addresses;
}

// A state after start-up in band 0, with one channel in the image and in the table.
class Bands : public ::testing::Test
{
protected:
    // The band is adopted before the channel is set, because setChannelRx is given the limits that
    // adoption puts into the state. The commit then puts the channel into the image, where the
    // tests can see it kept or cleared.
    Bands()
    {
        state.resetToFactory();
        adoptImageBand(state);
        ChannelTable channels = state.decodedChannels();
        channels.setChannelRx(1, QStringLiteral("446.25"), state.bandLimits);
        channels.commitChannels(state.image);
        // A mixed bit pattern that a band change has to leave alone; clearing or setting the bits
        // would show.
        state.image.set(layout::kScanAddLow, 0x81);
        state.image.set(layout::kScanAddHigh, 0x42);
    }

    // Selects a band answering the question with `answer`; counts the questions.
    bool select(int index, bool answer)
    {
        // The result is true only for a change that was carried out.
        return changeBand(state, index, [this, answer] {
            ++questions;
            return answer;
        });
    }

    // Declared before the document, so the C locale is in force while the document is built and
    // until after it is destroyed.
    LocaleGuard locale_{QLocale::c()};
    Document state;
    int questions = 0;
};

} // namespace

struct BandCase {
    int index;
    const char* listText;
    int lower;
    int upper;
    quint8 code;
    std::array<quint8, 4> limitBytes;
};

void PrintTo(const BandCase& c, std::ostream* os)
{
    *os << c.listText;
}

class BandRows : public Bands, public ::testing::WithParamInterface<BandCase>
{};

TEST_P(BandRows, GiveTheirLimitsCodeAndLimitBytes)
{
    const BandCase& c = GetParam();
    const BandInfo& band = kBandTable.at(std::size_t(c.index));
    EXPECT_STREQ(band.listText, c.listText);
    EXPECT_EQ(bandIndexForCode(c.code), c.index);

    // Set directly instead of through changeBand, so no question and no clearing take part.
    state.bandIndex = quint8(c.index);
    applyBandLimits(state);
    EXPECT_EQ(state.bandLimits.lowerMHz, c.lower);
    EXPECT_EQ(state.bandLimits.upperMHz, c.upper);
    EXPECT_EQ(limitBytes(state.image), c.limitBytes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BandRows,
    ::testing::Values(BandCase{0, "400-500MHz", 400, 500, 0x33, {0x40, 0x00, 0x50, 0x00}},
                      BandCase{1, "450-490MHz", 450, 490, 0x21, {0x45, 0x00, 0x49, 0x00}},
                      BandCase{2, "400-430MHz", 400, 430, 0x43, {0x40, 0x00, 0x43, 0x00}},
                      BandCase{3, "370-390MHz", 370, 390, 0x63, {0x37, 0x00, 0x39, 0x00}},
                      BandCase{4, "350-370MHz", 350, 370, 0x53, {0x35, 0x00, 0x37, 0x00}},
                      BandCase{5, "600-620MHz", 600, 620, 0x73, {0x60, 0x00, 0x62, 0x00}},
                      BandCase{6, "136-174MHz", 136, 174, 0x01, {0x13, 0x60, 0x17, 0x40}}),
    [](const auto& caseInfo) { return caseName(caseInfo.param.listText); });

TEST_F(Bands, CodesOutsideTheTableNameNoBand)
{
    for (quint8 code : {quint8(0x00), quint8(0x58), quint8(0xFF), quint8(0x34)})
        EXPECT_EQ(bandIndexForCode(code), std::nullopt) << int(code);
}

TEST_F(Bands, IndexOutsideTheTableKeepsTheLimitsAndWritesThem)
{
    state.bandIndex = 2;
    applyBandLimits(state);
    // This planted byte proves that the second call writes the limits again, although index 7, one
    // past the last band, brings no new ones.
    state.image.set(0x0382, 0x99);
    state.bandIndex = 7;
    applyBandLimits(state);
    EXPECT_EQ(state.bandLimits.lowerMHz, 400);
    EXPECT_EQ(state.bandLimits.upperMHz, 430);
    EXPECT_EQ(limitBytes(state.image), (std::array<quint8, 4>{0x40, 0x00, 0x43, 0x00}));
}

TEST_F(Bands, LimitsWithoutFourDigitsLeaveTheirBytes)
{
    RadioImage image;
    // In tenths of a MHz 1000.0 has five digits and 0.0 has fewer than four, so the 0xFF bytes of
    // the new image stay. The second call uses the smallest and largest values that fit, 1000 and
    // 9999.
    writeBandLimitBytes(image, 0.0, 1000.0);
    EXPECT_EQ(limitBytes(image), (std::array<quint8, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
    writeBandLimitBytes(image, 100.0, 999.9);
    EXPECT_EQ(limitBytes(image), (std::array<quint8, 4>{0x10, 0x00, 0x99, 0x99}));
}

TEST_F(Bands, SelectingTheConfirmedBandAsksNothingAndChangesNothing)
{
    const RadioImage before = state.image;
    // False only says that nothing was changed; band 0 is already the confirmed one.
    EXPECT_FALSE(select(0, true));
    EXPECT_EQ(questions, 0);
    EXPECT_TRUE(state.image == before);
    EXPECT_EQ(state.bandIndex, 0);
}

TEST_F(Bands, CancelKeepsEverything)
{
    const RadioImage before = state.image;
    EXPECT_FALSE(select(3, false));
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(state.image == before);
    EXPECT_EQ(state.bandIndex, 0);
    EXPECT_EQ(state.confirmedBand, 0);
    EXPECT_EQ(state.bandLimits.upperMHz, 500);
    EXPECT_EQ(channelCellText(state.decodedChannels(), 1, 1), QStringLiteral("446.25000"));
}

TEST_F(Bands, ChangeWithoutAQuestionToAskIsCancelled)
{
    const RadioImage before = state.image;
    // An empty callback is treated like a refusal, since going ahead would clear the channels
    // unasked.
    EXPECT_FALSE(changeBand(state, 3, {}));
    EXPECT_TRUE(state.image == before);
    EXPECT_EQ(state.bandIndex, 0);
}

TEST_F(Bands, IndexOutsideTheListChangesNothing)
{
    const RadioImage before = state.image;
    // The bands are numbered 0 to 6, so 7 is the first index past the end. The index is rejected
    // before the question, which is why none is counted.
    for (int index : {-1, 7, 255}) {
        EXPECT_FALSE(select(index, true));
        EXPECT_EQ(state.bandIndex, 0);
    }
    EXPECT_EQ(questions, 0);
    EXPECT_TRUE(state.image == before);
}

TEST_F(Bands, OkClearsTheChannelsAndWritesTheBandOnly)
{
    const RadioImage before = state.image;
    EXPECT_TRUE(select(1, true));
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(state.bandIndex, 1);
    EXPECT_EQ(state.confirmedBand, 1);
    EXPECT_EQ(state.bandLimits.lowerMHz, 450);
    EXPECT_EQ(state.bandLimits.upperMHz, 490);

    EXPECT_EQ(state.image.at(0x01B9), 0x33);
    EXPECT_EQ(state.image.at(0x01BD), 0x21);
    EXPECT_EQ(limitBytes(state.image), (std::array<quint8, 4>{0x45, 0x00, 0x49, 0x00}));
    // Sixteen records of 16 bytes. ASSERT stops at the first wrong byte instead of reporting up to
    // 256 of them.
    for (int address = 0x0010; address <= 0x010F; ++address)
        ASSERT_EQ(state.image.at(address), 0xFF) << address;
    // Only the channel records, the marker, the code and the limits changed; the scan-add
    // bits and the settings did not.
    std::vector<int> expected;
    // A byte that already was 0xFF keeps its value when cleared and so is no difference.
    for (int address = 0x0010; address <= 0x010F; ++address) {
        if (before.at(address) != 0xFF)
            expected.push_back(address);
    }
    // Appended in rising order, as differences() finds them. 0x0381 and 0x0383 are absent because
    // they hold 00 for both bands: 40 00 50 00 becomes 45 00 49 00.
    for (int address : {0x01B9, 0x01BD, 0x0380, 0x0382})
        expected.push_back(address);
    EXPECT_EQ(differences(before, state.image), expected);
    for (int row = 1; row <= ChannelTable::kRows; ++row)
        EXPECT_EQ(channelCellText(state.decodedChannels(), row, 1), QString()) << "row " << row;
}

TEST_F(Bands, ReturningToBandZeroAsksAgain)
{
    ASSERT_TRUE(select(1, true));
    // Band 1 is the confirmed one by now, so going back to the starting band is a change like any
    // other and needs its own answer.
    EXPECT_TRUE(select(0, true));
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(state.image.at(0x01BD), 0x33);
    EXPECT_EQ(limitBytes(state.image), (std::array<quint8, 4>{0x40, 0x00, 0x50, 0x00}));
    EXPECT_EQ(state.confirmedBand, 0);
}

TEST_F(Bands, AdoptionShowsTheImagesBand)
{
    state.image.set(0x01BD, 0x63);
    EXPECT_EQ(adoptImageBand(state), 3);
    EXPECT_EQ(state.bandIndex, 3);
    EXPECT_EQ(state.confirmedBand, 3);

    state.image.set(0x01BD, 0x99);
    state.bandIndex = 4; // the list's selection stays
    EXPECT_EQ(adoptImageBand(state), std::nullopt);
    EXPECT_EQ(state.bandIndex, 4);
    // Even with an unknown code the current selection becomes the confirmed band; here it moves
    // from 3 to 4.
    EXPECT_EQ(state.confirmedBand, 4);
}

struct AdoptionCase {
    quint8 code;
    int startBand;
    int adoptedBand;
    std::array<quint8, 4> limitBytes;
};

void PrintTo(const AdoptionCase& c, std::ostream* os)
{
    *os << "code 0x" << std::hex << int(c.code);
}

class Adoption : public Bands, public ::testing::WithParamInterface<AdoptionCase>
{};

TEST_P(Adoption, TakesTheBandOfTheArrivedImage)
{
    const AdoptionCase& c = GetParam();
    // The fixture starts in band 0, and select would return false for it, so that case skips the
    // call.
    ASSERT_TRUE(c.startBand == 0 || select(c.startBand, true));
    // The arrived image, with limit bytes that differ from the table.
    state.image = factoryImage();
    // The factory image holds 0x48 at 0x0382, which no row of the band table writes there, so the
    // hook can tell arrived limit bytes from rewritten ones.
    state.image.set(0x01BD, c.code);

    // Expectations inside a callback that is not called would pass unnoticed, hence the flag.
    bool hookRan = false;
    // When the hook runs, the document already has the new band but the image still has the limit
    // bytes it came with. Code that needs those has to read them here.
    adoptImageBand(state, [&] {
        hookRan = true;
        EXPECT_EQ(state.confirmedBand, c.adoptedBand);
        EXPECT_EQ(state.image.at(0x0382), 0x48) << "the hook runs before the limits are rewritten";
    });
    EXPECT_TRUE(hookRan);
    // Adoption asks nothing; the one question comes from selecting the start band.
    EXPECT_EQ(questions, c.startBand == 0 ? 0 : 1);
    EXPECT_EQ(state.bandIndex, c.adoptedBand);
    EXPECT_EQ(state.confirmedBand, c.adoptedBand);
    EXPECT_EQ(state.bandLimits.lowerMHz, kBandTable.at(std::size_t(c.adoptedBand)).lowerMHz);
    EXPECT_EQ(limitBytes(state.image), c.limitBytes);
    EXPECT_EQ(state.image.at(0x01BD), c.code) << "the code stays as it arrived";
}

// 0x99 and 0xFF name no band, yet the limit bytes are still rewritten, from the band in force.
INSTANTIATE_TEST_SUITE_P(
    Codes, Adoption,
    ::testing::Values(
        AdoptionCase{0x33, 0, 0, {0x40, 0x00, 0x50, 0x00}},
        AdoptionCase{0x73, 0, 5, {0x60, 0x00, 0x62, 0x00}},
        AdoptionCase{0x01, 2, 6, {0x13, 0x60, 0x17, 0x40}},
        AdoptionCase{0x99, 2, 2, {0x40, 0x00, 0x43, 0x00}}, // unknown code: the current band stays
        AdoptionCase{0xFF, 0, 0, {0x40, 0x00, 0x50, 0x00}}),
    [](const auto& caseInfo) {
        return "code_" + caseName(QString::number(caseInfo.param.code, 16));
    });

TEST_F(Bands, AdoptionWorksWithoutAHook)
{
    state.image.set(0x01BD, 0x53);
    adoptImageBand(state);
    EXPECT_EQ(state.bandIndex, 4);
    EXPECT_EQ(limitBytes(state.image), (std::array<quint8, 4>{0x35, 0x00, 0x37, 0x00}));
}

struct TypedFrequencyCase {
    int band;
    const char* typed;
    const char* result;
};

void PrintTo(const TypedFrequencyCase& c, std::ostream* os)
{
    *os << "band " << c.band << " \"" << c.typed << "\"";
}

class FrequencyNormalizing : public Bands, public ::testing::WithParamInterface<TypedFrequencyCase>
{};

TEST_P(FrequencyNormalizing, ClampsAndSnapsToTheRaster)
{
    const TypedFrequencyCase& c = GetParam();
    state.bandIndex = quint8(c.band);
    applyBandLimits(state);
    EXPECT_EQ(frequencytext::gridText(
                  frequencytext::fromTypedText(QString::fromLatin1(c.typed), state.bandLimits)),
              QString::fromLatin1(c.result))
        << c.typed;
}

// The results fit a raster of the multiples of 5 kHz and of 6.25 kHz together, going down to the
// nearest point: 446.00999 gives .00625, and 446.00624 just misses that point and gives .00500.
// Rounding to 10 Hz comes first, so 446.006245 becomes .00625 and stays, while 446.0062449 becomes
// .00624 and drops to .00500. Text without a number ends at the lower limit, and a second dot ends
// the number.
INSTANTIATE_TEST_SUITE_P(
    Typed, FrequencyNormalizing,
    ::testing::Values(
        TypedFrequencyCase{0, "446.007", "446.00625"},
        TypedFrequencyCase{0, "446.004", "446.00000"},
        TypedFrequencyCase{0, "446.0125", "446.01250"}, TypedFrequencyCase{0, "446.1", "446.10000"},
        TypedFrequencyCase{0, "520", "500.00000"}, TypedFrequencyCase{0, "300", "400.00000"},
        TypedFrequencyCase{0, "446.25", "446.25000"},
        TypedFrequencyCase{0, "446.00624", "446.00500"},
        TypedFrequencyCase{0, "446.006245", "446.00625"}, // rounds half up to the raster point
        TypedFrequencyCase{0, "446.0062449", "446.00500"},
        TypedFrequencyCase{0, "446.00999", "446.00625"}, TypedFrequencyCase{0, "400", "400.00000"},
        TypedFrequencyCase{0, "500", "500.00000"}, TypedFrequencyCase{0, "500.00001", "500.00000"},
        TypedFrequencyCase{0, "499.99999", "499.99500"},
        TypedFrequencyCase{0, "0446.25", "446.25000"},
        TypedFrequencyCase{0, "446.1.5", "446.10000"}, TypedFrequencyCase{0, "446.", "446.00000"},
        TypedFrequencyCase{0, "99999999999999999999", "500.00000"},
        TypedFrequencyCase{0, "", "400.00000"}, TypedFrequencyCase{0, ".", "400.00000"},
        TypedFrequencyCase{0, "abc", "400.00000"},
        TypedFrequencyCase{0, "446,25", "446.25000"}, // a typed comma is a decimal comma
        TypedFrequencyCase{5, "615.5", "615.50000"}, TypedFrequencyCase{5, "599", "600.00000"},
        TypedFrequencyCase{5, "620.1", "620.00000"}, TypedFrequencyCase{5, "446.25", "600.00000"},
        TypedFrequencyCase{6, "145.5", "145.50000"}, TypedFrequencyCase{6, "136.0125", "136.01250"},
        TypedFrequencyCase{6, "200", "174.00000"}),
    [](const auto& caseInfo) {
        return "band_" + std::to_string(caseInfo.param.band) + "_" + caseName(caseInfo.param.typed);
    });

// Documents write MHz with "." and any number of decimals (Hz rounded half up); the grid
// writes up to five decimals after any one separator, in units of 10 Hz.
struct FrequencyTextCase {
    const char* text;
    std::optional<qint64> documentHz;
    std::optional<qint64> gridUnits;
};

TEST(FrequencyTexts, ReadAsDocumentsAndTheGridWriteThem)
{
    const std::optional<qint64> none;
    // One text can be valid for one reader only. 446.0062545 has seven decimals: in a document it
    // rounds up to 446006255 Hz, for the grid it is too long. 446,5 is refused in a document but
    // gives 44650000 units in the grid. Both refuse .5 and accept a separator with nothing after
    // it.
    const FrequencyTextCase cases[] = {
        {"446.00625", 446006250, 44600625},
        {"446.0062544", 446006254, none},
        {"446.0062545", 446006255, none},
        {"446", 446000000, 44600000},
        {"446.", 446000000, 44600000},
        {"446,5", none, 44650000},
        {"1446.5", 1446500000, none},
        {"1234567", none, none},
        {"", none, none},
        {".5", none, none},
        {"446.0a", none, none},
    };
    for (const FrequencyTextCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(frequencytext::fromDocumentText(QString::fromLatin1(c.text)), c.documentHz);
        EXPECT_EQ(frequencytext::fromGridText(QString::fromLatin1(c.text)), c.gridUnits);
    }
}
