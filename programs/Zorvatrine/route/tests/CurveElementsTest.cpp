// The curve element calculator: the elements of each curve type (the worked values of
// an IA of 60 degrees), the angle text, the faults of curves that cannot be built, and
// the entry window with its two tables.
#include "site/Globals.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "ui/testing/LayoutCheck.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/route/bas_RD_YousoKeisan.h"
#include "Zorvatrine/route/frmRD_YousoData.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <gtest/gtest.h>

namespace zv::zorvatrine::route {
namespace {

using namespace bas_RD_YousoKeisan;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

// Compares at four decimals only: the width-12 padding that LengthText puts before the number is
// trimmed off, so the tables below can hold bare numbers.
std::string f4(double v) { return zv::text::trimmed(LengthText(v, 12)); }

TEST(CurveElements, WorkedValuesOfEveryTypeAtSixtyDegrees)
{
    // Inputs a type does not take, or derives itself, stand as 0 here; type 4 gets no R and type 5
    // no A2, and both appear among the wanted results instead.
    const struct {
        int type;
        double A1, R, A2;
        // Each wanted value carries a pointer to member, so one loop can read a different set of
        // fields for every type; the name serves the failure message only.
        std::vector<std::pair<const char*, std::pair<double CurveElements::*, const char*>>> want;
    } cases[] = {
        {1, 0, 100, 0, {{"TL", {&CurveElements::TL, "57.7350"}}, {"CL", {&CurveElements::CL, "104.7198"}},
                        {"SL", {&CurveElements::SL, "15.4701"}}}},
        {2, 100, 200, 0, {{"L1", {&CurveElements::L1, "50.0000"}}, {"L2", {&CurveElements::L2, "50.0000"}},
                          {"x1", {&CurveElements::x1, "49.9219"}}, {"y1", {&CurveElements::y1, "2.0810"}},
                          {"S01", {&CurveElements::S01, "49.9653"}}, {"dR1", {&CurveElements::dR1, "0.5205"}},
                          {"Xm1", {&CurveElements::Xm1, "24.9870"}}, {"W", {&CurveElements::W, "115.7706"}},
                          {"Tc1", {&CurveElements::Tc1, "140.7576"}}, {"Tc2", {&CurveElements::Tc2, "140.7576"}},
                          {"Lc", {&CurveElements::Lc, "159.4395"}}, {"CL", {&CurveElements::CL, "259.4395"}}}},
        {3, 100, 200, 120, {{"L2", {&CurveElements::L2, "72.0000"}}, {"x2", {&CurveElements::x2, "71.7671"}},
                            {"y2", {&CurveElements::y2, "4.3100"}}, {"S02", {&CurveElements::S02, "71.8964"}},
                            {"dR2", {&CurveElements::dR2, "1.0788"}}, {"Xm2", {&CurveElements::Xm2, "35.9612"}},
                            {"W", {&CurveElements::W, "116.0929"}}, {"Tc1", {&CurveElements::Tc1, "141.4021"}},
                            {"Tc2", {&CurveElements::Tc2, "151.4095"}}, {"Lc", {&CurveElements::Lc, "148.4395"}},
                            {"CL", {&CurveElements::CL, "270.4395"}}}},
        {4, 100, 0, 0, {{"R", {&CurveElements::R, "97.7205"}}, {"L1", {&CurveElements::L1, "102.3327"}},
                        {"L2", {&CurveElements::L2, "102.3327"}}, {"x1", {&CurveElements::x1, "99.5625"}},
                        {"y1", {&CurveElements::y1, "17.5137"}}, {"S01", {&CurveElements::S01, "101.0912"}},
                        {"dR1", {&CurveElements::dR1, "4.4216"}}, {"Xm1", {&CurveElements::Xm1, "50.7023"}},
                        {"W", {&CurveElements::W, "58.9718"}}, {"Tc1", {&CurveElements::Tc1, "109.6741"}},
                        {"Lc", {&CurveElements::Lc, "0.0000"}}, {"CL", {&CurveElements::CL, "204.6653"}}}},
        {5, 100, 200, 0, {{"A2", {&CurveElements::A2, "271.6170"}}, {"L2", {&CurveElements::L2, "368.8790"}},
                          {"x2", {&CurveElements::x2, "338.7190"}}, {"y2", {&CurveElements::y2, "106.6885"}},
                          {"S02", {&CurveElements::S02, "355.1239"}}, {"dR2", {&CurveElements::dR2, "27.5026"}},
                          {"Xm2", {&CurveElements::Xm2, "179.3328"}}, {"Tc1", {&CurveElements::Tc1, "171.9138"}},
                          {"Tc2", {&CurveElements::Tc2, "279.5253"}}, {"W", {&CurveElements::W, "0.0000"}},
                          {"Lc", {&CurveElements::Lc, "0.0000"}}, {"CL", {&CurveElements::CL, "418.8790"}}}},
    };
    // Types 4 and 5 have no arc between the clothoids, hence Lc 0. Type 4 derives R = A1/√(π/3) =
    // 97.7205, so that two equal clothoids use up the whole IA. In type 5 the first clothoid turns
    // 50/(2·200) = 0.125 rad; the remaining 0.9222 rad gives L2 = 2·200·0.9222 = 368.879 and A2 =
    // √(L2·200) = 271.617.
    for (const auto& c : cases) {
        const CurveElements e = ComputeCurveElements(c.type, 60.0, c.A1, c.R, c.A2);
        for (const auto& [name, member] : c.want)
            EXPECT_EQ(f4(e.*(member.first)), member.second) << "type " << c.type << " " << name;
    }
}

// Two angle notations meet here. ComputeCurveElements takes IA packed as degrees.minutes-seconds,
// so 35.042318 means 35° 04′ 23.18″, while IAdeg and IaText work in decimal degrees. A whole
// number such as 60 reads the same in both, so only the packed value would expose a mix-up.
TEST(CurveElements, AngleTextAndPackedInput)
{
    EXPECT_EQ(IaText(60), " 60° 0′ 0.00″");
    const CurveElements e = ComputeCurveElements(1, 35.042318, 0, 100, 0);
    EXPECT_EQ(IaText(e.IAdeg), " 35° 4′23.18″");
    EXPECT_EQ(LengthText(57.73502, 11), "    57.7350");
}

TEST(CurveElements, CurvesThatCannotBeBuiltRaise)
{
    // The error number depends on how the curve fails. For type 5 with IA 10, A1 200 and R 100,
    // the first clothoid alone is 400 long and turns 400/(2·100) = 2 rad, far more than 10°, so no
    // real second parameter remains. A zero A1 in type 4 is expected as Overflow, not as a
    // division by zero.
    const struct {
        int type;
        double ia, A1, R, A2;
        int error;
    } cases[] = {{2, 60, 100, 0, 0, zv::text::err::DivisionByZero},  {3, 60, 100, 0, 120, zv::text::err::DivisionByZero},
                 {5, 60, 100, 0, 0, zv::text::err::DivisionByZero},  {4, 0, 100, 0, 0, zv::text::err::DivisionByZero},
                 {4, -30, 100, 0, 0, zv::text::err::InvalidCall},   {5, 10, 200, 100, 0, zv::text::err::InvalidCall},
                 {4, 60, 0, 0, 0, zv::text::err::Overflow}};
    for (const auto& c : cases) {
        // Starts at 0 so that a curve which raises nothing fails the comparison below, since every
        // expected error is a real number.
        int got = 0;
        try {
            ComputeCurveElements(c.type, c.ia, c.A1, c.R, c.A2);
        } catch (const zv::text::RuntimeError& e) {
            got = e.number();
        }
        EXPECT_EQ(got, c.error) << "type " << c.type << " IA " << c.ia;
    }
    // A zero parameter in a standard clothoid is no fault: the curve tends to a circle.
    const CurveElements e = ComputeCurveElements(2, 60, 0, 100, 0);
    // With A1 = 0 both clothoids have length 0, and the arc takes the full 60°: the same 104.7198
    // as type 1.
    EXPECT_NEAR(e.CL, 100 * M_PI / 3, 1e-9);
}

// Each test gets its own window, so IP numbering starts again at 1. The global site state is
// shared by all tests, which is why it is reset both before the window is shown and after it is
// closed.
class CurveElementsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        zv::site::resetState();
        w.showModeless();
    }
    void TearDown() override
    {
        // A test may already have closed the window; "終了" is pressed only while it is still
        // loaded.
        if (w.isLoaded())
            w.cmdEnd_Click();
        zv::site::resetState();
    }
    frmRD_YousoData w;
};

