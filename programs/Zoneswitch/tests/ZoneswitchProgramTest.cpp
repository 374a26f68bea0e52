// The Zoneswitch program: its frame and the two ways of working, the step panel with the
// conversion, the result display with the SIMA output, and the single-point window.
#include "bas_Zoneswitch_keisan.h"
#include "frmZoneswitch_Keisan2.h"
#include "frmZoneswitch_Kekka.h"
#include "geodesy/forms/frmZoneswitch_Data.h"
#include "geodesy/ZoneswitchDataBlock.h"
#include "MDI_Zoneswitch.h"
#include "ProgramSiteFixture.h"
#include "site/Globals.h"
#include "TestFiles.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zoneswitch {
namespace {

namespace K = bas_Zoneswitch_keisan;
using ::testing::ElementsAre;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

class ZoneswitchProgram : public testing_support::ProgramSiteFixture<MDI_Zoneswitch> {
protected:
    ZoneswitchProgram() : ProgramSiteFixture(9, " 川沿い ") {}
    void putData(int source, int target, const std::vector<geodesy::ZoneswitchPointRow>& rows)
    {
        putLines(K::DataFileName, geodesy::zoneswitchDataBlock("作業", source, target, rows));
    }
    frmZoneswitch_Kekka& openResults()
    {
        frame->frmZoneswitch_Keisan()->extraStep_Click(0);
        auto* w = dynamic_cast<frmZoneswitch_Kekka*>(frame->resultDisplay());
        EXPECT_NE(w, nullptr);
        return *w;
    }
};

TEST_F(ZoneswitchProgram, StartsWithTheStepPanel)
{
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), "座標系座標変換  " + siteFolder().string() + "/");
    EXPECT_TRUE(frame->Ari->isChecked());
    auto* panel = frame->frmZoneswitch_Keisan();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->panels.size(), 6u);
    EXPECT_EQ(panel->cmdKeisan->text().toStdString(), "座標系座標変換計算");
    EXPECT_EQ(panel->extraButtons.at(0)->objectName().toStdString(), "cmdIthiran");
    EXPECT_EQ(panel->extraButtons.at(0)->text().toStdString(), "座標値コンバート");
    EXPECT_EQ(panel->Height(), 4710);
}

TEST_F(ZoneswitchProgram, ConversionThenSimaOutputAndResultFile)
{
    putData(9, 10, {{"Q1", "-12345.678", "23456.789"}});
    ScopedDialogs dialogs;
    ScopedLauncher launcher;
    dialogs->expectMessage(Answer::OK, "座標系座標変換", "**  計算 終了  **");
    frame->frmZoneswitch_Keisan()->cmdKeisan_Click();
    EXPECT_THAT(lines(K::ResultFileName), ElementsAre("10,", "Q1        , -456065.774,  -66825.296,"));

    auto& results = openResults();
    EXPECT_EQ(results.caption(), "座標変換 結果表示");
    results.cmdItiran_Click();
    EXPECT_EQ(ui::backColor(results.SSPanel1), 0xFFFF00u);
    EXPECT_THAT(lines(K::SimaFileName), ElementsAre("G00,01,川沿い,", "Z00,** 第 10 系座標データ **,", "A00,",
                                                    "A01,    1, Q1        ,    -456065.774,     -66825.296,,", "A99,"));
    results.cmdCSV_Click();
    EXPECT_NE(ui::backColor(results.SSPanel1), 0xFFFF00u);
    const auto& launches = launcher.recorder()->launches;
    ASSERT_EQ(launches.size(), 2u);
    EXPECT_EQ(launches[0].arguments, std::vector<std::string>{(siteFolder() / K::SimaFileName).string()});
    EXPECT_EQ(launches[1].arguments, std::vector<std::string>{(siteFolder() / K::ResultFileName).string()});
    // The site's system stays: the entry window still starts from it.
    EXPECT_EQ(site::gs().AreaNo, 9);

    // A second conversion replaces the report, also when it was made read-only.
    frame->frmZoneswitch_Keisan()->cmdKekka_Click();
    EXPECT_EQ(frame->resultDisplay(), nullptr);
    putData(9, 11, {{"Q2", "0", "0"}});
    dialogs->expectMessage(Answer::OK, "座標系座標変換", "**  計算 終了  **");
    frame->frmZoneswitch_Keisan()->cmdKeisan_Click();
    EXPECT_THAT(lines(K::ReportFileName)[5], HasSubstr("変換座標系 ： 11"));
}

