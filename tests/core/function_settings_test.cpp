/*
 * Checks how the function settings move between the radio image and the panel. loadSettings turns
 * image bytes into list entries, check boxes and the custom information; storeSettings writes them
 * back, using the addresses and kinds in kSettingBindings. Bytes out of range are replaced on
 * loading, so a load and a store can change a byte, and entries a list does not have are stored as
 * 0xFF. Scrambler and compander exclude each other, and the custom information is handled apart
 * from the bindings. The last tests cover the texts and labels in both languages.
 */
#include "language_guard.h"

#include "model/function_settings.h"
#include "model/function_settings_texts.h"
#include "model/image_layout.h"
#include "model/radio_image.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cstring>
#include <iterator>
#include <set>

using namespace k39;

namespace {

// Finds a binding by its key. An unknown key throws, which googletest reports as a failure of the
// running test, so a mistyped key cannot pass unnoticed.
const SettingBinding& binding(const char* key)
{
    for (const SettingBinding& b : kSettingBindings) {
        if (std::strcmp(b.key, key) == 0)
            return b;
    }
    throw std::invalid_argument(key);
}

// A byte as two hexadecimal digits, for case names.
std::string hexByte(quint8 byte)
{
    // Padded to two digits, so 5 gives "05" and the case names line up.
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper().toStdString();
}

FunctionSettings loadedFactory()
{
    FunctionSettings settings;
    loadSettings(settings, factoryImage());
    return settings;
}

} // namespace

// The values are entries, not bytes: time-out entry 6 is shown as 90, and pf1 entry 9 stands for
// byte 10, because that list is stored one-based.
TEST(FunctionSettings, FactoryImageLoadsThePanelDefaults)
{
    const FunctionSettings s = loadedFactory();
    EXPECT_EQ(s.voicePrompt, 1);
    EXPECT_EQ(s.batterySave, 1);
    EXPECT_EQ(s.squelch, 3);
    EXPECT_EQ(s.beep, 1);
    EXPECT_EQ(s.timeOutTimer, 6);
    EXPECT_FALSE(s.scramblerActivation);
    EXPECT_TRUE(s.compander);
    EXPECT_EQ(s.timeOutWarn, 0);
    EXPECT_EQ(s.pttId, 0);
    EXPECT_EQ(s.copy, 1);
    EXPECT_EQ(s.priority, 1);
    EXPECT_EQ(s.priorityChannel, 0);
    EXPECT_EQ(s.lookBackA, 0);
    EXPECT_EQ(s.lookBackB, 0);
    EXPECT_EQ(s.revertChannel, 1);
    EXPECT_EQ(s.rxScanDelay, 0);
    EXPECT_EQ(s.txScanDelay, 0);
    EXPECT_EQ(s.voxFunction, 1);
    EXPECT_EQ(s.voxDelay, 4);
    EXPECT_EQ(s.voxGain, 0);
    EXPECT_EQ(s.voxProceedTone, 0);
    EXPECT_TRUE(s.voxCancel);
    EXPECT_TRUE(s.voxInhibitRx);
    EXPECT_EQ(s.pf1, 9);
    EXPECT_EQ(s.pf2, 5);
    EXPECT_EQ(s.customInfo, QString());
}

TEST(FunctionSettings, StoringTheFactoryPanelChangesOnlyTheCompanderPair)
{
    RadioImage image = factoryImage();
    storeSettings(loadedFactory(), image);
    const RadioImage factory = factoryImage();
    // Every byte of the image is compared, so a store that writes to a wrong address fails here.
    // The two skipped addresses are the scrambler and compander bytes, which a store always writes
    // as 0 or 1.
    for (int a = 0; a < RadioImage::kSize; ++a) {
        if (a == 0x012C || a == 0x012D)
            continue;
        EXPECT_EQ(image.at(a), factory.at(a)) << "address " << a;
    }
    EXPECT_EQ(image.at(0x012C), 0);
    EXPECT_EQ(image.at(0x012D), 1);
}

