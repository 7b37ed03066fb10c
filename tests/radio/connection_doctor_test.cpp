/*
 * Checks how serial ports are labelled and ordered, how new cables are noticed, and how a failed
 * open, probe or operation becomes a message with advice. The tests pass hand-made port entries,
 * failures and system facts to the diagnosis functions, and compare exact texts because those
 * texts are the result the user reads. Probe tests go one step further: a ConnectionProbe runs
 * over a fake link, the bytes on its wire are compared, and in two of them the outcome is passed
 * on to diagnoseProbe. Apart from the udev rule file, ports and system state come from fakes, so
 * no cable or radio is needed.
 */
#include "case_names.h"
#include "radio_test_support.h"
#include "fake_system_view.h"

#include "model/radio_image.h"
#include "radiolink/connection_probe.h"
#include "radiolink/diagnosis.h"
#include "radiolink/port_list.h"
#include "radiolink/radio_operation.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <functional>

using namespace k39;
using Kind = Diagnosis::Kind;

namespace {

// Builds an entry that carries a UsbId, the part the chip name is derived from. The description
// and maker texts are fillers: no expected label contains them.
SerialPortEntry usbPort(const char* name, quint16 vendor, quint16 product,
                        const char* description = "USB Serial")
{
    return {QString::fromLatin1(name), QString::fromLatin1(description), QStringLiteral("maker"),
            UsbId{vendor, product}};
}

// Builds an entry without a UsbId. With no id to look up, the port's name is all that can tell an
// on-board port from a pseudo-terminal: /dev/ttyS0 and COM1 become "on-board", /dev/pts/3 gets no
// chip text.
SerialPortEntry plainPort(const char* name)
{
    return {QString::fromLatin1(name), QString(), QString(), std::nullopt};
}

// --- the ports and their chips

struct ChipCase {
    const char* name;
    SerialPortEntry port;
    // An empty text means that nothing is known of the port. The label is then the bare name,
    // without empty brackets.
    const char* chip;
    const char* label;
};

class PortChips : public testing::TestWithParam<ChipCase>
{};

TEST_P(PortChips, NameTheChipTheUsbIdImplies)
{
    EXPECT_EQ(chipText(GetParam().port), QString::fromUtf8(GetParam().chip));
    EXPECT_EQ(portLabel(GetParam().port), QString::fromUtf8(GetParam().label));
}

// The rows cover three outcomes: a listed id gives its chip name, an unlisted USB id falls back to
// "USB serial", and a port without an id is judged by its name. Two ids may share one name, as
// both PL2303 rows and both FTDI rows do, so the chip text can't be turned back into an id.
INSTANTIATE_TEST_SUITE_P(
    Table, PortChips,
    testing::Values(
        ChipCase{"ch340", usbPort("/dev/ttyUSB0", 0x1a86, 0x7523), "CH340", "/dev/ttyUSB0 (CH340)"},
        ChipCase{"ch341", usbPort("/dev/ttyUSB1", 0x1a86, 0x5523), "CH341", "/dev/ttyUSB1 (CH341)"},
        ChipCase{"pl2303", usbPort("COM4", 0x067b, 0x2303), "PL2303", "COM4 (PL2303)"},
        ChipCase{"pl2303gc", usbPort("COM5", 0x067b, 0x23a3), "PL2303", "COM5 (PL2303)"},
        ChipCase{"cp210x", usbPort("/dev/ttyUSB2", 0x10c4, 0xea60), "CP210x",
                 "/dev/ttyUSB2 (CP210x)"},
        ChipCase{"ft232r", usbPort("/dev/ttyUSB3", 0x0403, 0x6001), "FTDI", "/dev/ttyUSB3 (FTDI)"},
        ChipCase{"ft230x", usbPort("/dev/ttyUSB4", 0x0403, 0x6015), "FTDI", "/dev/ttyUSB4 (FTDI)"},
        ChipCase{"other_usb", usbPort("/dev/ttyACM0", 0x2341, 0x0043), "USB serial",
                 "/dev/ttyACM0 (USB serial)"},
        ChipCase{"ttyS", plainPort("/dev/ttyS0"), "on-board", "/dev/ttyS0 (on-board)"},
        ChipCase{"com1", plainPort("COM1"), "on-board", "COM1 (on-board)"},
        ChipCase{"pty", plainPort("/dev/pts/3"), "", "/dev/pts/3"}),
    [](const testing::TestParamInfo<ChipCase>& testCase) {
        // GoogleTest needs these names to be unique within the table and made of letters, digits
        // and underscores only, so a new row must not use a dash or a space.
        return std::string(testCase.param.name);
    });

TEST(PortList, TheMachinesOwnPortsComeLastTheRestInTheSystemsOrder)
{
    // COM7 stands before COM3 in the input and must stay there, which shows that nothing is sorted
    // by name. The ports fall into two groups, each in its given order: on-board ports go last,
    // and /dev/pts/2, which is neither USB nor on-board, stays with the first group.
    const std::vector<SerialPortEntry> ordered =
        cablesFirst({plainPort("COM1"), usbPort("COM7", 0x1a86, 0x7523), plainPort("COM2"),
                     usbPort("COM3", 0x067b, 0x2303), plainPort("/dev/pts/2")});
    QStringList names;
    for (const SerialPortEntry& port : ordered)
        names.append(port.name);
    EXPECT_EQ(names, (QStringList{"COM7", "COM3", "/dev/pts/2", "COM1", "COM2"}));
}

// newCable() gives a port only when exactly one USB port was added, since with two there is no
// telling which one the user means. Added ports without a UsbId don't count: here two ports
// appear, yet the answer is /dev/ttyUSB1.
TEST(PortList, OneNewUsbPortIsANewCableTwoAreNot)
{
    const std::vector<SerialPortEntry> before{plainPort("/dev/ttyS0"),
                                              usbPort("/dev/ttyUSB0", 0x1a86, 0x7523)};
    auto after = before;
    after.push_back(usbPort("/dev/ttyUSB1", 0x10c4, 0xea60));
    after.push_back(plainPort("/dev/pts/4")); // not a cable
    const PortChanges one = portChanges(before, after);
    // ASSERT rather than EXPECT, because the next line dereferences the optional and must not run
    // when it is empty.
    ASSERT_TRUE(one.newCable().has_value());
    EXPECT_EQ(one.newCable()->name, QStringLiteral("/dev/ttyUSB1"));
    EXPECT_TRUE(one.removed.isEmpty());

    auto two = after;
    // This id has no chip name of its own, yet it counts as a second new cable: any UsbId is
    // enough.
    two.push_back(usbPort("/dev/ttyACM0", 0x2341, 0x0043));
    EXPECT_FALSE(portChanges(before, two).newCable().has_value());

    // Removal is reported separately from addition, so a list that only shrinks names the lost
    // port and offers no new cable.
    const PortChanges unplugged = portChanges(before, {plainPort("/dev/ttyS0")});
    EXPECT_EQ(unplugged.removed, QStringList{"/dev/ttyUSB0"});
    EXPECT_FALSE(unplugged.newCable().has_value());
}

// The rule shipped for Linux grants exactly the chips k39 names.
TEST(PortList, TheUdevRuleCoversEveryKnownChip)
{
    // The path comes from a macro, which must expand to a string literal for QStringLiteral to
    // accept it.
    QFile file(QStringLiteral(K39_UDEV_RULE));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QSet<QString> inRule;
    // The pattern is anchored at both ends and takes only four lower-case hex digits for each id.
    // A rule with upper-case digits, an extra key or other spacing does not match and fails the
    // test.
    static const QRegularExpression rule(
        QStringLiteral("^SUBSYSTEM==\"tty\", ATTRS\\{idVendor\\}==\"([0-9a-f]{4})\", "
                       "ATTRS\\{idProduct\\}==\"([0-9a-f]{4})\", TAG\\+=\"uaccess\", "
                       "ENV\\{ID_MM_DEVICE_IGNORE\\}=\"1\"$"));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Splitting a file that ends in a newline leaves one empty last piece, so empty lines must
        // be skipped along with the # lines.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QRegularExpressionMatch match = rule.match(line);
        // A line that is not understood stops the test instead of being passed over; otherwise a
        // mistyped rule would only show up as a missing id, without the line that caused it.
        ASSERT_TRUE(match.hasMatch()) << line.toStdString();
        // The two ids are joined in the form usbIdText gives, such as "1a86:7523", so that the two
        // sets can be compared directly.
        inRule.insert(match.captured(1) + QLatin1Char(':') + match.captured(2));
    }
    QSet<QString> known;
    for (const KnownCableChip& chip : knownCableChips())
        known.insert(usbIdText(chip.id));
    // Equality works in both directions: a chip added to the code but not to the rule fails, and
    // so does a rule for a chip the code does not know. A repeated rule line goes unnoticed, since
    // a set holds it once.
    EXPECT_EQ(inRule, known);
    // These fixed ids catch what the comparison can't: an entry lost from the rule and the chip
    // table together, or both being empty.
    EXPECT_TRUE(known.contains(QStringLiteral("1a86:7523")));
    EXPECT_TRUE(known.contains(QStringLiteral("067b:2303")));
    EXPECT_TRUE(known.contains(QStringLiteral("10c4:ea60")));
    EXPECT_TRUE(known.contains(QStringLiteral("0403:6001")));
}

