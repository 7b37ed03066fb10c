#pragma once

#include "tone.h"

#include <QtGlobal>

#include <optional>

namespace k39 {

// A channel's transmit power and channel width, as the record's two bits.
enum class Power { Low, High };
enum class Bandwidth { Narrow, Wide };

// One programmed channel as plain values, free of the language.
struct ChannelValues {
    qint64 rxUnits = 0; // 10 Hz
    std::optional<qint64> txUnits; // nothing: receive only
    Tone rxTone;
    Tone txTone;
    Power power = Power::High;
    bool busyLock = false;
    Bandwidth bandwidth = Bandwidth::Wide;
    bool scanAdd = true;
    int scrambler = 0;
    // A busy-lockout or scan-add cell given a text that names neither of its states
    // (the grid shows no text for it): storing the channel leaves that bit as it is.
    struct KeptBits {
        bool busyLock = false;
        bool scanAdd = false;
        bool operator==(const KeptBits& other) const
        {
            return busyLock == other.busyLock && scanAdd == other.scanAdd;
        }
    } kept;

    bool operator==(const ChannelValues& other) const;
    bool operator!=(const ChannelValues& other) const { return !(*this == other); }
};

} // namespace k39
