/*
 * Finds the first argument whose bytes change when decoded to a QString and encoded again, and
 * spells it in printable form; outside Unix it reports nothing.
 */
#include "argument_texts.h"

#include <QByteArray>
#include <QFile>

namespace k39 {

#ifdef Q_OS_UNIX
namespace {

// Printable ASCII as it is, every other byte as \xNN.
QString escapedBytes(const QByteArray& bytes)
{
    QString shown;
    for (const char byte : bytes) {
        // Where char is signed, 0xE9 would be negative; as 233 it falls outside the printable
        // range and becomes \xe9.
        const auto value = static_cast<unsigned char>(byte);
        if (value >= 0x20 && value < 0x7F)
            shown += QLatin1Char(byte);
        else
            shown += QStringLiteral("\\x%1").arg(value, 2, 16, QLatin1Char('0'));
    }
    return shown;
}

} // namespace
#endif

std::optional<QString> argumentThatIsNoText(int argc, char** argv)
{
#ifdef Q_OS_UNIX
    for (int i = 1; i < argc; ++i) {
        const QByteArray bytes(argv[i]);
        if (QFile::encodeName(QFile::decodeName(bytes)) != bytes)
            return escapedBytes(bytes);
    }
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
    return std::nullopt;
}

} // namespace k39
