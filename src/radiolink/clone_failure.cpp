#include "clone_failure.h"

#include <QCoreApplication>

namespace k39 {

namespace {

class CloneFailureText
{
    Q_DECLARE_TR_FUNCTIONS(k39::CloneFailure)
};

} // namespace

QString CloneFailure::message() const
{
    switch (kind) {
    case Kind::NoAnswer:
        return CloneFailureText::tr("No answer from the radio on %1 to %2.").arg(portName, packet);
    case Kind::WrongAnswer:
        return CloneFailureText::tr("Wrong answer from the radio on %1 to %2: %3.")
            .arg(portName, packet, detail);
    case Kind::LinkLost:
        return CloneFailureText::tr("The link to the radio on %1 was lost: %2.")
            .arg(portName, detail);
    case Kind::OpenFailed:
        return detail;
    }
    return detail;
}

} // namespace k39
