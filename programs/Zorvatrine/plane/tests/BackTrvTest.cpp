// The resection: the sample's positions by both methods, the angle at P across north, known
// points all around P, the hidden second point of the two-point method, and the window's boxes and keys.
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/plane/BackTrv.h"
#include "Zorvatrine/plane/frmBackTrv.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <numbers>
#include <random>

namespace zv::zorvatrine::plane {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

BackTrv::Input sample()
{
    BackTrv::Input in;
    in.X[1] = 200, in.Y[1] = 200, in.A[1] = 0.0005, in.S[1] = 134.531;
    in.X[2] = 250, in.Y[2] = 300, in.A[2] = 45.4745, in.S[2] = 150.338;
    in.X[3] = 220, in.Y[3] = 380, in.A[3] = 78.5145, in.S[3] = 150.001;
    return in;
}

TEST(BackTrv, SampleByTheThreePointMethod)
{
    const auto lines = BackTrv::ResultLines(BackTrv::ComputeResection(sample(), BackTrv::ThreePoint));
    EXPECT_THAT(lines, ElementsAre(" 後方交会法", "", "  組合せ       Ｘ           Ｙ        残差",
                                   "                 m            m        m",
                                   " Δ2,1,P       99.992      289.984    0.014",
                                   " Δ3,1,P      100.004      289.997    0.006",
                                   " Δ1,2,P       99.995      289.993    0.005",
                                   " Δ3,2,P       99.994      290.016    0.019",
                                   " Δ1,3,P      100.004      289.993    0.007",
                                   " Δ2,3,P      100.001      289.998    0.003", "",
                                   "  平均値       99.998      289.997"));
}

TEST(BackTrv, TwoPointMethodUsesTheThirdFieldsAndIgnoresTheSecond)
{
    auto in = sample();
    const auto r = BackTrv::ComputeResection(in, BackTrv::TwoPoint);
    ASSERT_EQ(r.positions.size(), 2u);
    EXPECT_EQ(r.positions[0].label, "Δ2,1,P");
    EXPECT_DOUBLE_EQ(r.positions[0].X, 100.004);
    EXPECT_DOUBLE_EQ(r.positions[0].Y, 289.997);
    EXPECT_EQ(r.positions[1].label, "Δ1,2,P");
    EXPECT_DOUBLE_EQ(r.positions[1].X, 100.004);
    EXPECT_DOUBLE_EQ(r.positions[1].Y, 289.993);
    EXPECT_DOUBLE_EQ(r.meanX, 100.004);
    EXPECT_DOUBLE_EQ(r.meanY, 289.995);
    EXPECT_NEAR(r.positions[0].residual, 0.002, 1e-9);
    in.X[2] = -5000, in.Y[2] = 1e6, in.A[2] = 300, in.S[2] = 0;
    const auto again = BackTrv::ComputeResection(in, BackTrv::TwoPoint);
    EXPECT_DOUBLE_EQ(again.meanX, r.meanX);
    EXPECT_DOUBLE_EQ(again.meanY, r.meanY);
}

TEST(BackTrv, DirectionsAcrossNorthAndExactTriangles)
{
    // P at the origin sees 1 at (100, 0), 2 at (0, 100) and 3 at (-100, 0); the
    // directions are turned so that 1 lies at 350° and 2 at 80°: A2 < A1.
    BackTrv::Input in;
    in.X[1] = 100, in.Y[1] = 0, in.A[1] = 350, in.S[1] = 100;
    in.X[2] = 0, in.Y[2] = 100, in.A[2] = 80, in.S[2] = 100;
    in.X[3] = -100, in.Y[3] = 0, in.A[3] = 170, in.S[3] = 100;
    const auto r = BackTrv::ComputeResection(in, BackTrv::ThreePoint);
    for (const auto& p : r.positions) {
        EXPECT_NEAR(p.X, 0, 1e-9) << p.label;
        EXPECT_NEAR(p.Y, 0, 1e-9) << p.label;
    }
    // Side 3 -> 1 runs due north, so its reverse 1 -> 3 sums to exactly 360.
    EXPECT_NEAR(r.meanX, 0, 1e-9);
}

// Observations at P of known points at the given bearings (degrees clockwise from +X) and
// distances, with the instrument's zero turned by `zero` degrees; directions as typed
// (packed degrees, minutes, seconds).
BackTrv::Input observedFrom(double Px, double Py, const double bearing[3], const double distance[3], double zero)
{
    const auto packed = [](double deg) {
        deg = std::fmod(deg + 720, 360);
        const double d = std::floor(deg);
        const double m = std::floor((deg - d) * 60);
        const double sec = ((deg - d) * 60 - m) * 60;
        return d + m / 100 + sec / 10000;
    };
    BackTrv::Input in;
    for (int k = 1; k <= 3; ++k) {
        const double t = bearing[k - 1] * std::numbers::pi / 180;
        in.X[k] = Px + distance[k - 1] * std::cos(t);
        in.Y[k] = Py + distance[k - 1] * std::sin(t);
        in.A[k] = packed(bearing[k - 1] - zero);
        in.S[k] = distance[k - 1];
    }
    return in;
}

TEST(BackTrv, KnownPointsAroundPGiveP)
{
    // Angles at P above 180° between a pair of known points: each triangle is solved with
    // its own interior angle, on the side of the base where P lies.
    struct Case {
        double bearing[3], distance[3], zero;
    } cases[] = {
        {{0, 120, 240}, {100, 100, 100}, 0},
        {{0, 120, 240}, {100, 100, 100}, 37.5},
        {{10, 200, 300}, {80, 450, 230}, 300},
        {{350, 100, 185}, {600, 20, 310}, 90},
        {{0, 179, 181}, {100, 100, 100}, 0},
    };
    for (const auto& c : cases) {
        const auto in = observedFrom(-12345.678, 23456.789, c.bearing, c.distance, c.zero);
        for (int method : {BackTrv::ThreePoint, BackTrv::TwoPoint}) {
            const auto r = BackTrv::ComputeResection(in, method);
            for (const auto& p : r.positions) {
                EXPECT_NEAR(p.X, -12345.678, 0.001) << p.label << " bearing " << c.bearing[1] << " method " << method;
                EXPECT_NEAR(p.Y, 23456.789, 0.001) << p.label << " bearing " << c.bearing[1] << " method " << method;
            }
        }
    }
    std::mt19937 random(80);
    std::uniform_real_distribution<double> bearing(0, 360), distance(5, 600);
    for (int i = 0; i < 2000; ++i) {
        const double b[3] = {bearing(random), bearing(random), bearing(random)};
        const double d[3] = {distance(random), distance(random), distance(random)};
        const auto r = BackTrv::ComputeResection(observedFrom(1000, -2000, b, d, bearing(random)), BackTrv::ThreePoint);
        // P on or next to the line through two known points leaves that triangle flat
        // and its angles ill-determined; keep to triangles with room at P.
        bool flat = false;
        for (int j = 0; j < 3; ++j)
            flat = flat || std::fabs(std::sin((b[j] - b[(j + 1) % 3]) * std::numbers::pi / 180)) < 0.05;
        if (flat)
            continue;
        EXPECT_NEAR(r.meanX, 1000, 0.001) << i;
        EXPECT_NEAR(r.meanY, -2000, 0.001) << i;
    }
}

TEST(BackTrv, ZeroLengthIsAFault)
{
    auto in = sample();
    in.S[1] = 0;
    EXPECT_THROW(BackTrv::ComputeResection(in, BackTrv::ThreePoint), zv::text::RuntimeError);
    in = sample();
    in.X[2] = in.X[1], in.Y[2] = in.Y[1];
    EXPECT_THROW(BackTrv::ComputeResection(in, BackTrv::ThreePoint), zv::text::RuntimeError);
}

class BackTrvWindow : public ::testing::Test {
protected:
    void SetUp() override { zv::site::resetState(); }
    void TearDown() override { zv::site::resetState(); }
    static std::vector<std::string> list(const frmBackTrv& w)
    {
        std::vector<std::string> out;
        for (int i = 0; i < w.List1->count(); ++i)
            out.push_back(w.List1->item(i)->text().toStdString());
        return out;
    }
};

TEST_F(BackTrvWindow, OpensWithTheSampleAndCalculatesOnLeavingTheLastDistance)
{
    frmBackTrv w;
    w.showModeless();
    EXPECT_EQ(w.caption(), "後方交会法 座標計算");
    EXPECT_TRUE(w.Option3->isChecked());
    EXPECT_EQ(w.txtA[2]->text().toStdString(), "45.4745");
    EXPECT_EQ(w.List1->count(), 0);
    EXPECT_TRUE(w.sketch("lin3")->isHidden());
    w.field_LostFocus(w.txtS[3]);
    auto got = list(w);
    ASSERT_EQ(got.size(), 12u);
    EXPECT_EQ(got[4], " Δ2,1,P       99.992      289.984    0.014");
    EXPECT_EQ(got[11], "  平均値       99.998      289.997");

    w.Option2->click();
    EXPECT_TRUE(w.fraK[2]->isHidden());
    EXPECT_EQ(w.fraK[3]->title().toStdString(), "既知点２");
    EXPECT_EQ(w.lblX3->text().toStdString(), "Ｘ２=");
    EXPECT_FALSE(w.sketch("lin3")->isHidden());
    EXPECT_TRUE(w.sketch("ten2")->isHidden());
    EXPECT_EQ(w.List1->count(), 12);   // switching neither clears nor recalculates
    w.field_LostFocus(w.txtS[3]);
    got = list(w);
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[7], "  平均値      100.004      289.995");
    // Leaving the first box of a group clears the list.
    w.field_LostFocus(w.txtA[1]);
    EXPECT_EQ(w.List1->count(), 0);

