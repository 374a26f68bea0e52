// The composite slope: the worked cases in both units, the 割分厘 text, the faults, and
// the window's boxes.
#include "site/Globals.h"
#include "text/RuntimeError.h"
#include "ui/testing/ScriptedDialogs.h"
#include "Zorvatrine/plane/AngleText.h"
#include "Zorvatrine/plane/CompSlope.h"
#include "Zorvatrine/plane/frmCompSlope.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::plane {
namespace {

using ::testing::HasSubstr;
using zv::ui::Answer;
using zv::ui::testing::ScopedDialogs;

// Results are compared as printed text, so rounding and padding count as well as the value. With θ
// 90° and ratios 1 and 2 the composite ratio is √(1² + 2²) = 2.23607, printed as 2割 2分 3厘 607. The
// row with -1 and -2 expects the same texts as 1 and 2, so the signs of the slopes must not reach
// the result.
TEST(CompSlope, WorkedCases)
{
    struct Case {
        double theta, i1, i2;
        int unit;
        const char* alpha;
        const char* beta;
        const char* gamma;
    } cases[] = {
        {90, 1, 1, CompSlope::Ratio, " 135° 0′ 0.000″", " 135° 0′ 0.000″", " 1割 4分 1厘 421"},
        {90, 1, 2, CompSlope::Ratio, " 153°26′ 5.816″", " 116°33′54.184″", " 2割 2分 3厘 607"},
        {270, 1, 2, CompSlope::Ratio, "  26°33′54.184″", "  63°26′ 5.816″", " 2割 2分 3厘 607"},
        {90, 30, 60, CompSlope::Angle, " 108°26′ 5.816″", " 161°33′54.184″", "  28°42′37.853″"},
        {90, 45, 45, CompSlope::Angle, " 135° 0′ 0.000″", " 135° 0′ 0.000″", "  35°15′51.803″"},
        {90, -1, -2, CompSlope::Ratio, " 153°26′ 5.816″", " 116°33′54.184″", " 2割 2分 3厘 607"},
    };
    for (const auto& c : cases) {
        const auto r = CompSlope::Compute(c.theta, c.i1, c.i2, c.unit);
        EXPECT_EQ(dmsText(r.alpha), c.alpha) << c.theta << " " << c.i1 << " " << c.i2;
        EXPECT_EQ(dmsText(r.beta), c.beta);
        // gamma comes back in the unit of the input: degrees for Angle, a plain ratio for Ratio.
        // Each needs its own formatter.
        EXPECT_EQ(c.unit == CompSlope::Angle ? dmsText(r.gamma) : CompSlope::WariText(r.gamma), c.gamma);
        // The two angles and θ together make a full circle, whichever way θ opens: θ 90 leaves 270
        // (135 + 135) and θ 270 leaves 90 (26.565 + 63.435).
        EXPECT_NEAR(r.alpha + r.beta, 360 - c.theta, 1e-9);
    }
}

// The whole part becomes 割, the first two decimals 分 and 厘, and three more digits follow, so
// 1.54032 reads 1, 5, 4, 032. A whole part of 0 is dropped, but zero digits after it are kept, as
// 12 shows. Too large a value throws instead of giving a wrong text.
TEST(CompSlope, WariTextAndFaults)
{
    EXPECT_EQ(CompSlope::WariText(1.54032), " 1割 5分 4厘 032");
    EXPECT_EQ(CompSlope::WariText(0.54032), " 5分 4厘 032");
    EXPECT_EQ(CompSlope::WariText(12), " 12割 0分 0厘 000");
    EXPECT_THROW(CompSlope::WariText(40000), zv::text::RuntimeError);
    EXPECT_THROW(CompSlope::Compute(180, 1, 1, CompSlope::Ratio), zv::text::RuntimeError);
    EXPECT_THROW(CompSlope::Compute(90, 0, 1, CompSlope::Angle), zv::text::RuntimeError);
    EXPECT_THROW(CompSlope::Compute(90, 1, 0, CompSlope::Ratio), zv::text::RuntimeError);
}

// The site state is global, so it is reset on both sides of a test and nothing set here reaches
// the next one.
class CompSlopeWindow : public ::testing::Test {
protected:
    void SetUp() override { zv::site::resetState(); }
    void TearDown() override { zv::site::resetState(); }
    // An empty list gives "", so a missing result fails as a text comparison instead of
    // dereferencing a null item.
    static std::string first(QListWidget* list) { return list->count() ? list->item(0)->text().toStdString() : ""; }
};

// The LostFocus handlers are called by hand because setText moves no focus. The order matters:
// leaving the first box clears the results, leaving the second drops the sign of the slope, and
// leaving the third computes.
TEST_F(CompSlopeWindow, CalculatesOnLeavingTheThirdBox)
{
    frmCompSlope w;
    w.showModeless();
    EXPECT_EQ(w.caption(), "合成勾配の計算");
    EXPECT_TRUE(w.Option1->isChecked());
    w.Option2->click();
    EXPECT_EQ(w.SlopeUnit, 2);
    w.Text1->setText("90");
    w.Text2->setText("-1");
    w.Text3->setText("1");
    w.Text1_LostFocus();
    w.Text2_LostFocus();
    EXPECT_EQ(w.Text2->text().toStdString(), "1");
    w.Text3_LostFocus();
    EXPECT_EQ(first(w.List1), " 135° 0′ 0.000″");
    EXPECT_EQ(first(w.List3), " 1割 4分 1厘 421");
    EXPECT_EQ(w.List3->count(), 1);
    // Changing the unit neither clears nor converts; leaving the first box clears.
    w.Option1->click();
    EXPECT_EQ(first(w.List3), " 1割 4分 1厘 421");
    // Only the results are cleared; θ keeps its 90, which the calculation with 30 and 60 below
    // relies on.
    w.Text1_LostFocus();
    EXPECT_EQ(w.List1->count(), 0);
    w.Text2->setText("30");
    w.Text3->setText("60");
    w.Text3_LostFocus();
    EXPECT_EQ(first(w.List3), "  28°42′37.853″");
}

// Both faults start in the third box's handler and must end in the error box there, with the lists
// empty and AbortFlag still 0. Each message is expected before the handler runs, since the box
// opens inside that call.
TEST_F(CompSlopeWindow, FaultsGiveTheErrorBoxAndNoResult)
{
    frmCompSlope w;
    w.showModeless();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰが発生しました。"));
    w.Text1->setText("180");
    w.Text2->setText("1");
    w.Text3->setText("1");
    w.Text3_LostFocus();
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰ番号  11"));
    w.Text1->setText("90");
    // An empty slope counts as 0, so the calculation stops with error number 11, division by zero.
    w.Text2->setText("");
    w.Text3_LostFocus();
    dialogs->verifyAllUsed();
    EXPECT_EQ(w.List1->count(), 0);
    EXPECT_EQ(zv::site::gs().AbortFlag, 0);
}

}  // namespace
}  // namespace zv::zorvatrine::plane
