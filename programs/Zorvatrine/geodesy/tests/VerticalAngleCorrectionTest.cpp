// The vertical-angle correction of reciprocal observations: the worked example on both
// sides, the texts, and the window's order of work.
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/geodesy/frmKoutei_Hosei.h"
#include "Zorvatrine/geodesy/KouteiHosei.h"

#include <QLineEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::geodesy {
namespace {

using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

TEST(VerticalAngleCorrection, BothSidesOfTheWorkedExample)
{
    // The angle arguments are packed as degrees.minutes: 2.3 is 2°30′ and -2.31 is -2°31′. The
    // returned x and V are decimal degrees.
    const double g = 1.5, m = 1.6, D = 500;
    const auto one = KouteiHosei::correctSide(g, m, D, 1.45, 1.7, 2.3);
    // The heights leave (1.45 - 1.5) + (1.6 - 1.7) = -0.15 m, which times cos 2°30′ over 500 m is
    // about -61.82 seconds. Added to 2°30′ it gives the 2°28′58″ below.
    EXPECT_NEAR(one.x * 3600, -61.82, 0.01);
    EXPECT_EQ(KouteiHosei::angleText(one.x), "-  0° 1′ 2″");
    EXPECT_EQ(KouteiHosei::angleText(one.V), "+  2°28′58″");
    EXPECT_EQ(KouteiHosei::heightText(one.dh), "    21.577  ");
    // The other side swaps g and m: (1.55 - 1.6) + (1.5 - 1.4) = 0.05 m raises -2°31′ by 21
    // seconds.
    const auto two = KouteiHosei::correctSide(m, g, D, 1.55, 1.4, -2.31);
    EXPECT_EQ(KouteiHosei::angleText(two.x), "+  0° 0′21″");
    EXPECT_EQ(KouteiHosei::angleText(two.V), "-  2°30′39″");
    EXPECT_EQ(KouteiHosei::heightText(two.dh), "   -21.788  ");
    // Heights that cancel leave the angle as observed.
    const auto same = KouteiHosei::correctSide(g, m, D, 1.5, 1.6, 2.3);
    EXPECT_EQ(KouteiHosei::angleText(same.x), "+  0° 0′ 0″");
    EXPECT_DOUBLE_EQ(same.V, 2.5);
}

TEST(VerticalAngleCorrection, TextsAndFaults)
{
    // The sign comes from the value before rounding, so a tenth of a second below zero still shows
    // a minus.
    EXPECT_EQ(KouteiHosei::angleText(-0.1 / 3600), "-  0° 0′ 0″");
    // 59.99999 minutes are 59′59.9994″, so the rounded 60 seconds must carry through the minutes
    // into the degrees.
    EXPECT_EQ(KouteiHosei::angleText(59.99999 / 60), "+  1° 0′ 0″");
    EXPECT_EQ(KouteiHosei::boxText(1.5, 3), "1.500");
    EXPECT_EQ(KouteiHosei::boxText(5.04231, 4), "5.0423");
    EXPECT_EQ(KouteiHosei::boxText(0, 3), "0.000");
    EXPECT_THROW(KouteiHosei::correctSide(1.5, 1.6, 0, 1.45, 1.7, 2.3), zv::text::RuntimeError);
    // A height difference of 5 over a distance of 1 would need the arcsine of 5.
    EXPECT_THROW(KouteiHosei::correctSide(0, 0, 1, 5, 0, 0), zv::text::RuntimeError);
}

// The window is a member, so it is built before SetUp() resets the site state and destroyed after
// TearDown() has reset it again.
class VerticalAngleWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        zv::site::resetState();
        w.showModeless();
        w.activateWindow();
    }
    void TearDown() override { zv::site::resetState(); }
    // Sets the text without key events and calls the leave handler by hand. The V boxes are left
    // out, because entering V1 and leaving V2 start calculations that the tests trigger
    // themselves.
    void type(QLineEdit* box, const char* text)
    {
        box->setText(text);
        if (box != w.txt_V1 && box != w.txt_V2)
            w.lengthLostFocus(box);
    }
    static std::string text(const QLineEdit* box) { return box->text().toStdString(); }

    frmKoutei_Hosei w;
};

