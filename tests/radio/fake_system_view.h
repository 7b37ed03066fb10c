/*
 * Answers questions about devices, groups, programs and kernel messages from public fields, so a
 * test fills a field and the next call returns it. No method changes a field or looks at the real
 * machine.
 */
#pragma once

#include "platform/system_view.h"

#include <QMap>

// The system's facts as a test sets them: by default a device that exists, that the user
// may open, and nothing else installed or running.
class FakeSystemView : public k39::SystemView
{
public:
    bool deviceExists(const QString& path) const override { return !missing.contains(path); }
    bool deviceAccessible(const QString& path) const override { return !denied.contains(path); }
    QString deviceGroup(const QString&) const override { return group; }
    QString userName() const override { return user; }
    QStringList userGroups() const override { return groups; }
    QStringList sessionGroups() const override { return session; }
    QStringList programsUsing(const QString& path) const override { return holders.value(path); }
    bool programRunning(const QString& name) const override { return running.contains(name); }
    bool programInstalled(const QString& name) const override { return installed.contains(name); }
    QList<k39::UsbDeviceEntry> usbDevices() const override { return usb; }
    QStringList kernelMessages() const override { return kernel; }
    QString deviceNotFunctioningText() const override { return notFunctioning; }

    // Independent of `denied`: a path listed here alone does not exist and yet counts as
    // accessible, so a test that wants both answers fills both lists.
    QStringList missing;
    QStringList denied;
    QString group = QStringLiteral("dialout");
    QString user = QStringLiteral("ann");
    // Neither this list nor `session` holds `group` by default, so the user starts outside the
    // device's group.
    QStringList groups{QStringLiteral("ann")};
    QStringList session{QStringLiteral("ann")};
    // Keyed by device path; a path without an entry has no program using it.
    QMap<QString, QStringList> holders;
    QStringList running;
    QStringList installed;
    QList<k39::UsbDeviceEntry> usb;
    QStringList kernel;
    QString notFunctioning;
};
