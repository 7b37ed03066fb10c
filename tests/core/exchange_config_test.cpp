/*
 * Applies JSON configuration documents to a loaded radio image and checks the resulting bytes, the
 * decoded texts and the reported issues. The fixture loads a Document with two channels set, and
 * apply() passes a document to importConfigJson, which changes that Document in place and returns
 * a report. Refused documents must leave the image exactly as it was, so those tests compare it
 * with a copy taken beforehand. Accepted ones are compared with a second image built through
 * putChannel, or with single bytes and cell texts. State carries over between calls of apply()
 * within one test, so their order matters.
 */
#include "exchange_test_support.h"
#include "language_guard.h"
#include "model_test_support.h"

#include "datafiles/data_file.h"
#include "exchange/config_json.h"
#include "model/document.h"
#include "model/channel_texts.h"
#include "model/messages.h"
#include "locale/code_page.h"

#include <gtest/gtest.h>

using namespace k39;
using namespace exchange_test;

namespace {

// GoogleTest builds a new fixture for each test, so the changes one test makes to the Document
// never reach another. Channel 1 has both frequencies and both tones, channel 2 receives alone,
// and the rest start empty; many expected results depend on exactly this.
class ConfigJson : public ::testing::Test
{
protected:
    ConfigJson()
    {
        RadioImage image = emptyChannels();
        putChannel(image, 1, {44600625, 44600625, ctcss(670), ctcss(670)});
        // No transmit frequency, which is what makes a transmit tone on channel 2 an error later.
        // 023 is an octal literal, so its digits match the code written as D023N.
        putChannel(image, 2, {44650000, std::nullopt, dcsNormal(023)});
        // The image goes through the data file format, so the Document starts out as it would
        // after opening a file.
        loadDataFile(state, encodeDataFile(image));
    }

    // Works on the shared state: a second call in the same test sees what the first one changed.
    ExchangeReport apply(const char* json) { return importConfigJson(state, QByteArray(json)); }

    // Declared ahead of the Document, so it is constructed before it and destroyed after it.
    LocaleGuard locale_{QLocale::c()};
    Document state;
};

} // namespace

TEST_F(ConfigJson, AnEmptyDocumentOrOneRepeatingTheStateChangesNothing)
{
    // A full copy, so the comparison at the end also catches bytes outside the channels and
    // settings named in the document.
    const RadioImage before = state.image;
    EXPECT_TRUE(apply("{}").ok());
    // Repeats the loaded state in mixed wording: channel 1 in English, channel 2 in Chinese, and
    // channel 3 as an empty row of empty texts. The spelling "Hight" must stay, as it is the word
    // accepted here, while "High" is refused in the last test.
    EXPECT_TRUE(apply(R"({"band": {"index": 0, "name": "400-500MHz", "lower": 400, "upper": 500},
        "channels": [{"channel": 1, "rxFrequency": "446.00625", "rxTone": "67.0", "txFrequency": "446.00625",
                      "txTone": "67.0", "power": "Hight", "busyLock": "Off", "bandwidth": "Wide",
                      "scanAdd": "Yes", "scrambler": "0"},
                     {"channel": 2, "rxFrequency": "446.50000", "rxTone": "D023N", "txFrequency": "",
                      "txTone": "", "power": "高", "busyLock": "关闭", "bandwidth": "宽带", "scanAdd": "有",
                      "scrambler": "0"},
                     {"channel": 3, "rxFrequency": "", "rxTone": "", "txFrequency": "", "txTone": "",
                      "power": "", "busyLock": "", "bandwidth": "", "scanAdd": "", "scrambler": ""}],
        "settings": {"squelch": 3, "compander": true}, "customInfo": "", "messages": ["", ""]})")
                    .ok());
    EXPECT_EQ(state.image, before);
}

