// PLACEHOLDER: replaced by the channel codec.
#include "channels.h"
#include "bands.h"
namespace k39 {
QString ChannelTable::cell(int, int) const { return {}; }
void ChannelTable::setCell(int, int, const QString&) {}
void ChannelTable::RefreshChData(const RadioImage&) {}
void ChannelTable::setChannelRx(int, const QString&, const BandLimits&) {}
void ChannelTable::setChannelTx(int, const QString&, const BandLimits&) {}
void ChannelTable::CommitChannelGrid(RadioImage&) const {}
void ChannelTable::blankCells(int, int, int) {}
QString DecodeFrequency(const RadioImage&, Side, int) { return {}; }
void EncodeFrequency(RadioImage&, Side, int, const QString&) {}
}
