#pragma once

#include <QtGlobal>

#include <array>
#include <cstddef>

namespace k39 {

// The radio's 8 KB memory, 512 rows of 16 bytes; row r holds addresses r*16 .. r*16+15.
class RadioImage
{
public:
    static constexpr int kSize = 8192;
    static constexpr int kRowSize = 16;
    static constexpr int kRows = kSize / kRowSize;

    RadioImage() { fill(0xFF); }

    quint8 at(int address) const { return bytes_.at(static_cast<std::size_t>(address)); }
    void set(int address, quint8 value) { bytes_.at(static_cast<std::size_t>(address)) = value; }
    void fill(quint8 value) { bytes_.fill(value); }
    void fill(int first, int last, quint8 value);

    const quint8* data() const { return bytes_.data(); }
    quint8* data() { return bytes_.data(); }

    bool operator==(const RadioImage& other) const { return bytes_ == other.bytes_; }
    bool operator!=(const RadioImage& other) const { return bytes_ != other.bytes_; }

private:
    std::array<quint8, kSize> bytes_{};
};

// The factory image: 0xFF everywhere except the factory table.
RadioImage factoryImage();

// Sets the 16 channel records (0x0010..0x010F) to 0xFF; nothing else changes.
void clearChannelRecords(RadioImage& image);

} // namespace k39
