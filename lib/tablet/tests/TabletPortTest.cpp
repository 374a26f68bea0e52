// The tablet's serial line driven through a pseudo-terminal pair: records written on the
// far side arrive as readings, in order; a stream-mode record closes the port; a far side
// that goes away (the tablet unplugged) closes it too, once, and nothing reads it again.
#include "tablet/TabletPort.h"
#include "TempFolder.h"
#include "text/Profile.h"

#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace zv::tablet {
namespace {

class TabletPortTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char name[256] = {};
        ASSERT_EQ(openpty(&master_, &slave_, name, nullptr, nullptr), 0);
        text::writeProfileString(folder.path() / PortsIniName, "Devices", "COM3", name);
        text::writeProfileString(folder.path() / PortsIniName, "Ports", "COM3:", "9600,n,8,1");
    }
    void TearDown() override
    {
        if (master_ >= 0)
            ::close(master_);
        if (slave_ >= 0)
            ::close(slave_);
    }
    void send(const std::string& bytes) { ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size())); }
    // Lets the window thread run until `count` events came, or for ten seconds (a loaded machine reads a line late).
    void waitFor(const std::vector<basComm::ReceiveEvent>& events, size_t count)
    {
        // The test checks what came.
        static_cast<void>(QTest::qWaitFor([&] { return events.size() >= count; }, 10000));
    }
    testing_support::TempFolder folder;
    int master_ = -1, slave_ = -1;
};

TEST_F(TabletPortTest, RecordsArriveAsReadingsInOrder)
{
    TabletPort port;
    std::vector<basComm::ReceiveEvent> events;
    port.onEvent = [&](const basComm::ReceiveEvent& e) { events.push_back(e); };
    ASSERT_EQ(port.OpenPort(folder.path(), 3, clsTabletFormat{}), 0);
    send("1234,5678,1\r\n0001,0");
    send("002,8\r\n");
    waitFor(events, 2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].reading.X, 1234);
    EXPECT_EQ(events[0].reading.Button, 0);
    EXPECT_EQ(events[1].reading.Y, 2);
    EXPECT_EQ(events[1].reading.Button, 3);
    EXPECT_TRUE(port.isOpen());

    send("1234,5678,0\r\n");
    waitFor(events, 3);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[2].kind, basComm::ReceiveEvent::Kind::PointModeNeeded);
    EXPECT_FALSE(port.isOpen());
}

// CPU seconds this process has used.
double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

TEST_F(TabletPortTest, UnpluggedTabletClosesTheLineOnceAndTheProgramIdles)
{
    TabletPort port;
    std::vector<basComm::ReceiveEvent> events;
    port.onEvent = [&](const basComm::ReceiveEvent& e) { events.push_back(e); };
    ASSERT_EQ(port.OpenPort(folder.path(), 3, clsTabletFormat{}), 0);
    send("1234,5678,1\r\n");
    waitFor(events, 1);
    ASSERT_EQ(events.size(), 1u);
    // The far side goes: the line hangs up under the port.
    ::close(master_);
    master_ = -1;
    ::close(slave_);
    slave_ = -1;
    waitFor(events, 2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].kind, basComm::ReceiveEvent::Kind::LineLost);
    EXPECT_FALSE(port.isOpen());
    // A second of the window thread after that costs next to nothing and says nothing more.
    const double before = cpuSeconds();
    QEventLoop idle;
    QTimer::singleShot(1000, &idle, &QEventLoop::quit);
    idle.exec();
    EXPECT_LT(cpuSeconds() - before, 0.2);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TabletPortTest, PortsThatCannotOpen)
{
    TabletPort port;
    EXPECT_EQ(port.OpenPort(folder.path(), 0, clsTabletFormat{}), 8002);
    text::writeProfileString(folder.path() / PortsIniName, "Devices", "COM4", (folder.path() / "none").string());
    EXPECT_EQ(port.OpenPort(folder.path(), 4, clsTabletFormat{}), 8010);
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(portDevice(folder.path(), 2), "/dev/ttyS1");
}

// A port whose settings lost their stop bits, or hold them garbled, does not open with
// stop bits nobody set; 1, 1.5 and 2 open.
TEST_F(TabletPortTest, StopBitsThatAreNoSettingAreRefused)
{
    TabletPort port;
    for (const char* settings : {"9600,n,8,", "9600,n,8,1x", "9600,n,8,3"}) {
        SCOPED_TRACE(settings);
        text::writeProfileString(folder.path() / PortsIniName, "Ports", "COM3:", settings);
        EXPECT_EQ(port.OpenPort(folder.path(), 3, clsTabletFormat{}), 8015);
        EXPECT_FALSE(port.isOpen());
    }
    for (const char* settings : {"9600,n,8,1", "9600,n,8,2"}) {
        SCOPED_TRACE(settings);
        text::writeProfileString(folder.path() / PortsIniName, "Ports", "COM3:", settings);
        EXPECT_EQ(port.OpenPort(folder.path(), 3, clsTabletFormat{}), 0);
        port.ClosePort();
    }
}

}  // namespace
}  // namespace zv::tablet
