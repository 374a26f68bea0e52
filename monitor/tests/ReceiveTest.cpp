/*
 * Follows received bytes from the device to the document: first the line cutter alone, then the
 * port object, then the whole monitor reading a pseudo-terminal. Lines arrive through the view's
 * receive thread, so the tests poll the document with a time limit while Qt's event loop keeps
 * running. Opening goes through the same dialog flow a user takes, with a callback that picks the
 * list entry.
 */
#include "CharCode.h"
#include "ComPort.h"
#include "MainFrame.h"
#include "SernavisorView.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "VisibleLines.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
#include <pty.h>
#include <thread>
#include <unistd.h>

using namespace zv::sernavisor;
using zv::testing_support::putBytes;
using zv::testing_support::TempFolder;

namespace {
using Lines = std::vector<std::string>;

// Feed may return no line for a byte, so its result is walked as a list. Text still held by the
// cutter at the end is dropped, which is how the cases see that a lone CR has not ended a line
// yet.
Lines feed(const std::string& bytes)
{
    LineCutter cutter;
    Lines out;
    for (char c : bytes)
        for (auto& l : cutter.Feed(c)) out.push_back(l);
    return out;
}

// A pseudo-terminal pair standing for an instrument on COM10: the test writes to the
// master side, the monitor reads the slave device.
struct PtyPort {
    // -1 marks an end that is not open, so the destructor closes only what is still held.
    int master = -1, slave = -1;
    std::string device;
    PtyPort()
    {
        char name[256];
        // If no pair can be opened the name stays empty, and a test can check for that before
        // using the port.
        if (openpty(&master, &slave, name, nullptr, nullptr) == 0) device = name;
    }
    ~PtyPort()
    {
        if (slave >= 0) close(slave);
        if (master >= 0) close(master);
    }
    // ASSERT_EQ may only be used in a function returning void. A partial write fails the test too.
    void send(const std::string& bytes) const { ASSERT_EQ(write(master, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
};

// The pseudo-terminal is declared before the frame and so outlives it: the view, with its port and
// thread, is gone before the device closes.
struct Monitor {
    TempFolder dir;
    PtyPort pty;
    std::unique_ptr<Profile> profile;
    std::unique_ptr<CSernavisorDoc> doc;
    std::unique_ptr<CMainFrame> frame;
    std::vector<QString> messages;
    Monitor()
    {
        // COM1 names a device that does not exist, COM2 one that is no serial line, COM10 the
        // pseudo-terminal. The names count from 1 but the list entries from 0, so entry 9 is
        // COM10.
        putBytes(dir / "Sernavisor.INI", "[ComPort]\r\nCOM1=/nonexistent/ttyS0\r\nCOM2=/dev/null\r\nCOM10=" + pty.device + "\r\n[WindowSetting]\r\nCodeCheck=3\r\n");
        profile = std::make_unique<Profile>((dir / "Sernavisor.INI").string());
        doc = std::make_unique<CSernavisorDoc>(100, 10);
        frame = std::make_unique<CMainFrame>(*doc, *profile);
        frame->view()->showMessage = [this](QWidget*, const QString& text, const QString& caption) {
            messages.push_back(caption + ": " + text);
        };
    }
    // Runs the port-open flow, choosing the given entry of the list.
    int openEntry(int entry)
    {
        frame->view()->runDialog = [entry](QDialog& d) {
            // The cast holds only while the port-open flow is the one thing that runs this
            // callback; any other dialog here would be undefined behaviour.
            static_cast<CPortOpenDialog&>(d).port->setCurrentIndex(entry);
            return int(QDialog::Accepted);
        };
        return frame->view()->OpenPortWithDialog();
    }
};
}

TEST(LineCutter, EveryLineEndEndsOneLine)
{
    // A CR is undecided until the next byte: an LF completes the pair, anything else ends the line
    // and is then read for itself. In "A\r\rB\n" the second CR ends "A" and waits in turn, B ends
    // an empty line, and the LF ends "B". The NUL case needs its explicit length, as the literal
    // would otherwise stop at the first NUL.
    const struct { const char* name; std::string bytes; Lines lines; } cases[] = {
        {"CR LF", "A\r\nB\r\n", {"A", "B"}},
        {"LF LF", "A\n\n", {"A", ""}},
        {"CR CR", "A\r\rB\n", {"A", "", "B"}},
        {"LF CR", "A\n\rB\n", {"A", "", "B"}},
        {"NUL", std::string("A\0B\0", 4), {"A", "B"}},
        {"lone CR waits for the next byte", "A\r", {}},
        {"lone CR then a byte", "A\rB\n", {"A", "B"}},
        {"control and high bytes stay", "\x07\x82\xA0\n", {"\x07\x82\xA0"}},
    };
    for (const auto& c : cases) EXPECT_EQ(feed(c.bytes), c.lines) << c.name;
}

TEST(LineCutter, AnEndlessLineIsCutAtItsCap)
{
    LineCutter cutter(8);
    Lines out;
    // 17 characters give two full pieces of 8 and a rest of 1 that the LF ends; no character is
    // lost at a cut.
    for (char c : std::string("0123456789ABCDEFG\n"))
        for (auto& l : cutter.Feed(c)) out.push_back(l);
    EXPECT_EQ(out, (Lines{"01234567", "89ABCDEF", "G"}));
}

TEST(ComPort, DeviceNamesOnlyForTheTenPorts)
{
    CComPort port;
    EXPECT_EQ(port.GetDeviceName(0).value_or(""), "/dev/ttyS0");
    EXPECT_FALSE(port.GetDeviceName(10));
    EXPECT_FALSE(port.GetDeviceName(-1));
    EXPECT_EQ(port.Open(10), -1);
    char b;
    EXPECT_EQ(port.Read(&b, 1, 10), 0); // closed: returns at once
}

TEST(Receive, LinesArriveOverThePortInOrder)
{
    Monitor m;
    ASSERT_FALSE(m.pty.device.empty());
    EXPECT_EQ(m.frame->portStatus(), "Disconnect.");
    ASSERT_EQ(m.openEntry(9), 1);
    EXPECT_EQ(m.frame->portStatus(), "Opening COM10.");
    // The two commands are opposites: the first is enabled while the port is closed, the second
    // while it is open.
    EXPECT_FALSE(m.frame->command(32773)->isEnabled());
    EXPECT_TRUE(m.frame->command(32774)->isEnabled());

    static const char bytes[] = "A\r\nB\r\nC\r\rD\nE\n\rF\nG\0H\0";
    // The length comes from the array's size, less its closing NUL, because the data has NULs of
    // its own.
    m.pty.send(std::string(bytes, sizeof bytes - 1));
    m.pty.send("\xA4\xA2\r\n");   // EUC-JP あ, stored in Shift_JIS
    m.pty.send("tail\r");          // a lone CR: not yet a line
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.doc->GetVisibleCount() >= 11; }, 5000));
    // Eleven lines are already in; the extra time would let a "tail" handed over too early show up
    // in the comparison.
    QTest::qWait(300);
    EXPECT_EQ(test_support::shown(*m.doc), (Lines{"A", "B", "C", "", "D", "E", "", "F", "G", "H", "\x82\xA0"}));
    m.pty.send("x");               // the next byte hands the line over
    EXPECT_TRUE(QTest::qWaitFor([&] { return m.doc->GetVisibleCount() == 12; }, 5000));
    EXPECT_EQ(m.doc->GetVisibleLine(11), "tail");

