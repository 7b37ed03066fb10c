/*
 * Checks inserting, deleting, swapping, moving and sorting channels directly in the radio image. A
 * channel's data lies in two places, its 16-byte record at channel × 16 and its scan-add bit at
 * 0x017E or 0x017F, and an operation has to move both together. smallImage puts a mark into the
 * records in use, marks() then shows where they went, and scanAdded() shows the same for the bits.
 * A refused operation must leave the image as it was.
 */
#include "model/channel_rows.h"
#include "model/radio_image.h"

#include <gtest/gtest.h>

#include <QList>

namespace k39 {
namespace {

using namespace channelrows;

// A small image: channels 1..4 in use, each record marked by its number in every byte the
// grid does not show (+14) and a receive frequency of 440 MHz + n × 100 kHz; scan-add on for
// channels 2 and 3; channels 5..16 empty as a new radio holds them (all 0xFF).
RadioImage smallImage()
{
    RadioImage image = factoryImage();
    // The values rise with the channel number, so the small image starts out sorted; channel 1
    // gets the bytes 00 00 10 44.
    const QList<quint8> rxMiddle{0x01, 0x02, 0x03, 0x04}; // 440.n0000 MHz, BCD, LSB first
    for (int channel = 1; channel <= 4; ++channel) {
        const int record = channel * 16;
        image.set(record + 0, 0x00);
        image.set(record + 1, 0x00);
        image.set(record + 2, quint8(rxMiddle.at(channel - 1) << 4));
        image.set(record + 3, 0x44);
        for (int offset = 4; offset < 8; ++offset)
            image.set(record + offset, image.at(record + offset - 4));
        // Channel 4 gets F4, which the delete test looks for at the channel's new place.
        image.set(record + 12, 0xF0 | quint8(channel)); // hidden low bits + busy bit
        image.set(record + 14, quint8(0xA0 + channel)); // the byte nobody interprets
    }
    image.set(0x017E, 0b0000'0110);
    image.set(0x017F, 0x00);
    return image;
}

// Which of the small image's channels (by its mark in +14) each place holds; 0 for empty.
QList<int> marks(const RadioImage& image)
{
    QList<int> result;
    for (int channel = 1; channel <= 16; ++channel) {
        // 0xA3 gives 3. Empty rows need their own answer, because an emptied record holds FC in
        // this byte and would give 92.
        const quint8 mark = image.at(channel * 16 + 14);
        result << (isEmptyChannel(image, channel) ? 0 : mark - 0xA0);
    }
    return result;
}

QList<int> scanAdded(const RadioImage& image)
{
    QList<int> result;
    for (int channel = 1; channel <= 16; ++channel) {
        // Channel 12, for example, is bit 3 of 0x017F.
        const int address = channel <= 8 ? 0x017E : 0x017F;
        if (image.at(address) & (1u << ((channel - 1) % 8)))
            result << channel;
    }
    return result;
}

QByteArray record(const RadioImage& image, int channel)
{
    return QByteArray(reinterpret_cast<const char*>(image.data()) + channel * 16, 16);
}

// What a row emptied by an operation holds. It differs from the all-0xFF row of a new radio in
// bytes +12 to +14, yet counts as empty too.
const QByteArray kEmptiedRecord = QByteArray::fromHex("ffffffffffffffffffffffff"
                                                      "f8f0fcff");

TEST(ChannelRows, InsertMovesTheRowsBelowDownWithTheirBytesAndScanBits)
{
    RadioImage image = smallImage();
    const QByteArray third = record(image, 3);
    ASSERT_TRUE(insertChannel(image, 2));
    EXPECT_EQ(marks(image), (QList<int>{1, 0, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(record(image, 4), third);
    EXPECT_EQ(record(image, 2), kEmptiedRecord);
    EXPECT_EQ(scanAdded(image), (QList<int>{3, 4}));
}

TEST(ChannelRows, InsertIsRefusedWhenChannelSixteenIsInUse)
{
    RadioImage image = smallImage();
    // Brings a used row to the last place, where an insert would push it out of the image.
    ASSERT_TRUE(moveChannels(image, {4}, 16).size() == 1);
    const RadioImage before = image;
    EXPECT_FALSE(insertChannel(image, 1));
    EXPECT_EQ(image, before);
    EXPECT_FALSE(insertChannel(image, 0));
    EXPECT_FALSE(insertChannel(image, 17));
}

TEST(ChannelRows, DeleteMovesTheRowsBelowUpAndEmptiesSixteen)
{
    RadioImage image = smallImage();
    ASSERT_TRUE(moveChannels(image, {4}, 16).size() == 1); // 1,2,3 then 4 at 16
    ASSERT_TRUE(deleteChannel(image, 2));
    // The row at 16 moves up to 15, and channel 3 takes its scan bit along to place 2.
    EXPECT_EQ(marks(image), (QList<int>{1, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0}));
    EXPECT_EQ(record(image, 16), kEmptiedRecord);
    EXPECT_EQ(scanAdded(image), (QList<int>{2}));
    EXPECT_EQ(image.at(15 * 16 + 12), 0xF4); // hidden bits travelled with channel 4
}

TEST(ChannelRows, SwapWithNeighbourAtTheEdgesIsRefused)
{
    RadioImage image = smallImage();
    EXPECT_FALSE(swapWithNeighbour(image, 1, -1));
    EXPECT_FALSE(swapWithNeighbour(image, 16, 1));
    EXPECT_EQ(image, smallImage());
    ASSERT_TRUE(swapWithNeighbour(image, 3, 1));
    EXPECT_EQ(marks(image).mid(0, 4), (QList<int>{1, 2, 4, 3}));
    // Channel 3 had its scan bit on and channel 4 had not, so the bit changes places with them.
    EXPECT_EQ(scanAdded(image), (QList<int>{2, 4}));
    ASSERT_TRUE(swapWithNeighbour(image, 2, -1));
    EXPECT_EQ(marks(image).mid(0, 4), (QList<int>{2, 1, 4, 3}));
    EXPECT_EQ(scanAdded(image), (QList<int>{1, 4}));
}

TEST(ChannelRows, MoveBlockKeepsTheOthersInOrder)
{
    struct Case {
        QList<int> block;
        int to;
        QList<int> firstSix;
        QList<int> landed;
    };
    // `to` is the place of the first moved row in the result; the other rows, empty ones included,
    // close up around the block. {2, 4} to 5 gives 1, 3, two empty rows, then 2 and 4. The block
    // follows the order of the rows, not of the list: {4, 1} lands as 1, 4.
    const QList<Case> cases{
        {{1, 2}, 3, {3, 4, 1, 2, 0, 0}, {3, 4}},
        {{3, 4}, 1, {3, 4, 1, 2, 0, 0}, {1, 2}},
        {{2, 4}, 5, {1, 3, 0, 0, 2, 4}, {5, 6}},
        {{4, 1}, 2, {2, 1, 4, 3, 0, 0}, {2, 3}},
    };
    for (const Case& c : cases) {
        RadioImage image = smallImage();
        EXPECT_EQ(moveChannels(image, c.block, c.to), c.landed) << c.to;
        EXPECT_EQ(marks(image).mid(0, 6), c.firstSix) << c.to;
    }
    RadioImage image = smallImage();
    EXPECT_TRUE(moveChannels(image, {1, 2}, 16).isEmpty()); // no room for two at 16
    EXPECT_TRUE(moveChannels(image, {0}, 1).isEmpty());
    EXPECT_EQ(image, smallImage());
}

TEST(ChannelRows, SortPutsEmptyChannelsLastAndKeepsTies)
{
    RadioImage image = smallImage();
    // False tells that no row had to move.
    ASSERT_FALSE(sortByReceiveFrequency(image)); // already in order
    moveChannels(image, {1}, 9);
    moveChannels(image, {3}, 12); // 2,4,(empty...),1,...,3
    ASSERT_TRUE(sortByReceiveFrequency(image));
    EXPECT_EQ(marks(image), (QList<int>{1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(scanAdded(image), (QList<int>{2, 3}));
    // The record is byte for byte what it was before the moves, including the bytes the sort does
    // not look at.
    EXPECT_EQ(record(image, 1), record(smallImage(), 1));
}

} // namespace
} // namespace k39
