// The area window: readings of a traced figure give its area; no scale, no reading; the
// window reads whole.
#include "frmTabletarea.h"
#include "tablet/TabletWindowLink.h"
#include "TempFolder.h"
#include "text/Profile.h"
#include "ui/Fonts.h"
#include "ui/Launcher.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/LayoutCheck.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <pty.h>
#include <unistd.h>

namespace zv::tabletarea {
namespace {

using zv::tablet::basComm::ReceiveEvent;
using zv::ui::Answer;

class TabletareaWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        old_ = zv::ui::setProgramFolder(folder.path().string() + "/");
        // A port whose device is missing: the window opens without a line.
        zv::text::writeProfileString(folder.path() / zv::tablet::PortsIniName, "Devices", "COM1",
                                     (folder.path() / "none").string());
    }
    void TearDown() override { zv::ui::setProgramFolder(old_); }
    static ReceiveEvent reading(double x, double y)
    {
        ReceiveEvent e;
        e.reading = {x, y, 0};
        return e;
    }
    // The window shown and active, the port's box answered; each scale of `refused` typed
    // into the scale box and a reading sent: the box `refusal` expects for it comes, the
    // reading waits (the point number stays 1) and the focus stays in the box; then the
    // scale `sound` typed and a square traced, which shows its area.
    void typedScalesHoldTheReadings(std::initializer_list<const char*> refused,
                                    const std::function<void(const char* typed)>& refusal, const char* sound)
    {
        namespace keyboard = zv::ui::testing::keyboard;
        frmTabletarea w;
        dialogs->expectMessage(Answer::OK);
        w.showModeless();
        w.activateWindow();
        dialogs->verifyAllUsed();
        keyboard::clickInto(w.txtScale);
        for (const char* typed : refused) {
            keyboard::retypeInto(w.txtScale, typed);
            refusal(typed);
            w.receive(reading(1000, 1000));
            dialogs->verifyAllUsed();
            EXPECT_EQ(w.txtNo->text(), "1") << typed;
            EXPECT_TRUE(keyboard::waitForFocus(w.txtScale)) << typed;
        }
        keyboard::retypeInto(w.txtScale, sound);
        for (auto [x, y] : {std::pair{5000.0, 1000.0}, {5000.0, 5000.0}, {1000.0, 5000.0}, {1000.0, 1000.0}})
            w.receive(reading(x, y));
        EXPECT_EQ(w.txtArea->text(), "2500 ㎡ ");
        dialogs->verifyAllUsed();
    }
    zv::testing_support::TempFolder folder;
    std::string old_;
    zv::ui::testing::ScopedDialogs dialogs;
};

TEST_F(TabletareaWindowTest, TracedSquareShowsItsArea)
{
    frmTabletarea w;
    // No tablet port here: the port's box comes first.
    dialogs->expectMessage(Answer::OK, "", "ハードウェアが使用できません｡他のデバイスによってロックされています｡");
    w.load();
    EXPECT_FALSE(w.FraArea->isVisibleTo(&w));
    // The first corner, read before the scale is typed, waits for the next event: the
    // figure closes on it.
    dialogs->expectMessage(Answer::OK, "", "図面縮尺を入力してください。");
    w.receive(reading(1000, 1000));
    EXPECT_EQ(w.txtNo->text(), "1");
    w.txtScale->setText("500");
    for (auto [x, y] : {std::pair{5000.0, 1000.0}, {5000.0, 5000.0}, {1000.0, 5000.0}})
        w.receive(reading(x, y));
    EXPECT_EQ(w.txtNo->text(), "4");
    EXPECT_EQ(w.List1->count(), 5);
    w.receive(reading(1000, 1000));
    EXPECT_EQ(w.txtArea->text(), "2500 ㎡ ");
    EXPECT_TRUE(w.FraArea->isVisibleTo(&w));
    EXPECT_EQ(w.txtNo->text(), "1");
    // The first reading of the next figure blanks the area.
    w.receive(reading(7000, 7000));
    EXPECT_EQ(w.txtArea->text(), "");
    dialogs->verifyAllUsed();
}

// A scale typed as no number is refused naming its box as a reading arrives, and the
// reading waits for it; a scale typed full-width is taken as its ASCII reading.
TEST_F(TabletareaWindowTest, ATypedScaleThatIsNoNumberHoldsTheReadings)
{
    typedScalesHoldTheReadings({"1,000", "500a", "5e2"}, [this](const char* typed) {
        dialogs->expectMessage(Answer::OK, "入力エラー", ::testing::HasSubstr(std::string("「図面縮尺」の 「") + typed));
    }, "５００");
}

// A scale of 0 or below is a number but no scale: it would make every area 0 ㎡. It is
// asked for as an empty box is, with the focus on it, and the reading waits for a scale.
TEST_F(TabletareaWindowTest, AScaleOfZeroOrBelowIsAskedForAndHoldsTheReadings)
{
    typedScalesHoldTheReadings({"0", "-500", "０．０"}, [this](const char*) {
        dialogs->expectMessage(Answer::OK, "", "図面縮尺を入力してください。");
    }, "500");
}