    w.Option3->click();
    EXPECT_FALSE(w.fraK[2]->isHidden());
    EXPECT_EQ(w.fraD[3]->title().toStdString(), "入力ﾃﾞｰﾀ ３");
}

TEST_F(BackTrvWindow, EnterOrderFollowsTheMethod)
{
    frmBackTrv w;
    w.showModeless();
    EXPECT_EQ(w.nextField(w.txtY[1]), w.txtX[2]);
    EXPECT_EQ(w.nextField(w.txtS[1]), w.txtA[2]);
    EXPECT_EQ(w.nextField(w.txtS[3]), w.txtX[1]);
    w.Option2->click();
    EXPECT_EQ(w.nextField(w.txtY[1]), w.txtX[3]);
    EXPECT_EQ(w.nextField(w.txtS[1]), w.txtA[3]);
}

TEST_F(BackTrvWindow, BoxesShowTheirNumberAndBadDataGivesTheErrorBox)
{
    frmBackTrv w;
    w.showModeless();
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {{"12.50", "12.5"}, {"", "0"}, {".5", "0.5"}, {" 12 ", "12"}};
    for (const auto& c : cases) {
        w.txtY[2]->setText(c.typed);
        w.field_LostFocus(w.txtY[2]);
        EXPECT_EQ(w.txtY[2]->text().toStdString(), c.kept) << c.typed;
    }
    w.ClearInputs();
    EXPECT_EQ(w.txtX[1]->text().toStdString(), "");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰ番号  11"));
    w.field_LostFocus(w.txtS[3]);
    EXPECT_EQ(w.List1->count(), 0);
    EXPECT_EQ(zv::site::gs().AbortFlag, 0);
    dialogs->verifyAllUsed();
}

