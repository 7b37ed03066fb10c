/*
 * Checks diffImages(), which compares two radio images, by changing a copy of a known image and
 * comparing the returned entries with literal text. Two helpers flatten the entries into strings,
 * so that one list comparison fixes both their content and their order. The tokens that entries
 * also carry are checked separately, as they must be the same in English and Chinese.
 */
#include "exchange_test_support.h"
#include "language_guard.h"
#include "model_test_support.h"

#include "exchange/image_diff.h"
#include "model/messages.h"
#include "locale/code_page.h"

#include <gtest/gtest.h>

using namespace k39;
using namespace exchange_test;

namespace {

QString line(const ImageDifference& d)
{
    // Values arrive as JSON numbers, booleans or strings. QJsonValue::toString() gives an empty
    // text for the first two, so they are converted by hand, true becoming 1.
    auto text = [](const QJsonValue& v) {
        return v.isDouble() ? QString::number(v.toInt())
               : v.isBool() ? QString::number(v.toBool())
                            : v.toString();
    };
    // The last arg() call fills its four places in one pass, so a percent sign inside a value is
    // not taken for another place.
    return QStringLiteral("%1 %2 %3 %4 %5 -> %6")
        .arg(int(d.area))
        .arg(d.index)
        .arg(d.key, d.label, text(d.before), text(d.after));
}

QStringList lines(const QList<ImageDifference>& differences)
{
    QStringList out;
    for (const ImageDifference& d : differences)
        out << line(d);
    return out;
}

} // namespace

TEST(ImageDiff, EqualImagesHaveNoDifference)
{
    EXPECT_TRUE(diffImages(factoryImage(), factoryImage()).isEmpty());
}

TEST(ImageDiff, NamesWhatTheProgramShowsAndListsTheRestByAddress)
{
    LocaleGuard locale(QLocale::c());
    RadioImage a = emptyChannels();
    putChannel(a, 3, {44600625, 44600625});
    RadioImage b = a;
    putChannel(b, 3, {44600625, 44500625, kNoTone, ctcss(885), false});
    b.set(layout::channelRecord(3) + layout::kUninterpretedByte, 0x00); // not shown: by address
    // Bit 0x01 belongs to no shown field, so this byte appears twice below: as power, and whole as
    // 0xF0 -> 0xD1.
    b.set(layout::channelRecord(3) + layout::kPowerAndWidthFlags,
          quint8(b.at(layout::channelRecord(3) + layout::kPowerAndWidthFlags) | 0x01));
    b.set(0x0136, 0); // beep off
    b.set(0x0134, 12); // squelch 3 -> a byte that shows as entry 0
    b.set(0x01B9, 0x33);
    b.set(layout::kBandUpperLimit, 0x50);
    b.set(layout::kTuningSq + 4, 0x30);
    // Slots count from zero here, so slot 1 is reported as index 2.
    encodeMessageSlot(b, 1, QStringLiteral("hello"), CodePage::radio());

    const int a14 = layout::channelRecord(3) + layout::kUninterpretedByte;
    // Entries come ordered by area, the first number. Addresses are decimal, so 0x01B9 is 441;
    // tuning byte 4 has index 5, and its 0x30 shows as 48.
    EXPECT_EQ(lines(diffImages(a, b)), (QStringList{
                                           "1 0 bandLimits  400.0-480.0 -> 400.0-500.0",
                                           "2 3 txFrequency  446.00625 -> 445.00625",
                                           "2 3 txTone  Off -> 88.5",
                                           "2 3 power  Hight -> Low",
                                           "3 0 squelch  3 -> 0",
                                           "3 0 beep  1 -> 0",
                                           "5 2 messages   -> hello",
                                           "6 5 sq 445M 41 -> 48",
                                           QStringLiteral("7 %1   0xF0 -> 0xD1").arg(a14 - 1),
                                           QStringLiteral("7 %1   0xFC -> 0x00").arg(a14),
                                           "7 441   0x58 -> 0x33",
                                       }));
}

TEST(ImageDiff, ChannelCellsCarryTheDocumentTokensWhateverTheLanguage)
{
    LocaleGuard locale(QLocale::c());
    RadioImage a = emptyChannels();
    putChannel(a, 3, {44600625, 44600625});
    RadioImage b = a;
    putChannel(b, 3, {44600625, 44500625, kNoTone, dcsInverted(023), false, true});
    for (UiLanguage language : {kEnglish, kChinese}) {
        // The images are compared anew under each language, since diffImages() makes the tokens.
        LanguageGuard guard(language);
        QStringList tokens;
        for (const ImageDifference& d : diffImages(a, b)) {
            if (d.area == ImageDifference::Area::Channel)
                tokens << QStringLiteral("%1 %2 -> %3").arg(d.key, d.beforeToken, d.afterToken);
        }
        EXPECT_EQ(tokens, (QStringList{"txFrequency 446.00625 -> 445.00625", "txTone off -> D023I",
                                       "power high -> low", "busyLock off -> on"}))
            << int(language);
    }
}