TEST(FunctionSettings, BytesOutsideTheSettingsSurviveALoadStoreCycle)
{
    RadioImage image;
    // Gives neighbouring bytes different values and runs through all 256 values, as 7 is odd:
    // address 36 holds 255 and address 37 wraps to 6. The settings therefore meet many bytes
    // outside their lists.
    for (int a = 0; a < RadioImage::kSize; ++a)
        image.set(a, static_cast<quint8>(a * 7 + 3));
    const RadioImage before = image;
    FunctionSettings settings;
    loadSettings(settings, image);
    storeSettings(settings, image);

    // Collects the addresses a store may change. A delay pair also owns the byte after its
    // address, and the custom information has no binding, so its range is added separately.
    std::set<int> bound;
    for (const SettingBinding& b : kSettingBindings) {
        bound.insert(b.address);
        if (b.kind == SettingKind::DelayPair)
            bound.insert(b.address + 1);
    }
    for (int a = layout::kCustomInfo; a < layout::kCustomInfo + layout::kCustomInfoSize; ++a)
        bound.insert(a);
    for (int a = 0; a < RadioImage::kSize; ++a) {
        if (!bound.count(a)) {
            EXPECT_EQ(image.at(a), before.at(a)) << "address " << a;
        }
    }
}

// The custom-information box shows whole characters only; a load and a store without an
// edit keep every byte of 0x0300..0x030F, and an edit is stored as typed.
TEST(FunctionSettings, UntouchedCustomInformationKeepsItsBytes)
{
    RadioImage image = factoryImage();
    // The 0x55 stands behind a 0xFF, the value a store writes after a typed text. A store that
    // rebuilt the area from the visible text alone could lose such bytes.
    const quint8 odd[] = {0xFE, 0x20, 0x41, 0xA1, 0xFF, 0x55};
    for (int i = 0; i < 6; ++i)
        image.set(layout::kCustomInfo + i, odd[i]);
    const RadioImage before = image;
    FunctionSettings settings;
    loadSettings(settings, image);
    storeSettings(settings, image);
    for (int a = layout::kCustomInfo; a < layout::kCustomInfo + layout::kCustomInfoSize; ++a)
        EXPECT_EQ(image.at(a), before.at(a)) << "address " << a;

    // An edited text replaces the old bytes: the third one, 0x41 before, becomes 0xFF after the
    // two letters.
    settings.customInfo = QStringLiteral("AB");
    storeSettings(settings, image);
    EXPECT_EQ(image.at(layout::kCustomInfo), 'A');
    EXPECT_EQ(image.at(layout::kCustomInfo + 1), 'B');
    EXPECT_EQ(image.at(layout::kCustomInfo + 2), 0xFF);
}

// One byte in the image -> the entry the panel selects -> the byte stored back.
struct ListCase {
    const char* key;
    quint8 loaded;
    // Zero-based position in the list. For one-based settings the byte is one higher:
    // priorityChannel byte 16 loads as entry 15 and is stored as 16 again.
    int entry;
    quint8 stored;
};

class ListSettingTest : public ::testing::TestWithParam<ListCase>
{};

TEST_P(ListSettingTest, LoadsAndStoresBack)
{
    const ListCase& c = GetParam();
    const SettingBinding& b = binding(c.key);
    RadioImage image = factoryImage();
    image.set(b.address, c.loaded);
    // Starts from the factory entries, not from a fresh object, because an unknown voicePrompt
    // byte keeps the entry that was there: 7 leaves the factory entry 1.
    FunctionSettings settings = loadedFactory();
    loadSettings(settings, image);
    EXPECT_EQ(settings.*b.entry, c.entry);

    // Stored into a fresh image, so the result cannot be the loaded byte simply left in place.
    RadioImage out = factoryImage();
    storeSettings(settings, out);
    EXPECT_EQ(out.at(b.address), c.stored);
}

