// The route calculators' windows: checks of empty fields, the results they show, the
// kind a calculator keeps, the vertical-curve rows, and offscreen pictures of each
// window (saved when ZV_SCREENSHOTS names a folder).
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/route/frmRD_Suisen.h"
#include "Zorvatrine/route/frmRD_Tyukan.h"
#include "Zorvatrine/route/frmRoadprofilePlan.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::route {
namespace {

using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

QString q(const char* s) { return QString::fromUtf8(s); }

// Nothing is drawn unless the variable is set, so an ordinary run leaves no pictures. The picture
// shows the window as it stands at the call, which is why callers fill in and calculate first and
// unload afterwards.
void shoot(QWidget* w, const char* name)
{
    if (const char* dir = std::getenv("ZV_SCREENSHOTS"))
        w->grab().save(QString::fromUtf8(dir) + "/" + name + ".png");
}

// Boxes that are not listed keep their text. The tests rely on this to add one field at a time to
// a window that is already partly filled.
void fill(std::initializer_list<std::pair<QLineEdit*, const char*>> fields)
{
    for (const auto& [box, text] : fields)
        box->setText(q(text));
}

// At bearing 30° the point lies 10 north and 10 east of the BC. Along the line that is 10·cos30 +
// 10·sin30 = 13.660, so the foot is at 200 + 13.660 and at X 1000 + 13.660·cos30 = 1011.830.
// Across it is 10·cos30 - 10·sin30 = 3.660 to the right.
TEST(FootWindow, StraightFootShowsGroupedResults)
{
    frmRD_Suisen w(Element::Straight);
    w.showModeless();
    EXPECT_EQ(w.caption(), "任意点より中心線の直線に垂線を下ろす");
    EXPECT_FALSE(w.txtR->isVisible());
    fill({{w.txtBCTD, "200"}, {w.txtBCX, "1000"}, {w.txtBCY, "2000"}, {w.txtBCT, "30"}, {w.txtNiniX, "1010"},
          {w.txtNiniY, "2010"}});
    w.CheckAndCompute();
    EXPECT_EQ(w.txtPTD->text(), q("        213.660   "));
    EXPECT_EQ(w.txtPX->text(), q("      1 011.830   "));
    EXPECT_EQ(w.txtPY->text(), q("      2 006.830   "));
    EXPECT_EQ(w.txtPT->text(), q("  30° 0′ 0.000″"));
    EXPECT_EQ(w.txtPW->text(), q("R 3.660   "));
    shoot(&w, "frmRD_Suisen_straight");
    w.unload();
}

TEST(FootWindow, EmptyFieldsAreNamedInOrderAndKeepTheResults)
{
    frmRD_Suisen w(Element::Arc);
    w.showModeless();
    EXPECT_EQ(w.fraBC->title(), q("ＢＣの要素"));
    // A marker in a result box: it must survive the three refused calculations below, so a refusal
    // may not clear the results.
    w.txtPTD->setText("keep");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "単曲線の±半径を入力してください。");
        w.CheckAndCompute();
        fill({{w.txtR, "100"}});
        dialogs->expectMessage(Answer::OK, "エラー", "ＢＣの追加距離を入力してください。");
        w.CheckAndCompute();
        fill({{w.txtBCTD, "0"}, {w.txtBCX, "0"}, {w.txtBCY, "0"}, {w.txtBCT, "0"}, {w.txtNiniX, "100"}});
        dialogs->expectMessage(Answer::OK, "エラー", "任意点のＹ座標を入力してください。");
        w.CheckAndCompute();
    }
    EXPECT_EQ(w.txtPTD->text(), q("keep"));
    // With radius 100 and bearing 0 the centre is at (0, 100), and the point is 100 north and 10
    // east of it. The turn from the BC is 90° + atan(10/100) = 95°42′38″, the arc 100·1.67046 =
    // 167.046, and the distance from the centre 100.499, which is 0.499 outside the curve, on its
    // left.
    fill({{w.txtNiniY, "110"}});
    w.CheckAndCompute();
    EXPECT_EQ(w.txtPT->text(), q("  95°42′38.135″"));
    EXPECT_EQ(w.txtPW->text(), q("L 0.499   "));
    EXPECT_EQ(w.txtPTD->text().trimmed(), q("167.046"));
    w.unload();
}

