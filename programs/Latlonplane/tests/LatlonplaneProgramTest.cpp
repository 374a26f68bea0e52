// The Latlonplane program: its frame on the current site, the two ways of working of
// "計算の種類", the step panel over Latlonplane.dat and its report, and the single-point
// window.
#include "bas_latlonplane_keisan.h"
#include "FaultInjection.h"
#include "frmLatlonplane_Keisan2.h"
#include "geodesy/CoordEntryFiles.h"
#include "geodesy/forms/frmLatlonplane_Data.h"
#include "HostileFiles.h"
#include "MDILatlonplane.h"
#include "ProgramSiteFixture.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/Grid.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::latlonplane {
namespace {

namespace K = bas_latlonplane_keisan;
namespace entry = geodesy::coord_entry;
using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;
using ui::testing::ScopedLauncher;
namespace keyboard = ui::testing::keyboard;

std::string textOf(const QLineEdit* box) { return box->text().toStdString(); }

class LatlonplaneProgram : public testing_support::ProgramSiteFixture<MDILatlonplane> {
protected:
    LatlonplaneProgram() : ProgramSiteFixture(9) {}
    void putData(entry::Direction direction, int system, const std::vector<entry::PointRow>& rows)
    {
        putLines(K::DataFileName, entry::LatlonplaneBlock(direction, "作業", system, rows));
    }
    frmLatlonplane_Keisan2& singlePoint()
    {
        frame->Nasi_Click();
        auto* w = dynamic_cast<frmLatlonplane_Keisan2*>(frame->singlePointWindow());
        EXPECT_NE(w, nullptr);
        return *w;
    }
};

TEST_F(LatlonplaneProgram, StartsWithTheStepPanelOnTheSite)
{
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), "BL←→XY変換  " + siteFolder().string() + "/");
    EXPECT_TRUE(frame->Ari->isChecked());
    EXPECT_FALSE(frame->Nasi->isChecked());
    auto* panel = frame->frmLatlonplane_Keisan();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->caption(), "BL←→XY 変換");
    std::vector<std::string> captions;
    for (QPushButton* b : {panel->cmdDataSinki, panel->cmdDataSyuusei, panel->cmdKeisan, panel->cmdKekka, panel->cmdEnd})
        captions.push_back(b->text().toStdString());
    EXPECT_THAT(captions, ::testing::ElementsAre("データ 作成", "データ 修正・出力", "BL ←→ ＸＹ 変換計算",
                                                 "計算結果表示・出力", "終了"));
}

TEST_F(LatlonplaneProgram, CalculationNeedsTheDataFileAndAGoodFirstLine)
{
    auto* panel = frame->frmLatlonplane_Keisan();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "Latlonplane変換",
                           "データファイルがありません。\n\n「データ作成」 からやり直してください。");
    panel->cmdKeisan_Click();
    EXPECT_EQ(ui::backColor(panel->panels[2]), 0x00FF00u);

    putLines(K::DataFileName, {"3,  ※※ データ ※※", "作業名 ： 作業", "    0,AREA =,  9", "    1, P1, 36.0, 139.5,"});
    testing_support::putBytes(siteFolder() / K::ReportFileName, "the earlier report\r\n");
    dialogs->expectMessage(Answer::OK, "データ 不備", K::DirectionProblemText);
    panel->cmdKeisan_Click();  // no "計算 終了" box follows
    // The stopped run keeps the report of the run before.
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / K::ReportFileName), "the earlier report\r\n");
    EXPECT_EQ(dialogs->records().back().icon, ui::Icon::Critical);
}