TEST_F(ZoneswitchProgram, SimaOutputWithoutResultsShowsTheErrorAndGoesOn)
{
    auto& results = openResults();
    ScopedDialogs dialogs;
    ScopedLauncher launcher;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("53"));
    results.cmdItiran_Click();
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / K::SimaFileName));
    EXPECT_TRUE(launcher.recorder()->launches.empty());
    EXPECT_TRUE(frame->isLoaded());
}

TEST_F(ZoneswitchProgram, StepsCloseTheResultDisplayAndItsEndEndsTheProgram)
{
    openResults();
    openResults();
    int displays = 0;
    for (ui::Form* f : frame->childForms())
        if (dynamic_cast<frmZoneswitch_Kekka*>(f) && f->isLoaded())
            ++displays;
    EXPECT_EQ(displays, 1);
    // "計算書無し" leaves the result display open beside the single-point window.
    frame->Nasi_Click();
    EXPECT_NE(frame->resultDisplay(), nullptr);
    EXPECT_NE(frame->singlePointWindow(), nullptr);
    EXPECT_EQ(frame->frmZoneswitch_Keisan(), nullptr);
    dynamic_cast<frmZoneswitch_Kekka*>(frame->resultDisplay())->cmdEnd_Click();
    EXPECT_FALSE(frame->isLoaded());
}

TEST_F(ZoneswitchProgram, ConversionFailureShowsTheErrorAndNoFinishedBox)
{
    putLines(K::DataFileName, {"banner", "作業名 ： 作業", "    0, AREA =,  9,   ---→   , 10,", "    0,",
                               "    1, P1,  abc,  1.0,"});
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr("13"));
    frame->frmZoneswitch_Keisan()->cmdKeisan_Click();
}

// A data file edited out of shape, run through the calculation step: the common box
// names the file and the damaged line, and no converted points are written.
TEST_F(ZoneswitchProgram, ADamagedDataRowIsRefusedNamingFileAndLineAndWritesNoResult)
{
    const struct {
        const char* row;
        const char* why;
    } cases[] = {
        {"    1, P1,  1.0,", "（項目が 4 個のはずが 3 個です）"},
        {"    1, P1,  1.0,  2x,", "が数値ではありません"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        std::filesystem::remove(siteFolder() / K::ResultFileName);
        putLines(K::DataFileName, {"banner", "作業名 ： 作業", "    0, AREA =,  9,   ---→   , 10,", "    0,", c.row,
                                   "    2, P2,  3.0,  4.0,"});
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ",
                               AllOf(HasSubstr(std::string(K::DataFileName) + " の 5 行目を読めません。"), HasSubstr(c.why)));
        frame->frmZoneswitch_Keisan()->cmdKeisan_Click();
        EXPECT_FALSE(std::filesystem::exists(siteFolder() / K::ResultFileName));
    }
}

// A result file cut inside the last Y of a row is refused naming its line, and the SIMA
// file of the output before stays: a shorter number is never handed on as the point's.
TEST_F(ZoneswitchProgram, SimaOutputRefusesAResultFileCutInsideANumber)
{
    putData(9, 10, {{"Q1", "-12345.678", "23456.789"}, {"Q2", "100.000", "-200.000"}});
    {
        ScopedDialogs dialogs;
        ScopedLauncher launcher;
        dialogs->expectMessage(Answer::OK, "座標系座標変換", "**  計算 終了  **");
        frame->frmZoneswitch_Keisan()->cmdKeisan_Click();
        openResults().cmdItiran_Click();
    }
    const std::string sima = testing_support::fileBytes(siteFolder() / K::SimaFileName);
    const std::string csv = testing_support::fileBytes(siteFolder() / K::ResultFileName);
    const size_t lastComma = csv.rfind(',');
    ASSERT_NE(lastComma, std::string::npos);
    testing_support::putBytes(siteFolder() / K::ResultFileName, csv.substr(0, lastComma - 2));
    ScopedDialogs dialogs;
    ScopedLauncher launcher;
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ", HasSubstr(std::string(K::ResultFileName) + " の 3 行目を読めません。"));
    openResults().cmdItiran_Click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / K::SimaFileName), sima);
    EXPECT_TRUE(launcher.recorder()->launches.empty());
}