// A point on the BC's normal 1 cm from the centre of either turn, in 30 tangent
// directions, on plane coordinates typed to the nanometre: the window shows the BC's
// chainage and place, not a full circle on.
TEST(FootWindow, APointOnTheBcNormalNearTheCentreHasItsFootAtTheBc)
{
    using LD = long double;
    const LD pi = 3.141592653589793238462643383279502884L;
    const LD X0 = -36512.347L, Y0 = -8123.651L;
    for (const int turn : {1, -1})
        for (int k = 0; k < 30; ++k) {
            // The three parts step at different rates, so the directions are not round angles: k =
            // 1 gives 12°07′13″.
            const int d = 12 * k, m = (7 * k) % 60, sec = (13 * k) % 60;
            // The bearing from the BC to the centre: a quarter turn right of the tangent for a
            // right-hand curve, left of it for a left-hand one.
            const LD t0 = (d + m / 60.0L + sec / 3600.0L) * pi / 180 + turn * pi / 2;
            char x[40], y[40], t[16];
            std::snprintf(x, sizeof x, "%.9Lf", X0 + 79.99L * std::cos(t0));
            std::snprintf(y, sizeof y, "%.9Lf", Y0 + 79.99L * std::sin(t0));
            // The angle is typed packed as degrees.minutes-seconds, 12°07′13″ as 12.0713. Minutes
            // and seconds need their leading zeros, or the digits would shift and give another
            // angle.
            std::snprintf(t, sizeof t, "%d.%02d%02d", d, m, sec);
            SCOPED_TRACE(std::string(turn > 0 ? "right " : "left ") + t + " " + x + " " + y);
            frmRD_Suisen w(Element::Arc);
            w.showModeless();
            fill({{w.txtR, turn > 0 ? "80" : "-80"}, {w.txtBCTD, "10"}, {w.txtBCX, "-36512.347"}, {w.txtBCY, "-8123.651"},
                  {w.txtBCT, t}, {w.txtNiniX, x}, {w.txtNiniY, y}});
            w.CheckAndCompute();
            // Rounding to nanometres can put the point a hair before the normal. A full turn of
            // radius 80 is 502.655, so a tiny negative angle wrapped round would show 512.655 here
            // instead of 10.000.
            EXPECT_EQ(w.txtPTD->text().trimmed(), q("10.000"));
            EXPECT_EQ(w.txtPX->text().trimmed(), q("-36 512.347"));
            EXPECT_EQ(w.txtPY->text().trimmed(), q("-8 123.651"));
            EXPECT_EQ(w.txtPW->text(), q(turn > 0 ? "R 79.990   " : "L 79.990   "));
            w.unload();
        }
}

TEST(FootWindow, AClothoidFootThatDoesNotSettleIsRefused)
{
    frmRD_Suisen w(Element::Clothoid);
    w.showModeless();
    fill({{w.txtR, "5"}, {w.txtBCTD, "0"}, {w.txtBCX, "0"}, {w.txtBCY, "0"}, {w.txtBCT, "0"}, {w.txtNiniX, "10"},
          {w.txtNiniY, "10"}});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("垂線の足が求まりませんでした。"));
        w.CheckAndCompute();
    }
    // The refusal comes before any result is shown, so a window that has not calculated yet keeps
    // its result boxes empty.
    EXPECT_TRUE(w.txtPTD->text().isEmpty());
    w.unload();
}

