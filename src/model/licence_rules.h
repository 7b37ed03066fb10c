#pragma once

#include "channel.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// The rules of the licence-free radio services of a region, as data, and the hints a
// channel earns by breaking them. Hints are advice only: nothing refuses a channel for them.
namespace k39 {

enum class LicenceRegion { None, Europe, Usa, China };

// A run of a service's channels: `count` channels numbered from `firstNumber`, `stepUnits`
// apart from `firstUnits` (frequencies in units of 10 Hz).
struct ServiceChannelRun {
    int firstNumber;
    int count;
    qint64 firstUnits;
    qint64 stepUnits;
    bool lowPower; // the run allows low power only
};

struct LicenceFreeService {
    const char* name; // "PMR446"
    LicenceRegion region;
    bool narrow; // bandwidth must be narrow
    bool simplex; // transmit must equal receive
    bool licenceNeeded; // a licensed service sharing the frequencies (GMRS)
    std::vector<ServiceChannelRun> runs;
};

// Every service of every region, declared once.
const std::vector<LicenceFreeService>& licenceFreeServices();

// The band where a licensed amateur may transmit, in units of 10 Hz, both ends included.
struct AmateurBand {
    qint64 lowerUnits;
    qint64 upperUnits;
};
std::optional<AmateurBand> amateurBand(LicenceRegion region);

// The service channel a frequency is on: its service and number; nothing when none.
struct ServiceChannel {
    const LicenceFreeService* service = nullptr;
    int number = 0;
    bool lowPower = false;
};
QList<ServiceChannel> serviceChannelsAt(qint64 units, LicenceRegion region);

// One rule a channel breaks.
struct LicenceHint {
    enum class Rule {
        LowPower, // the service allows low power only
        Narrow, // the service allows narrow bandwidth only
        Simplex, // the service transmits on the receive frequency
        LicensedService, // the frequency belongs to a service that needs a licence
        OutsideFreeServices, // in no licence-free service and outside the amateur band
    };
    Rule rule;
    QString service; // the service named (empty for OutsideFreeServices)
    int serviceChannel = 0; // its channel number, 0 when none
    qint64 frequencyUnits = 0; // the frequency the hint is about
    bool operator==(const LicenceHint& other) const
    {
        return rule == other.rule && service == other.service &&
               serviceChannel == other.serviceChannel && frequencyUnits == other.frequencyUnits;
    }
};

// The rules of `region` a channel breaks, in a fixed order; none for a receive-only channel
// (it sends nothing) or without a region. The channel is taken by its transmit frequency,
// and by its receive frequency when the transmit frequency is on no service channel.
QList<LicenceHint> licenceHints(const ChannelValues& channel, LicenceRegion region);

// The hint as a sentence that says the rule, in the installed language.
QString licenceHintText(const LicenceHint& hint, LicenceRegion region);
// That low power on this radio may still be more than a service allows.
QString outputPowerReminder();
// "Europe", "USA", "China" in the installed language; empty for None.
QString regionName(LicenceRegion region);

// The preference and command-line words: "", "eu", "us", "cn".
QString regionKey(LicenceRegion region);
std::optional<LicenceRegion> regionFromKey(const QString& key);

} // namespace k39