TEST_F(LatlonplaneProgram, RunReplacesAReadOnlyReportAndKeepsTheSiteSystem)
{
    auto* panel = frame->frmLatlonplane_Keisan();
    putData(entry::Direction::LatLonToPlane, 10, {{"P1", "40.000000000", "140.500000000"}});
    ScopedDialogs dialogs;
    ScopedLauncher launcher;
    dialogs->expectMessage(Answer::OK, "Latlonplane変換", "**  計算 終了  **");
    panel->cmdKeisan_Click();
    panel->cmdKekka_Click();  // made read-only and shown
    ASSERT_EQ(launcher.recorder()->launches.size(), 1u);
    EXPECT_EQ(launcher.recorder()->launches[0].arguments,
              std::vector<std::string>{(siteFolder() / K::ReportFileName).string()});
    EXPECT_EQ(std::filesystem::status(siteFolder() / K::ReportFileName).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);

    putData(entry::Direction::LatLonToPlane, 10, {{"P2", "40.000000000", "140.500000000"}});
    dialogs->expectMessage(Answer::OK, "Latlonplane変換", "**  計算 終了  **");
    panel->cmdKeisan_Click();
    EXPECT_THAT(lines(K::ReportFileName)[11], HasSubstr("P2"));

    // The conversion system follows the data file; the site's stays for the entry window.
    EXPECT_EQ(frame->conversionSystem(), 10);
    EXPECT_EQ(site::gs().AreaNo, 9);
    auto& w = singlePoint();
    EXPECT_EQ(w.Combo1->currentText().toStdString(), "10");
}

// A conversion that stops on a damaged or missing data file or on a full disk keeps the
// report of the run before byte for byte, says in one box what stopped it, and shows no
// "計算 終了".
TEST_F(LatlonplaneProgram, AConversionThatStopsKeepsTheReportOfTheRunBefore)
{
    namespace fs = std::filesystem;
    using testing_support::treeState;
    std::vector<entry::PointRow> rows;
    for (int i = 1; i <= 150; ++i)
        rows.push_back({"P" + std::to_string(i), "40.000000000", "140.500000000"});
    putData(entry::Direction::LatLonToPlane, 10, rows);
    const fs::path data = siteFolder() / K::DataFileName;
    const fs::path reportFile = siteFolder() / K::ReportFileName;
    const std::string good = testing_support::fileBytes(data);
    auto* panel = frame->frmLatlonplane_Keisan();
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "Latlonplane変換", "**  計算 終了  **");
    panel->cmdKeisan_Click();
    const std::string report = testing_support::fileBytes(reportFile);
    ASSERT_THAT(report, HasSubstr("P150"));
    // The report looked at: read-only from now on.
    ScopedLauncher viewer;
    panel->cmdKekka_Click();
    const auto sound = treeState(siteFolder());
    ASSERT_EQ(fs::status(reportFile).permissions() & fs::perms::owner_write, fs::perms::none);
    // Each stop: its one box and the site as before the run.
    const auto stops = [&](const std::string& title, const std::string& why) {
        const auto before = treeState(siteFolder());
        dialogs->expectMessage(Answer::OK, title, HasSubstr(why));
        panel->cmdKeisan_Click();
        dialogs->verifyAllUsed();
        EXPECT_EQ(treeState(siteFolder()), before);
        EXPECT_EQ(testing_support::fileBytes(reportFile), report);
    };

    for (const auto& c : testing_support::hostileCasesNamed(good, {"NaN for numbers", "cut at 60 %", "1e309 for numbers"})) {
        SCOPED_TRACE(c.name);
        testing_support::putHostile(data, c);
        stops("ｴﾗｰ", "ｴﾗｰが発生しました。");
    }
    // A latitude the angle conversion cannot hold, on the second point's line: refused
    // naming the file and the line, never the bare overflow.
    auto damaged = rows;
    damaged[1].c2 = "40000.0000";
    putData(entry::Direction::LatLonToPlane, 10, damaged);
    stops("ｴﾗｰ", "Latlonplane.dat の 5 行目を読めません。（3 番目の項目「40000.0000」が角度の範囲を超えています）");
    // A data file that names no direction, a folder in its place, and no data file at all.
    testing_support::putHostile(data, testing_support::hostileCasesNamed(good, {"empty"}).at(0));
    stops(K::DirectionProblemTitle, K::DirectionProblemText);
    testing_support::putHostile(data, testing_support::hostileCasesNamed(good, {"folder"}).at(0));
    stops("ｴﾗｰ", "ｴﾗｰが発生しました。");
    fs::remove_all(data);
    stops("Latlonplane変換", "データファイルがありません。");

    testing_support::putBytes(data, good);
    for (const std::uintmax_t free : testing_support::fullDiskSizes(report.size())) {
        SCOPED_TRACE(free);
        testing_support::SmallDisk disk(siteFolder(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        stops("ｴﾗｰ", "ディスクの空き容量が不足しています。");
        EXPECT_EQ(treeState(siteFolder()), sound);
    }
    // With room for the report the same run goes through.
    testing_support::SmallDisk roomy(siteFolder(), report.size() + 16384);
    ASSERT_TRUE(roomy.available());
    dialogs->expectMessage(Answer::OK, "Latlonplane変換", "**  計算 終了  **");
    panel->cmdKeisan_Click();
    EXPECT_EQ(testing_support::fileBytes(reportFile), report);
}

TEST_F(LatlonplaneProgram, DataCreationAsksBeforeDiscardingAndStepsCloseTheEntryWindow)
{
    auto* panel = frame->frmLatlonplane_Keisan();
    putData(entry::Direction::LatLonToPlane, 9, {{"P1", "36.000000000", "139.500000000"}});
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::Cancel, "BL←→XY変換", "今までのデータが失われます。");
    panel->cmdDataSinki_Click();
    EXPECT_TRUE(std::filesystem::exists(siteFolder() / K::DataFileName));
    EXPECT_EQ(panel->entryWindow(), nullptr);

    dialogs->expectMessage(Answer::OK, "BL←→XY変換", "今までのデータが失われます。");
    panel->cmdDataSinki_Click();
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / K::DataFileName));
    ASSERT_NE(dynamic_cast<geodesy::forms::frmLatlonplane_Data*>(panel->entryWindow()), nullptr);

    ScopedLauncher launcher;
    panel->cmdDataSyuusei_Click();
    EXPECT_EQ(panel->entryWindow(), nullptr);
    EXPECT_EQ(ui::backColor(panel->panels[1]), 0x00FF00u);
    EXPECT_NE(ui::backColor(panel->panels[0]), 0x00FF00u);
}

