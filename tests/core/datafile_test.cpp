/*
 * Checks the data file format in memory, from image to record to encoded stream and back, and what
 * a load does to a Document. A record is a 16-byte header followed by the image, 8,208 bytes in
 * all, and the eliminator compresses it into a stream ending in a pass count. Refusals come in two
 * kinds, told apart by title: "Error" when the stream cannot be decoded, "K39" when it decodes to
 * something that is not a valid record. Parameterised tables hold the damaged and hand-made
 * streams, while the load tests cover how the band and its limit bytes are settled.
 */
#include "datafiles/data_file.h"
#include "datafiles/eliminator.h"
#include "case_names.h"
#include "language_guard.h"
#include "model/document.h"
#include "model/bands.h"
#include "model/channel_texts.h"
#include "model/image_layout.h"

#include <gtest/gtest.h>

using namespace k39;

namespace {

RadioImage patternedImage()
{
    RadioImage image;
    // Since 7 * 256 is a multiple of 256, a * 7 alone would repeat in each 256-byte page. Adding a
    // / 256 shifts each page by one: address 0 gets 0x00, address 256 gets 0x01. Bytes stored in
    // the wrong page therefore show.
    for (int a = 0; a < RadioImage::kSize; ++a)
        image.set(a, static_cast<quint8>(a * 7 + a / 256));
    return image;
}

// The factory image with a different band code and limit bytes.
RadioImage imageOfBand(quint8 bandCode, std::array<quint8, 4> limitBytes = {0x40, 0x00, 0x50, 0x00})
{
    RadioImage image = factoryImage();
    // The code and the limits are set independently, so an image can carry limits that do not
    // belong to its band.
    image.set(layout::kBandCode, bandCode);
    for (int i = 0; i < 4; ++i)
        image.set(layout::kBandLowerLimit + i, limitBytes[static_cast<std::size_t>(i)]);
    return image;
}

// Encodes without building or checking the record, so a faulty record can be wrapped in a stream
// that decodes properly and is refused for the record alone.
QByteArray fileOf(QByteArray record)
{
    return eliminatorEncode(std::move(record));
}

// The parts of the state a refused load must leave alone.
struct Observed {
    RadioImage image;
    RadioImage savedImage;
    int bandIndex;
    int confirmedBand;
    QString filePath;

    // Copies the values, so later changes to the document do not reach the snapshot.
    explicit Observed(const Document& s)
        : image(s.image), savedImage(s.savedImage()), bandIndex(s.bandIndex),
          confirmedBand(s.confirmedBand), filePath(s.filePath)
    {}
    bool operator==(const Observed& o) const
    {
        return image == o.image && savedImage == o.savedImage && bandIndex == o.bandIndex &&
               confirmedBand == o.confirmedBand && filePath == o.filePath;
    }
};

} // namespace

TEST(plainDataFile, SignaturePaddingThenImageInAddressOrder)
{
    const RadioImage image = patternedImage();
    const QByteArray record = plainDataFile(image);
    ASSERT_EQ(record.size(), 8208);
    // Six letters and ten bytes of padding put the image at offset 16, and 16 + 8,192 gives the
    // 8,208 above.
    EXPECT_EQ(record.left(16), QByteArray("SLQFEO") + QByteArray(10, '\xFF'));
    for (int a = 0; a < RadioImage::kSize; ++a)
        ASSERT_EQ(static_cast<quint8>(record[16 + a]), image.at(a)) << "address " << a;
}

TEST(DataFileCodec, ImagesSurviveEncodeAndDecode)
{
    RadioImage zeros;
    zeros.fill(0x00);
    // Besides realistic content, the list has a widely spread pattern and two images of a single
    // repeated value, which compress very differently.
    const RadioImage images[] = {factoryImage(), patternedImage(), zeros, RadioImage()};
    for (const RadioImage& image : images) {
        const QByteArray file = encodeDataFile(image);
        // Pins the file to record building followed by elimination, the same two steps the tables
        // below take separately.
        EXPECT_EQ(file, eliminatorEncode(plainDataFile(image)));
        EXPECT_TRUE(decodeDataFile(file) == image);
    }
}

// --- refused files

