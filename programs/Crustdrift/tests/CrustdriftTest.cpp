// The semi-dynamic correction program: start on the current site, the parameter file
// read in the correction window, the options and runs in both directions.
#include "CorrectionProgramFixture.h"
#include "FaultInjection.h"
#include "forms/CorrectionProgram.h"
#include "frmCrustdrift_Keisan.h"
#include "HostileFiles.h"
#include "MDI_Crustdrift.h"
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
#include <QRadioButton>

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace zv::crustdrift {
namespace {

using ::testing::HasSubstr;
using ui::Answer;
using ui::Icon;
using ui::testing::ScopedDialogs;
using zv::testing_support::ParNode;
using zv::testing_support::parFileBytes;
using zv::testing_support::putBytes;

// The two box titles differ by one space before パラメータファイル: the refusal has none, the success box
// has one. They are matched as text, so they cannot be merged into one constant.
constexpr const char* kRefusedTitle = "セミ・ダイナミック補正パラメータファイル";
constexpr const char* kReadTitle = "セミ・ダイナミック補正 パラメータファイル";

class CrustdriftTest : public testing_support::CorrectionProgramFixture<MDI_Crustdrift, frmCrustdrift_Keisan> {
protected:
    CrustdriftTest() : CorrectionProgramFixture(0, "CrustdriftData.dat", "** セミ・ダイナミック **") {}
};

// The corners of one mesh cell, from 35°40'00" to 35°42'30" north and 139°45'00" to 139°48'45"
// east, as latitude shift in seconds, longitude shift in seconds and height shift in metres. All
// four carry the same values, so a point anywhere inside gets exactly 0.5, -0.25 and 0.125 and the
// expected figures do not depend on interpolation weights.
const std::vector<ParNode> kCell{{"53394600", {0.5, -0.25, 0.125}}, {"53394650", {0.5, -0.25, 0.125}},
                                  {"53394655", {0.5, -0.25, 0.125}}, {"53394605", {0.5, -0.25, 0.125}}};

// No data file is written here, so the calculation step must answer with its message and open no
// window.
TEST_F(CrustdriftTest, StartsOnTheSiteWithTheStepPanel)
{
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), "セミ・ダイナミック補正計算  " + siteFolder().string() + "/");
    ASSERT_NE(frame->frmCrustdrift(), nullptr);
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "セミ・ダイナミック補正計算",
                           "データファイルがありません。\n\n「データ作成」 からやり直してください。");
    frame->frmCrustdrift()->cmdKeisan_Click();
    EXPECT_EQ(frame->frmCrustdrift()->calcWindow(), nullptr);
}

TEST_F(CrustdriftTest, RunsBothDirectionsOnTheSameTable)
{
    // Angles are packed as degrees, point, minutes and seconds: 35.403000000 is 35°40'30", which
    // lies inside the cell of kCell. The end row takes the next number and carries its mark in the
    // fifth field.
    writeData("    1,S1,  35.403000000, 139.453000000,     10.000,\r\n"
              "    2,,,,** DATA END **,\r\n");
    frmCrustdrift_Keisan& calc = openCalc();
    EXPECT_FALSE(calc.cmdStart->isEnabled());
    EXPECT_TRUE(calc.Option1->isChecked());
    EXPECT_TRUE(calc.Option4->isChecked());
    ScopedDialogs dialogs;
    // Answers are queued before the click that uses them, because the click opens the file dialog
    // and then the message within the same call.
    dialogs->expectOpenFile(parPath("sd.par", parFileBytes(kCell)));
    dialogs->expectMessage(Answer::OK, kReadTitle,
                           "4 個の補正パラメータを正常に読み込みました。\n\n         「補正方法」 「補正の範囲」 を確認して、"
                           "\n\n         「計算開始」 してください。");
    calc.cmdSimSansyou_Click();
    ASSERT_TRUE(calc.cmdStart->isEnabled());
    calc.cmdStart_Click();
    auto report = text::readLines(siteFolder() / "Crustdrift.txt");
    // Reference to current adds the shifts: 30.0 + 0.5 = 30.5, 30.0 - 0.25 = 29.75 and 10.000 +
    // 0.125 = 10.125.
    EXPECT_EQ(report.back(),
              "          S1          35 40 30.00000  139 45 30.00000    10.000    35 40 30.50000  139 45 29.75000    10.125");
    ASSERT_NE(calc.resultList(), nullptr);
    EXPECT_EQ(calc.resultList()->lines().at(5).substr(26), "   0.125");

    // The other direction and range on the same table: only the options and the start.
    calc.Option2->click();
    calc.Option3->click();
    calc.cmdStart_Click();
    report = text::readLines(siteFolder() / "Crustdrift.txt");
    // The way back subtracts: 30.0 - 0.5 = 29.5 and 30.0 + 0.25 = 30.25. In two dimensions both
    // height columns stay as ten blanks, so the line keeps its width.
    EXPECT_EQ(report.back(), "          S1          35 40 30.00000  139 45 30.00000" + std::string(10, ' ') +
                                 "    35 40 29.50000  139 45 30.25000" + std::string(10, ' '));
    // The result list still shows the height shift in a two-dimensional run, with its sign turned;
    // only the report leaves the heights out.
    EXPECT_EQ(calc.resultList()->lines().at(5).substr(26), "  -0.125");
}

