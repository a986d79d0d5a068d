#include "tests/classroom/support/OwnNetwork.h"

#include <QNetworkInterface>
#include <QProcess>

#include <gtest/gtest.h>

namespace movra::test {

namespace {

constexpr char FAR_END[] = "movra-class";

// The new process starts an X server, whose sockets must not replace those of the servers outside.
constexpr char SET_UP[] = R"(
    PATH=$PATH:/usr/sbin
    ip link set lo up
    ip link add wlan0 type veth peer name "$1"
    ip address add 10.77.0.1/24 dev wlan0
    ip link set wlan0 up
    ip link set "$1" up
    if [ -d /tmp/.X11-unix ]; then mount -t tmpfs sockets /tmp/.X11-unix; fi
    shift
    exec "$@"
)";

} // namespace

bool IsInOwnNetwork()
{
    return QNetworkInterface::interfaceFromName(FAR_END).isValid();
}

void RerunInOwnNetwork()
{
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    const QString filter = QString("--gtest_filter=%1.%2").arg(test.test_suite_name(), test.name());
    EXPECT_EQ(QProcess::execute("unshare", {"--map-root-user", "--net", "--mount", "sh", "-ec", SET_UP, "sh", FAR_END,
                                            QCoreApplication::applicationFilePath(), filter}),
              0);
}

} // namespace movra::test
