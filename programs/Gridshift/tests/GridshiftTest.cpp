// The revision-of-results correction program: start on the current site, the step panel,
// the parameter files read in the calculation window and a run into the report and the
// result list.
#include "CorrectionProgramFixture.h"
#include "FaultInjection.h"
#include "forms/CorrectionProgram.h"
#include "frmPatch_Keisan.h"
#include "HostileFiles.h"
#include "MDI_Patch.h"
#include "MeshParameterFiles.h"
#include "site/bas_GenbaKanri.h"
#include "site/forms/frmKaniGosa.h"
#include "site/GenbaKanriFile.h"
#include "site/Globals.h"
#include "site/ProgramSettings.h"
#include "site/TrvFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QListWidget>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace zv::gridshift {
namespace {

using ::testing::HasSubstr;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;
using zv::testing_support::ParNode;
using zv::testing_support::parFileBytes;
using zv::testing_support::putBytes;

constexpr const char* kFileTitle = "成果改正座標補正パラメータファイル";

class GridshiftTest : public testing_support::CorrectionProgramFixture<MDI_Patch, frmPatch_Keisan> {
protected:
    GridshiftTest() : CorrectionProgramFixture(9, "PatchData.dat", "** 成果改正 **") {}
};

const std::vector<ParNode> kCell{{"53394610", {1, 2}}, {"53394620", {1, 2}}, {"53394621", {1, 2}}, {"53394611", {1, 2}}};

TEST_F(GridshiftTest, StartsOnTheSiteAndTheCalculationNeedsTheDataFile)
{
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), "成果改正座標補正  " + siteFolder().string() + "/");
    auto* panel = frame->frmPatch();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->caption(), "成果改正座標変換");
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "成果改正座標補正",
                           "データファイルがありません。\n\n「データ作成」 からやり直してください。");
    panel->cmdKeisan_Click();
    EXPECT_EQ(panel->calcWindow(), nullptr);
    EXPECT_EQ(ui::backColor(panel->SSPanel3), 0x00FF00u);

    // A data file there: the creation step asks before discarding it; Cancel keeps it.
    writeData("    1,,,,** DATA END **,\r\n");
    dialogs->expectMessage(Answer::Cancel, "成果改正座標補正", "今までのデータが失われます。");
    panel->cmdDataSinki_Click();
    EXPECT_TRUE(std::filesystem::exists(siteFolder() / "PatchData.dat"));
    EXPECT_EQ(panel->entryWindow(), nullptr);
}

TEST_F(GridshiftTest, RunCorrectsTheDataFileWithoutTouchingTheSiteSystem)
{
    writeData("    1,P1,  35.404000000, 139.454000000,     12.000,\r\n"
              "    2,FAR,  35.042318460, 139.454000000,           ,\r\n"
              "    3,,,,** DATA END **,\r\n");
    frmPatch_Keisan& calc = openCalc();
    EXPECT_FALSE(calc.cmdStart->isEnabled());
    EXPECT_EQ(calc.rowCount(), 3);
    ScopedDialogs dialogs;
    dialogs->expectOpenFile(parPath("xy.par", parFileBytes(kCell)));
    dialogs->expectMessage(Answer::OK, kFileTitle, HasSubstr("4 個の 座標補正パラメータを正常に読み込みました。"));
    calc.cmdSansyouXY_Click();
    ASSERT_TRUE(calc.cmdStart->isEnabled());
    EXPECT_EQ(calc.List1[0]->count(), 3);

    calc.cmdStart_Click();
    const auto report = text::readLines(siteFolder() / "Gridshift.txt");
    EXPECT_THAT(report, ::testing::Contains(HasSubstr(" 35 40 41.00000  139 45 42.00000")));
    EXPECT_THAT(report, ::testing::Contains(HasSubstr("FAR         35  4 23.18460")));
    ASSERT_NE(calc.resultList(), nullptr);
    const auto list = calc.resultList()->lines();
    EXPECT_EQ(list[6], "FAR                               無効領域");
    EXPECT_EQ(list[list.size() - 2], " 成果改正座標補正が正常終了しました。");
    // The latitude/longitude block leaves the site's plane system in place.
    EXPECT_EQ(site::gs().AreaNo, 9);
}