TEST_F(ConfigJson, ChannelWordsOfEitherLanguageAndAbsentKeysKeepTheirValues)
{
    // Covers three kinds of partial entry. Channel 1 keeps its frequencies and receive tone,
    // channel 2 gains a transmit frequency given as a JSON number, and channel 9, empty so far, is
    // created from a receive frequency and one flag.
    const ExchangeReport report = apply(R"({"channels": [
        {"channel": 1, "power": "低", "bandwidth": "Narrow", "txTone": "D754I"},
        {"channel": 2, "txFrequency": 446.5125, "scrambler": 5},
        {"channel": 9, "rxFrequency": "446.10000", "scanAdd": "无"}]})");
    // value(0) gives a default issue when the list is empty, where an index would be out of range.
    ASSERT_TRUE(report.ok()) << describeIssue({}, report.errors.value(0)).toStdString();
    EXPECT_TRUE(report.notes.isEmpty());

    RadioImage expected = emptyChannels();
    // After the frequencies and the receive and transmit tones come high power, busy lock, wide
    // bandwidth, scan add and the scrambler number. Those left out here keep their defaults.
    putChannel(expected, 1,
               {44600625, 44600625, ctcss(670), dcsInverted(0754), false, false, false});
    // The number 446.5125 in the document becomes 44651250 units of 10 Hz.
    putChannel(expected, 2,
               {44650000, 44651250, dcsNormal(023), kNoTone, true, false, true, true, 5});
    // Without a txFrequency the new channel transmits on its receive frequency, and keys that are
    // absent take high power, busy lock off and wide bandwidth.
    putChannel(expected, 9, {44610000, 44610000, kNoTone, kNoTone, true, false, true, false});
    for (int channel : {1, 2, 9}) {
        // Byte by byte, so a failure names the channel and the offset within its record.
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(state.image.at(layout::channelRecord(channel) + i),
                      expected.at(layout::channelRecord(channel) + i))
                << "channel " << channel << " +" << i;
    }
    // The scan flags are compared separately from the channel records; these two bytes carry them.
    EXPECT_EQ(state.image.at(layout::kScanAddLow), expected.at(layout::kScanAddLow));
    EXPECT_EQ(state.image.at(layout::kScanAddHigh), expected.at(layout::kScanAddHigh));
    EXPECT_EQ(channelCellText(state.decodedChannels(), 2, ChannelTable::TxTone),
              "Off"); // as the grid fills it in
}

TEST_F(ConfigJson, BadValuesAndUnknownKeysAreErrorsNamingTheKeyAndChangeNothing)
{
    struct Case {
        const char* json;
        const char* key;
    };
    // Several cases depend on the loaded state. Band index 1 contradicts the name, which belongs
    // to index 0; channel 2 has no transmit frequency to carry a tone; channel 5 is empty, so a
    // power alone means nothing; and the compander is on, so switching on the scrambler is refused
    // under the compander's key. Others sit just past a limit: channel 17, 17 characters of custom
    // information, and 256 for a tuning byte. D089N fails because 8 and 9 are not octal digits.
    const Case cases[] = {
        {R"({"colour": 1})", "colour"},
        {R"({"band": {"index": 7}})", "band.index"},
        {R"({"band": {"name": "2m"}})", "band.name"},
        {R"({"band": {"index": 1, "name": "400-500MHz"}})", "band.name"},
        {R"({"band": {"lower": 401}})", "band.lower"},
        {R"({"channels": {}})", "channels"},
        {R"({"channels": [{"rxFrequency": "446.1"}]})", "channels[0].channel"},
        {R"({"channels": [{"channel": 17}]})", "channels[0].channel"},
        {R"({"channels": [{"channel": 1}, {"channel": 1}]})", "channels[1].channel"},
        {R"({"channels": [{"channel": 1, "name": "x"}]})", "channels[0].name"},
        {R"({"channels": [{"channel": 1, "rxFrequency": "520"}]})", "channels[0].rxFrequency"},
        {R"({"channels": [{"channel": 1, "txFrequency": "44x"}]})", "channels[0].txFrequency"},
        {R"({"channels": [{"channel": 1, "rxTone": "300.0"}]})", "channels[0].rxTone"},
        {R"({"channels": [{"channel": 1, "rxTone": "D089N"}]})", "channels[0].rxTone"},
        {R"({"channels": [{"channel": 2, "txTone": "67.0"}]})", "channels[0].txTone"},
        {R"({"channels": [{"channel": 1, "power": "High!"}]})", "channels[0].power"},
        {R"({"channels": [{"channel": 1, "busyLock": "On"}]})", "channels[0].busyLock"},
        {R"({"channels": [{"channel": 1, "scrambler": 8}]})", "channels[0].scrambler"},
        {R"({"channels": [{"channel": 5, "power": "Low"}]})", "channels[0].power"},
        {R"({"settings": {"squelch": 10}})", "settings.squelch"},
        {R"({"settings": {"beep": "On"}})", "settings.beep"},
        {R"({"settings": {"compander": 1}})", "settings.compander"},
        {R"({"settings": {"scramblerActivation": true}})", "settings.compander"},
        {R"({"settings": {"volume": 3}})", "settings.volume"},
        {R"({"customInfo": "seventeen letters"})", "customInfo"},
        {R"({"messages": ["only one"]})", "messages"},
        {R"({"messages": ["", 5]})", "messages[1]"},
        {R"({"tuning": {"sq": [1, 2]}})", "tuning.sq"},
        {R"({"tuning": {"noise": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 256]}})", "tuning.noise[10]"},
        {R"({"tuning": {"columns": ["1M"]}})", "tuning.columns"},
        {R"({"customInfo": "ABC", "messages": ["XYZ", ""]})", "messages[0]"},
    };
    // Taken once for the whole loop: as long as no case changes the image, each starts from the
    // same state.
    const RadioImage before = state.image;
    for (const Case& c : cases) {
        const ExchangeReport report = apply(c.json);
        ASSERT_FALSE(report.ok()) << c.json;
        // The first error must carry the path of the key, with array positions counted from 0, so
        // the second channel entry is channels[1].
        EXPECT_EQ(report.errors[0].field, QLatin1String(c.key)) << c.json;
        EXPECT_EQ(state.image, before) << c.json;
    }
    // The inner object is closed but the outer one is not, so the text ends on its third line and
    // the syntax error is reported there.
    const ExchangeReport broken = apply("{\n\"band\": {\n}");
    ASSERT_EQ(broken.errors.size(), 1);
    EXPECT_EQ(broken.errors[0].line, 3);
}

