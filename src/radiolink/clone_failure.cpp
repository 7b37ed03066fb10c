#include "clone_failure.h"

#include <QCoreApplication>

namespace k39 {

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("k39::CloneFailure", text);
}

} // namespace

QString CloneFailure::message() const
{
    switch (kind) {
    case Kind::NoAnswer:
        return tr(QT_TRANSLATE_NOOP("k39::CloneFailure", "No answer from the radio on %1 to %2."))
            .arg(portName, packet);
    case Kind::WrongAnswer:
        return tr(QT_TRANSLATE_NOOP("k39::CloneFailure",
                                    "Wrong answer from the radio on %1 to %2: %3."))
            .arg(portName, packet, detail);
    case Kind::LinkLost:
        return tr(QT_TRANSLATE_NOOP("k39::CloneFailure",
                                    "The link to the radio on %1 was lost: %2."))
            .arg(portName, detail);
    case Kind::OpenFailed:
        return detail;
    }
    return detail;
}

} // namespace k39