// The converted points of an earlier run go with a conversion that fails, so that they
// are never registered as those of these data, and its one box says so; the report of
// the run before stays as it was.
TEST_F(ZoneswitchProgram, AFailedConversionTakesTheEarlierPointsAndSaysSo)
{
    putData(9, 10, {{"P1", "0", "0"}});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "座標系座標変換", "**  計算 終了  **");
        frame->frmZoneswitch_Keisan()->cmdKeisan_Click();
    }
    ASSERT_TRUE(std::filesystem::exists(siteFolder() / K::ResultFileName));
    const std::string report = testing_support::fileBytes(siteFolder() / K::ReportFileName);
    putLines(K::DataFileName, {"banner", "作業名 ： 作業", "    0, AREA =,  9,   ---→   , 10,", "    0,",
                               "    1, P1,  1.0,"});
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ",
                               AllOf(HasSubstr(" の 5 行目を読めません。"), HasSubstr(K::ResultsRemovedNote)));
        frame->frmZoneswitch_Keisan()->cmdKeisan_Click();
        dialogs->verifyAllUsed();
    }
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / K::ResultFileName));
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / K::ReportFileName), report);
}

// A coordinate typed as no number is refused as its box is left, naming it, and nothing
// is converted; full-width digits, point and minus are read as ASCII.
TEST_F(ZoneswitchProgram, SinglePointRefusesACoordinateThatIsNoNumber)
{
    namespace keyboard = ui::testing::keyboard;
    frame->Nasi_Click();
    auto* w = dynamic_cast<frmZoneswitch_Keisan2*>(frame->singlePointWindow());
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    w->Combo1->setCurrentIndex(8);
    w->Combo1_Click();
    w->Combo2->setCurrentIndex(9);
    w->Combo2_Click();
    struct Case {
        QLineEdit* box;
        const char* typed;
        const char* named;
    };
    for (const Case& c : {Case{w->txtX1, "-12345,678", "「入力座標 X」の 「-12345,678」"},
                          Case{w->txtX1, "1e3", "「入力座標 X」の 「1e3」"},
                          Case{w->txtY1, "23456a", "「入力座標 Y」の 「23456a」"},
                          Case{w->txtY1, "2-3", "「入力座標 Y」の 「2-3」"}}) {
        keyboard::clickInto(w->txtX1);
        if (c.box == w->txtY1) {
            keyboard::retypeInto(w->txtX1, "1");
            keyboard::pressEnter();
        }
        keyboard::retypeInto(c.box, c.typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(c.named));
        keyboard::pressEnter();
        EXPECT_EQ(dialogs->records().size(), 1u) << c.typed;
        EXPECT_TRUE(keyboard::hasFocus(c.box)) << c.typed;
        EXPECT_EQ(textOf(c.box), c.typed);
        EXPECT_EQ(textOf(w->txtX2), "") << c.typed;
        keyboard::retypeInto(c.box, "0");
    }
    // A system typed into a list the same way is refused naming the list as it is left
    // (leaving Y converts and puts the focus on X first).
    keyboard::clickInto(w->txtX1);
    keyboard::clickInto(w->Combo2);
    keyboard::retypeInto(w->Combo2->lineEdit(), "10,5");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「変換座標系」の 「10,5」"));
        keyboard::press(Qt::Key_Tab);
        EXPECT_TRUE(keyboard::hasFocus(w->Combo2->lineEdit()) || keyboard::hasFocus(w->Combo2));
    }
    // Set by the program past the list's own check, it stops the conversion all the same.
    w->Combo2->setEditText("1a");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「変換座標系」の 「1a」"));
        w->txtY1_LostFocus();
        EXPECT_EQ(textOf(w->txtX2), "");
    }
    keyboard::retypeInto(w->Combo2->lineEdit(), "１０");
    keyboard::clickInto(w->txtX1);
    keyboard::retypeInto(w->txtX1, "－１２３４５．６７８");
    keyboard::pressEnter();
    keyboard::retypeInto(w->txtY1, "２３４５６．７８９");
    keyboard::pressEnter();
    EXPECT_EQ(textOf(w->txtX1), "-12345.678");
    EXPECT_EQ(textOf(w->txtX2), "-456 065.774 m");
    EXPECT_EQ(textOf(w->txtY2), " -66 825.296 m");
}

