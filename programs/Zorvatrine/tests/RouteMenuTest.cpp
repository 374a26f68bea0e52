// The route calculators in the main menu: the foot and point menus need no site, the
// vertical-curve window passes the site gate; a kind button opens its calculator and
// sketch inside the frame.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>

#include "MainFrameFixture.h"
#include "route/RouteWindows.h"
#include "route/frmRD_CloKouten.h"
#include "route/frmRD_Suisen.h"
#include "route/frmRoadprofilePlan.h"

namespace {

using zv::ui::Answer;

// A fixed border: a title, a system menu and a close box, no minimise or maximise button.
void expectFixedBorder(zv::ui::Form* form)
{
    ASSERT_NE(form->subWindow(), nullptr);
    const Qt::WindowFlags flags = form->subWindow()->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint)) << form->caption();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint)) << form->caption();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint)) << form->caption();
}
using zv::ui::testing::ScopedDialogs;

class RouteMenu : public zorvatrine::testing::MainFrameTest {};

TEST_F(RouteMenu, CalculatorsOpenFromTheRouteMenu)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    click(frame, "R_Suisen_Click");
    auto* menu = dynamic_cast<zorvatrine::route::RouteKindMenu*>(frame.openWindow("frmRD_SuisenMenu"));
    ASSERT_NE(menu, nullptr);
    menu->cmdTyokusen->click();
    ASSERT_NE(menu->calculator(), nullptr);
    EXPECT_NE(menu->calculator()->subWindow(), nullptr);  // inside the main frame
    EXPECT_EQ(menu->calculator()->caption(), "任意点より中心線の直線に垂線を下ろす");
    expectFixedBorder(menu->calculator());
    expectFixedBorder(menu->sketch());

    click(frame, "R_Tyukan_Click");
    auto* points = dynamic_cast<zorvatrine::route::RouteKindMenu*>(frame.openWindow("frmRD_TyukanMenu"));
    ASSERT_NE(points, nullptr);
    points->cmdKurosoidoH->click();
    expectFixedBorder(points->calculator());
    expectFixedBorder(points->sketch());

    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, ::testing::_, "現場名を選択してください。");
        click(frame, "R_JyudanPlan_Click");
    }
    EXPECT_EQ(frame.openWindow("frmRoadprofilePlan"), nullptr);
    frame.closeWindow("frmGenbaKanri");
    chooseSite("SiteA");
    click(frame, "R_JyudanPlan_Click");
    EXPECT_NE(dynamic_cast<zorvatrine::route::frmRoadprofilePlan*>(frame.openWindow("frmRoadprofilePlan")), nullptr);
}

TEST_F(RouteMenu, ClothoidCrossingsOpenInsideTheFrameWithoutASite)
{
    frmZorvatrine frame;
    loadQuietly(frame);
    click(frame, "R_CloKouten_Click");
    auto* menu = dynamic_cast<zorvatrine::route::RouteKindMenu*>(frame.openWindow("frmRD_CloKoutenMenu"));
    ASSERT_NE(menu, nullptr);
    menu->cmdTankyoku->click();
    auto* calc = qobject_cast<zorvatrine::route::frmRD_CloKouten*>(menu->calculator());
    ASSERT_NE(calc, nullptr);
    expectFixedBorder(calc);
    expectFixedBorder(menu->sketch());
    for (auto [box, text] : {std::pair{calc->txtKA1A, "100"}, {calc->txtKA1X, "0"}, {calc->txtKA1Y, "0"},
                             {calc->txtKA1T, "0"}, {calc->txtKA1R, "200"}, {calc->txtMX, "40"}, {calc->txtMY, "0"},
                             {calc->txtMR, "10"}})
        box->setText(QString::fromUtf8(text));
    calc->cmdKeisan->click();
    ASSERT_NE(calc->results(), nullptr);
    EXPECT_NE(calc->results()->subWindow(), nullptr);  // the result list too
}

}  // namespace
