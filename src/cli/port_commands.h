#pragma once

#include "command.h"

namespace k39::cli {

// `ports [--json]`: the serial ports with the system's descriptions, manufacturer, USB id
// and the chip that implies, one a line; the machine's own ports last.
class PortsCommand : public Command
{
public:
    QString name() const override;
    QString summary() const override;
    QList<QCommandLineOption> options() const override;
    int run(const QStringList& arguments, QTextStream& out, QTextStream& err) override;
};

// `doctor [--port NAME] [--lang en|zh]`: calls the radio with the wake-up and handshake
// only (nothing is read or written) and says what is wrong and what to do. Without
// --port every port that can be a cable is checked in turn. Exit status 0 only when the
// radio answered.
class DoctorCommand : public Command
{
public:
    QString name() const override;
    QString summary() const override;
    QList<QCommandLineOption> options() const override;
    int run(const QStringList& arguments, QTextStream& out, QTextStream& err) override;
};

} // namespace k39::cli