// --- why a port would not open, from the system's facts

const std::vector<SerialPortEntry> kPorts{plainPort("/dev/ttyS0"),
                                          usbPort("/dev/ttyUSB0", 0x1a86, 0x7523)};

// The fault is what the open call reported; the detail is the longer message, needed only where
// the expected headline quotes it. Other fields keep their defaults.
CloneFailure openFailure(const char* port, PortOpenFault fault, const char* detail = "")
{
    CloneFailure failure;
    failure.kind = CloneFailure::Kind::OpenFailed;
    failure.portName = QString::fromLatin1(port);
    failure.detail = QString::fromLatin1(detail);
    failure.openFault = fault;
    return failure;
}

struct OpenCase {
    const char* name;
    CloneFailure failure;
    // Changes the fake system before the diagnosis. It may be left empty, which means the fake's
    // default facts are used.
    std::function<void(FakeSystemView&)> system;
    Kind kind;
    const char* headline;
    const char* advice;
};

class OpenFailures : public testing::TestWithParam<OpenCase>
{};

TEST_P(OpenFailures, SayWhatIsWrongAndWhatToDo)
{
    // Each case gets a new view, so facts set by one row can't leak into the next.
    FakeSystemView system;
    // Calling an empty std::function throws, and several rows give {} here.
    if (GetParam().system)
        GetParam().system(system);
    // The same port list serves all rows. It explains why /dev/ttyUSB0 is shown with "(CH340)" in
    // the busy texts while COM3, which is not listed, appears by name alone.
    const Diagnosis diagnosis = diagnoseOpenFailure(GetParam().failure, system, kPorts);
    EXPECT_EQ(diagnosis.kind, GetParam().kind);
    EXPECT_EQ(diagnosis.headline, QString::fromUtf8(GetParam().headline));
    EXPECT_EQ(diagnosis.advice, QString::fromUtf8(GetParam().advice));
    EXPECT_FALSE(diagnosis.radioAnswers());
}