// After 書き込み the focus waits on the calculation, the next piece of work: one more Enter
// runs it, and never reaches データ 作成, whose Enter and OK would delete the data.
TEST_F(LatlonplaneProgram, AfterTheWriteTheFocusWaitsOnTheCalculation)
{
    auto* panel = frame->frmLatlonplane_Keisan();
    keyboard::clickInto(panel->cmdDataSinki);
    keyboard::pressEnter();
    auto* w = dynamic_cast<geodesy::forms::frmLatlonplane_Data*>(panel->entryWindow());
    ASSERT_NE(w, nullptr);
    w->SS1->SetText(1, 1, "P1");
    w->SS1->SetText(2, 1, "36");
    w->SS1->SetText(3, 1, "139.5");
    keyboard::clickInto(w->cmdWrite);
    keyboard::pressEnter();
    ASSERT_TRUE(std::filesystem::exists(siteFolder() / K::DataFileName));
    EXPECT_EQ(panel->entryWindow(), nullptr);
    EXPECT_TRUE(keyboard::waitForFocus(panel->cmdKeisan));
    EXPECT_FALSE(keyboard::hasFocus(panel->cmdDataSinki));
}

TEST_F(LatlonplaneProgram, MenuSwitchesBetweenTheTwoWaysOfWorking)
{
    frame->frmLatlonplane_Keisan()->cmdDataSinki_Click();  // no data file yet: no question
    ASSERT_NE(frame->frmLatlonplane_Keisan()->entryWindow(), nullptr);

    frame->Nasi_Click();
    EXPECT_EQ(frame->frmLatlonplane_Keisan(), nullptr);
    EXPECT_NE(frame->singlePointWindow(), nullptr);
    EXPECT_TRUE(frame->Nasi->isChecked());
    EXPECT_FALSE(frame->Ari->isChecked());
    // The entry window went with the step panel.
    for (ui::Form* f : frame->childForms())
        EXPECT_FALSE(dynamic_cast<geodesy::forms::frmLatlonplane_Data*>(f) && f->isLoaded());

    frame->Ari_Click();
    EXPECT_EQ(frame->singlePointWindow(), nullptr);
    auto* panel = frame->frmLatlonplane_Keisan();
    ASSERT_NE(panel, nullptr);
    for (ui::Panel* p : panel->panels)
        EXPECT_NE(ui::backColor(p), 0x00FF00u);
    EXPECT_TRUE(frame->Ari->isChecked());
}

