#include "cable_chips.h"

namespace k39 {

const std::vector<KnownCableChip>& knownCableChips()
{
    static const std::vector<KnownCableChip> chips = {
        {{0x1a86, 0x7523}, ChipFamily::Ch34x, "CH340"},
        {{0x1a86, 0x7522}, ChipFamily::Ch34x, "CH340"},
        {{0x1a86, 0x5523}, ChipFamily::Ch34x, "CH341"},
        {{0x067b, 0x2303}, ChipFamily::Pl2303, "PL2303"},
        {{0x067b, 0x23a3}, ChipFamily::Pl2303, "PL2303"},
        {{0x067b, 0x23b3}, ChipFamily::Pl2303, "PL2303"},
        {{0x067b, 0x23c3}, ChipFamily::Pl2303, "PL2303"},
        {{0x067b, 0x23d3}, ChipFamily::Pl2303, "PL2303"},
        {{0x067b, 0x23e3}, ChipFamily::Pl2303, "PL2303"},
        {{0x067b, 0x23f3}, ChipFamily::Pl2303, "PL2303"},
        {{0x10c4, 0xea60}, ChipFamily::Cp210x, "CP210x"},
        {{0x10c4, 0xea70}, ChipFamily::Cp210x, "CP210x"},
        {{0x10c4, 0xea71}, ChipFamily::Cp210x, "CP210x"},
        {{0x0403, 0x6001}, ChipFamily::Ftdi, "FTDI"},
        {{0x0403, 0x6010}, ChipFamily::Ftdi, "FTDI"},
        {{0x0403, 0x6014}, ChipFamily::Ftdi, "FTDI"},
        {{0x0403, 0x6015}, ChipFamily::Ftdi, "FTDI"},
    };
    return chips;
}

std::optional<KnownCableChip> knownCableChip(UsbId id)
{
    for (const KnownCableChip& chip : knownCableChips()) {
        if (chip.id == id)
            return chip;
    }
    return std::nullopt;
}

QString usbIdText(UsbId id)
{
    return QStringLiteral("%1:%2")
        .arg(id.vendor, 4, 16, QLatin1Char('0'))
        .arg(id.product, 4, 16, QLatin1Char('0'));
}

} // namespace k39
