#include "model/channel_codec.h"
#include "model/channels.h"
#include "model/commit_normalisation.h"
#include "model/document.h"
#include "model/image_layout.h"
#include "model/shown_channels.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

using namespace k39;

namespace {

using Bytes = std::vector<quint8>;
using Placed = std::vector<std::pair<int, Bytes>>; // address, bytes from there

constexpr int kChannel1 = 0x0010;
constexpr int kChannel5 = 0x0050;
constexpr int kVoicePrompt = 0x012F;
constexpr int kSquelch = 0x0134;

// rx 446.25000, tx 440.00625, rx tone 67.0, tx tone D023I, busy lock, high power, wide,
// scrambler 5, and bits no field holds in +12..+15: stored again as it is.
const Bytes kFullRecord{0x00, 0x50, 0x62, 0x44, 0x25, 0x06, 0x00, 0x44,
                        0x9E, 0x02, 0x13, 0xA8, 0x0F, 0x3C, 0x5A, 0xE5};
const Bytes kEmptiedRecord{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                           0xFF, 0xFF, 0xFF, 0xFF, 0xF8, 0xF0, 0xFC, 0xFF};

Bytes withBytes(Bytes record, std::initializer_list<std::pair<int, quint8>> changes)
{
    for (const auto& [offset, value] : changes)
        record[std::size_t(offset)] = value;
    return record;
}

void place(RadioImage& image, const Placed& placed)
{
    for (const auto& [address, bytes] : placed) {
        for (std::size_t i = 0; i < bytes.size(); ++i)
            image.set(address + int(i), bytes[i]);
    }
}

Bytes bytesAt(const RadioImage& image, int address, std::size_t count)
{
    Bytes bytes;
    for (std::size_t i = 0; i < count; ++i)
        bytes.push_back(image.at(address + int(i)));
    return bytes;
}

struct Case {
    const char* name;
    Placed loaded;
    Placed stored;
    std::optional<quint8> earlierVoicePrompt; // a file with this byte was open before
};

// Channel 5, typed into an empty row: 446.00625 both ways, the new channel's defaults.
ChannelValues editedChannel()
{
    ChannelValues values;
    values.rxUnits = 44600625;
    values.txUnits = 44600625;
    return values;
}
const Bytes kEditedRecord{0x25, 0x06, 0x60, 0x44, 0x25, 0x06, 0x60, 0x44,
                          0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0xF0, 0xFC, 0xF8};

RadioImage baseImage()
{
    RadioImage image = factoryImage();
    place(image, {{kChannel1, kFullRecord}, {kChannel5, kEmptiedRecord}});
    return image;
}

RadioImage loadedImage(const Case& c)
{
    RadioImage image = baseImage();
    place(image, c.loaded);
    return image;
}

// The panel's entries before the case's image: a start's, then those of the earlier file.
FunctionSettings panelBefore(const Case& c)
{
    FunctionSettings panel = settingsOf(factoryImage());
    if (c.earlierVoicePrompt) {
        RadioImage earlier = baseImage();
        earlier.set(kVoicePrompt, *c.earlierVoicePrompt);
        loadSettings(panel, earlier);
    }
    return panel;
}

} // namespace

// Storing an image stores every channel and setting the user did not touch as its values,
// whether the grid and the panel took the image (and stored it as they show it) before an
// edit, or the edit was written into the image and the rest normalised afterwards.
TEST(CommitNormalisation, UntouchedRecordsAndSettingsStoreAlikeEitherWay)
{
    const std::vector<Case> cases{
        {"untouched channel", {}, {{kChannel1, kFullRecord}}, {}},
        {"rx tone code that is no tone",
         {{kChannel1, withBytes(kFullRecord, {{8, 0x34}, {9, 0x52}})}},
         {{kChannel1, withBytes(kFullRecord, {{8, 0xFF}, {9, 0xFF}})}},
         {}},
        {"tx tone code that is no tone",
         {{kChannel1, withBytes(kFullRecord, {{10, 0x00}, {11, 0x5B}})}},
         {{kChannel1, withBytes(kFullRecord, {{10, 0xFF}, {11, 0xFF}})}},
         {}},
        {"rx frequency with one 0xFF byte",
         {{kChannel1, withBytes(kFullRecord, {{1, 0xFF}})}},
         {{kChannel1, kEmptiedRecord}},
         {}},
        {"tx frequency with one 0xFF byte",
         {{kChannel1, withBytes(kFullRecord, {{6, 0xFF}})}},
         {{kChannel1,
           withBytes(kFullRecord,
                     {{4, 0xFF}, {5, 0xFF}, {6, 0xFF}, {7, 0xFF}, {10, 0xFF}, {11, 0xFF}})}},
         {}},
        {"squelch byte 12", {{kSquelch, {12}}}, {{kSquelch, {0}}}, {}},
        {"voice-prompt byte 7 after a file with entry 2",
         {{kVoicePrompt, {7}}},
         {{kVoicePrompt, {2}}},
         quint8(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Document committed;
        committed.replaceImage(loadedImage(c), Document::Origin::File);
        ShownChannels grid(committed);
        grid.refresh();
        FunctionSettings panel = panelBefore(c);
        loadSettings(panel, committed.image);
        storeSettings(panel, committed.image);
        grid.setChannel(5, editedChannel());

        Document written;
        written.replaceImage(loadedImage(c), Document::Origin::File);
        writeChannel(written.image, 5, editedChannel());
        normaliseForCommit(written.image, panelBefore(c));

        EXPECT_TRUE(written.image == committed.image);
        for (const auto& [address, bytes] : c.stored) {
            EXPECT_EQ(bytesAt(committed.image, address, bytes.size()), bytes) << address;
            EXPECT_EQ(bytesAt(written.image, address, bytes.size()), bytes) << address;
        }
        EXPECT_EQ(bytesAt(written.image, kChannel5, 16), kEditedRecord);
    }
}

// The codec reads what it writes: a record written from values decodes to those values.
TEST(CommitNormalisation, ChannelCodecRoundTrip)
{
    RadioImage image = baseImage();
    const std::optional<ChannelValues> full = readChannel(image, 1);
    ASSERT_TRUE(full.has_value());
    EXPECT_EQ(full->rxUnits, 44625000);
    EXPECT_EQ(full->txUnits, std::optional<qint64>(44000625));
    EXPECT_EQ(full->power, Power::High);
    EXPECT_EQ(full->bandwidth, Bandwidth::Wide);
    EXPECT_EQ(full->scrambler, 5);
    EXPECT_FALSE(readChannel(image, 5).has_value());

    writeChannel(image, 5, editedChannel());
    EXPECT_EQ(readChannel(image, 5), std::optional<ChannelValues>(editedChannel()));
    writeChannel(image, 5, std::nullopt);
    EXPECT_EQ(bytesAt(image, kChannel5, 16), kEmptiedRecord);
}