struct RefusedFile {
    const char* name;
    QByteArray bytes;
    const char* title; // nullptr: either title, depending on where the bytes stop making sense
};

class DataFileRefused : public ::testing::TestWithParam<RefusedFile>
{};

// The document gets an edit and a chosen band before the load, so a refusal that came after a
// partial update would be seen in the comparison.
TEST_P(DataFileRefused, LeavesStateUntouched)
{
    const RefusedFile& c = GetParam();
    Document state;
    state.resetToFactory();
    state.image.set(0x0020, 0x12); // an unsaved edit
    state.bandIndex = state.confirmedBand = 2;
    const Observed before(state);

    try {
        loadDataFile(state, c.bytes);
        ADD_FAILURE() << c.name << " was accepted";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Incorrect File Type.")) << c.name;
        EXPECT_FALSE(e.detail().isEmpty()) << c.name; // why, for the command line
        if (c.title)
            EXPECT_EQ(e.title(), QString::fromLatin1(c.title)) << c.name;
        else
            EXPECT_TRUE(e.title() == "K39" || e.title() == "Error") << c.name;
    }
    EXPECT_TRUE(Observed(state) == before) << c.name;
}

// Overwrites in place and keeps the length, as long as the replacement fits. The parameter is a
// copy, so the shared constants stay intact.
QByteArray withBytesReplaced(QByteArray bytes, int at, const QByteArray& replacement)
{
    bytes.replace(at, replacement.size(), replacement);
    return bytes;
}

const QByteArray kFactoryFile = fileOf(plainDataFile(factoryImage()));
const QByteArray kFactoryRecord = plainDataFile(factoryImage());

// Rows built with fileOf decode and then fail as records, hence "K39". The text file fails
// earlier: its first three bytes, "CH1", read as a section length of 4,409,393. With one pass too
// many, the true passes first restore the record, and the extra one then takes "SLQ" as a length
// of 5,459,025, far beyond 8,208 bytes. Cutting a file also changes which byte counts as the pass
// count, so those two rows accept either title.
INSTANTIATE_TEST_SUITE_P(
    DataFile, DataFileRefused,
    ::testing::Values(
        RefusedFile{"lower-case signature", fileOf(withBytesReplaced(kFactoryRecord, 0, "slqfeo")),
                    "K39"},
        RefusedFile{"one letter changed", fileOf(withBytesReplaced(kFactoryRecord, 5, "0")), "K39"},
        RefusedFile{"record of 8,207 bytes", fileOf(kFactoryRecord.left(8207)), "K39"},
        RefusedFile{"record of 8,209 bytes", fileOf(kFactoryRecord + "\x01"), "K39"},
        RefusedFile{"signature alone", fileOf("SLQFEO"), "K39"},
        RefusedFile{"text file", QByteArray("CH1 446.00625 67.0\r\nCH2 446.01875 Off\r\n"),
                    "Error"},
        RefusedFile{"empty file", QByteArray(), "Error"},
        RefusedFile{"plain record without the pass count", kFactoryRecord, "Error"},
        RefusedFile{"section length past the end",
                    withBytesReplaced(kFactoryFile, 0, "\xFF\xFF\xFF"), "Error"},
        RefusedFile{"truncated to half", kFactoryFile.left(kFactoryFile.size() / 2), nullptr},
        RefusedFile{"last byte lost", kFactoryFile.chopped(1), nullptr},
        RefusedFile{"one pass too many",
                    withBytesReplaced(kFactoryFile, kFactoryFile.size() - 1,
                                      QByteArray(1, kFactoryFile.back() + 1)),
                    "Error"}),
    NamedCase());

TEST(DataFileRefusedMessage, FollowsTheLanguage)
{
    // Declared outside the try block, so it is still alive when the handler reads the message.
    LanguageGuard chinese(kChinese);
    try {
        decodeDataFile(QByteArray());
        ADD_FAILURE() << "empty file accepted";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("文件类型不正确。"));
    }
}

// --- what a load changes

class DataFileLoad : public ::testing::Test
{
protected:
    // The limits are applied after the reset, so each test starts with limit bytes that match the
    // current band.
    void SetUp() override
    {
        state.resetToFactory();
        applyBandLimits(state);
    }
    Document state;
};