TEST_F(LatlonplaneProgram, SinglePointConvertsBothWaysInTheChosenSystem)
{
    auto& w = singlePoint();
    EXPECT_EQ(w.caption(), "BL ←→ XY 変換");
    EXPECT_EQ(w.Combo1->currentText().toStdString(), " 9");
    EXPECT_EQ(w.Combo1->count(), 19);
    EXPECT_TRUE(w.Option1->isChecked());
    EXPECT_FALSE(w.lblKAKU->isHidden());

    w.txtB->setText("36.0000");
    w.txtB_LostFocus();
    w.txtL->setText("139.5000");
    w.txtL_LostFocus();
    EXPECT_EQ(text::trimmed(textOf(w.txtX)), "0.0000m");
    EXPECT_EQ(text::trimmed(textOf(w.txtY)), "0.0000m");
    EXPECT_EQ(text::trimmed(textOf(w.txtM)), "0.99990000");
    EXPECT_EQ(textOf(w.txtB), "36");

    // Choosing a system does not recompute; the next conversion uses it.
    w.Combo1->setCurrentIndex(9);
    w.Combo1_Click();
    EXPECT_EQ(text::trimmed(textOf(w.txtX)), "0.0000m");
    w.txtL_LostFocus();
    EXPECT_NE(text::trimmed(textOf(w.txtX)), "0.0000m");
    EXPECT_EQ(frame->conversionSystem(), 10);
    EXPECT_EQ(site::gs().AreaNo, 9);

    // The other direction clears everything and relabels.
    w.Option2->setChecked(true);
    w.Option2_Click();
    EXPECT_EQ(w.lblX->text().toStdString(), "緯度（Ｂ） =");
    EXPECT_TRUE(w.lblKAKU->isHidden());
    EXPECT_EQ(textOf(w.txtB), "");
    EXPECT_EQ(textOf(w.txtX), "");
    w.Combo1->setCurrentIndex(8);
    w.Combo1_Click();
    w.txtB->setText("");
    w.txtB_LostFocus();
    EXPECT_EQ(textOf(w.txtB), "0");
    w.txtL->setText("0");
    w.txtL_LostFocus();
    EXPECT_EQ(textOf(w.txtX), " 36° 0′ 0.00000″");
    EXPECT_EQ(textOf(w.txtY), "139°50′ 0.00000″");
    EXPECT_EQ(textOf(w.txtG), "+ 0° 0′ 0.00″");

    w.cmdClear_Click();
    EXPECT_EQ(textOf(w.txtL), "");
    EXPECT_EQ(textOf(w.txtG), "");
}