TEST_F(ZoneswitchProgram, SinglePointConversion)
{
    frame->Nasi_Click();
    auto* w = dynamic_cast<frmZoneswitch_Keisan2*>(frame->singlePointWindow());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Combo1->currentText().toStdString(), "");
    EXPECT_FALSE(w->txtB1->isEnabled());

    // Converting before a system is chosen.
    ScopedDialogs dialogs;
    w->txtX1->setText("1");
    w->txtY1->setText("2");
    dialogs->expectMessage(Answer::OK, "入力データ", "元座標系を選択してください。");
    w->txtY1_LostFocus();
    for (QLineEdit* box : {w->txtX1, w->txtY1, w->txtX2, w->txtY2})
        EXPECT_EQ(textOf(box), "");

    w->Combo1->setCurrentIndex(8);
    w->Combo1_Click();
    EXPECT_EQ(textOf(w->txtB1), " 36° 0′ 0″");
    EXPECT_EQ(textOf(w->txtL1), "139°50′ 0″");
    dialogs->expectMessage(Answer::OK, "入力データ", "変換座標系を選択してください。");
    w->txtY1_LostFocus();
    EXPECT_EQ(textOf(w->txtY1), "");

    w->Combo2->setCurrentIndex(9);
    w->Combo2_Click();
    EXPECT_EQ(textOf(w->txtB2), " 40° 0′ 0″");
    w->txtX1->setText("-12345.678");
    w->txtX1_LostFocus();
    w->txtY1->setText("23456.789");
    w->txtY1_LostFocus();
    EXPECT_EQ(textOf(w->txtX2), "-456 065.774 m");
    EXPECT_EQ(textOf(w->txtY2), " -66 825.296 m");

    // An empty X becomes 0 and empties the results; choosing a system empties all four.
    w->txtX1->setText(" ");
    w->txtX1_LostFocus();
    EXPECT_EQ(textOf(w->txtX1), "0");
    EXPECT_EQ(textOf(w->txtX2), "");
    w->Combo2->setCurrentIndex(8);
    w->Combo2_Click();
    EXPECT_EQ(textOf(w->txtX1), "");

    // The same system on both sides gives the input back.
    w->txtX1->setText("-12345.678");
    w->txtY1->setText("23456.789");
    w->txtY1_LostFocus();
    EXPECT_EQ(textOf(w->txtX2), " -12 345.678 m");
    EXPECT_EQ(textOf(w->txtY2), "  23 456.789 m");

    // A typed system converts in that system; the origin shown stays the last chosen.
    w->Combo2->setEditText("10");
    w->txtY1_LostFocus();
    EXPECT_EQ(textOf(w->txtX2), "-456 065.774 m");
    EXPECT_EQ(textOf(w->txtB2), " 36° 0′ 0″");
    EXPECT_EQ(site::gs().AreaNo, 9);

    frame->Ari_Click();
    EXPECT_EQ(frame->singlePointWindow(), nullptr);
    EXPECT_NE(frame->frmZoneswitch_Keisan(), nullptr);
}

}  // namespace
}  // namespace zv::zoneswitch
