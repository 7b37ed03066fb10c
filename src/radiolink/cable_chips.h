#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// The USB serial chips programming cables are built on, by vendor and product id. The
// udev rule shipped for Linux (resources/udev/60-k39-cables.rules) grants access to the
// same ids; a test keeps the two alike.
namespace k39 {

enum class ChipFamily {
    Ch34x, // WCH CH340/CH341
    Pl2303, // Prolific PL2303
    Cp210x, // Silicon Labs CP210x
    Ftdi, // FTDI FT232 and relatives
    UsbSerial, // another USB serial device
    OnBoard, // a serial port of the machine itself, no USB id
    Other, // no USB id and not known as on-board (a pseudo-terminal, a Bluetooth port)
};

struct UsbId {
    quint16 vendor = 0;
    quint16 product = 0;
    friend bool operator==(UsbId a, UsbId b)
    {
        return a.vendor == b.vendor && a.product == b.product;
    }
};

struct KnownCableChip {
    UsbId id;
    ChipFamily family;
    const char* name; // as shown beside the port, e.g. "CH340"
};

// Every chip k39 names, in the order the udev rule lists them.
const std::vector<KnownCableChip>& knownCableChips();

// The chip a USB id implies; nothing for an id k39 does not know.
std::optional<KnownCableChip> knownCableChip(UsbId id);

// "1a86:7523"
QString usbIdText(UsbId id);

} // namespace k39
