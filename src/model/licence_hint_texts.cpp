/*
 * Puts the hints from licenceHints into sentences in the installed language, one sentence pattern
 * per rule. The region passed in should be the one the hint was worked out for, because the
 * sentence for OutsideFreeServices takes its region name and band limits from that argument, not
 * from the hint.
 */
#include "licence_rules.h"

#include "frequency_text.h"

#include <QCoreApplication>

namespace k39 {

namespace {

// Uses the context k39::licence, the same one that marks the translatable service name in the
// service table.
class LicenceText
{
    Q_DECLARE_TR_FUNCTIONS(k39::licence)
};

QString megahertz(qint64 units)
{
    // Units are 10 Hz, so ten times the value is hertz: 44600625 becomes 446006250.
    return frequencytext::documentText(units * 10, 5);
}

} // namespace

QString regionName(LicenceRegion region)
{
    switch (region) {
    case LicenceRegion::Europe:
        return LicenceText::tr("Europe");
    case LicenceRegion::Usa:
        return LicenceText::tr("USA");
    case LicenceRegion::China:
        return LicenceText::tr("China");
    case LicenceRegion::None:
        break;
    }
    return QString();
}

QString outputPowerReminder()
{
    return LicenceText::tr("Low power on this radio may exceed 0.5 W: check your own radio's "
                           "output power.");
}

QString licenceHintText(const LicenceHint& hint, LicenceRegion region)
{
    using Rule = LicenceHint::Rule;
    // The stored name doubles as the translation key; a name without a translation, such as
    // PMR446, comes back unchanged. The temporary byte array lives until tr() has returned, so the
    // pointer stays valid for the call.
    const QString service = LicenceText::tr(hint.service.toLatin1().constData());
    switch (hint.rule) {
    case Rule::LowPower:
        return LicenceText::tr("%1 channel %2 allows low transmit power only.")
            .arg(service)
            .arg(hint.serviceChannel);
    case Rule::Narrow:
        return LicenceText::tr("%1 channel %2 allows narrow bandwidth only.")
            .arg(service)
            .arg(hint.serviceChannel);
    case Rule::Simplex:
        return LicenceText::tr("%1 channel %2 transmits on its receive frequency only.")
            .arg(service)
            .arg(hint.serviceChannel);
    case Rule::LicensedService:
        return LicenceText::tr("Transmitting on %1 MHz this way is %2, which needs a licence.")
            .arg(megahertz(hint.frequencyUnits), service);
    case Rule::OutsideFreeServices: {
        // Dividing by 100000 gives whole megahertz: 43000000 becomes 430. A limit with a fraction
        // of a megahertz would be cut down to the whole number.
        const std::optional<AmateurBand> amateur = amateurBand(region);
        return LicenceText::tr("The transmit frequency %1 MHz is in none of the licence-free "
                               "services of %2 and outside its amateur band (%3-%4 MHz): "
                               "transmitting on it needs a licence.")
            .arg(megahertz(hint.frequencyUnits), regionName(region),
                 amateur ? QString::number(amateur->lowerUnits / 100000) : QString(),
                 amateur ? QString::number(amateur->upperUnits / 100000) : QString());
    }
    }
    return QString();
}

} // namespace k39