// The cases sit at the edges of each list. On/off settings take any byte but 0 as entry 1
// (batterySave 0x80), other lists fall back to entry 0 past their end (squelch 12), and
// voicePrompt keeps its previous entry. In the one-based lists the fallback entry 0 is stored as
// 1, so priorityChannel 17 comes back as 1.
INSTANTIATE_TEST_SUITE_P(
    FunctionSettings, ListSettingTest,
    ::testing::Values(
        ListCase{"voicePrompt", 0, 0, 0}, ListCase{"voicePrompt", 2, 2, 2},
        ListCase{"voicePrompt", 7, 1, 1}, // keeps the previous entry (factory: Chinese)
        ListCase{"batterySave", 0, 0, 0}, ListCase{"batterySave", 0x80, 1, 1},
        ListCase{"squelch", 9, 9, 9}, ListCase{"squelch", 12, 0, 0}, ListCase{"beep", 0xFF, 1, 1},
        ListCase{"timeOutTimer", 0, 0, 0}, ListCase{"timeOutTimer", 39, 39, 39},
        ListCase{"timeOutTimer", 40, 0, 0}, ListCase{"timeOutWarn", 10, 10, 10},
        ListCase{"timeOutWarn", 11, 0, 0}, ListCase{"pttId", 2, 2, 2}, ListCase{"pttId", 3, 0, 0},
        ListCase{"copy", 0, 0, 0}, ListCase{"copy", 2, 1, 1}, ListCase{"priority", 2, 2, 2},
        ListCase{"priority", 3, 0, 0}, ListCase{"priorityChannel", 0, 0, 1},
        ListCase{"priorityChannel", 1, 0, 1}, ListCase{"priorityChannel", 16, 15, 16},
        ListCase{"priorityChannel", 17, 0, 1}, ListCase{"priorityChannel", 20, 0, 1},
        ListCase{"lookBackA", 91, 91, 91}, ListCase{"lookBackA", 92, 0, 0},
        ListCase{"lookBackB", 91, 91, 91}, ListCase{"lookBackB", 0xFF, 0, 0},
        ListCase{"revertChannel", 3, 3, 3}, ListCase{"revertChannel", 4, 0, 0},
        ListCase{"voxFunction", 0, 0, 0}, ListCase{"voxFunction", 5, 1, 1},
        ListCase{"voxDelay", 5, 5, 5}, ListCase{"voxDelay", 6, 0, 0},
        ListCase{"voxGain", 10, 10, 10}, ListCase{"voxGain", 11, 0, 0},
        ListCase{"voxProceedTone", 0x40, 1, 1}, ListCase{"pf1", 0, 0, 1}, ListCase{"pf1", 1, 0, 1},
        ListCase{"pf1", 11, 10, 11}, ListCase{"pf1", 12, 0, 1}, ListCase{"pf2", 6, 5, 6},
        ListCase{"pf2", 0xFF, 0, 1}),
    [](const auto& caseInfo) {
        // Names come from the key and the loaded byte, so each such pair may appear only once;
        // googletest does not accept duplicate names.
        return std::string(caseInfo.param.key) + "_byte_" + std::to_string(caseInfo.param.loaded);
    });

// Where each setting lives and how many entries its list has, written out rather than taken
// from the bindings, so a binding moved to the wrong byte fails here.
struct PlaceCase {
    const char* key;
    int address;
    // Check boxes count as two entries and each delay pair as 256.
    int entries;
};

TEST(FunctionSettings, EachSettingLivesAtItsOwnAddress)
{
    const PlaceCase places[] = {
        {"pf1", 0x011D, 11},
        {"pf2", 0x011E, 11},
        {"scramblerActivation", 0x012C, 2},
        {"compander", 0x012D, 2},
        {"voicePrompt", 0x012F, 3},
        {"timeOutTimer", 0x0130, 40},
        {"timeOutWarn", 0x0131, 11},
        {"pttId", 0x0132, 3},
        {"squelch", 0x0134, 10},
        {"batterySave", 0x0135, 2},
        {"beep", 0x0136, 2},
        {"voxCancel", 0x0137, 2},
        {"voxInhibitRx", 0x0138, 2},
        {"voxFunction", 0x0139, 2},
        {"voxGain", 0x013A, 11},
        {"voxDelay", 0x013B, 6},
        {"voxProceedTone", 0x013C, 2},
        {"copy", 0x013E, 2},
        {"priority", 0x0160, 3},
        {"priorityChannel", 0x0161, 16},
        {"lookBackA", 0x0162, 92},
        {"lookBackB", 0x0163, 92},
        {"revertChannel", 0x0164, 4},
        {"rxScanDelay", 0x0165, 256},
        {"txScanDelay", 0x0167, 256},
    };
    // Equal sizes together with the lookup by key below mean that a newly added binding must get a
    // line in this table too.
    ASSERT_EQ(std::size(places), kSettingBindings.size());
    for (const PlaceCase& p : places) {
        const SettingBinding& b = binding(p.key);
        EXPECT_EQ(b.address, p.address) << p.key;
        EXPECT_EQ(b.entryCount, p.entries) << p.key;
    }
}