// Typed through the keyboard as Enter moves from B to L: full-width digits are the number
// they show (not 0); a latitude of 35.6 (60 minutes) or one typed with a comma is refused
// naming the box, the focus stays in it, and nothing is converted from it.
TEST_F(LatlonplaneProgram, SinglePointTakesTheTypedAngleOrRefusesIt)
{
    namespace keyboard = ui::testing::keyboard;
    auto& w = singlePoint();
    keyboard::clickInto(w.txtB);
    for (const char* typed : {"35.6", "36,0"}) {
        keyboard::retypeInto(w.txtB, typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(std::string("「緯度（Ｂ）」の 「") + typed + "」"));
        keyboard::pressEnter();
        EXPECT_TRUE(keyboard::waitForFocus(w.txtB));
    }
    keyboard::retypeInto(w.txtB, "３６．００００");
    keyboard::pressEnter();
    ASSERT_TRUE(keyboard::waitForFocus(w.txtL));
    keyboard::retypeInto(w.txtL, "１３９．５");
    keyboard::pressEnter();
    EXPECT_EQ(text::trimmed(textOf(w.txtX)), "0.0000m");
    EXPECT_EQ(text::trimmed(textOf(w.txtY)), "0.0000m");
}

// Chosen from the menu, the single-point window takes typing at once: B, Enter, L, Enter
// converts the point without a click.
TEST_F(LatlonplaneProgram, SinglePointWindowTakesTypingAtOnce)
{
    frame->Nasi->trigger();
    auto* shown = dynamic_cast<frmLatlonplane_Keisan2*>(frame->singlePointWindow());
    ASSERT_NE(shown, nullptr);
    auto& w = *shown;
    keyboard::enterInto(w.txtB, "36");
    keyboard::enterInto(w.txtL, "139.30");
    EXPECT_EQ(textOf(w.txtB), "36");
    EXPECT_NE(text::trimmed(textOf(w.txtX)), "");
    EXPECT_TRUE(keyboard::waitForFocus(w.txtB));
}

TEST_F(LatlonplaneProgram, TypedSystemIsTakenOnlyWhenItIsOneOfTheList)
{
    auto& w = singlePoint();
    struct Case {
        const char* typed;
        const char* shown;
        int system;
    };
    for (const Case& c : {Case{"12", "12", 12}, Case{"25", "12", 12}, Case{"abc", "12", 12}, Case{" 3", " 3", 3}}) {
        SCOPED_TRACE(c.typed);
        w.Combo1->setEditText(c.typed);
        w.Combo1_LostFocus();
        EXPECT_EQ(w.Combo1->currentText().toStdString(), c.shown);
        EXPECT_EQ(frame->conversionSystem(), c.system);
    }
}

// A system typed with a comma or a letter is refused naming the box as it is left, never
// taken as its leading number; full-width digits are read as ASCII.
TEST_F(LatlonplaneProgram, TypedSystemThatIsNoWholeNumberIsRefusedNamingTheBox)
{
    namespace keyboard = ui::testing::keyboard;
    auto& w = singlePoint();
    const int before = frame->conversionSystem();
    keyboard::clickInto(w.Combo1);
    for (const char* typed : {"12,5", "1a"}) {
        SCOPED_TRACE(typed);
        keyboard::retypeInto(w.Combo1->lineEdit(), typed);
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(std::string("「座標系」の 「") + typed + "」"));
        keyboard::pressEnter();
        EXPECT_EQ(frame->conversionSystem(), before);
        EXPECT_FALSE(keyboard::hasFocus(w.txtB));
    }
    keyboard::retypeInto(w.Combo1->lineEdit(), "１２");
    keyboard::pressEnter();
    EXPECT_TRUE(keyboard::waitForFocus(w.txtB));
    EXPECT_EQ(frame->conversionSystem(), 12);
}

class LatlonplaneLocalSite : public testing_support::ProgramSiteFixture<MDILatlonplane> {
protected:
    LatlonplaneLocalSite() : ProgramSiteFixture(0) {}
};

TEST_F(LatlonplaneLocalSite, SinglePointWindowOpensInSystemOne)
{
    frame->Nasi_Click();
    auto* w = dynamic_cast<frmLatlonplane_Keisan2*>(frame->singlePointWindow());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Combo1->currentText().toStdString(), " 1");
    w->txtB->setText("33.0000");
    w->txtL->setText("129.3000");
    w->txtL_LostFocus();
    EXPECT_EQ(text::trimmed(textOf(w->txtM)), "0.99990000");
}

}  // namespace
}  // namespace zv::latlonplane