// One IP number sequence runs through all curve types: two circles take 1 and 2, and the clothoid
// after them takes 3.
TEST_F(CurveElementsWindow, TablesAreNumberedByIpAndFilledInPlace)
{
    EXPECT_EQ(w.CurveType(), 1);
    EXPECT_FALSE(w.txtA1->isVisible());
    w.txtIA->setText("60");
    w.txtR->setText("100");
    w.cmdStart_Click();
    frmRD_YousoTan* tan = w.circleTable();
    ASSERT_NE(tan, nullptr);
    EXPECT_EQ(tan->txtIPNo->text().toStdString(), "1");
    EXPECT_EQ(tan->txtIA->text().toStdString(), " 60° 0′ 0.00″");
    // The circle table's texts are compared untrimmed, so the leading padding and the trailing
    // blanks are part of what is checked.
    EXPECT_EQ(tan->txtTL->text().toStdString(), "    57.7350       ");
    EXPECT_EQ(tan->txtCL->text().toStdString(), "   104.7198       ");
    EXPECT_EQ(tan->txtSL->text().toStdString(), "    15.4701       ");
    w.cmdStart_Click();
    EXPECT_EQ(w.circleTable(), tan);   // the open table is filled again
    EXPECT_EQ(tan->txtIPNo->text().toStdString(), "2");

    w.Option2->click();   // another type closes the table and empties the fields
    EXPECT_EQ(w.circleTable(), nullptr);
    EXPECT_TRUE(w.txtIA->text().isEmpty());
    EXPECT_EQ(w.lblA1->text().toStdString(), "Ａ ：");
    w.txtIA->setText("60");
    w.txtA1->setText("100");
    w.txtR->setText("200");
    w.cmdStart_Click();
    frmRD_YousoKuro* kuro = w.clothoidTable();
    ASSERT_NE(kuro, nullptr);
    EXPECT_EQ(kuro->txtIPNo->text().toStdString(), "3");
    // The two clothoids of an IP are numbered from it, as IP number, hyphen, 1 or 2.
    EXPECT_EQ(kuro->txtKNo1->text().toStdString(), "3-1");
    EXPECT_EQ(kuro->txtKNo2->text().toStdString(), "3-2");
    EXPECT_EQ(kuro->txtR->text().toStdString(), "   200.0000");
    EXPECT_EQ(kuro->txtTc1->text().toStdString(), " 140.7576");
    EXPECT_EQ(kuro->txtCL->text().toStdString(), " 259.4395");
    EXPECT_EQ(kuro->txtLc->text().trimmed().toStdString(), "159.4395");
    // Three successful calculations have used 1 to 3, so this is the number the next one will
    // take.
    EXPECT_EQ(w.NextIPNo(), 4);
}