TEST_F(DataFileLoad, AdoptsTheBandOfTheFile)
{
    RadioImage image = imageOfBand(0x73);
    image.set(layout::channelRecord(1), 0x25); // a channel byte, taken as it is
    loadDataFile(state, encodeDataFile(image));

    // Code 0x73 selects band index 5. The limits checked below are that band's 0x60 and 0x62, not
    // the 0x40 and 0x50 the file carried.
    EXPECT_EQ(state.bandIndex, 5);
    EXPECT_EQ(state.confirmedBand, 5);
    EXPECT_EQ(state.image.at(layout::channelRecord(1)), 0x25);
    EXPECT_EQ(state.image.at(layout::kBandCode), 0x73);
    EXPECT_EQ(state.image.at(layout::kBandLowerLimit), 0x60);
    EXPECT_EQ(state.image.at(layout::kBandUpperLimit), 0x62);
}

TEST_F(DataFileLoad, UnknownBandCodeKeepsTheBand)
{
    state.bandIndex = state.confirmedBand = 3;
    applyBandLimits(state);
    // The unknown code stays in the image as loaded, but it selects nothing: the file's lower
    // limit 0x40 gives way to the 0x37 of band 3.
    loadDataFile(state, encodeDataFile(imageOfBand(0x99)));

    EXPECT_EQ(state.bandIndex, 3);
    EXPECT_EQ(state.confirmedBand, 3);
    EXPECT_EQ(state.image.at(layout::kBandCode), 0x99);
    EXPECT_EQ(state.image.at(layout::kBandLowerLimit), 0x37); // the current band's limits
}

TEST_F(DataFileLoad, SnapshotIsTakenBeforeTheLimitsAreRewritten)
{
    // The file's upper limit is 0x48, while its band has 0x50. The saved image keeps the file's
    // value and the working image gets the band's, so the document counts as modified straight
    // after loading.
    loadDataFile(state, encodeDataFile(imageOfBand(0x33, {0x40, 0x00, 0x48, 0x00})));

    EXPECT_EQ(state.savedImage().at(layout::kBandUpperLimit), 0x48);
    EXPECT_EQ(state.image.at(layout::kBandUpperLimit), 0x50);
    EXPECT_TRUE(state.isModified());
}

TEST_F(DataFileLoad, FileWithTheBandsOwnLimitsIsUnchangedAfterLoading)
{
    // The default limit bytes are the ones this band has, so rewriting them changes nothing.
    loadDataFile(state, encodeDataFile(imageOfBand(0x33)));
    EXPECT_FALSE(state.isModified());
}

// --- hand-made streams: the loader takes whatever the decoder can follow to the record

