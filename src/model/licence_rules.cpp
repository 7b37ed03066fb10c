/*
 * Holds the service channels of each region as runs of evenly spaced frequencies and checks a
 * channel's values against them. licenceHints looks up the services on the transmit frequency,
 * collects broken rules of the licence-free ones, then decides whether a licensed service or the
 * lack of any service deserves a hint. The service table is built once and stays unchanged, so
 * results can point into it.
 */
#include "licence_rules.h"

#include <QCoreApplication>

namespace k39 {

namespace {

// Frequencies in units of 10 Hz.
constexpr qint64 k12_5kHz = 1250;
constexpr qint64 k25kHz = 2500;

// FRS: channels 1-7 and 15-22 share their frequencies with GMRS; 8-14 are low power only.
const std::vector<ServiceChannelRun> kFrsRuns{
    {1, 7, 46256250, k25kHz, false},
    {8, 7, 46756250, k25kHz, true},
    {15, 8, 46255000, k25kHz, false},
};

// Starts from a copy of the FRS runs, so channels 8-14 keep their low-power flag. Numbers 15-22
// then occur in two runs 5 MHz apart, and either frequency gives the same channel number.
std::vector<ServiceChannelRun> gmrsRuns()
{
    std::vector<ServiceChannelRun> runs = kFrsRuns;
    runs.push_back({15, 8, 46755000, k25kHz, false}); // the repeater inputs
    return runs;
}

} // namespace

const std::vector<LicenceFreeService>& licenceFreeServices()
{
    // Built on the first call and kept until the program ends, which keeps the service pointers in
    // ServiceChannel valid. That first call must come after kFrsRuns is initialised, as the table
    // copies it.
    static const std::vector<LicenceFreeService> services{
        {"PMR446", LicenceRegion::Europe, true, true, false, {{1, 16, 44600625, k12_5kHz, true}}},
        {"FRS", LicenceRegion::Usa, true, true, false, kFrsRuns},
        {"GMRS", LicenceRegion::Usa, false, false, true, gmrsRuns()},
        {QT_TRANSLATE_NOOP("k39::licence", "409 MHz public band"),
         LicenceRegion::China,
         true,
         true,
         false,
         {{1, 20, 40975000, k12_5kHz, true}}},
    };
    return services;
}

std::optional<AmateurBand> amateurBand(LicenceRegion region)
{
    switch (region) {
    case LicenceRegion::Europe:
    case LicenceRegion::China:
        return AmateurBand{43000000, 44000000};
    case LicenceRegion::Usa:
        return AmateurBand{42000000, 45000000};
    case LicenceRegion::None:
        break;
    }
    return std::nullopt;
}

QList<ServiceChannel> serviceChannelsAt(qint64 units, LicenceRegion region)
{
    QList<ServiceChannel> found;
    for (const LicenceFreeService& service : licenceFreeServices()) {
        if (service.region != region)
            continue;
        for (const ServiceChannelRun& run : service.runs) {
            const qint64 distance = units - run.firstUnits;
            // Only exact channel frequencies match: 44601875 is 1250 above the PMR446 start, one
            // step, so channel 2. The sign test is needed because one step below the start also
            // has remainder 0, and its quotient -1 is less than the count.
            if (distance >= 0 && distance % run.stepUnits == 0 &&
                distance / run.stepUnits < run.count) {
                found.append(
                    {&service, run.firstNumber + int(distance / run.stepUnits), run.lowPower});
                // Leaves only this service's runs, so a service appears at most once while others
                // are still searched: 46256250 is found in both FRS and GMRS.
                break;
            }
        }
    }
    return found;
}

namespace {

// Appends a hint for each broken rule and nothing otherwise; the caller compares the list size
// before and after to learn whether the channel kept the rules.
void addRuleHints(QList<LicenceHint>& hints, const ServiceChannel& on, const ChannelValues& channel,
                  qint64 txUnits)
{
    const QString name = QString::fromLatin1(on.service->name);
    const qint64 at = channel.rxUnits;
    if (on.lowPower && channel.power == Power::High)
        hints.append({LicenceHint::Rule::LowPower, name, on.number, at});
    if (on.service->narrow && channel.bandwidth == Bandwidth::Wide)
        hints.append({LicenceHint::Rule::Narrow, name, on.number, at});
    if (on.service->simplex && txUnits != channel.rxUnits)
        hints.append({LicenceHint::Rule::Simplex, name, on.number, at});
}

} // namespace

QList<LicenceHint> licenceHints(const ChannelValues& channel, LicenceRegion region)
{
    QList<LicenceHint> hints;
    if (region == LicenceRegion::None || !channel.txUnits)
        return hints;
    const qint64 tx = *channel.txUnits;
    const QList<ServiceChannel> onTransmit = serviceChannelsAt(tx, region);
    // With transmit off every service channel, the receive frequency decides. In Europe, receiving
    // on 44600625 and transmitting on 44700000 is judged as PMR446 channel 1 and earns Simplex,
    // then OutsideFreeServices.
    const QList<ServiceChannel> taken =
        onTransmit.isEmpty() ? serviceChannelsAt(channel.rxUnits, region) : onTransmit;
    bool freeUseKept = false;
    for (const ServiceChannel& on : taken) {
        // Licensed services skip the rule check; the second loop deals with them.
        if (on.service->licenceNeeded)
            continue;
        const qsizetype before = hints.size();
        addRuleHints(hints, on, channel, tx);
        // Becomes true once one licence-free service on the transmit frequency added no hint. A
        // match by receive frequency alone does not count.
        freeUseKept = freeUseKept || (hints.size() == before && !onTransmit.isEmpty());
    }
    // A licensed service on the transmit frequency matters when the channel is no
    // rule-keeping channel of a licence-free service there.
    for (const ServiceChannel& on : onTransmit) {
        // In the USA, a narrow simplex channel on 46256250 keeps the FRS rules, so GMRS stays
        // unmentioned; a wide one gets the Narrow hint and this one. 46755000 is on GMRS alone and
        // gets this one.
        if (on.service->licenceNeeded && !freeUseKept)
            hints.append({LicenceHint::Rule::LicensedService, QString::fromLatin1(on.service->name),
                          on.number, tx});
    }
    const std::optional<AmateurBand> amateur = amateurBand(region);
    const bool inAmateurBand = amateur && tx >= amateur->lowerUnits && tx <= amateur->upperUnits;
    if (onTransmit.isEmpty() && !inAmateurBand)
        hints.append({LicenceHint::Rule::OutsideFreeServices, QString(), 0, tx});
    return hints;
}

QString regionKey(LicenceRegion region)
{
    switch (region) {
    case LicenceRegion::Europe:
        return QStringLiteral("eu");
    case LicenceRegion::Usa:
        return QStringLiteral("us");
    case LicenceRegion::China:
        return QStringLiteral("cn");
    case LicenceRegion::None:
        break;
    }
    return QString();
}

std::optional<LicenceRegion> regionFromKey(const QString& key)
{
    // Compares against regionKey, so both directions share one set of words. Blank text gives
    // None, while an unknown word gives nullopt. A new region has to be added to this list to be
    // recognised.
    for (LicenceRegion region :
         {LicenceRegion::None, LicenceRegion::Europe, LicenceRegion::Usa, LicenceRegion::China}) {
        if (key.trimmed().compare(regionKey(region), Qt::CaseInsensitive) == 0)
            return region;
    }
    return std::nullopt;
}

} // namespace k39
