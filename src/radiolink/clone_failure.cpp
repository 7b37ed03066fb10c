/*
 * Turns a failed exchange into one translated sentence, chosen by the failure's kind and filled
 * from its port, packet and detail, where detail may be a text, a count of readings or a number of
 * milliseconds.
 */
#include "clone_failure.h"

#include <QCoreApplication>

namespace k39 {

namespace {

class CloneFailureText
{
    // Gives tr() to a struct that is no QObject. The string is the translation context, so
    // changing it detaches existing translations.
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
    case Kind::LineBusy:
        return CloneFailureText::tr("The line on %1 is busy with something that is not the "
                                    "radio: bytes that answer nothing keep coming while %2 is "
                                    "awaited.")
            .arg(portName, packet);
    case Kind::Deadline:
        // For this kind detail holds milliseconds, rounded up to whole seconds: 12000 gives 12 and
        // 12001 gives 13.
        return CloneFailureText::tr("The exchange on %1 did not end within %2 seconds, the "
                                    "longest it can take with every resend; the line may be "
                                    "busy with something that is not the radio (at %3).")
            .arg(portName, QString::number((detail.toInt() + 999) / 1000), packet);
    case Kind::ReadingsDisagree:
        return CloneFailureText::tr("The radio on %1 gave %2 different readings of %3 and no "
                                    "two agreed: the line corrupts bytes.")
            .arg(portName, detail, packet);
    }
    // Reached only if kind holds a value outside the enum.
    return detail;
}

} // namespace k39
