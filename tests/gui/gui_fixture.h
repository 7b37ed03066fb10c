#pragma once

// Helpers every window test uses.

#include <QAction>
#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QString>
#include <QtGlobal>

namespace guitest {

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The action named `name` among the children of `owner`; a missing one ends the test
// program, as no test can go on without it.
inline QAction* findAction(const QObject& owner, const char* name)
{
    auto* found = owner.findChild<QAction*>(QLatin1String(name));
    if (!found)
        qFatal("no action %s", name);
    return found;
}

// A byte of the channel records (0x0010-0x010F) as the radio stores an emptied channel:
// 0xFF but for F8 F0 FC at +12..+14.
inline quint8 emptiedChannelByte(int address)
{
    switch ((address - 0x0010) % 16) {
    case 12:
        return 0xF8;
    case 13:
        return 0xF0;
    case 14:
        return 0xFC;
    default:
        return 0xFF;
    }
}

} // namespace guitest