TEST_F(VerticalAngleWindow, EnterInV1ComputesTheMetersSideAndLeavingV2TheOther)
{
    for (auto [box, t] : {std::pair{w.txt_g, "1.5"}, {w.txt_m, "1.6"}, {w.txt_D, "500"}, {w.txt_i1, "1.45"},
                          {w.txt_f2, "1.7"}, {w.txt_V1, "2.3"}, {w.txt_i2, "1.55"}, {w.txt_f1, "1.4"}})
        type(box, t);
    EXPECT_EQ(text(w.txt_g), "1.500");
    w.boxEnter(w.txt_V1);
    EXPECT_EQ(text(w.txt_V1), "2.3000");
    EXPECT_EQ(text(w.txt_V12), "+  2°28′58″");
    EXPECT_EQ(text(w.txt_dh1), "    21.577  ");
    EXPECT_EQ(w.focusWidget(), w.txt_i2);
    // i2 and f1 are already filled, yet the other side stays empty until V2 is left.
    EXPECT_EQ(text(w.txt_x2), "");
    w.txt_V2->setText("-2.31");
    w.txt_V2_LostFocus();
    EXPECT_EQ(text(w.txt_x2), "+  0° 0′21″");
    EXPECT_EQ(text(w.txt_dh2), "   -21.788  ");
    EXPECT_EQ(w.focusWidget(), w.txt_g);
    w.cmdDataClear_Click();
    EXPECT_EQ(text(w.txt_D), "");
    EXPECT_EQ(text(w.txt_dh2), "");
}

TEST_F(VerticalAngleWindow, ZeroDistanceGivesTheErrorBoxAndNoResults)
{
    type(w.txt_i1, "1");
    w.txt_V1->setText("2");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::_);
        w.boxEnter(w.txt_V1);
    }
    EXPECT_EQ(text(w.txt_x1), "");
    // A failed side does not move on to txt_i2 as a computed one does.
    EXPECT_EQ(w.focusWidget(), w.txt_g);
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::_);
        w.txt_V2_LostFocus();
    }
    EXPECT_EQ(text(w.txt_V22), "");
    // The error is reported without raising the abort flag.
    EXPECT_EQ(zv::site::gs().AbortFlag, 0);
}

// A distance of 0, or one too short for the heights it reduces (the arcsine of more than
// 1), typed along the Enter chain: the common error box names 測定距離(D) and no result
// of the side is shown.
TEST_F(VerticalAngleWindow, ADistanceTheHeightsCannotBeReducedToIsNamedInTheErrorBox)
{
    namespace keyboard = zv::ui::testing::keyboard;
    // In the second case (5 - 1.5) + (1.6 - 1.7) = 3.4 m over 0.1 m gives a ratio near 34, far
    // above 1.
    const struct {
        const char* D;
        const char* i1;
        std::string text;
    } cases[] = {
        {"0", "1.45", "0 で除算しました。\n「測定距離(D)」が 0 です。"},
        {"0.1", "5", "プロシージャの呼び出し、または引数が不正です。\n「測定距離(D)」が高さの差より短い値です。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        keyboard::clickInto(w.txt_g);
        for (auto [box, typed] : {std::pair{w.txt_g, "1.5"}, {w.txt_m, "1.6"}, {w.txt_D, c.D}, {w.txt_i1, c.i1},
                                  {w.txt_f2, "1.7"}})
            keyboard::enterInto(box, typed);
        // The answer is scripted before Enter in V1, since the box opens while that key is
        // handled.
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::HasSubstr(c.text));
        keyboard::enterInto(w.txt_V1, "2.3");
        dialogs->verifyAllUsed();
        EXPECT_EQ(text(w.txt_x1), "");
        EXPECT_EQ(text(w.txt_dh1), "");
    }
}

}  // namespace
}  // namespace zv::zorvatrine::geodesy