TEST(KindMenu, EachWindowKeepsTheKindItWasOpenedWith)
{
    auto* feet = makeSuisenMenu();
    auto* points = makeTyukanMenu();
    feet->showModeless();
    points->showModeless();
    // One click on a kind opens two windows, the calculator and its sketch, and the menu hands out
    // both.
    feet->cmdTankyoku->click();
    auto* foot = qobject_cast<frmRD_Suisen*>(feet->calculator());
    ASSERT_NE(foot, nullptr);
    EXPECT_EQ(foot->kind, Element::Arc);
    ASSERT_NE(feet->sketch(), nullptr);
    EXPECT_EQ(feet->sketch()->caption(), "要図");
    // Another family's menu chooses a straight; the open arc calculator stays an arc.
    points->cmdTyokusen->click();
    fill({{foot->txtR, "100"}, {foot->txtBCTD, "0"}, {foot->txtBCX, "0"}, {foot->txtBCY, "0"}, {foot->txtBCT, "0"},
          {foot->txtNiniX, "100"}, {foot->txtNiniY, "110"}});
    foot->CheckAndCompute();
    // The same input as in the arc test gives the same arc length. Had the other menu's choice
    // reached this window, a straight at bearing 0 would have put the foot at 100.000.
    EXPECT_EQ(foot->txtPTD->text().trimmed(), q("167.046"));
    // A new kind replaces both windows; the calculator's end closes both.
    feet->cmdKurosoidoH->click();
    auto* clothoid = qobject_cast<frmRD_Suisen*>(feet->calculator());
    ASSERT_NE(clothoid, nullptr);
    EXPECT_EQ(clothoid->kind, Element::Clothoid);
    EXPECT_EQ(clothoid->fraBC->title(), q("ＫＡの要素"));
    EXPECT_EQ(feet->sketch()->findChild<QLabel*>("OLE")->pixmap().size(), QSize(916, 472));
    shoot(feet->sketch(), "frmRD_SuisenYouzu_clothoid");
    clothoid->cmdEnd->click();
    EXPECT_EQ(feet->calculator(), nullptr);
    EXPECT_EQ(feet->sketch(), nullptr);
    // The end button closes the windows of its own menu; the calculator of the other family stays
    // open.
    EXPECT_NE(points->calculator(), nullptr);
    shoot(feet, "frmRD_SuisenMenu");
    feet->cmdEnd->click();
    delete feet;
    delete points;
}

TEST(PointWindow, ClothoidPointAndItsRadius)
{
    frmRD_Tyukan w(Element::Clothoid);
    w.showModeless();
    EXPECT_EQ(w.caption(), "中心線 クロソイド曲線の中間点計算");
    EXPECT_TRUE(w.txtPR->isVisible());
    // For a clothoid txtR takes the parameter, here 100. At length 50 the radius is 100²/50 = 200,
    // and the tangent has turned 50/(2·200) = 0.125 rad = 7°9′43.1″.
    fill({{w.txtR, "100"}, {w.txtBCTD, "0"}, {w.txtBCX, "0"}, {w.txtBCY, "0"}, {w.txtBCT, "0"}, {w.txtPTD, "50"}});
    w.CheckAndCompute();
    EXPECT_EQ(w.txtPX->text().trimmed(), q("49.922"));
    EXPECT_EQ(w.txtPY->text().trimmed(), q("2.081"));
    EXPECT_EQ(w.txtPT->text(), q("   7° 9′43.101″"));
    EXPECT_EQ(w.txtPR->text().trimmed(), q("200.000"));
    shoot(&w, "frmRD_Tyukan_clothoid");
    // At the KA itself the radius has no value: the error box, the results stay.
    fill({{w.txtPTD, "0"}});
    {
        ScopedDialogs dialogs;
        // Only the answer is given, so the title and text of this box are left unchecked.
        dialogs->expectMessage(Answer::OK);
        w.CheckAndCompute();
    }
    EXPECT_EQ(w.txtPR->text().trimmed(), q("200.000"));
    fill({{w.txtPTD, ""}});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "中間点の追加距離を入力してください。");
        w.CheckAndCompute();
    }
    w.unload();
}

