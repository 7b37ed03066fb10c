/*
 * Compares two channels field by field, the marks for kept bits included.
 */
#include "channel.h"

namespace k39 {

bool ChannelValues::operator==(const ChannelValues& other) const
{
    // Two receive-only channels match in txUnits, because two empty optionals compare equal.
    return rxUnits == other.rxUnits && txUnits == other.txUnits && rxTone == other.rxTone &&
           txTone == other.txTone && power == other.power && busyLock == other.busyLock &&
           bandwidth == other.bandwidth && scanAdd == other.scanAdd &&
           scrambler == other.scrambler && kept == other.kept;
}

} // namespace k39
