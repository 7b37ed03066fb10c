// Feeds arbitrary bytes to the data-file loader and checks what must hold for any input:
// the loader accepts exactly the streams that a plain, literal reading of the format turns
// into an 8,208-byte "SLQFEO" record without reading past the input, and takes the image
// from that record; a refused load leaves the state as it was; and encoding then decoding
// gives the input back.
#include "datafiles/data_file.h"
#include "datafiles/eliminator.h"
#include "model/document.h"
#include "model/image_layout.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

using Bytes = std::vector<std::uint8_t>;

// One pass undone as the format describes it, every read through at(): a read past the
// end throws std::out_of_range. The output size bound is the loader's own.
Bytes restoreLiterally(const Bytes& e)
{
    const std::size_t o =
        3 + ((std::size_t(e.at(0)) << 16) | (std::size_t(e.at(1)) << 8) | e.at(2));
    const std::uint8_t b = e.at(3);
    const std::size_t n = (std::size_t(e.at(4)) << 16) | (std::size_t(e.at(5)) << 8) | e.at(6);
    if (o > e.size() || e.size() - o + n > std::size_t(k39::kEliminatorMaxDecodedSize))
        throw std::out_of_range("pass output out of bounds");
    Bytes out;
    std::size_t other = o;
    std::size_t k = 7;
    std::size_t made = 0;
    while (made < n) {
        const std::uint8_t c = e.at(k++);
        if (c & 0x80) {
            const int run = (c & 0x7F) + 7;
            for (int i = 0; i < run; ++i)
                out.push_back(e.at(other++));
            if (run != 134) {
                out.push_back(b);
                ++made;
            }
        } else {
            for (int bit = 6; bit >= 0 && made < n; --bit) {
                if (c & (1 << bit)) {
                    out.push_back(b);
                    ++made;
                } else {
                    out.push_back(e.at(other++));
                }
            }
        }
    }
    out.insert(out.end(), e.begin() + std::ptrdiff_t(other), e.end());
    return out;
}

std::optional<Bytes> decodeLiterally(const QByteArray& stream)
{
    if (stream.isEmpty() || stream.size() - 1 > k39::kEliminatorMaxDecodedSize)
        return std::nullopt;
    Bytes buffer(stream.begin(), stream.end() - 1);
    try {
        for (int pass = 0; pass < static_cast<std::uint8_t>(stream.back()); ++pass)
            buffer = restoreLiterally(buffer);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
    return buffer;
}

bool isRecord(const std::optional<Bytes>& decoded)
{
    return decoded && decoded->size() == std::size_t(k39::datafile::kRecordSize) &&
           std::memcmp(decoded->data(), "SLQFEO", 6) == 0;
}

bool isLimitByte(int address)
{
    return address >= k39::layout::kBandLowerLimit && address < k39::layout::kBandLowerLimit + 4;
}

void checkLoad(const QByteArray& input)
{
    const std::optional<Bytes> literal = decodeLiterally(input);
    bool decoded = false;
    try {
        const QByteArray record = k39::eliminatorDecode(input);
        decoded = true;
        require(literal && Bytes(record.begin(), record.end()) == *literal,
                "decoder differs from the literal reading");
    } catch (const k39::EliminatorError&) {
    }
    require(decoded == literal.has_value(), "decoder refuses a stream the literal reading follows");

    k39::Document state;
    state.resetToFactory();
    const k39::RadioImage image = state.image;
    const k39::RadioImage savedImage = state.savedImage();
    try {
        k39::loadDataFile(state, input);
        require(isRecord(literal), "loaded what is not an 8,208-byte SLQFEO record");
        const std::uint8_t* body = literal->data() + k39::datafile::kImageOffset;
        for (int a = 0; a < k39::RadioImage::kSize; ++a) {
            require(state.savedImage().at(a) == body[a], "snapshot differs from the file");
            require(isLimitByte(a) || state.image.at(a) == body[a], "image differs from the file");
        }
    } catch (const k39::DataFileError& e) {
        require(!isRecord(literal), "refused a stream that decodes to the record");
        require(!e.message().isEmpty(), "refusal without a message");
        require(state.image == image && state.savedImage() == savedImage,
                "refused load changed the image");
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