TEST_F(ConfigJson, AnotherBandIsAConfirmedBandChangeBeforeTheChannels)
{
    // The band is named without an index, and both frequencies belong to the new band: they would
    // be out of range if the channels were handled before the band.
    const ExchangeReport report = apply(R"({"band": {"name": "136-174MHz"},
        "channels": [{"channel": 4, "rxFrequency": "145.5", "txFrequency": "145.0073"}]})");
    ASSERT_TRUE(report.ok()) << describeIssue({}, report.errors.value(0)).toStdString();
    EXPECT_EQ(state.bandIndex, 6);
    EXPECT_EQ(state.image.at(layout::kBandCode), 0x01);
    EXPECT_EQ(state.image.at(layout::kIdentBandMarker), 0x33);
    // Channel 1 held 446.00625 MHz, which has no place in 136-174MHz, so the band change leaves it
    // empty.
    EXPECT_TRUE(channelCellText(state.decodedChannels(), 1, ChannelTable::RxFrequency).isEmpty());
    EXPECT_EQ(channelCellText(state.decodedChannels(), 4, ChannelTable::RxFrequency), "145.50000");
    // 145.0073 is off the raster and moves down by 1.05 kHz to 145.00625.
    EXPECT_EQ(channelCellText(state.decodedChannels(), 4, ChannelTable::TxFrequency), "145.00625");
    // Just the moved frequency earns a note; 145.5 was already on the raster, and the band change
    // itself adds none.
    ASSERT_EQ(report.notes.size(), 1);
    EXPECT_EQ(report.notes[0].field, "channels[0].txFrequency");
}

