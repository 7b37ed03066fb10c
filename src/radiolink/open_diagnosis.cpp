/*
 * Turns a failed attempt to open a serial port into a diagnosis: its kind, a headline saying what
 * happened and advice on what to do. diagnoseOpenFailure() picks the case from the reported fault
 * and, where that names no cause, from what the system shows about the device. A helper for the
 * case then asks the SystemView for groups, programs or USB devices and words the answer. The
 * cases are tried in a fixed order and the first that fits wins.
 */
#include "diagnosis.h"

#include "platform/system_view.h"

#include <QCoreApplication>

#include <algorithm>

// Why a port would not open, reasoned from what the system shows: the device, its group,
// the user's groups, the programs holding it, and the services that take cables away.
namespace k39 {

namespace {

// Gives the free functions below a tr() whose texts are translated under the name k39::Diagnosis.
class DiagnosisText
{
    Q_DECLARE_TR_FUNCTIONS(k39::Diagnosis)
};

const QString kBrltty = QStringLiteral("brltty");
const QString kModemManager = QStringLiteral("ModemManager");

// The brltty case only concerns the chips its braille-display rules claim.
bool brlttyClaims(ChipFamily family)
{
    return family == ChipFamily::Ch34x || family == ChipFamily::Cp210x;
}

// A line counts only when it names both brltty and a driver. The driver's name is not the cable's:
// a line with "brltty" and "ch341" gives "CH340", the name the user knows. A line about the driver
// alone gives nothing.
std::optional<QString> chipInKernelMessage(const QString& line)
{
    if (!line.contains(kBrltty))
        return std::nullopt;
    if (line.contains(QLatin1String("ch341"), Qt::CaseInsensitive))
        return QStringLiteral("CH340");
    if (line.contains(QLatin1String("cp210x"), Qt::CaseInsensitive))
        return QStringLiteral("CP210x");
    return std::nullopt;
}

Diagnosis cableGrabbed(const QString& chip)
{
    return {Diagnosis::Kind::CableGrabbed,
            DiagnosisText::tr("The cable's port vanished: brltty (a braille display service) "
                              "took the %1 cable.")
                .arg(chip),
            DiagnosisText::tr("Without a braille display, remove it (sudo apt remove brltty), "
                              "then plug the cable in again.")};
}

// Goes from the most specific cause to the plainest: a cable taken by brltty, no port named at
// all, then a named port that is gone, with the ports that exist now offered instead.
Diagnosis missing(const CloneFailure& failure, const SystemView& system,
                  const std::vector<SerialPortEntry>& ports)
{
    // Asked before the name is looked at, since a taken cable can also be the reason that there
    // was no port to name.
    if (const std::optional<QString> chip = cableTakenByBrltty(system))
        return cableGrabbed(*chip);
    if (failure.portName.isEmpty())
        return diagnoseNoPort(system);
    QStringList present;
    for (const SerialPortEntry& port : ports)
        present.append(portLabel(port));
    const QString headline =
        DiagnosisText::tr("%1 does not exist: was the cable unplugged?").arg(failure.portName);
    if (present.isEmpty())
        return {Diagnosis::Kind::Missing, headline,
                DiagnosisText::tr("No serial port exists now: plug the cable in and try again.")};
    return {Diagnosis::Kind::Missing, headline,
            DiagnosisText::tr("Ports now: %1. Plug the cable in, or choose one of these.")
                .arg(present.join(QStringLiteral(", ")))};
}

// Compares the device's group with two lists: the groups the user belongs to and the groups this
// login session has. The difference decides between a new login, joining the group, and asking the
// administrator.
Diagnosis noAccess(const CloneFailure& failure, const SystemView& system)
{
    const QString& port = failure.portName;
    const QString group = system.deviceGroup(port);
    const QString user = system.userName();
    // For a device of the group root, or of no known group, joining the group is not suggested;
    // the general advice at the end applies.
    if (!group.isEmpty() && group != QLatin1String("root")) {
        // Group changes take effect only at login. If the port belongs to dialout and the user was
        // added to it during this session, userGroups() has it and sessionGroups() does not, so
        // usermod would change nothing and a new login is enough.
        if (system.userGroups().contains(group) && !system.sessionGroups().contains(group)) {
            return {Diagnosis::Kind::SessionPredatesGroup,
                    DiagnosisText::tr("%1 belongs to the group %2, which %3 joined after this "
                                      "login.")
                        .arg(port, group, user),
                    DiagnosisText::tr("Log out and in again (or restart the computer) so that "
                                      "the new group takes effect.")};
        }
        if (!system.userGroups().contains(group)) {
            return {Diagnosis::Kind::NoAccess,
                    DiagnosisText::tr("You may not open %1: it belongs to the group %2, and %3 "
                                      "is not in it.")
                        .arg(port, group, user),
                    DiagnosisText::tr("Run: sudo usermod -aG %1 $USER, then log out and in "
                                      "again (a new login is needed).")
                        .arg(group)};
        }
    }
    // Also reached when both lists hold the group and access is still refused: then membership is
    // not what is lacking.
    return {Diagnosis::Kind::NoAccess, DiagnosisText::tr("You may not open %1.").arg(port),
            DiagnosisText::tr("Ask the administrator for access to it.")};
}

Diagnosis busy(const CloneFailure& failure, const SystemView& system,
               const std::vector<SerialPortEntry>& ports)
{
    const QString port = portLabel(failure.portName, ports);
    const QStringList holders = system.programsUsing(failure.portName);
    // A program known to hold the port outweighs one that merely runs. If minicom holds it,
    // ModemManager is not blamed even while it runs; if no holder is known, a running ModemManager
    // becomes the likely one, and the headline says "probably".
    const bool modemManager =
        std::any_of(holders.begin(), holders.end(),
                    [](const QString& holder) { return holder.startsWith(kModemManager); }) ||
        (holders.isEmpty() && system.programRunning(kModemManager));
    const QString stopModemManager =
        DiagnosisText::tr("ModemManager takes new serial ports: stop it (sudo systemctl stop "
                          "ModemManager) or install k39's udev rule, then try again.");
    if (!holders.isEmpty()) {
        return {Diagnosis::Kind::Busy,
                DiagnosisText::tr("%1 is in use by another program: %2.")
                    .arg(port, holders.join(QStringLiteral(", "))),
                modemManager ? stopModemManager
                             : DiagnosisText::tr("Close that program (or finish its work), "
                                                 "then try again.")};
    }
    if (modemManager)
        return {
            Diagnosis::Kind::Busy,
            DiagnosisText::tr("%1 is in use by another program, probably ModemManager.").arg(port),
            stopModemManager};
    return {Diagnosis::Kind::Busy, DiagnosisText::tr("%1 is in use by another program.").arg(port),
            DiagnosisText::tr("Close the program that uses it (a terminal program, another "
                              "k39), then try again.")};
}

Diagnosis notFunctioning(const CloneFailure& failure, const SystemView& system,
                         const std::vector<SerialPortEntry>& ports)
{
    return {Diagnosis::Kind::NotFunctioning,
            DiagnosisText::tr("The system lists %1, but its driver does not work with the "
                              "cable (\"%2\").")
                .arg(portLabel(failure.portName, ports), system.deviceNotFunctioningText()),
            DiagnosisText::tr("This is how a counterfeit PL2303 chip shows: use a cable with "
                              "another chip, or the chip maker's older driver.")};
}

// Finds the system's own wording for a broken driver in the failure's detail, whatever the case of
// its letters. Empty words must be ruled out first: every string contains the empty one, so each
// failure that got this far would match.
bool saysNotFunctioning(const CloneFailure& failure, const SystemView& system)
{
    const QString words = system.deviceNotFunctioningText();
    return !words.isEmpty() && failure.detail.contains(words, Qt::CaseInsensitive);
}

} // namespace

// Looks for two traces, and only when brltty is installed: a USB device that should have a serial
// port and has none, then a kernel message. The result is the chip's name for the headline, or
// nothing.
std::optional<QString> cableTakenByBrltty(const SystemView& system)
{
    if (!system.programInstalled(kBrltty))
        return std::nullopt;
    for (const UsbDeviceEntry& device : system.usbDevices()) {
        const std::optional<KnownCableChip> chip =
            knownCableChip(UsbId{device.vendor, device.product});
        // A cable that still has its serial port was not taken, so a working CH340 next to an
        // installed brltty is passed over.
        if (chip && brlttyClaims(chip->family) && !device.hasSerialPort)
            return QString::fromLatin1(chip->name);
    }
    const QStringList messages = system.kernelMessages();
    // Read from the end of the list, so the last matching message decides.
    for (auto line = messages.crbegin(); line != messages.crend(); ++line) {
        std::optional<QString> chip = chipInKernelMessage(*line);
        if (chip)
            return chip;
    }
    return std::nullopt;
}

Diagnosis diagnoseOpenFailure(const CloneFailure& failure, const SystemView& system,
                              const std::vector<SerialPortEntry>& ports)
{
    const PortOpenFault fault = failure.openFault;
    // Other and None name no cause, so the device itself is asked: if it does not exist the
    // failure is treated as Missing, and if it is not accessible as AccessDenied. A definite fault
    // such as Busy skips both questions.
    const bool unknown = fault == PortOpenFault::Other || fault == PortOpenFault::None;
    if (fault == PortOpenFault::Missing || (unknown && !system.deviceExists(failure.portName)))
        return missing(failure, system, ports);
    if (fault == PortOpenFault::AccessDenied ||
        (unknown && !system.deviceAccessible(failure.portName)))
        return noAccess(failure, system);
    if (fault == PortOpenFault::Busy)
        return busy(failure, system, ports);
    if (fault == PortOpenFault::NotFunctioning || saysNotFunctioning(failure, system))
        return notFunctioning(failure, system, ports);
    // Nothing fitted, so the failure's own detail serves as the headline.
    return {Diagnosis::Kind::CannotOpen, failure.detail,
            DiagnosisText::tr("Unplug the cable, plug it in again, and try again.")};
}

} // namespace k39