TEST(FunctionSettings, SquelchAndTimeOutAreReadFromTheirOwnBytes)
{
    // Two neighbouring settings with distinct values: swapped addresses would swap them.
    RadioImage image = factoryImage();
    image.set(0x0130, 12); // time-out timer
    image.set(0x0131, 4); // time-out warning
    image.set(0x0134, 7); // squelch
    image.set(0x0161, 5); // priority channel 5 (one-based)
    FunctionSettings settings;
    loadSettings(settings, image);
    EXPECT_EQ(settings.timeOutTimer, 12);
    EXPECT_EQ(settings.timeOutWarn, 4);
    EXPECT_EQ(settings.squelch, 7);
    EXPECT_EQ(settings.priorityChannel, 4);

    // Two settings are edited and the rest stored as loaded; the priority channel goes from byte 5
    // to entry 4 and back to 5.
    settings.squelch = 2;
    settings.voxGain = 9;
    storeSettings(settings, image);
    EXPECT_EQ(image.at(0x0134), 2);
    EXPECT_EQ(image.at(0x013A), 9);
    EXPECT_EQ(image.at(0x0161), 5);
}

TEST(FunctionSettings, VoicePromptOutsideTheListKeepsWhateverWasSelected)
{
    RadioImage image = factoryImage();
    image.set(binding("voicePrompt").address, 7);
    FunctionSettings settings;
    // Entry 2 differs from the factory entry 1, so the result shows that the value set before the
    // load was kept.
    settings.voicePrompt = 2;
    loadSettings(settings, image);
    EXPECT_EQ(settings.voicePrompt, 2);
}

// The scan resume delays: (first, second) -> entry -> (first, second) stored back.
struct PairCase {
    quint8 first;
    quint8 second;
    // Entries 0 to 254 stand for a first byte one higher with 0xFF as the second; entry 255 has
    // the pair 0x10, 0x0F.
    int entry;
    quint8 storedFirst;
    quint8 storedSecond;
};

class DelayPairTest : public ::testing::TestWithParam<PairCase>
{};

// Both scan delays follow the same rules, so each case runs on both. The binding's address is that
// of the first byte and the second follows directly.
TEST_P(DelayPairTest, LoadsAndStoresBothDelays)
{
    const PairCase& c = GetParam();
    for (const char* key : {"rxScanDelay", "txScanDelay"}) {
        const SettingBinding& b = binding(key);
        RadioImage image = factoryImage();
        image.set(b.address, c.first);
        image.set(b.address + 1, c.second);
        FunctionSettings settings;
        loadSettings(settings, image);
        EXPECT_EQ(settings.*b.entry, c.entry) << key;

        RadioImage out = factoryImage();
        storeSettings(settings, out);
        EXPECT_EQ(out.at(b.address), c.storedFirst) << key;
        EXPECT_EQ(out.at(b.address + 1), c.storedSecond) << key;
    }
}

// First 0x05 with second 0xFF is entry 4 and goes back unchanged. The pair 0x10, 0x0E differs from
// entry 255 only in its second byte and is unknown, so it loads as entry 0 and is stored as 0x01,
// 0xFF. A first byte of 0x00 is unknown as well, since the first bytes start at 1.
INSTANTIATE_TEST_SUITE_P(
    FunctionSettings, DelayPairTest,
    ::testing::Values(PairCase{0x05, 0xFF, 4, 0x05, 0xFF}, PairCase{0x10, 0x0F, 255, 0x10, 0x0F},
                      PairCase{0x20, 0x00, 0, 0x01, 0xFF}, PairCase{0x10, 0x0E, 0, 0x01, 0xFF},
                      PairCase{0x00, 0xFF, 0, 0x01, 0xFF}, PairCase{0x01, 0xFF, 0, 0x01, 0xFF},
                      PairCase{0xFF, 0xFF, 254, 0xFF, 0xFF}),
    [](const auto& caseInfo) {
        return "bytes_" + hexByte(caseInfo.param.first) + "_" + hexByte(caseInfo.param.second);
    });

// Entry -1 means that nothing is selected. For a delay pair the stored 0xFF, 0xFF is also the pair
// of entry 254, so it would load as that entry and not as an empty selection.
TEST(FunctionSettings, ListsWithoutAnEntryStoreFF)
{
    FunctionSettings settings = loadedFactory();
    for (const SettingBinding& b : kSettingBindings) {
        // Bindings without an entry member hold a null member pointer, which must not be used to
        // reach into settings.
        if (b.entry)
            settings.*b.entry = -1;
    }
    RadioImage image = factoryImage();
    storeSettings(settings, image);
    for (const SettingBinding& b : kSettingBindings) {
        // A check box has no unselected state and is stored as 0 or 1.
        if (b.kind == SettingKind::CheckBox)
            continue;
        EXPECT_EQ(image.at(b.address), 0xFF) << b.key;
        if (b.kind == SettingKind::DelayPair) {
            EXPECT_EQ(image.at(b.address + 1), 0xFF) << b.key;
        }
    }
}