    m.frame->view()->ClosePort();
    EXPECT_EQ(m.frame->portStatus(), "Disconnect.");
    EXPECT_TRUE(m.frame->command(32773)->isEnabled());
    EXPECT_FALSE(m.frame->command(32774)->isEnabled());
}

TEST(Receive, ClosingDoesNotWaitForALineEnd)
{
    Monitor m;
    ASSERT_EQ(m.openEntry(9), 1);
    // Without a line end the cutter keeps this text, and closing must not depend on more bytes
    // coming.
    m.pty.send("no end yet");
    const auto start = std::chrono::steady_clock::now();
    m.frame->view()->ClosePort();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(m.frame->view()->port().IsOpen());
}

TEST(Receive, APortThatCannotOpenIsReportedAndStaysClosed)
{
    Monitor m;
    EXPECT_EQ(m.openEntry(0), 0); // no such device
    EXPECT_EQ(m.openEntry(1), 0); // a device that is no serial line
    // One message for each failed attempt, none twice.
    ASSERT_EQ(m.messages.size(), 2u);
    EXPECT_EQ(m.messages[0], "ComPort open FAIL: ポートのオープンに失敗しました。");
    EXPECT_EQ(m.frame->portStatus(), "Disconnect.");
    EXPECT_TRUE(m.frame->command(32773)->isEnabled());
}

TEST(Receive, CancellingTheStartDialogLeavesThePortClosed)
{
    Monitor m;
    int asked = 0;
    m.frame->view()->runDialog = [&](QDialog&) { ++asked; return int(QDialog::Rejected); };
    m.frame->show();
    // Nothing here asks for the port; showing the frame does, and the wait leaves the event loop
    // time to get there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return asked == 1; }, 2000));
    EXPECT_EQ(m.frame->portStatus(), "Disconnect.");
    EXPECT_FALSE(m.frame->view()->portOpen());
}

TEST(Receive, AVanishedDeviceDoesNotSpin)
{
    Monitor m;
    ASSERT_EQ(m.openEntry(9), 1);
    close(m.pty.master); // the adapter is pulled: every read now fails
    // Keeps the destructor from closing a descriptor number that may belong to something else by
    // then.
    m.pty.master = -1;
    QTest::qWait(300);
    // The thread pauses between failed reads; it still stops promptly.
    const auto start = std::chrono::steady_clock::now();
    m.frame->view()->ClosePort();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}
