/*
 * Places channels on and just beyond the edges of each region's services and checks which licence
 * hints come back, then checks the sentences made from them and the keys that name a region. A
 * HintCase row passes through channelOf into licenceHints, and ruleWord brings the hints back to
 * short words that are compared with the row's list. The comparison is of whole lists, so a
 * missing, extra or reordered hint fails the case. The later tests build their channels by hand,
 * because they look at wording rather than at the choice of hints.
 */
#include "case_names.h"
#include "model_test_support.h"

#include "model/licence_rules.h"

#include <gtest/gtest.h>

using namespace k39;

namespace {

using Rule = LicenceHint::Rule;

// A row with an empty hints list expects silence: the channel breaks no rule of its region, or the
// region is None.
struct HintCase {
    const char* name;
    LicenceRegion region;
    const char* rx; // MHz
    const char* tx; // MHz; empty: receive only
    bool high;
    bool wide;
    QStringList hints; // "rule service channel"
};

// The parsed values are dereferenced directly, so rx and a non-empty tx must be texts that
// fromDocumentText accepts. Units are steps of 10 Hz: "446.00625" becomes 44600625.
ChannelValues channelOf(const HintCase& c)
{
    ChannelValues values;
    values.rxUnits = unitsOfHz(*frequencytext::fromDocumentText(QString::fromLatin1(c.rx)));
    // A receive-only channel has no transmit value at all, which differs from sending on the
    // receive frequency. The row "pmr446 receive only" relies on this: it is high and wide, yet
    // expects no hint.
    if (*c.tx)
        values.txUnits = unitsOfHz(*frequencytext::fromDocumentText(QString::fromLatin1(c.tx)));
    else
        values.txUnits.reset();
    values.power = c.high ? Power::High : Power::Low;
    values.bandwidth = c.wide ? Bandwidth::Wide : Bandwidth::Narrow;
    return values;
}

// Short words keep the table apart from the wording of licenceHintText, so a changed sentence does
// not touch the rows.
QString ruleWord(Rule rule)
{
    // There is no default branch, so a compiler can warn when a new Rule has no word here.
    switch (rule) {
    case Rule::LowPower:
        return QStringLiteral("low");
    case Rule::Narrow:
        return QStringLiteral("narrow");
    case Rule::Simplex:
        return QStringLiteral("simplex");
    case Rule::LicensedService:
        return QStringLiteral("licensed");
    case Rule::OutsideFreeServices:
        return QStringLiteral("outside");
    }
    // Reached for a value outside the cases; the resulting word then begins empty, which matches
    // no entry of the table.
    return QString();
}

class LicenceHints : public testing::TestWithParam<HintCase>
{};

// The hint names the service channel as well as the rule. On the China row that receives on
// 409.75000 and sends on 409.76250, the expected hint is "simplex 409 MHz public band 2": the
// number belongs to the transmit frequency, one 12.5 kHz step above channel 1.
TEST_P(LicenceHints, NameEachBrokenRule)
{
    QStringList found;
    for (const LicenceHint& hint : licenceHints(channelOf(GetParam()), GetParam().region)) {
        QString word = ruleWord(hint.rule);
        // A hint tied to no service, such as "outside", stays a single word; with a service it
        // grows to the form "low PMR446 1".
        if (!hint.service.isEmpty())
            word += QLatin1Char(' ') + hint.service + QLatin1Char(' ') +
                    QString::number(hint.serviceChannel);
        found << word;
    }
    EXPECT_EQ(found, GetParam().hints);
}

constexpr auto kEu = LicenceRegion::Europe;
constexpr auto kUs = LicenceRegion::Usa;
constexpr auto kCn = LicenceRegion::China;
const char* const kChinaBand = "409 MHz public band";

// Lets a row give its hints as plain literals; an empty list is written as {} in the row instead.
QStringList list(std::initializer_list<const char*> words)
{
    QStringList result;
    for (const char* word : words)
        result << QString::fromUtf8(word);
    return result;
}

// Channels on each side of each rule; low power is `false` in the `high` column.
INSTANTIATE_TEST_SUITE_P(
    Regions, LicenceHints,
    testing::Values(
        HintCase{
            "no region, nothing", LicenceRegion::None, "446.00625", "446.00625", true, true, {}},
        HintCase{"pmr446 1 kept", kEu, "446.00625", "446.00625", false, false, {}},
        HintCase{"pmr446 16 kept", kEu, "446.19375", "446.19375", false, false, {}},
        HintCase{"pmr446 1 high", kEu, "446.00625", "446.00625", true, false,
                 list({"low PMR446 1"})},
        HintCase{"pmr446 16 wide", kEu, "446.19375", "446.19375", false, true,
                 list({"narrow PMR446 16"})},
        HintCase{"pmr446 9 high wide", kEu, "446.10625", "446.10625", true, true,
                 list({"low PMR446 9", "narrow PMR446 9"})},
        HintCase{"pmr446 8 sending off the raster", kEu, "446.09375", "446.10000", false, false,
                 list({"simplex PMR446 8", "outside"})},
        HintCase{"pmr446 receive only", kEu, "446.00625", "", true, true, {}},
        HintCase{"below pmr446 1", kEu, "445.99375", "445.99375", false, false, list({"outside"})},
        HintCase{"above pmr446 16", kEu, "446.20625", "446.20625", false, false, list({"outside"})},
        HintCase{"eu amateur lower end", kEu, "430.00000", "430.00000", true, true, {}},
        HintCase{"eu below amateur", kEu, "429.98750", "429.98750", true, true, list({"outside"})},
        HintCase{"eu amateur upper end", kEu, "440.00000", "440.00000", true, true, {}},
        HintCase{"eu above amateur", kEu, "440.01250", "440.01250", true, true, list({"outside"})},
        HintCase{"eu repeater into amateur", kEu, "438.65000", "431.05000", true, true, {}},
        HintCase{"frs is no eu service", kEu, "462.56250", "462.56250", false, false,
                 list({"outside"})},
        HintCase{"frs 1 high narrow", kUs, "462.56250", "462.56250", true, false, {}},
        HintCase{"frs 7 wide", kUs, "462.71250", "462.71250", false, true,
                 list({"narrow FRS 7", "licensed GMRS 7"})},
        HintCase{"frs 8 low", kUs, "467.56250", "467.56250", false, false, {}},
        HintCase{"frs 8 high", kUs, "467.56250", "467.56250", true, false,
                 list({"low FRS 8", "licensed GMRS 8"})},
        HintCase{"frs 14 high", kUs, "467.71250", "467.71250", true, false,
                 list({"low FRS 14", "licensed GMRS 14"})},
        HintCase{"frs 15 high narrow", kUs, "462.55000", "462.55000", true, false, {}},
        HintCase{"frs 22 wide", kUs, "462.72500", "462.72500", true, true,
                 list({"narrow FRS 22", "licensed GMRS 22"})},
        HintCase{"gmrs repeater", kUs, "462.55000", "467.55000", true, true,
                 list({"licensed GMRS 15"})},
        HintCase{"gmrs last repeater input", kUs, "462.72500", "467.72500", true, true,
                 list({"licensed GMRS 22"})},
        HintCase{"past the last repeater input", kUs, "462.72500", "467.75000", true, false,
                 list({"simplex FRS 22", "outside"})},
        HintCase{"us amateur ends", kUs, "420.00000", "450.00000", true, true, {}},
        HintCase{"us below amateur", kUs, "419.98750", "419.98750", true, true, list({"outside"})},
        HintCase{"us above amateur", kUs, "450.01250", "450.01250", true, true, list({"outside"})},
        HintCase{
            "pmr446 inside the us amateur band", kUs, "446.00625", "446.00625", true, true, {}},
        HintCase{"china band 1 kept", kCn, "409.75000", "409.75000", false, false, {}},
        HintCase{"china band 20 kept", kCn, "409.98750", "409.98750", false, false, {}},
        HintCase{"china band 1 high wide", kCn, "409.75000", "409.75000", true, true,
                 list({"low 409 MHz public band 1", "narrow 409 MHz public band 1"})},
        HintCase{"china band sending on another", kCn, "409.75000", "409.76250", false, false,
                 list({"simplex 409 MHz public band 2"})},
        HintCase{"below china band 1", kCn, "409.73750", "409.73750", false, false,
                 list({"outside"})},
        HintCase{"above china band 20", kCn, "410.00000", "410.00000", false, false,
                 list({"outside"})},
        HintCase{"cn amateur", kCn, "435.00000", "435.00000", true, true, {}},
        HintCase{"cn above amateur", kCn, "440.01250", "440.01250", true, true, list({"outside"})}),
    [](const testing::TestParamInfo<HintCase>& caseInfo) { return caseName(caseInfo.param.name); });

// Power and bandwidth are left as ChannelValues sets them, and the first check counts on those
// defaults breaking both PMR446 limits.
TEST(LicenceHintTexts, SayTheRuleAndTheRegion)
{
    ChannelValues channel;
    channel.rxUnits = 44600625;
    channel.txUnits = 44600625;
    const QList<LicenceHint> hints = licenceHints(channel, kEu);
    // An assertion, since the lines below index both entries and must not run on a shorter list.
    ASSERT_EQ(hints.size(), 2);
    EXPECT_EQ(licenceHintText(hints[0], kEu),
              QStringLiteral("PMR446 channel 1 allows low transmit power only."));
    EXPECT_EQ(licenceHintText(hints[1], kEu),
              QStringLiteral("PMR446 channel 1 allows narrow bandwidth only."));
    // A repeater pair 5 MHz apart, 462.55000 out and 467.55000 in. The table lists the same pair
    // as "licensed GMRS 15".
    channel.rxUnits = 46255000;
    channel.txUnits = 46755000;
    // value(0) yields a default hint when the list is empty, so a missing hint shows as a wrong
    // sentence and not as an index out of range.
    EXPECT_EQ(licenceHintText(licenceHints(channel, kUs).value(0), kUs),
              QStringLiteral("Transmitting on 467.55000 MHz this way is GMRS, which needs a "
                             "licence."));
    // The receive frequency remains 462.55000 MHz, which also lies outside China's amateur band,
    // yet the sentence must name the transmit frequency.
    channel.txUnits = 47000000;
    EXPECT_EQ(licenceHintText(licenceHints(channel, kCn).value(0), kCn),
              QStringLiteral("The transmit frequency 470.00000 MHz is in none of the "
                             "licence-free services of China and outside its amateur band "
                             "(430-440 MHz): transmitting on it needs a licence."));
    EXPECT_TRUE(outputPowerReminder().contains(QStringLiteral("0.5 W")));
}

// "No region" has a key of its own and must survive the round trip like the others.
TEST(LicenceRegionKeys, RoundTripAndRefuseOthers)
{
    for (LicenceRegion region : {LicenceRegion::None, kEu, kUs, kCn})
        EXPECT_EQ(regionFromKey(regionKey(region)), region);
    // Upper case is accepted on reading, so a key need not be spelled exactly as regionKey writes
    // it.
    EXPECT_EQ(regionFromKey(QStringLiteral("US")), kUs);
    // An unknown key gives no value instead of LicenceRegion::None, so a caller can tell a bad key
    // from a chosen "no region".
    EXPECT_EQ(regionFromKey(QStringLiteral("uk")), std::nullopt);
}

} // namespace