// A distance of 0 or two known points at one place make a triangle side of 0, which the
// resection divides by: typed over the sample and the last distance left with Enter, the
// common error box names the boxes, and no position is listed. A negative distance is
// refused by its range as it is left.
TEST_F(BackTrvWindow, ATriangleSideOfZeroNamesItsBoxesInTheErrorBox)
{
    namespace keyboard = zv::ui::testing::keyboard;
    frmBackTrv w;
    w.showModeless();
    w.activateWindow();
    const std::string x1 = w.txtX[1]->text().toStdString(), y1 = w.txtY[1]->text().toStdString();
    const struct {
        std::vector<std::pair<QLineEdit*, std::string>> typed;
        std::string text;
    } cases[] = {
        {{{w.txtS[1], "0"}}, "0 で除算しました。\n「入力ﾃﾞｰﾀ １ 距離」が 0 です。"},
        {{{w.txtX[2], x1}, {w.txtY[2], y1}}, "0 で除算しました。\n「既知点１」と「既知点２」が同じ点です。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> kept;
        for (const auto& [box, typed] : c.typed) {
            kept.push_back(box->text().toStdString());
            keyboard::clickInto(box);
            keyboard::retypeInto(box, typed);
        }
        keyboard::clickInto(w.txtS[3]);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr(c.text));
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_EQ(w.List1->count(), 0);
        for (size_t i = 0; i < kept.size(); ++i) {
            keyboard::clickInto(c.typed[i].first);
            keyboard::retypeInto(c.typed[i].first, kept[i]);
        }
    }
    keyboard::clickInto(w.txtS[2]);
    keyboard::retypeInto(w.txtS[2], "-50");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「入力ﾃﾞｰﾀ ２ 距離」の 「-50」 は入力できる範囲を外れています"));
    keyboard::pressEnter();
    dialogs->verifyAllUsed();
    EXPECT_TRUE(keyboard::hasFocus(w.txtS[2]));
}

}  // namespace
}  // namespace zv::zorvatrine::plane