// Most of these entries would turn into a plausible byte if simply converted: priorityChannel 16
// would give 17, and timeOutTimer 296 would wrap to 40. The range is therefore checked on the
// entry, before it becomes a byte.
TEST(FunctionSettings, EntriesTheListDoesNotHaveStoreFFInsteadOfAWrappedByte)
{
    struct Case {
        const char* key;
        int entry;
    };
    for (const Case& c : {Case{"squelch", 10}, Case{"priorityChannel", 16}, Case{"pf1", 11},
                          Case{"timeOutTimer", 296}, Case{"voicePrompt", -5}}) {
        FunctionSettings settings = loadedFactory();
        settings.*binding(c.key).entry = c.entry;
        RadioImage image = factoryImage();
        storeSettings(settings, image);
        EXPECT_EQ(image.at(binding(c.key).address), 0xFF) << c.key;
    }
    // Only entries 0 to 255 have a pair; adding one to 256 and cutting it to a byte would give
    // 0x01, the first byte of entry 0.
    EXPECT_EQ(delayBytesFromEntry(256), (std::array<quint8, 2>{0xFF, 0xFF}));
}

// Scrambler byte, compander byte -> the boxes -> the bytes stored back.
struct ExclusionCase {
    quint8 scramblerByte;
    quint8 companderByte;
    bool scrambler;
    bool compander;
    quint8 storedScrambler;
    quint8 storedCompander;
};

class CompanderScramblerTest : public ::testing::TestWithParam<ExclusionCase>
{};

// Any byte but 0 counts as checked. When both are set the compander stays and the scrambler is
// cleared, so 0xFF, 0xFF loads as compander only and is stored as 0, 1. With only one byte set,
// that box is checked.
TEST_P(CompanderScramblerTest, LoadsWithTheCompanderWinning)
{
    const ExclusionCase& c = GetParam();
    RadioImage image = factoryImage();
    image.set(0x012C, c.scramblerByte);
    image.set(0x012D, c.companderByte);
    FunctionSettings settings;
    loadSettings(settings, image);
    EXPECT_EQ(settings.scramblerActivation, c.scrambler);
    EXPECT_EQ(settings.compander, c.compander);
    storeSettings(settings, image);
    EXPECT_EQ(image.at(0x012C), c.storedScrambler);
    EXPECT_EQ(image.at(0x012D), c.storedCompander);
}

INSTANTIATE_TEST_SUITE_P(FunctionSettings, CompanderScramblerTest,
                         ::testing::Values(ExclusionCase{0xFF, 0xFF, false, true, 0, 1},
                                           ExclusionCase{0x01, 0x00, true, false, 1, 0},
                                           ExclusionCase{0x00, 0x05, false, true, 0, 1},
                                           ExclusionCase{0x00, 0x00, false, false, 0, 0}),
                         [](const auto& caseInfo) {
                             return "scrambler_" + hexByte(caseInfo.param.scramblerByte) +
                                    "_compander_" + hexByte(caseInfo.param.companderByte);
                         });

// The exclusion is kept by the two setters, so code that changes a box should call them instead of
// assigning the field. Each is called while the other box is checked, so that there is something
// to clear.
TEST(FunctionSettings, CheckingOneBoxClearsTheOther)
{
    FunctionSettings settings;
    setCompander(settings, true);
    setScramblerActivation(settings, true);
    EXPECT_TRUE(settings.scramblerActivation);
    EXPECT_FALSE(settings.compander);
    setCompander(settings, true);
    EXPECT_TRUE(settings.compander);
    EXPECT_FALSE(settings.scramblerActivation);
    // Clearing a box leaves the other one alone.
    setCompander(settings, false);
    EXPECT_FALSE(settings.compander);
    EXPECT_FALSE(settings.scramblerActivation);
}