// In type 5 the second parameter is a result, not an entry: the user types only IA, A1 and R, and
// the table must show the derived A2.
TEST_F(CurveElementsWindow, AnAsymmetricConvexPairShowsItsSecondParameter)
{
    w.Option5->click();
    w.txtIA->setText("60");
    w.txtA1->setText("100");
    w.txtR->setText("200");
    w.cmdStart_Click();
    frmRD_YousoKuro* kuro = w.clothoidTable();
    ASSERT_NE(kuro, nullptr);
    EXPECT_EQ(kuro->txtIPNo->text().toStdString(), "1");
    const std::pair<QLineEdit*, const char*> want[] = {{kuro->txtA2, "271.6170"},
                                                       {kuro->txtTc1, "171.9138"},
                                                       {kuro->txtTc2, "279.5253"},
                                                       {kuro->txtCL, "418.8790"}};
    for (const auto& [box, text] : want)
        EXPECT_EQ(box->text().trimmed().toStdString(), text) << box->objectName().toStdString();
    w.cmdStart_Click();
    // Reads through the pointer taken before the second calculation, which relies on the open
    // table being refilled rather than replaced.
    EXPECT_EQ(kuro->txtIPNo->text().toStdString(), "2");
}

// An IA of 0 leaves type 4 without a radius, which raises a division by zero. The window must turn
// that into the error box, open no table, use up no IP number and leave AbortFlag clear, so that
// the next calculation can run.
TEST_F(CurveElementsWindow, AFailedComputationShowsTheErrorBoxAndKeepsTheNumber)
{
    w.Option4->click();
    EXPECT_FALSE(w.txtR->isVisible());
    w.txtIA->setText("0");
    w.txtA1->setText("100");
    ScopedDialogs dialogs;
    // The expected box has to be registered before the click, because the calculation raises it
    // while cmdStart_Click is still running.
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ");
    w.cmdStart_Click();
    EXPECT_EQ(w.clothoidTable(), nullptr);
    EXPECT_EQ(w.NextIPNo(), 1);
    EXPECT_EQ(zv::site::gs().AbortFlag, 0);
}

TEST(CurveElementTables, ReadWhole)
{
    using zv::ui::testing::WindowHost;
    // Type 3 with unequal parameters gives the two sides different values. The second lambda below
    // holds this result by reference, so it must live until that check has finished.
    const CurveElements e = ComputeCurveElements(3, 60, 100, 200, 120);
    zv::ui::testing::expectReadsWhole({"frmRD_YousoTan", [](WindowHost& host) -> QWidget* {
                                           auto* t = new frmRD_YousoTan();
                                           // A two-digit IP number makes the number fields, and
                                           // the clothoid numbers built from them, wider than in
                                           // the tests above.
                                           t->fill(12, ComputeCurveElements(1, 60, 0, 100, 0));
                                           return host.show(t);
                                       }});
    zv::ui::testing::expectReadsWhole({"frmRD_YousoKuro", [&e](WindowHost& host) -> QWidget* {
                                           auto* t = new frmRD_YousoKuro();
                                           t->fill(12, e);
                                           return host.show(t);
                                       }});
}

}  // namespace
}  // namespace zv::zorvatrine::route
