#include "model/document.h"
#include "model/image_layout.h"
#include "model/shown_channels.h"

#include <gtest/gtest.h>

#include <array>

using namespace k39;

namespace {

using Record = std::array<quint8, 16>;

// rx 446.25000, tx 440.00625, an rx tone code that is no tone, tx tone D023I, busy lock,
// high power, wide, scrambler 5, and bits no field holds in +12..+15.
constexpr Record kRecord{0x00, 0x50, 0x62, 0x44, 0x25, 0x06, 0x00, 0x44,
                         0x34, 0x52, 0x13, 0xA8, 0x0F, 0x3C, 0x5A, 0xE5};

Record recordOf(const RadioImage& image, int channel)
{
    Record record{};
    for (int i = 0; i < 16; ++i)
        record[std::size_t(i)] = image.at(layout::channelRecord(channel) + i);
    return record;
}

Document documentWith(const Record& record, int channel)
{
    RadioImage image = factoryImage();
    for (int i = 0; i < 16; ++i)
        image.set(layout::channelRecord(channel) + i, record[std::size_t(i)]);
    Document document;
    document.replaceImage(image, Document::Origin::File);
    return document;
}

} // namespace

// A channel set on the document is in the image at once, as a commit would store it; the
// commit then stores that record as it is.
TEST(Document, SetChannelWritesTheRecordAtOnce)
{
    Document document = documentWith(kRecord, 3);
    std::optional<ChannelValues> values = document.channel(3);
    ASSERT_TRUE(values.has_value());
    EXPECT_EQ(values->rxTone, Tone{}); // stored as no tone
    values->power = Power::Low;
    document.setChannel(3, values);
    const Record expected{0x00, 0x50, 0x62, 0x44, 0x25, 0x06, 0x00, 0x44,
                          0xFF, 0xFF, 0x13, 0xA8, 0x0F, 0x1C, 0x5A, 0xE5};
    EXPECT_EQ(recordOf(document.image, 3), expected);
    EXPECT_EQ(document.channel(3)->power, Power::Low);
    document.normaliseAndMarkSaved();
    EXPECT_EQ(recordOf(document.image, 3), expected);

    const quint8 scanAdd = document.image.at(layout::kScanAddLow);
    document.setChannel(3, std::nullopt);
    const Record emptied{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                         0xFF, 0xFF, 0xFF, 0xFF, 0xF8, 0xF0, 0xFC, 0xFF};
    EXPECT_EQ(recordOf(document.image, 3), emptied);
    EXPECT_EQ(document.image.at(layout::kScanAddLow), scanAdd);
    EXPECT_FALSE(document.channel(3).has_value());
}

// Setting one channel leaves the others as they are until the image is stored as a whole
// (the command line's write to a radio).
TEST(Document, SetChannelLeavesOtherRecordsAsTheyAre)
{
    Document document = documentWith(kRecord, 3);
    const ChannelTable before = document.decodedChannels();
    document.setChannel(5, document.channel(5));
    EXPECT_EQ(recordOf(document.image, 3), kRecord);
    EXPECT_TRUE(document.decodedChannels().channel(3) == before.channel(3));
    document.normaliseAndMarkSaved();
    EXPECT_EQ(recordOf(document.image, 3)[8], 0xFF);
}

// A radio's image is unsaved until it is saved or written, even when its bytes are those of
// the snapshot (a radio read just after the file it was written from was opened); a file's
// image is saved as it is.
TEST(Document, ARadiosImageIsUnsavedUntilSaved)
{
    Document document;
    document.replaceImage(factoryImage(), Document::Origin::File);
    // The grid and the panel take the image and store it as they show it.
    ShownChannels grid(document);
    grid.refresh();
    storeSettings(document.decodedSettings(), document.image);
    const auto unsaved = [&document] { return document.hasUnsavedEdits(); };
    ASSERT_FALSE(unsaved());
    const RadioImage same = document.image;

    document.replaceImage(same, Document::Origin::Radio);
    EXPECT_TRUE(unsaved());
    document.markSaved();
    EXPECT_FALSE(unsaved());

    document.replaceImage(same, Document::Origin::Radio);
    document.replaceImage(same, Document::Origin::File);
    EXPECT_FALSE(unsaved());
}
