#include "radiolink/port_names.h"
#include "radiolink/serial_port_link.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace k39;

namespace {

QString accepted(const QString& text)
{
    const auto name = portNameFromText(text);
    return std::holds_alternative<QString>(name) ? std::get<QString>(name) : QString();
}

QString refusal(const QString& text)
{
    const auto name = portNameFromText(text);
    return std::holds_alternative<PortNameError>(name) ? std::get<PortNameError>(name).message
                                                       : QString();
}

} // namespace

TEST(PortNames, EmptyTextIsRefused)
{
    EXPECT_EQ(refusal(QStringLiteral("  ")), QStringLiteral("No serial port is given."));
}

#ifdef Q_OS_WIN
TEST(PortNames, ComNumbersFromOneTo255)
{
    EXPECT_EQ(accepted(QStringLiteral("COM1")), QStringLiteral("COM1"));
    EXPECT_EQ(accepted(QStringLiteral("com12")), QStringLiteral("COM12"));
    EXPECT_EQ(accepted(QStringLiteral("COM255")), QStringLiteral("COM255"));
    for (const char* bad : {"COM0", "COM256", "COM", "LPT1", "COM1x"})
        EXPECT_FALSE(refusal(QString::fromLatin1(bad)).isEmpty()) << bad;
}
#else
TEST(PortNames, DevicePathsThatExist)
{
    EXPECT_EQ(accepted(QStringLiteral("/dev/null")), QStringLiteral("/dev/null"));
    EXPECT_EQ(accepted(QStringLiteral("null")),
              QStringLiteral("/dev/null")); // a bare name is under /dev
    EXPECT_EQ(refusal(QStringLiteral("/dev/ttyNOPE9")),
              QStringLiteral("There is no device /dev/ttyNOPE9."));
    EXPECT_EQ(initialPortName(), QString());
}
#endif

TEST(PortNames, ExchangeUsesTheChosenPortElseTheFirstListed)
{
    EXPECT_EQ(portForExchange(QStringLiteral("B"), {QStringLiteral("A")}), QStringLiteral("B"));
    EXPECT_EQ(portForExchange(QString(), {QStringLiteral("A"), QStringLiteral("B")}),
              QStringLiteral("A"));
    EXPECT_EQ(portForExchange(QString(), {}), std::nullopt);
}

TEST(PortOpenFailure, NamesThePortAndTheCauseAndHowToGetAccess)
{
    EXPECT_EQ(portOpenFailureText(QStringLiteral("/dev/ttyUSB0"),
                                  QStringLiteral("Device or resource busy"), false),
              QStringLiteral("The port /dev/ttyUSB0 cannot be opened: Device or resource busy."));
    const QString denied = portOpenFailureText(QStringLiteral("/dev/ttyUSB0"),
                                               QStringLiteral("Permission denied"), true);
    EXPECT_TRUE(denied.startsWith(
        QStringLiteral("The port /dev/ttyUSB0 cannot be opened: Permission denied. ")));
#ifdef Q_OS_LINUX
    EXPECT_TRUE(denied.contains(QStringLiteral("dialout")));
#endif
}

TEST(PortOpenFailure, SerialPortLinkReportsAMissingDevice)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("ttyGONE"));
    SerialPortLink link;
    const std::optional<QString> error = link.open(missing);
    ASSERT_TRUE(error.has_value());
    EXPECT_TRUE(error->startsWith(QStringLiteral("The port %1 cannot be opened: ").arg(missing)))
        << error->toStdString();
    EXPECT_EQ(link.device(), nullptr);
}
