// The windows that only show values: the inverse in its three modes, the triangle and
// the quick area. They register nothing and write no report.
#include "CalcWindowFixture.h"
#include "ui/testing/ScriptedDialogs.h"
#include "ValueWindows.h"

#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <gtest/gtest.h>

namespace zv::prepcalc {
namespace {

using testing::CalcWindowTest;
using ui::Answer;
using ui::testing::ScopedDialogs;

class ValueWindowsTest : public CalcWindowTest {
protected:
    void SetUp() override
    {
        CalcWindowTest::SetUp();
        writePoints({{1, "P1", 0, 0}, {2, "P2", 30, 40}, {3, "P3", 30, 0}, {4, "P4", 0, 40}});
    }
    void expectNoFilesWritten()
    {
        for (const auto& entry : std::filesystem::directory_iterator(siteFolder()))
            EXPECT_EQ(entry.path().filename().string().rfind("Z_", 0), std::string::npos) << entry.path();
        EXPECT_EQ(stored(5).empty(), true);
    }
};

TEST_F(ValueWindowsTest, InverseSingleRadialAndContinuous)
{
    auto& w = open<frmZ_ST_Keisan>(2);
    EXPECT_EQ(w.caption(), "逆座標（Ｓ・Ｔ） 計算");
    EXPECT_FALSE(w.cmdKitenHenko->isEnabled());
    EXPECT_FALSE(w.findChild<QLineEdit*>("txtPS")->isEnabled());
    pick({1, 2});
    EXPECT_EQ(w.text("txtPS"), "          50.000m");
    EXPECT_EQ(w.text("txtPT"), "  53° 7′48.368″");
    pick({3});   // single: a new base point, the results emptied
    EXPECT_EQ(w.text("txtNo1"), "3");
    EXPECT_EQ(w.text("txtPS"), "");

    // Radial: every pick after the base is a new sight from the same base.
    w.findChild<QRadioButton*>("Option2")->click();
    EXPECT_EQ(w.text("txtNo1"), "");
    EXPECT_TRUE(w.cmdKitenHenko->isEnabled());
    pick({1, 2, 3});
    EXPECT_EQ(w.text("txtNo1"), "1");
    EXPECT_EQ(w.text("txtNo2"), "3");
    EXPECT_EQ(w.text("txtPS"), "          30.000m");
    w.cmdKitenHenko->click();
    EXPECT_EQ(w.text("txtPS"), "");
    pick({4});
    EXPECT_EQ(w.text("txtNo1"), "4");

    // Continuous: each sight becomes the next base.
    w.findChild<QRadioButton*>("Option4")->click();
    pick({1, 2, 3});
    EXPECT_EQ(w.text("txtNo1"), "2");
    EXPECT_EQ(w.text("txtNo2"), "3");
    EXPECT_EQ(w.text("txtPS"), "          40.000m");
    EXPECT_EQ(w.text("txtPT"), " 270° 0′ 0.000″");
    expectNoFilesWritten();
}

TEST_F(ValueWindowsTest, TriangleOfThreePicks)
{
    auto& w = open<frmZ_Sankaku>(23);
    for (const char* name : {"txtA", "txtaa", "txtArea"})
        EXPECT_FALSE(w.findChild<QLineEdit*>(name)->isEnabled()) << name;
    pick({1, 3, 4});
    EXPECT_EQ(w.text("txtA"), "  90° 0′ 0.000″");
    EXPECT_EQ(w.text("txtB"), "  53° 7′48.368″");
    EXPECT_EQ(w.text("txtC"), "  36°52′11.632″");
    EXPECT_EQ(w.text("txtaa"), "          50.000m");
    EXPECT_EQ(w.text("txtArea"), "      600.0000000㎡");
    pick({2});   // a fourth pick starts a new triangle with it as A
    EXPECT_EQ(w.text("txtNo1"), "2");
    EXPECT_EQ(w.text("txtNo2"), "");
    EXPECT_EQ(w.text("txtA"), "");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "三角形が存在しませんでした。");
        pick({2, 1});
    }
    EXPECT_EQ(w.text("txtA"), "");
    expectNoFilesWritten();
}

TEST_F(ValueWindowsTest, QuickAreaClosesOnTheStartPointAndClearsOnDemand)
{
    auto& w = open<frmZ_Area>(22);
    EXPECT_FALSE(w.findChild<QLineEdit*>("txtArea")->isEnabled());
    pick({1, 3, 2, 4});
    EXPECT_EQ(w.text("txtNo1"), "1");
    EXPECT_EQ(w.List1->count(), 3);
    pick({1});
    EXPECT_EQ(w.text("txtArea"), " 1200 ㎡");
    pick({3, 2});   // a new polygon from 3
    EXPECT_EQ(w.text("txtNo1"), "3");
    w.Command1->click();
    EXPECT_EQ(w.text("txtNo1"), "");
    EXPECT_EQ(w.List1->count(), 0);
    pick({2});
    EXPECT_EQ(w.text("txtNo1"), "2");
    expectNoFilesWritten();
}

}  // namespace
}  // namespace zv::prepcalc