TEST_F(GridshiftTest, RefusedAndFailedReadingsLeaveNothingToRun)
{
    writeData("    1,,,,** DATA END **,\r\n");
    frmPatch_Keisan& calc = openCalc();
    ScopedDialogs dialogs;
    dialogs->expectOpenFile(parPath("bad.par", parFileBytes(kCell, "meshcode")));
    dialogs->expectMessage(Answer::OK, kFileTitle,
                           "このファイルは、成果改正座標補正パラメータファイルではないか、\nファイルの内容が変わっています。"
                           "\n\nファイルの読み込みを中止します。");
    calc.cmdSansyouXY_Click();
    EXPECT_EQ(dialogs->records().back().icon, Icon::Critical);
    EXPECT_FALSE(calc.cmdStart->isEnabled());

    // A good reading, then a failed one: the start button goes off again.
    dialogs->expectOpenFile(parPath("xy.par", parFileBytes(kCell)));
    dialogs->expectMessage(Answer::OK, kFileTitle);
    calc.cmdSansyouXY_Click();
    EXPECT_TRUE(calc.cmdStart->isEnabled());
    dialogs->expectOpenFile(parPath("broken.par", parFileBytes(kCell) + "53394612    x1.0\r\n"));
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ");
    calc.cmdSansyouXY_Click();
    EXPECT_FALSE(calc.cmdStart->isEnabled());

    // One data line beyond 300000.
    std::string many = parFileBytes({});
    many.reserve(many.size() + 300001 * 30);
    for (int i = 0; i < 300001; ++i)
        many += "53394610   1.00000   2.00000\r\n";
    dialogs->expectOpenFile(parPath("many.par", many));
    dialogs->expectMessage(Answer::OK, kFileTitle,
                           "補正データ数 Over Flow !!  Max= 300000個\nProgram開発管理者と相談してください。"
                           "\n\nファイルの読み込みを中止します。");
    calc.cmdSansyouXY_Click();
    EXPECT_FALSE(calc.cmdStart->isEnabled());
}

// A run that stops on a damaged or missing data file or on a full disk keeps the report of
// the run before byte for byte, and says in one box what stopped it.
TEST_F(GridshiftTest, ARunThatStopsKeepsTheReportOfTheRunBefore)
{
    std::string rows;
    for (int i = 1; i <= 150; ++i)
        rows += text::padLeft(std::to_string(i), 5) + ",P" + std::to_string(i) + ",  35.404000000, 139.454000000,     12.000,\r\n";
    const std::string parFile = parPath("xy.par", parFileBytes(kCell));
    expectStoppedRunsKeepTheReport(
        rows + "  151,,,,** DATA END **,\r\n", "Gridshift.txt",
        [&](ScopedDialogs& dialogs, frmPatch_Keisan& calc) {
            dialogs->expectOpenFile(parFile);
            dialogs->expectMessage(Answer::OK, kFileTitle);
            calc.cmdSansyouXY_Click();
        },
        " 成果改正座標補正が正常終了しました。", "P150");
}

// A latitude the angle conversion cannot hold (40 000°) stops the run at its line: the
// common box names the data file and the line, never the bare overflow, and the report
// and the site stay as the run before left them.
TEST_F(GridshiftTest, ALatitudeBeyondTheAngleConversionStopsTheRunNamingTheLine)
{
    const std::string sound = "    1,P1,  35.404000000, 139.454000000,     12.000,\r\n";
    const std::string end = "    3,,,,** DATA END **,\r\n";
    writeData(sound + "    2,P2,  35.404000000, 139.454000000,     12.000,\r\n" + end);
    const std::string parFile = parPath("xy.par", parFileBytes(kCell));
    ScopedDialogs dialogs;
    frmPatch_Keisan& calc = openCalc();
    dialogs->expectOpenFile(parFile);
    dialogs->expectMessage(Answer::OK, kFileTitle);
    calc.cmdSansyouXY_Click();
    calc.cmdStart_Click();
    dialogs->verifyAllUsed();
    const std::string report = testing_support::fileBytes(siteFolder() / "Gridshift.txt");
    ASSERT_THAT(report, HasSubstr("P2"));

    writeData(sound + "    2,P2,  40000.0000, 139.454000000,     12.000,\r\n" + end);
    const auto before = testing_support::treeState(siteFolder());
    dialogs->expectMessage(Answer::OK, "ｴﾗｰ",
                           HasSubstr("PatchData.dat の 5 行目を読めません。（3 番目の項目「40000.0000」が角度の範囲を超えています）"));
    calc.cmdStart_Click();
    dialogs->verifyAllUsed();
    EXPECT_EQ(testing_support::treeState(siteFolder()), before);
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / "Gridshift.txt"), report);
}

}  // namespace
}  // namespace zv::gridshift
