// Feeds arbitrary bytes to the data-file loader and checks what must hold for any input:
// a load either yields a whole image taken from an 8,208-byte record or leaves the
// state as it was, and encoding then decoding gives the input back.
#include "datafiles/data_file.h"
#include "datafiles/eliminator.h"
#include "model/app_state.h"
#include "model/image_layout.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

bool isLimitByte(int address)
{
    return address >= k39::layout::kBandLowerLimit && address < k39::layout::kBandLowerLimit + 4;
}

void checkLoad(const QByteArray& input)
{
    QByteArray record;
    bool decoded = false;
    try {
        record = k39::eliminatorDecode(input);
        decoded = true;
        require(record.size() <= k39::kEliminatorMaxDecodedSize, "decoded past the bound");
    } catch (const k39::EliminatorError&) {
    }

    k39::AppState state;
    k39::buildDefaultImage(state);
    const k39::RadioImage image = state.image;
    const k39::RadioImage savedImage = state.savedImage;
    try {
        k39::loadDataFile(state, input);
        require(decoded && record.size() == k39::datafile::kRecordSize, "loaded a record of the wrong size");
        require(record.startsWith("SLQFEO"), "loaded a record without the signature");
        const auto* body = reinterpret_cast<const quint8*>(record.constData()) + k39::datafile::kImageOffset;
        for (int a = 0; a < k39::RadioImage::kSize; ++a) {
            require(state.savedImage.at(a) == body[a], "snapshot differs from the file");
            require(isLimitByte(a) || state.image.at(a) == body[a], "image differs from the file");
        }
    } catch (const k39::DataFileError& e) {
        require(!e.message().isEmpty(), "refusal without a message");
        require(state.image == image && state.savedImage == savedImage, "refused load changed the image");
    }
}

void checkRoundTrip(const QByteArray& input)
{
    // Inputs whose stream could exceed the decoder's bound are not data files anyway.
    if (input.size() > k39::kEliminatorMaxDecodedSize / 2)
        return;
    QByteArray stored;
    try {
        stored = k39::eliminatorEncode(input);
    } catch (const k39::EliminatorError&) {
        return; // more passes than the count byte holds: refused, nothing written
    }
    require(k39::eliminatorDecode(stored) == input, "encode then decode changed the bytes");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    checkLoad(input);
    checkRoundTrip(input);
    return 0;
}