namespace {

// One pass, then the pass count: section length, b, n, code bytes, other bytes.
QByteArray onePass(quint8 b, int n, const QByteArray& code, const QByteArray& others,
                   int passes = 1)
{
    QByteArray stream;
    // Counts b, the three bytes of n and the code, but not its own three bytes, so the other bytes
    // start at offset 3 + sectionLength. With the usual 1,173 code bytes the length is 1,177,
    // stored high byte first as 00 04 99, and the other bytes start at 1,180.
    const int sectionLength = 4 + static_cast<int>(code.size());
    for (int shift : {16, 8, 0})
        stream.append(static_cast<char>((sectionLength >> shift) & 0xFF));
    stream.append(static_cast<char>(b));
    for (int shift : {16, 8, 0})
        stream.append(static_cast<char>((n >> shift) & 0xFF));
    return stream + code + others + QByteArray(1, static_cast<char>(passes));
}

// The image of these streams: 0xFF everywhere but the last byte. Its record is "SLQFEO",
// 8,201 bytes 0xFF (record offsets 6 to 8,206), then 0x5A.
RadioImage handMadeImage()
{
    // A default image is already filled with 0xFF.
    RadioImage image;
    image.set(RadioImage::kSize - 1, 0x5A);
    return image;
}

// The codes eliminating 0xFF from that record: six other bytes and a b, 1,171 groups of
// seven b, then the last three b (0x70) or other last flag bytes.
QByteArray handMadeCode(const QByteArray& first, const QByteArray& last)
{
    // In a flag byte the seven lower bits stand for seven positions, highest first, and a set bit
    // means b. With 0x01 and 0x70 at the ends this makes 1 + 1,171 * 7 + 3 = 8,201 b.
    return first + QByteArray(1171, '\x7F') + last;
}

// What remains of the record once 0xFF is taken out: the letters and the final image byte, in
// order.
const QByteArray kOthers = QByteArray("SLQFEO\x5A");

struct HandMadeStream {
    const char* what;
    QByteArray stream;
    const char* refusedWithTitle; // nullptr: accepted, decoding to handMadeImage()
};

class HandMadeStreams : public ::testing::TestWithParam<HandMadeStream>
{};

TEST_P(HandMadeStreams, LoadAsTheDecoderReadsThem)
{
    const HandMadeStream& c = GetParam();
    // Accepted rows are compared with the one image they share and end here; the rest of the body
    // is for refused rows.
    if (!c.refusedWithTitle) {
        EXPECT_TRUE(decodeDataFile(c.stream) == handMadeImage()) << c.what;
        return;
    }
    try {
        decodeDataFile(c.stream);
        ADD_FAILURE() << c.what << " was accepted";
    } catch (const DataFileError& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Incorrect File Type.")) << c.what;
        EXPECT_EQ(e.title(), QLatin1String(c.refusedWithTitle)) << c.what;
    }
}

const QByteArray kHandMadeRecord = plainDataFile(handMadeImage());
const QByteArray kUsualCode = handMadeCode("\x01", "\x70");

// Rows with n = 8,200 pass one 0xFF as an other byte, so the total stays 8,208: with a first code
// of 0x00, seven others, 8,200 b and the final 0x5A. Code bytes left over after the last b are
// skipped, because the section length says where the other bytes begin. The literal holding a zero
// byte needs its explicit length, or it would end at that byte. The 8,207 and 8,209 rows drop or
// add one other byte, so they decode and fail only as records.
INSTANTIATE_TEST_SUITE_P(
    DataFile, HandMadeStreams,
    ::testing::Values(
        HandMadeStream{"as the encoder writes it", encodeDataFile(handMadeImage()), nullptr},
        HandMadeStream{"one pass by hand", onePass(0xFF, 8201, kUsualCode, kOthers), nullptr},
        HandMadeStream{"set bits after the last b",
                       onePass(0xFF, 8201, handMadeCode("\x01", "\x7F"), kOthers), nullptr},
        HandMadeStream{"unused code bytes",
                       onePass(0xFF, 8201, kUsualCode + QByteArray("\x00\x55", 2), kOthers),
                       nullptr},
        HandMadeStream{"a 0x00 code byte taking b as an other byte",
                       onePass(0xFF, 8200, handMadeCode(QByteArray(1, '\0'), "\x70"),
                               QByteArray("SLQFEO\xFF\x5A")),
                       nullptr},
        HandMadeStream{
            "b among the trailing other bytes",
            onePass(0xFF, 8200, handMadeCode("\x01", "\x60"), QByteArray("SLQFEO\xFF\x5A")),
            nullptr},
        HandMadeStream{"a pass naming no b", onePass(0xAB, 0, QByteArray(), kHandMadeRecord),
                       nullptr},
        HandMadeStream{"no pass", kHandMadeRecord + QByteArray(1, '\0'), nullptr},
        HandMadeStream{"other bytes run out", onePass(0xFF, 8201, kUsualCode, "SLQFE"), "Error"},
        HandMadeStream{"more b promised than described", onePass(0xFF, 8300, kUsualCode, kOthers),
                       "Error"},
        HandMadeStream{"over the size bound", onePass(0xFF, 0xFFFFFF, kUsualCode, kOthers),
                       "Error"},
        HandMadeStream{"a record of 8,207 bytes", onePass(0xFF, 8201, kUsualCode, "SLQFEO"), "K39"},
        HandMadeStream{"a record of 8,209 bytes", onePass(0xFF, 8201, kUsualCode, kOthers + "\x5A"),
                       "K39"},
        HandMadeStream{"lower-case signature", onePass(0xFF, 8201, kUsualCode, "slqfeo\x5A"),
                       "K39"}));

} // namespace