TEST_F(TabletareaWindowTest, CheckModeOnlyShowsReadings)
{
    frmTabletarea w;
    dialogs->expectMessage(Answer::OK);
    w.load();
    w.txtScale->setText("500");
    // The port has no device: the check tries it again and says it is closed, and how to
    // open it; readings that come all the same are only shown.
    dialogs->expectMessage(Answer::OK, "", ::testing::_);
    dialogs->expectMessage(Answer::OK, "TabletCheck", zv::tablet::PortClosedText);
    w.cmdCheck_Click();
    w.receive(reading(12, 34));
    EXPECT_EQ(w.lblXpos->text(), "12");
    EXPECT_EQ(w.txtNo->text(), "1");
    w.cmdCheck_Click();
    EXPECT_EQ(w.DisplayMode(), 0);
    dialogs->verifyAllUsed();
}

// A tablet on a pseudo-terminal, unplugged and plugged back in: the line lost is said once;
// the check while it is out says the port is closed; plugged back in, the check opens it
// again and the tablet's next reading shows.
TEST_F(TabletareaWindowTest, CheckOpensAgainTheLineOfATabletPluggedBackIn)
{
    int master = -1, slave = -1;
    auto plugIn = [&] {
        char name[256] = {};
        ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
        zv::text::writeProfileString(folder.path() / zv::tablet::PortsIniName, "Devices", "COM1", name);
    };
    auto unplug = [&] {
        ::close(master);
        ::close(slave);
        master = slave = -1;
    };
    plugIn();
    frmTabletarea w;
    w.load();
    w.txtScale->setText("500");
    ASSERT_TRUE(w.port().isOpen());
    dialogs->expectMessage(Answer::OK, "", zv::tablet::basComm::CommErrorText(8020));
    unplug();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.port().isOpen(); }, 10000));
    dialogs->verifyAllUsed();

    dialogs->expectMessage(Answer::OK, "", ::testing::_);
    dialogs->expectMessage(Answer::OK, "TabletCheck", zv::tablet::PortClosedText);
    w.cmdCheck_Click();
    dialogs->verifyAllUsed();
    EXPECT_FALSE(w.port().isOpen());
    w.cmdCheck_Click();  // out of the check again
    EXPECT_EQ(w.DisplayMode(), 0);

    plugIn();
    dialogs->expectMessage(Answer::OK, "TabletCheck", "タブレットを動かしてください。");
    w.cmdCheck_Click();
    dialogs->verifyAllUsed();
    ASSERT_TRUE(w.port().isOpen());
    const std::string record = "1234,5678,1\r\n";
    ASSERT_EQ(::write(master, record.data(), record.size()), static_cast<ssize_t>(record.size()));
    // What the record showed is checked below.
    static_cast<void>(QTest::qWaitFor([&] { return !w.lblXpos->text().isEmpty(); }, 10000));
    EXPECT_EQ(w.lblXpos->text(), "1234");
    EXPECT_EQ(w.lblYpos->text(), "5678");
    w.unload();
    unplug();
}

// The list shows its notes and its readings whole across, without scrolling sideways: at
// the start, and with readings of the widest coordinates.
TEST_F(TabletareaWindowTest, ListReadsWholeAcross)
{
    const QFont before = QApplication::font();
    QApplication::setFont(zv::ui::japaneseFont(9));
    {
        frmTabletarea w;
        dialogs->expectMessage(Answer::OK);
        w.load();
        w.show();
        QApplication::processEvents();
        const auto widest = [&w] {
            QString line;
            for (int i = 0; i < w.List1->count(); ++i)
                if (w.List1->item(i)->text().size() > line.size()) line = w.List1->item(i)->text();
            return line.toStdString();
        };
        EXPECT_EQ(w.List1->horizontalScrollBar()->maximum(), 0) << widest();
        w.txtScale->setText("500");
        for (auto [x, y] : {std::pair{-99999.999, -99999.999}, {99999.999, 99999.999}})
            w.receive(reading(x, y));
        QApplication::processEvents();
        ASSERT_EQ(w.List1->count(), 3);
        EXPECT_EQ(w.List1->horizontalScrollBar()->maximum(), 0) << widest();
    }
    QApplication::setFont(before);
}

TEST_F(TabletareaWindowTest, ReadsWhole)
{
    zv::ui::testing::ScopedDialogs quiet;
    quiet->expectMessage(Answer::OK);
    zv::ui::testing::expectReadsWhole({"frmTabletarea", [](zv::ui::testing::WindowHost& host) -> QWidget* {
                                           return host.show(new frmTabletarea());
                                       }});
}

}  // namespace
}  // namespace zv::tabletarea