TEST_F(ConfigJson, OnlyTheSettingsThatChangeAreWritten)
{
    // Prepares a byte whose value differs from the entry shown for it. Asking for entry 0 is then
    // no change, and rewriting the byte would lose the 12.
    state.image.set(0x0134, 12); // a squelch byte the panel shows as entry 0
    state.image.set(0x012C, 1); // scrambler and compander both set: loads as compander
    ASSERT_TRUE(apply(R"({"settings": {"squelch": 0, "beep": 0, "rxScanDelay": 255}})").ok());
    EXPECT_EQ(state.image.at(0x0134), 12);
    EXPECT_EQ(state.image.at(0x0136), 0);
    EXPECT_EQ(state.image.at(0x0165), 0x10);
    EXPECT_EQ(state.image.at(0x0166), 0x0F);
    // The document names neither the compander nor the scrambler, so this byte keeps the value set
    // above.
    EXPECT_EQ(state.image.at(0x012C), 1);

    // Turning the compander off writes both bytes, or the scrambler would load as on.
    ASSERT_TRUE(apply(R"({"settings": {"compander": false}})").ok());
    EXPECT_EQ(state.image.at(0x012C), 0);
    EXPECT_EQ(state.image.at(0x012D), 0);
    // Checked through the decoder as well as in the bytes, since the two settings are read from
    // the pair together.
    EXPECT_FALSE(state.decodedSettings().compander);
    EXPECT_FALSE(state.decodedSettings().scramblerActivation);
}

TEST_F(ConfigJson, TextsAndTuning)
{
    // The custom information and the first message carry the same text because they have to agree;
    // ABC against XYZ is refused in the error cases. The Chinese characters show that the text
    // survives the radio's code page and back.
    ASSERT_TRUE(apply(R"({"customInfo": "K39 中文", "messages": ["K39 中文", "second"],
                          "tuning": {"noise": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]}})")
                    .ok());
    EXPECT_EQ(decodeCustomInfo(state.image, CodePage::radio()), QStringLiteral("K39 中文"));
    EXPECT_EQ(decodeMessageSlot(state.image, 1, CodePage::radio()), "second");
    EXPECT_EQ(state.decodedSettings().customInfo, QStringLiteral("K39 中文"));
    // The eleven noise values fill offsets 0 to 10, so the last value, 11, is found at offset 10.
    EXPECT_EQ(state.image.at(layout::kTuningNoise + 10), 11);
    EXPECT_EQ(state.image.at(layout::kTuningNoise + 11), 0x50); // beyond the band: untouched
}

// Documents whose meaning would depend on which of two values wins: errors naming the
// keys, and nothing changes.
struct ConflictCase {
    const char* name;
    const char* json;
    const char* field; // of the first error
};

TEST_F(ConfigJson, DocumentsThatContradictThemselvesAreRefused)
{
    const ConflictCase cases[] = {
        {"a key twice at the top", R"({"customInfo": "a", "customInfo": "b"})", "customInfo"},
        {"a key twice in the settings", R"({"settings": {"squelch": 3, "squelch": 5}})",
         "settings.squelch"},
        {"a key twice in a channel",
         R"({"channels": [{"channel": 1}, {"channel": 2, "power": "Low", "power": "Hight"}]})",
         "channels[1].power"},
        {"a key twice once escaped", R"({"settings": {"squelch": 3, "squ\u0065lch": 5}})",
         "settings.squelch"},
        {"custom information against an empty first message",
         R"({"customInfo": "power", "messages": ["", ""]})", "messages[0]"},
    };
    for (const ConflictCase& c : cases) {
        // Taken anew in each round, so a case is judged by its own effect and not by that of an
        // earlier one.
        const RadioImage before = state.image;
        const ExchangeReport report = apply(c.json);
        ASSERT_FALSE(report.ok()) << c.name;
        EXPECT_EQ(report.errors.first().field, QString::fromUtf8(c.field)) << c.name;
        EXPECT_EQ(state.image, before) << c.name;
    }
    // The same, with the custom information already on: still refused, not flipped off.
    ASSERT_TRUE(apply(R"({"customInfo": "power"})").ok());
    const RadioImage on = state.image;
    EXPECT_FALSE(apply(R"({"customInfo": "power", "messages": ["", ""]})").ok());
    EXPECT_EQ(state.image, on);
    // Keys repeated in different objects are no conflict.
    EXPECT_TRUE(
        apply(R"({"channels": [{"channel": 1, "power": "Low"}, {"channel": 2, "power": "Low"}]})")
            .ok());
}