// Has the same id as /dev/ttyUSB0 in kPorts. On its own it does not lead to CableGrabbed; brltty
// must be installed as well.
const UsbDeviceEntry kGrabbedCh340{0x1a86, 0x7523, false};

// Rows come in pairs that differ in one fact. Where the fault is Other, the system view can still
// settle the kind, so "missing" and "missing_as_the_system_shows" expect the same texts. For a
// busy port a known holder is named, a running ModemManager is only called probable, and with
// neither the advice stays general.
INSTANTIATE_TEST_SUITE_P(
    Table, OpenFailures,
    testing::Values(
        OpenCase{"missing",
                 openFailure("/dev/ttyUSB1", PortOpenFault::Missing),
                 {},
                 Kind::Missing,
                 "/dev/ttyUSB1 does not exist: was the cable unplugged?",
                 "Ports now: /dev/ttyS0 (on-board), /dev/ttyUSB0 (CH340). Plug the cable in, or "
                 "choose one of these."},
        OpenCase{"missing_as_the_system_shows", openFailure("/dev/ttyUSB1", PortOpenFault::Other),
                 [](FakeSystemView& s) { s.missing = {"/dev/ttyUSB1"}; }, Kind::Missing,
                 "/dev/ttyUSB1 does not exist: was the cable unplugged?",
                 "Ports now: /dev/ttyS0 (on-board), /dev/ttyUSB0 (CH340). Plug the cable in, or "
                 "choose one of these."},
        OpenCase{"brltty_by_the_device_list", openFailure("/dev/ttyUSB0", PortOpenFault::Missing),
                 [](FakeSystemView& s) {
                     s.installed = {"brltty"};
                     // The first device is unrelated, so the search has to go past it to find the
                     // CH340.
                     s.usb = {{0x8087, 0x0024, false}, kGrabbedCh340};
                 },
                 Kind::CableGrabbed,
                 "The cable's port vanished: brltty (a braille display service) took the CH340 "
                 "cable.",
                 "Without a braille display, remove it (sudo apt remove brltty), then plug the "
                 "cable in again."},
        OpenCase{"brltty_by_the_kernel_log", openFailure("/dev/ttyUSB0", PortOpenFault::Missing),
                 [](FakeSystemView& s) {
                     s.installed = {"brltty"};
                     // No USB device is set here, so the log alone gives the evidence. The chip
                     // name comes from the log too: the text says CP210x although kPorts lists a
                     // CH340 under this port name.
                     s.kernel = {"usb 1-2: cp210x converter detected",
                                 "usbfs: interface 0 claimed by cp210x while 'brltty' sets "
                                 "config #1"};
                 },
                 Kind::CableGrabbed,
                 "The cable's port vanished: brltty (a braille display service) took the CP210x "
                 "cable.",
                 "Without a braille display, remove it (sudo apt remove brltty), then plug the "
                 "cable in again."},
        // A CH340 without its port is no sign of brltty where brltty is not installed.
        OpenCase{"no_brltty_installed", openFailure("/dev/ttyUSB0", PortOpenFault::Missing),
                 [](FakeSystemView& s) { s.usb = {kGrabbedCh340}; }, Kind::Missing,
                 "/dev/ttyUSB0 does not exist: was the cable unplugged?",
                 "Ports now: /dev/ttyS0 (on-board), /dev/ttyUSB0 (CH340). Plug the cable in, or "
                 "choose one of these."},
        OpenCase{"not_in_dialout",
                 openFailure("/dev/ttyUSB0", PortOpenFault::AccessDenied),
                 {},
                 Kind::NoAccess,
                 "You may not open /dev/ttyUSB0: it belongs to the group dialout, and ann is not "
                 "in it.",
                 "Run: sudo usermod -aG dialout $USER, then log out and in again (a new login is "
                 "needed)."},
        OpenCase{"not_in_uucp_as_the_system_shows",
                 openFailure("/dev/ttyUSB0", PortOpenFault::Other),
                 [](FakeSystemView& s) {
                     s.denied = {"/dev/ttyUSB0"};
                     // The group name must reach both the headline and the usermod command, since
                     // the group that owns serial ports differs between distributions.
                     s.group = "uucp";
                     s.groups = {"ann", "wheel"};
                 },
                 Kind::NoAccess,
                 "You may not open /dev/ttyUSB0: it belongs to the group uucp, and ann is not in "
                 "it.",
                 "Run: sudo usermod -aG uucp $USER, then log out and in again (a new login is "
                 "needed)."},
        OpenCase{"joined_after_this_login",
                 openFailure("/dev/ttyUSB0", PortOpenFault::AccessDenied),
                 [](FakeSystemView& s) {
                     // The user is already a member, yet access was denied. A running session
                     // keeps the groups it got at login, so the advice is to log in again, not to
                     // run usermod.
                     s.groups = {"ann", "dialout"};
                 },
                 Kind::SessionPredatesGroup,
                 "/dev/ttyUSB0 belongs to the group dialout, which ann joined after this login.",
                 "Log out and in again (or restart the computer) so that the new group takes "
                 "effect."},
        OpenCase{"busy_with_a_terminal", openFailure("/dev/ttyUSB0", PortOpenFault::Busy),
                 [](FakeSystemView& s) { s.holders["/dev/ttyUSB0"] = {"minicom (4242)"}; },
                 Kind::Busy, "/dev/ttyUSB0 (CH340) is in use by another program: minicom (4242).",
                 "Close that program (or finish its work), then try again."},
        OpenCase{"busy_with_modemmanager", openFailure("/dev/ttyUSB0", PortOpenFault::Busy),
                 [](FakeSystemView& s) { s.running = {"ModemManager"}; }, Kind::Busy,
                 "/dev/ttyUSB0 (CH340) is in use by another program, probably ModemManager.",
                 "ModemManager takes new serial ports: stop it (sudo systemctl stop "
                 "ModemManager) or install k39's udev rule, then try again."},
        OpenCase{"busy_holder_unknown",
                 openFailure("COM3", PortOpenFault::Busy),
                 {},
                 Kind::Busy,
                 "COM3 is in use by another program.",
                 "Close the program that uses it (a terminal program, another k39), then try "
                 "again."},
        OpenCase{"driver_not_functioning",
                 openFailure("COM5", PortOpenFault::Other,
                             "The port COM5 cannot be opened: A device attached to the system "
                             "is not functioning.."),
                 [](FakeSystemView& s) {
                     // The detail above wraps this sentence in a longer message and ends with two
                     // full stops. The headline quotes only this text, with its single one.
                     s.notFunctioning = "A device attached to the system is not functioning.";
                 },
                 Kind::NotFunctioning,
                 "The system lists COM5, but its driver does not work with the cable (\"A device "
                 "attached to the system is not functioning.\").",
                 "This is how a counterfeit PL2303 chip shows: use a cable with another chip, or "
                 "the chip maker's older driver."},
        OpenCase{"other",
                 openFailure("/dev/ttyUSB0", PortOpenFault::Other,
                             "The port /dev/ttyUSB0 cannot be opened: Input/output "
                             "error."),
                 {},
                 Kind::CannotOpen,
                 "The port /dev/ttyUSB0 cannot be opened: Input/output error.",
                 "Unplug the cable, plug it in again, and try again."}),
    [](const testing::TestParamInfo<OpenCase>& testCase) {
        return std::string(testCase.param.name);
    });