// 0x80 shows that any byte but 0 checks the box and is stored as 1. Unlike scrambler and compander
// these two are independent.
TEST(FunctionSettings, VoxCheckBoxesStoreZeroOrOne)
{
    RadioImage image = factoryImage();
    image.set(0x0137, 0x00);
    image.set(0x0138, 0x80);
    FunctionSettings settings;
    loadSettings(settings, image);
    EXPECT_FALSE(settings.voxCancel);
    EXPECT_TRUE(settings.voxInhibitRx);
    storeSettings(settings, image);
    EXPECT_EQ(image.at(0x0137), 0);
    EXPECT_EQ(image.at(0x0138), 1);
}

TEST(FunctionSettings, CustomInformationTravelsWithThePanel)
{
    RadioImage image = factoryImage();
    // Only two characters are written, and the rest stays as in the factory image, whose text is
    // empty, so the loaded text ends after the 9.
    image.set(0x0300, 'K');
    image.set(0x0301, '9');
    FunctionSettings settings;
    loadSettings(settings, image);
    EXPECT_EQ(settings.customInfo, QStringLiteral("K9"));

    settings.customInfo = QStringLiteral("AB");
    storeSettings(settings, image);
    EXPECT_EQ(image.at(0x0300), 'A');
    EXPECT_EQ(image.at(0x0301), 'B');
    EXPECT_EQ(image.at(0x0302), 0xFF);
}

struct TextCase {
    const char* key;
    int entry;
    const char* english;
    const char* chinese;
};

class SettingTextTest : public ::testing::TestWithParam<TextCase>
{
protected:
    // Decimal texts follow the default locale; pin it so the expectations hold anywhere.
    void SetUp() override { QLocale::setDefault(QLocale::c()); }
};

// The same entry is looked up under both languages. The inner scope ends the English guard before
// the Chinese one is set up, so the two never overlap.
TEST_P(SettingTextTest, ShowsTheListTextOfTheLanguage)
{
    const TextCase& c = GetParam();
    {
        LanguageGuard english(kEnglish);
        EXPECT_EQ(settingEntryText(binding(c.key), c.entry), QString::fromUtf8(c.english));
    }
    LanguageGuard chinese(kChinese);
    EXPECT_EQ(settingEntryText(binding(c.key), c.entry), QString::fromUtf8(c.chinese));
}

// Time-out texts rise by 15 per entry: 6 gives 90 and 39 gives 585. The look-back lists begin with
// a blank entry, then run from 0.50 in steps of 0.05, so entry 91 is 0.50 + 90 * 0.05 = 5.00.
// Entries outside a list, such as 40 or -1, give an empty text.
INSTANTIATE_TEST_SUITE_P(
    FunctionSettings, SettingTextTest,
    ::testing::Values(
        TextCase{"voicePrompt", 1, "Chinese", "中文"},
        TextCase{"voicePrompt", 2, "English", "英文"}, TextCase{"batterySave", 1, "On", "打开"},
        TextCase{"squelch", 3, "3", "3"}, TextCase{"timeOutTimer", 0, "Off", "关闭"},
        TextCase{"timeOutTimer", 6, "90", "90"}, TextCase{"timeOutTimer", 39, "585", "585"},
        TextCase{"timeOutTimer", 40, "", ""}, TextCase{"priorityChannel", 0, "1", "1"},
        TextCase{"lookBackA", 0, "", ""}, TextCase{"lookBackA", 1, "0.50", "0.50"},
        TextCase{"lookBackB", 91, "5.00", "5.00"}, TextCase{"voxDelay", 3, "1.5 S", "1.5 S"},
        TextCase{"voicePrompt", -1, "", ""}),
    [](const auto& caseInfo) {
        const int entry = caseInfo.param.entry;
        // A minus sign is not allowed in a googletest name, so a negative entry is spelled out.
        return std::string(caseInfo.param.key) +
               (entry < 0 ? "_no_entry" : "_entry_" + std::to_string(entry));
    });

TEST(FunctionSettings, LabelsFollowTheLanguage)
{
    {
        LanguageGuard english(kEnglish);
        EXPECT_EQ(settingLabel(binding("squelch")), QStringLiteral("Squelch Level"));
        // The labels are compared exactly, including the space at the end of this one.
        EXPECT_EQ(settingLabel(binding("lookBackB")), QStringLiteral("Retrace Time B "));
    }
    LanguageGuard chinese(kChinese);
    EXPECT_EQ(settingLabel(binding("squelch")), QStringLiteral("静噪等能"));
    EXPECT_EQ(settingLabel(binding("compander")), QStringLiteral("压扩"));
}
