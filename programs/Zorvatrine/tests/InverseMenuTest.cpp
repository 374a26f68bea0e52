// The inverse calculators in the main menu: the site gate, the windows they open, and
// the page state kept when the main program ends with a window open.
#include "forms/bas_TrvAllList.h"
#include "MainFrameFixture.h"
#include "plot/PointListPanel.h"
#include "site/TrvFile.h"
#include "text/LegacyText.h"
#include "Zorvatrine/plane/frm4Ten_Kouten.h"
#include "Zorvatrine/plane/frmAxialineSetti.h"
#include "Zorvatrine/plane/frmBackTrv.h"
#include "Zorvatrine/plane/frmGyakuTrvSA.h"
#include "Zorvatrine/plane/frmGyakuTrvST.h"
#include "Zorvatrine/plane/frmGyakuTrvST2.h"
#include "Zorvatrine/plane/frmTrvKukei.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using zv::zorvatrine::plane::frmGyakuTrvST;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

// Adds to the main frame fixture a site holding two known points and a mouse-driven way to choose
// one. The tests load a frame, fire menu items by handler name, then ask openWindow for the
// result, which is null when the window did not open.
class InverseMenu : public zv::zorvatrine::testing::MainFrameTest {
protected:
    // The point file must be initialised before it is opened, and both steps use the same size of
    // 50. A and B differ by 100 in one coordinate only, so the distance between them is sqrt(0² +
    // 100²) = 100, which a later test relies on.
    void siteWithPoints()
    {
        chooseSite("SiteA");
        const auto file = sites() / "SiteA" / zv::site::TrvFileName;
        zv::site::initialiseTrvFile(file, 50);
        zv::site::TrvFile trv(file, 50);
        trv.write(1, {1, "A", 0, 0, 0, 1});
        trv.write(2, {2, "B", 0, 100, 0, 1});
        trv.setLastNo(2);
        trv.flush();
    }
    // Finds the row by the number parsed from its text, so row order does not matter. The click
    // goes to the viewport because visualItemRect gives viewport coordinates. A missing number
    // records a failure but does not stop the calling test.
    static void pick(zv::plot::PointListPanel& panel, int32_t number)
    {
        for (int i = 0; i < panel.List1->count(); ++i) {
            QListWidgetItem* item = panel.List1->item(i);
            if (zv::forms::bas_TrvAllList::List1Number(item->text().toStdString()) != number)
                continue;
            QTest::mouseClick(panel.List1->viewport(), Qt::LeftButton, {}, panel.List1->visualItemRect(item).center());
            return;
        }
        ADD_FAILURE() << "no line for point " << number;
    }
};

TEST_F(InverseMenu, PointFileWindowsPassTheSiteGateAndTheTypedOneNeedsNone)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    {
        // The inner block limits the expected message to this one click.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ::testing::_, "現場名を選択してください。");
        click(frame, "I_GyakuTrvSA_Click");
    }
    EXPECT_EQ(frame.openWindow("frmGyakuTrvSA"), nullptr);
    frame.closeWindow("frmGenbaKanri");

    // This must run before siteWithPoints: with no site chosen yet, it shows that this window
    // opens without one.
    click(frame, "I_GyakuTrvST2_Click");
    EXPECT_NE(dynamic_cast<zv::zorvatrine::plane::frmGyakuTrvST2*>(frame.openWindow("frmGyakuTrvST2")), nullptr);

    siteWithPoints();
    click(frame, "I_GyakuTrvST_Click");
    click(frame, "I_GyakuTrvSA_Click");
    // The cast gives null for a missing window and also for one of the wrong type, so a single
    // check covers both.
    EXPECT_NE(dynamic_cast<frmGyakuTrvST*>(frame.openWindow("frmGyakuTrvST")), nullptr);
    EXPECT_NE(dynamic_cast<zv::zorvatrine::plane::frmGyakuTrvSA*>(frame.openWindow("frmGyakuTrvSA")), nullptr);
}

TEST_F(InverseMenu, LeavingTheProgramKeepsTheOpenWindowsPageState)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    siteWithPoints();
    click(frame, "I_GyakuTrvST_Click");
    auto* window = dynamic_cast<frmGyakuTrvST*>(frame.openWindow("frmGyakuTrvST"));
    ASSERT_NE(window, nullptr);
    window->points->cmdList->click();
    // Picks work only on rows already in List1, hence the cmdList click first.
    pick(*window->points, 1);
    pick(*window->points, 2);
    EXPECT_EQ(zv::text::trimmed(window->txtPS->text().toStdString()), "100.000");

    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Yes, "Zorvatrine", "Zorvatrine を終了しますか ？");
    click(frame, "SokuryouEnd_Click");
    EXPECT_FALSE(frame.isLoaded());
    // The test never closes the calculator itself, so these four lines, matched exactly and in
    // order, must be present once the program has ended with it open.
    const auto saved = zv::text::readLines(sites() / "SiteA" / "4Ten_Gyaku.sav");
    EXPECT_THAT(saved, ElementsAre("1,0", "2,3", "1,0", "1,0"));
}

TEST_F(InverseMenu, PlaneCalculatorsOpenFromTheirItems)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    // The resection needs no site.
    click(frame, "I_BackTrv_Click");
    EXPECT_NE(dynamic_cast<zv::zorvatrine::plane::frmBackTrv*>(frame.openWindow("frmBackTrv")), nullptr);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ::testing::_, "現場名を選択してください。");
        click(frame, "I_Kouten4_Click");
    }
    EXPECT_EQ(frame.openWindow("frm4Ten_Kouten"), nullptr);
    frame.closeWindow("frmGenbaKanri");
    siteWithPoints();
    click(frame, "I_Kouten4_Click");
    click(frame, "PolywalkKukei_Click");
    click(frame, "R_Sokusetu_Click");
    // All three windows are checked after the last click, so opening one must not close another.
    EXPECT_NE(dynamic_cast<zv::zorvatrine::plane::frm4Ten_Kouten*>(frame.openWindow("frm4Ten_Kouten")), nullptr);
    auto* kukei = dynamic_cast<zv::zorvatrine::plane::frmTrvKukei*>(frame.openWindow("frmTrvKukei"));
    ASSERT_NE(kukei, nullptr);
    // One row for each point written by siteWithPoints.
    EXPECT_EQ(kukei->List1->count(), 2);
    EXPECT_NE(dynamic_cast<zv::zorvatrine::plane::frmAxialineSetti*>(frame.openWindow("frmAxialineSetti")), nullptr);
}

}  // namespace
