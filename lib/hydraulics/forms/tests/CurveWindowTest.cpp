// The curve window of the river volume programs in its reservoir and dam modes (the
// section mode is driven from the section characteristics program's step panel): the
// graduations, the numbers on them, the marked levels and the dam's two curves.
#include "CurrentSiteFixture.h"
#include "hydraulics/forms/frmGR_K_HA.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "ui/Colors.h"
#include "ui/PictureBox.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zv::hydraulics::forms {
namespace {

using Kind = ui::PictureBox::Primitive::Kind;

class CurveWindowTest : public testing_support::CurrentSiteTest {
protected:
    CurveWindowTest() : CurrentSiteTest("曲線の作業", 9) {}

    // The window as a volume program's step panel opens it after setting its curve kind.
    frmGR_K_HA& open(int kind)
    {
        site::gs().CurveKind = static_cast<int16_t>(kind);
        window_ = std::make_unique<frmGR_K_HA>();
        window_->showModeless();
        return *window_;
    }
    void put(const char* name, const std::vector<std::string>& lines)
    {
        text::atomicWriteLines(text::sitePath(site::gs().GenbaFolder, name), lines);
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> out;
        for (const auto& p : window_->Picture1->primitives())
            if (p.kind == Kind::Text)
                out.push_back(p.text);
        return out;
    }
    size_t linesOf(uint32_t color) const
    {
        size_t n = 0;
        for (const auto& p : window_->Picture1->primitives())
            n += p.kind == Kind::Line && p.color == color;
        return n;
    }

    std::unique_ptr<frmGR_K_HA> window_;
};

TEST_F(CurveWindowTest, ReservoirCurveIsGraduatedAndItsRemarksMarked)
{
    put("Reservoirvol_HV.dat", {"100,0,\"\"", "110,120.5,\"\"", "118.2,300,\"H.W.L\"", "125.3,456.78,\"\"", ",,"});
    frmGR_K_HA& w = open(2);
    EXPECT_EQ(w.caption(), "貯水容量 Ｈ-Ｖ曲線");
    EXPECT_FALSE(w.Frame1->isVisibleTo(&w));
    w.cmdHyouzi->click();
    EXPECT_EQ(w.lblSokuten->text().toStdString(), "貯水容量 Ｈ-Ｖ曲線");
    EXPECT_EQ(w.lbl_DL->text().toStdString(), "DL=  100.00");
    EXPECT_EQ(w.lbl_H->text().toStdString(), "貯水容量(m3)");
    // Levels 100 to 127 by 1: numbers at 110 and 120; storages to 502 by 10: every tenth mark.
    EXPECT_EQ(texts(), (std::vector<std::string>{" 110", " 120", " 100", " 200", " 300", " 400", " 500", "300 m3",
                                                 "H.W.L = 118.2 m"}));
    // Three curve segments, and the two lines of the one marked level.
    EXPECT_EQ(linesOf(ui::vbBlue), 3u);
    EXPECT_EQ(linesOf(ui::vbGreen), 2u);
}

TEST_F(CurveWindowTest, NumbersStandOnRoundValuesWhenTheStepIsAboveOne)
{
    // Levels 50 to 400: graduations every 10 from 60; the numbers go on 100, 200 ...
    put("Reservoirvol_HV.dat", {"50,0,\"\"", "400,1000,\"\"", ",,"});
    frmGR_K_HA& w = open(2);
    w.cmdHyouzi->click();
    const auto t = texts();
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 4), (std::vector<std::string>{" 100", " 200", " 300", " 400"}));
}

TEST_F(CurveWindowTest, DamModeDrawsBothEffectsOnTheFirstCurvesScale)
{
    put("Damsediment_HV.dat", {"0,0,0,\"B\"", "5,300,500,\"\"", "10,700,1200,\"\"", ",,,"});
    frmGR_K_HA& w = open(3);
    EXPECT_EQ(w.caption(), "貯砂効果量 Ｈ-Ｖ曲線");
    w.cmdHyouzi->click();
    EXPECT_EQ(linesOf(ui::vbBlue), 2u);
    EXPECT_EQ(linesOf(ui::vbRed), 2u);
    EXPECT_EQ(w.lbl_Hanrei1->text().toStdString(), "透過型ダム");
    EXPECT_EQ(w.lbl_Hanrei2->text().toStdString(), "不透過型ダム");
    EXPECT_EQ(w.lbl_DL->text().toStdString(), "");
    // The first row's remark "B" is never marked.
    EXPECT_EQ(linesOf(ui::vbGreen), 0u);
    // Effective heights 0 to 11 with numbers at every fifth mark in this mode; storages to
    // 1320 by 100, numbered at 1000.
    EXPECT_EQ(texts(), (std::vector<std::string>{" 1000", " 5", " 10"}));
}

TEST_F(CurveWindowTest, AMissingCurveFileGivesTheCommonErrorBox)
{
    frmGR_K_HA& w = open(2);
    ui::testing::ScopedDialogs dialogs;
    dialogs->expectMessage(ui::Answer::OK, "ｴﾗｰ", ::testing::HasSubstr("53"));
    w.cmdHyouzi->click();
    EXPECT_TRUE(w.isLoaded());
}

}  // namespace
}  // namespace zv::hydraulics::forms