TEST(PointWindow, StraightHidesTheRadiusAndNamesItsLength)
{
    frmRD_Tyukan w(Element::Straight);
    w.showModeless();
    EXPECT_FALSE(w.txtPR->isVisible());
    EXPECT_EQ(w.lblPL->text(), q("直線長（±Ｌ）："));
    // The length is the difference of the chainages, 250 - 200 = 50, laid off at 30°: X = 1000 +
    // 50·cos30 = 1043.301 and Y = 2000 + 50·sin30 = 2025.
    fill({{w.txtBCTD, "200"}, {w.txtBCX, "1000"}, {w.txtBCY, "2000"}, {w.txtBCT, "30"}, {w.txtPTD, "250"}});
    w.CheckAndCompute();
    EXPECT_EQ(w.txtPL->text().trimmed(), q("50.000"));
    EXPECT_EQ(w.txtPX->text().trimmed(), q("1 043.301"));
    EXPECT_EQ(w.txtPY->text().trimmed(), q("2 025.000"));
    w.unload();
}

TEST(PlanHeightWindow, RowsFollowTheChainage)
{
    frmRoadprofilePlan w;
    w.showModeless();
    EXPECT_FALSE(w.txtSezaru->isVisible());
    // The grades are per cent, so the radius is 60 / (2 + 3) · 100 = 1200. The curve reaches half
    // its length to each side of chainage 100, from 70 to 130.
    fill({{w.txti1, "2"}, {w.txtTD0, "100"}, {w.txtFH0, "50"}, {w.txti2, "-3"}, {w.txtVCL, "60"}});
    w.ShowRadius();
    EXPECT_TRUE(w.txtVCR->isVisible());
    EXPECT_EQ(w.txtVCR->text(), q("1200"));
    // Chainage 90 is 20 into the curve. The grade line there is at 50 - 10·0.02 = 49.800, the
    // curve lies 20²/(2·1200) = 0.167 below it, and the planned height is 49.633.
    fill({{w.txtTD, "90"}});
    w.Compute();
    EXPECT_TRUE(w.txtSezaru->isVisible());
    EXPECT_EQ(w.txtSezaru->text(), q("  49.800"));
    EXPECT_EQ(w.txtY->text(), q("   0.167"));
    EXPECT_EQ(w.txtFH->text(), q("  49.633"));
    EXPECT_GT(w.txtFH->y(), w.txtY->y());
    EXPECT_THAT(w.lblCment->text().toStdString(), HasSubstr("求点の計画高が求まりました。"));
    shoot(&w, "frmRoadprofilePlan");
    // Chainage 140 is past the end of the curve at 130, so the height is on the second grade, 50 -
    // 40·0.03 = 48.800. The rows for the curve are hidden and the height moves up into the
    // offset's place.
    fill({{w.txtTD, "140"}});
    w.Compute();
    EXPECT_FALSE(w.txtSezaru->isVisible());
    EXPECT_EQ(w.txtFH->text(), q("  48.800"));
    EXPECT_EQ(w.txtFH->y(), w.txtY->y());
    w.unload();
}

TEST(PlanHeightWindow, EmptyGradeIsADataError)
{
    frmRoadprofilePlan w;
    w.showModeless();
    fill({{w.txtTD0, "100"}, {w.txtFH0, "50"}, {w.txti2, "3"}, {w.txtVCL, "60"}, {w.txtTD, "100"}});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "データエラー", "起点側 計画勾配（ｉ１）を入力してください。");
        w.Compute();
    }
    EXPECT_TRUE(w.txtFH->text().isEmpty());
    // The grade now rises from -2 to 3, so the curve lies above the grade lines: at chainage 100,
    // its middle, it adds 30²/(2·1200) = 0.375 to 50.
    fill({{w.txti1, "-2"}});
    w.Compute();
    EXPECT_EQ(w.txtFH->text(), q("  50.375"));
    w.unload();
}

}  // namespace
}  // namespace zv::zorvatrine::route