// Documents written before the tokens held the grid's words of either language; they
// must give the same bytes as the tokens, whichever language the program shows.
TEST_F(ConfigJson, OldWordsOfBothLanguagesAndTokensGiveTheSameImage)
{
    struct WordsCase {
        const char* name;
        const char* json;
    };
    // The three documents say the same thing channel by channel. A tone may be switched off by
    // either of the grid's two words, "Off" or "None", and a busy lock that is on reads "Carrier"
    // in English.
    const WordsCase cases[] = {
        {"tokens", R"({"channels": [
            {"channel": 1, "rxTone": "off", "txTone": "D023I", "power": "low", "busyLock": "on",
             "bandwidth": "narrow", "scanAdd": "off"},
            {"channel": 2, "rxTone": "88.5", "power": "high", "busyLock": "off", "bandwidth": "wide",
             "scanAdd": "on"},
            {"channel": 3, "rxFrequency": "446.1", "txFrequency": "446.2", "txTone": "off",
             "power": "low", "scanAdd": "off"}]})"},
        {"English words", R"({"channels": [
            {"channel": 1, "rxTone": "Off", "txTone": "D023I", "power": "Low", "busyLock": "Carrier",
             "bandwidth": "Narrow", "scanAdd": "No"},
            {"channel": 2, "rxTone": "88.5", "power": "Hight", "busyLock": "Off", "bandwidth": "Wide",
             "scanAdd": "Yes"},
            {"channel": 3, "rxFrequency": "446.1", "txFrequency": "446.2", "txTone": "None",
             "power": "Low", "scanAdd": "No"}]})"},
        {"Chinese words", R"({"channels": [
            {"channel": 1, "rxTone": "关闭", "txTone": "D023I", "power": "低", "busyLock": "载波",
             "bandwidth": "窄带", "scanAdd": "无"},
            {"channel": 2, "rxTone": "88.5", "power": "高", "busyLock": "关闭", "bandwidth": "宽带",
             "scanAdd": "有"},
            {"channel": 3, "rxFrequency": "446.1", "txFrequency": "446.2", "txTone": "无",
             "power": "低", "scanAdd": "无"}]})"},
    };
    // Built with putChannel and not from one of the documents, so a mistake shared by all three
    // wordings still shows.
    RadioImage expected = emptyChannels();
    putChannel(expected, 1,
               {44600625, 44600625, kNoTone, dcsInverted(023), false, true, false, false});
    // Channel 2 names no transmit frequency in the documents, so it stays receive-only while its
    // receive tone changes from D023N to 88.5 Hz.
    putChannel(expected, 2, {44650000, std::nullopt, ctcss(885)});
    putChannel(expected, 3, {44610000, 44620000, kNoTone, kNoTone, false, false, true, false});
    // Restored before each case. Without that, a document whose words were ignored could pass on
    // the bytes left by the one before it.
    const Document base = state;
    for (const UiLanguage language : {kEnglish, kChinese}) {
        // Lives for one turn of the language loop, so the guard of one language is gone before the
        // next is set up.
        LanguageGuard shown(language);
        for (const WordsCase& c : cases) {
            state = base;
            const ExchangeReport report = apply(c.json);
            ASSERT_TRUE(report.ok())
                << c.name << ": " << describeIssue({}, report.errors.value(0)).toStdString();
            for (int channel : {1, 2, 3}) {
                for (int i = 0; i < layout::kChannelRecordSize; ++i)
                    EXPECT_EQ(state.image.at(layout::channelRecord(channel) + i),
                              expected.at(layout::channelRecord(channel) + i))
                        << c.name << ", language " << int(language) << ", channel " << channel
                        << " +" << i;
            }
            EXPECT_EQ(state.image.at(layout::kScanAddLow), expected.at(layout::kScanAddLow))
                << c.name;
        }
    }
}

// An unknown word is refused with the tokens as the choices.
TEST_F(ConfigJson, AnUnknownWordNamesTheTokens)
{
    // "High" is neither the token "high" nor the grid's word "Hight", so it is refused although
    // "Low" is accepted.
    const ExchangeReport report = apply(R"({"channels": [{"channel": 1, "power": "High"}]})");
    ASSERT_FALSE(report.ok());
    EXPECT_EQ(report.errors.first().field, QStringLiteral("channels[0].power"));
    EXPECT_TRUE(report.errors.first().message.contains(QStringLiteral("high, low")))
        << report.errors.first().message.toStdString();
}
