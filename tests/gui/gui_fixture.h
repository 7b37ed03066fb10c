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

} // namespace guitest
