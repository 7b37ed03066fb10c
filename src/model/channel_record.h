#pragma once

#include "radio_image.h"

#include <QList>
#include <QtGlobal>

// The one map of a channel's fields to the image: decoding, committing, comparing and
// pasting channels all find a field's bits here.
namespace k39 {

// Bits of the image that hold (part of) a field; a whole byte has the mask 0xFF.
struct FieldBits {
    int address;
    quint8 mask = 0xFF;
};

// The bits of a field of channel 1..16, the field named by its grid cell
// (ChannelTable::RxFrequency .. ChannelTable::Scrambler); nothing for other cells.
QList<FieldBits> channelFieldBits(int channel, int cell);
// The bits of the channel's record that no field holds, byte by byte (offset in the record
// as the address); the scan-add bit lives outside the record.
QList<FieldBits> unshownRecordBits();

// A one-bit field (Power, BusyLock, Bandwidth, ScanAdd) of channel 1..16.
bool readFlag(const RadioImage& image, int channel, int cell);
void writeFlag(RadioImage& image, int channel, int cell, bool on);
// The scrambler number (0..7); writing keeps the byte's other bits and stores 0 for a
// number outside 0..7.
int readScrambler(const RadioImage& image, int channel);
void writeScrambler(RadioImage& image, int channel, int number);

} // namespace k39
