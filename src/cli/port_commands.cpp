/*
 * Lists the serial ports and checks whether a radio answers on them. Both commands start from the
 * same listSerialPorts() result: PortsCommand formats it as tab-separated lines or JSON, while
 * DoctorCommand picks ports from it, probes them one after another and prints a diagnosis for
 * each. The doctor also hands the list to the diagnosis, so the advice rests on the ports as they
 * were at the start of the command.
 */
#include "port_commands.h"

#include "json_text.h"
#include "session.h"

#include "platform/system_view.h"
#include "radiolink/connection_probe.h"
#include "radiolink/diagnosis.h"
#include "radiolink/port_names.h"
#include "radiolink/serial_port_link.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QTextStream>

namespace k39::cli {

namespace {

// A port without a USB id gives an empty text, which the JSON turns into null and the plain
// listing leaves out.
QString usbIdOf(const SerialPortEntry& port)
{
    return port.usbId ? usbIdText(*port.usbId) : QString();
}

QString portsJson(const std::vector<SerialPortEntry>& ports)
{
    QStringList elements;
    for (const SerialPortEntry& port : ports) {
        // Details the system did not supply become a JSON null instead of an empty string, so a
        // reader can tell them by type. The name does not pass through here and stays a string.
        const auto text = [](const QString& value) {
            return value.isEmpty() ? QStringLiteral("null") : json::string(value);
        };
        elements.append(json::object({
            {QStringLiteral("name"), json::string(port.name)},
            {QStringLiteral("description"), text(port.description)},
            {QStringLiteral("manufacturer"), text(port.manufacturer)},
            {QStringLiteral("usbId"), text(usbIdOf(port))},
            {QStringLiteral("chip"), text(chipText(port))},
            {QStringLiteral("onBoard"), json::boolean(chipFamily(port) == ChipFamily::OnBoard)},
        }));
    }
    // The separator holds a line break and a space, which puts each port's object on its own line,
    // lined up behind the opening bracket.
    return json::array(elements, QStringLiteral(",\n "));
}

QCommandLineOption doctorPortOption()
{
    return {QStringLiteral("port"),
            CliText::tr("Check only this port (default: every port that can be a cable)."),
            QStringLiteral("NAME")};
}

} // namespace

QString PortsCommand::name() const
{
    return QStringLiteral("ports");
}

QString PortsCommand::summary() const
{
    return CliText::tr("List the serial ports.");
}

QList<QCommandLineOption> PortsCommand::options() const
{
    return {commonoptions::json()};
}

int PortsCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    if (const auto done = parse(parser, arguments, out, err))
        return *done;
    refuseArguments(parser);
    const std::vector<SerialPortEntry> ports = listSerialPorts();
    // The JSON form returns before the message about missing ports: a reader of the JSON gets an
    // array without elements and nothing on the error stream.
    if (parser.isSet(commonoptions::json())) {
        out << portsJson(ports) << Qt::endl;
        return kSuccess;
    }
    if (ports.empty())
        err << CliText::tr("No serial ports found.") << Qt::endl;
    for (const SerialPortEntry& port : ports) {
        // The name comes first; empty details are dropped instead of leaving blank columns. A port
        // with just a name and a chip therefore has the chip as its second field, and a script
        // that needs to know which field is which should take the JSON.
        QStringList fields{port.name};
        for (const QString& field :
             {port.description, port.manufacturer, usbIdOf(port), chipText(port)}) {
            if (!field.isEmpty())
                fields.append(field);
        }
        out << fields.join(QLatin1Char('\t')) << Qt::endl;
    }
    return kSuccess;
}

QString DoctorCommand::name() const
{
    return QStringLiteral("doctor");
}

QString DoctorCommand::summary() const
{
    return CliText::tr("Check the connection to the radio and say what is wrong.");
}

QList<QCommandLineOption> DoctorCommand::options() const
{
    return {doctorPortOption(), commonoptions::language()};
}

int DoctorCommand::run(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    if (const auto done = parse(parser, arguments, out, err))
        return *done;
    refuseArguments(parser);
    Session session(chosenLanguage(parser));
    const std::unique_ptr<SystemView> system = systemView();
    const std::vector<SerialPortEntry> ports = listSerialPorts();

    QStringList toCheck;
    // A port named by the user skips the cable filter below, so one that does not look like a
    // programming cable can still be checked. The name is still parsed, and text that cannot be a
    // port name is thrown as an error.
    if (parser.isSet(doctorPortOption())) {
        // A missing device is what the check is there to explain.
        const auto name =
            portNameFromText(parser.value(doctorPortOption()), MissingDevice::Accepted);
        if (const auto* error = std::get_if<PortNameError>(&name))
            throw CliError(error->message);
        toCheck.append(std::get<QString>(name));
    } else {
        for (const SerialPortEntry& port : ports) {
            if (mayBeProgrammingCable(port.name))
                toCheck.append(port.name);
        }
    }
    // Reached just without --port, when the filter let nothing through. There is nothing to probe,
    // so the diagnosis is made from the system alone, and it goes to standard output like the
    // other diagnoses.
    if (toCheck.isEmpty()) {
        out << diagnoseNoPort(*system).text() << Qt::endl;
        return kFailure;
    }

    // One link serves all the ports in turn: probeAndWait comes back with the result before the
    // next port is begun.
    SerialPortLink link;
    bool answered = false;
    for (const QString& port : toCheck) {
        // The heading tells the diagnoses apart, and a single port does without it.
        if (toCheck.size() > 1)
            out << portLabel(port, ports) << ':' << Qt::endl;
        const Diagnosis diagnosis = diagnoseProbe(probeAndWait(link, port), *system, ports);
        out << diagnosis.text() << Qt::endl;
        // One answering radio is enough for success: with two cables and a radio on the first, the
        // silent second leaves `answered` true. The loop does not stop at the first answer, so the
        // remaining ports get their diagnosis too.
        answered = answered || diagnosis.radioAnswers();
    }
    return answered ? kSuccess : kFailure;
}

} // namespace k39::cli
