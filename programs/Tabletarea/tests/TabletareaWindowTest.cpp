// The area window: readings of a traced figure give its area; no scale, no reading; the
// window reads whole.
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "TempFolder.h"
#include "frmTabletarea.h"
#include "text/Profile.h"
#include "ui/Launcher.h"
#include "ui/testing/LayoutCheck.h"
#include "ui/testing/ScriptedDialogs.h"

namespace tabletarea {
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
    dialogs->expectMessage(Answer::OK, "", "図面縮尺を入力してください。");
    w.receive(reading(1000, 1000));
    EXPECT_EQ(w.txtNo->text(), "1");
    w.txtScale->setText("500");
    for (auto [x, y] : {std::pair{1000.0, 1000.0}, {5000.0, 1000.0}, {5000.0, 5000.0}, {1000.0, 5000.0}})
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

TEST_F(TabletareaWindowTest, CheckModeOnlyShowsReadings)
{
    frmTabletarea w;
    dialogs->expectMessage(Answer::OK);
    w.load();
    w.txtScale->setText("500");
    dialogs->expectMessage(Answer::OK, "TabletCheck", "タブレットを動かしてください。");
    w.cmdCheck_Click();
    w.receive(reading(12, 34));
    EXPECT_EQ(w.lblXpos->text(), "12");
    EXPECT_EQ(w.txtNo->text(), "1");
    w.cmdCheck_Click();
    EXPECT_EQ(w.DisplayMode(), 0);
    dialogs->verifyAllUsed();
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
}  // namespace tabletarea