// Covers the limit from both sides: 30000 rows are accepted and one more is refused.
TEST_F(CrustdriftTest, RefusesAnotherFileAndTheThirtyThousandFirstNode)
{
    // A data file with nothing but its end row is enough to open the window; no run is started
    // here.
    writeData("    1,,,,** DATA END **,\r\n");
    frmCrustdrift_Keisan& calc = openCalc();
    ScopedDialogs dialogs;
    dialogs->expectOpenFile(parPath("bad.par", parFileBytes(kCell, "meshcode")));
    dialogs->expectMessage(Answer::OK, kRefusedTitle,
                           "このファイルは、セミ・ダイナミック補正パラメータファイルではないか、\nファイルの内容が変わっています。"
                           "\n\nファイルの読み込みを中止します。");
    calc.cmdSimSansyou_Click();
    EXPECT_FALSE(calc.cmdStart->isEnabled());

    std::string many = parFileBytes({});
    // The rows all repeat one mesh code, so the limit counts rows read and not distinct nodes.
    for (int i = 0; i < 30000; ++i)
        many += "53394600   0.50000  -0.25000   0.12500\r\n";
    dialogs->expectOpenFile(parPath("full.par", many));
    dialogs->expectMessage(Answer::OK, kReadTitle, HasSubstr("30000 個の補正パラメータ"));
    calc.cmdSimSansyou_Click();
    EXPECT_TRUE(calc.cmdStart->isEnabled());
    // Row 30001, added to the same text, is the only difference from the file just accepted.
    many += "53394600   0.50000  -0.25000   0.12500\r\n";
    dialogs->expectOpenFile(parPath("over.par", many));
    dialogs->expectMessage(Answer::OK, kRefusedTitle,
                           "補正データ数 Over Flow !!  Max= 30000個\nProgram開発管理者と相談してください。"
                           "\n\nファイルの読み込みを中止します。");
    calc.cmdSimSansyou_Click();
    // The start was enabled by the file before, so this shows that a refused file also takes back
    // the earlier permission to calculate.
    EXPECT_FALSE(calc.cmdStart->isEnabled());
}

// A run that stops on a damaged or missing data file or on a full disk keeps the report of
// the run before byte for byte, and says in one box what stopped it.
TEST_F(CrustdriftTest, ARunThatStopsKeepsTheReportOfTheRunBefore)
{
    std::string rows;
    for (int i = 1; i <= 150; ++i)
        rows += text::padLeft(std::to_string(i), 5) + ",S" + std::to_string(i) + ",  35.403000000, 139.453000000,     10.000,\r\n";
    // Written once, outside the callback, which only hands its path to the file dialog.
    const std::string parFile = parPath("sd.par", parFileBytes(kCell));
    // The callback brings a calculation window to the point where it can start: it queues the file
    // and the success box, then reads the parameters. S150 is the last point the rows above
    // produce.
    expectStoppedRunsKeepTheReport(
        rows + "  151,,,,** DATA END **,\r\n", "Crustdrift.txt",
        [&](ScopedDialogs& dialogs, frmCrustdrift_Keisan& calc) {
            dialogs->expectOpenFile(parFile);
            dialogs->expectMessage(Answer::OK, kReadTitle);
            calc.cmdSimSansyou_Click();
        },
        " セミ・ダイナミック補正計算が", "S150");
}

}  // namespace
}  // namespace zv::crustdrift