// With no port there is no failure to start from, so the system view is the only input. text()
// joins headline and advice with a line break.
TEST(Diagnosis, NoPortAtAllOrOneTakenByBrltty)
{
    FakeSystemView system;
    EXPECT_EQ(diagnoseNoPort(system).text(),
              QStringLiteral("No serial port was found.\nPlug in the programming cable (it shows "
                             "up as a new port), then try again."));
    system.installed = {"brltty"};
    system.usb = {kGrabbedCh340};
    EXPECT_EQ(diagnoseNoPort(system).kind, Kind::CableGrabbed);
}

// --- the radio called on a port

struct ProbeRun {
    ProbeOutcome run(const QString& port)
    {
        ConnectionProbe probe(link);
        // Replaces the probe's own timings, as a silent port is only recognised after its waits
        // have run out.
        probe.setTimings(kFastReplyMs, 20);
        return probe.startAndWait(port);
    }
    FakeRadioLink link;
};

TEST(ConnectionProbe, AGoodRadioIsWokenAndShakenHandsWithNothingRead)
{
    ProbeRun run;
    auto radio = run.link.addRadio(QStringLiteral("/dev/ttyUSB0"), factoryImage());
    const ProbeOutcome outcome = run.run(QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(outcome.kind, ProbeOutcome::Kind::Answered);
    // The wake-up and the handshake, no read request, no write packet.
    EXPECT_EQ(run.link.wire.value(QStringLiteral("/dev/ttyUSB0")), QByteArray("XC-PROG\x02"));
    // Reads and writes are counted by the radio itself, a second check beside the wire bytes that
    // the probe transfers no memory.
    EXPECT_EQ(radio->readsCompleted() + radio->writesCompleted(), 0);
    // The port must be released at the end, or the read or write that follows a good probe would
    // find it in use.
    EXPECT_EQ(run.link.events.last(), QStringLiteral("close"));
    FakeSystemView system;
    // A good result has no advice, so text() is the headline alone, with no line break after it.
    EXPECT_EQ(diagnoseProbe(outcome, system, kPorts).text(),
              QStringLiteral("The radio answers on /dev/ttyUSB0 (CH340)."));
    EXPECT_TRUE(diagnoseProbe(outcome, system, kPorts).radioAnswers());
}

TEST(ConnectionProbe, ASilentLineGetsThreeWakeUpsAndIsNamedSilent)
{
    ProbeRun run;
    run.link.addPort(QStringLiteral("/dev/ttyUSB0"));
    const ProbeOutcome outcome = run.run(QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(outcome.kind, ProbeOutcome::Kind::Silent);
    // The wake-up is sent three times and the handshake byte never, because that byte only follows
    // an answer.
    EXPECT_EQ(run.link.wire.value(QStringLiteral("/dev/ttyUSB0")),
              QByteArray("XC-PROGXC-PROGXC-PROG"));
    FakeSystemView system;
    const Diagnosis diagnosis = diagnoseProbe(outcome, system, kPorts);
    EXPECT_EQ(diagnosis.headline, QStringLiteral("Nothing answers on /dev/ttyUSB0 (CH340)."));
    // Only a part of the advice is checked, so the rest can be reworded without breaking this
    // test.
    EXPECT_TRUE(diagnosis.advice.contains(QStringLiteral("plug is not pushed fully home")));
}

TEST(ConnectionProbe, ABrokenHandshakeAndAPortThatWillNotOpen)
{
    ProbeRun run;
    sim::Faults noHandshake;
    // With this fault the probe still receives one byte, 0x06. That is enough to make the outcome
    // NoHandshake and not Silent: something is there and replied to the wake-up.
    noHandshake.drop = {2};
    run.link.addRadio(QStringLiteral("A"), factoryImage(), noHandshake);
    run.link.addLockedPort(QStringLiteral("B"));
    const ProbeOutcome broken = run.run(QStringLiteral("A"));
    EXPECT_EQ(broken.kind, ProbeOutcome::Kind::NoHandshake);
    EXPECT_EQ(broken.received, QByteArray("\x06"));
    const ProbeOutcome locked = run.run(QStringLiteral("B"));
    EXPECT_EQ(locked.kind, ProbeOutcome::Kind::OpenFailed);
    // An open failure is handed on inside the outcome, with the port name that the diagnosis needs
    // for its text.
    EXPECT_EQ(locked.failure.portName, QStringLiteral("B"));
}

// --- the line added to a failed read or write

TEST(Diagnosis, AFailedOperationGetsTheLineOfItsFailure)
{
    FakeSystemView system;
    RadioOperationResult result;
    result.outcome = RadioOperationResult::Outcome::GaveUp;
    // Only the first four members are given; the rest, atWakeUp among them, start from their
    // defaults and are set below where they matter.
    result.failure = {CloneFailure::Kind::NoAnswer, QStringLiteral("/dev/ttyUSB0"),
                      QStringLiteral("the wake-up"), QString()};
    result.failure.atWakeUp = true;
    ASSERT_TRUE(diagnoseOperation(result, system, kPorts));
    EXPECT_EQ(diagnoseOperation(result, system, kPorts)->kind, Kind::Silent);

    // The same NoAnswer now means something else: the radio got past the wake-up, so the line
    // works and the text says it stopped part-way instead of calling it silent.
    result.failure.atWakeUp = false;
    EXPECT_EQ(diagnoseOperation(result, system, kPorts)->headline,
              QStringLiteral("The radio on /dev/ttyUSB0 (CH340) answered, then stopped part-way."));

    result.outcome = RadioOperationResult::Outcome::Failed;
    result.failure = {CloneFailure::Kind::LinkLost, QStringLiteral("/dev/ttyUSB0"),
                      QStringLiteral("the read request for 0x0120"),
                      QStringLiteral("the device hung up or was unplugged")};
    // A lost link is checked against the system's facts as well. The port is gone, brltty is
    // installed and the CH340 is still on the USB list, so the cause is the grabbed cable and not
    // a pulled plug.
    system.missing = {"/dev/ttyUSB0"};
    system.installed = {"brltty"};
    system.usb = {kGrabbedCh340};
    EXPECT_EQ(diagnoseOperation(result, system, kPorts)->kind, Kind::CableGrabbed);

    // The failure and the system facts from the step before are left in place on purpose: a
    // verified result must give no diagnosis whatever they contain.
    result.outcome = RadioOperationResult::Outcome::Verified;
    EXPECT_FALSE(diagnoseOperation(result, system, kPorts));
}

} // namespace
