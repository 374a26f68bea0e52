// The frame and step panel of the dam sediment program, taken in the order a surveyor
// takes them: create the levels at the dam, calculate, show the curves, end.
#include "frmDamsediment.h"
#include "frmDamsedimentData.h"
#include "frmDamsedimentKeisan.h"
#include "hydraulics/forms/frmGR_K_HA.h"
#include "MDIDamsediment.h"
#include "ProgramSiteFixture.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "TestFiles.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/testing/Keyboard.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLineEdit>
#include <QPushButton>

#include <filesystem>
#include <gmock/gmock.h>
#include <utility>

namespace zv::damsediment::tests {
namespace {

using ::testing::HasSubstr;
using ui::Answer;
using ui::testing::ScopedDialogs;

class DamsedimentTest : public testing_support::ProgramSiteFixture<MDIDamsediment> {
protected:
    DamsedimentTest() : ProgramSiteFixture(9, "砂防ダムの作業") {}

    frmDamsediment* panel() const { return frame->panel(); }
    // The dam (bed 92) and a section 100 m upstream (bed 93), 10 m wide between walls 110
    // high: under a planned bed of 1/100 level 92 leaves both dry.
    void putRiver()
    {
        std::vector<std::string> results = {"砂防川"};
        for (const auto& [name, td, bed] : {std::tuple{"No.0", "0", "92"}, std::tuple{"No.1", "100", "93"}})
            results.insert(results.end(), {std::string(name) + "," + td + ",110,110,0,2026.04.01", "63, 0, 110",
                                           std::string(" 2, 0, ") + bed, std::string(" 2, 10, ") + bed, "63, 10, 110",
                                           "99,          ,"});
        results.push_back(",,,,,,,,,** END **");
        putLines(river::kSectionResultFile, results);
    }
    // The level data window filled and its start button pressed.
    void create(const char* start, const char* end, const char* pitch)
    {
        frmDamsedimentData* data = panel()->dataWindow();
        data->txtBP->setText(start);
        data->txtEP->setText(end);
        data->txtPitch->setText(pitch);
        data->cmdWrite->click();
    }
};

TEST_F(DamsedimentTest, LevelsAreCreatedCalculatedAndDrawn)
{
    ASSERT_TRUE(frame->isLoaded());
    EXPECT_EQ(frame->caption(), "砂防ダム貯砂量計算  " + site::gs().GenbaFolder);
    putRiver();
    panel()->cmdData->click();
    EXPECT_EQ(ui::backColor(panel()->SSPanel[1]), 0x00FF00u);
    frmDamsedimentData* data = panel()->dataWindow();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->txtSagyou->text().toStdString(), "砂防ダムの作業");
    EXPECT_EQ(data->txtPitch->text().toStdString(), "1.0");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "砂防ダム貯砂量データ作成",
                               "指定水位数 = 1001    Over Flow  Max = 1000水位\n\n作成ピッチを変更してください。");
        create("100", "90", "0.01");
        EXPECT_EQ(panel()->dataWindow(), data);
        dialogs->expectMessage(Answer::OK, "砂防ダム貯砂量データ作成", "**  作成 終了  **");
        create("100", "90", "0.011");
    }
    EXPECT_EQ(panel()->dataWindow(), nullptr);
    const auto levels = lines("DamsedimentData.dat");
    ASSERT_EQ(levels.size(), 3u + 910u + 1u);
    EXPECT_EQ(levels[3], "     1,   100.000,           ,");

    panel()->cmdKeisan->click();
    EXPECT_EQ(ui::backColor(panel()->SSPanel[1]), ui::backColor(panel()->SSPanel[2]));
    frmDamsedimentKeisan* keisan = panel()->calculationWindow();
    ASSERT_NE(keisan, nullptr);
    EXPECT_EQ(keisan->LevelCount, 910);
    EXPECT_EQ(keisan->txt_C->text().toStdString(), "10");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "エラー", "計画河床勾配を入力してください。");
        keisan->cmdKeisan->click();
        keisan->txt_I->setText("100");
        keisan->txt_K->setText("0.5");
        dialogs->expectMessage(Answer::OK, "砂防ダム貯砂量計算", "**  計算 終了  **");
        keisan->cmdKeisan->click();
    }
    EXPECT_EQ(panel()->calculationWindow(), nullptr);
    // From 100 down, every level above 92 holds storage; the base row comes first.
    const auto curve = lines("Damsediment_HV.dat");
    ASSERT_GE(curve.size(), 3u);
    EXPECT_EQ(curve.front(), "0,0,0,\"B\"");
    EXPECT_EQ(curve.back(), ",,,");
    EXPECT_THAT(lines("DamsedimentSyukei.txt").back(), HasSubstr("透過型ダムの効果量 = 貯砂量 + 調節量"));

    panel()->cmdHV->click();
    EXPECT_EQ(site::gs().CurveKind, 3);
    ASSERT_NE(panel()->curveWindow(), nullptr);
    panel()->cmdEnd->click();
    EXPECT_EQ(site::gs().CurveKind, 0);
    EXPECT_FALSE(frame->isLoaded());
}

// The levels and the calculation conditions typed as a surveyor types them, Enter walking
// the chain to the button: what is no number of its box is refused naming it as it is
// left, and nothing is written or calculated; full-width digits are taken as ASCII.
TEST_F(DamsedimentTest, TypedLevelsAndConditionsAreTakenAsTypedOrRefused)
{
    namespace keyboard = ui::testing::keyboard;
    putRiver();
    panel()->cmdData->click();
    frmDamsedimentData* data = panel()->dataWindow();
    ASSERT_NE(data, nullptr);
    ScopedDialogs dialogs;
    const auto refused = [&](QLineEdit* box, const char* typed, const char* field) {
        keyboard::retypeInto(box, typed);
        dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr(std::string("「") + field + "」の 「" + typed + "」"));
        keyboard::pressEnter();
        dialogs->verifyAllUsed();
        EXPECT_TRUE(keyboard::hasFocus(box)) << typed;
        EXPECT_FALSE(std::filesystem::exists(siteFolder() / "DamsedimentData.dat")) << typed;
    };
    keyboard::clickInto(data->txtBP);
    refused(data->txtBP, "100,5", "計算開始水位");
    refused(data->txtBP, "1e7", "計算開始水位");
    keyboard::retypeInto(data->txtBP, "１００");
    keyboard::pressEnter();
    refused(data->txtEP, "9O", "計算終了水位");
    keyboard::retypeInto(data->txtEP, "９０");
    keyboard::pressEnter();
    refused(data->txtPitch, "1m", "計算水位のピッチ");
    keyboard::retypeInto(data->txtPitch, "１");
    dialogs->expectMessage(Answer::OK, "砂防ダム貯砂量データ作成", "**  作成 終了  **");
    keyboard::pressEnter(2);   // to 書き込み, and 書き込み
    dialogs->verifyAllUsed();
    const auto levels = lines("DamsedimentData.dat");
    ASSERT_EQ(levels.size(), 3u + 11u + 1u);
    EXPECT_EQ(levels[3], "     1,   100.000,           ,");

    panel()->cmdKeisan->click();
    frmDamsedimentKeisan* keisan = panel()->calculationWindow();
    ASSERT_NE(keisan, nullptr);
    keyboard::clickInto(keisan->txt_I);
    keyboard::retypeInto(keisan->txt_I, "1/100");
    dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「計画河床勾配」の 「1/100」"));
    keyboard::pressEnter();
    dialogs->verifyAllUsed();
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / "Damsediment_HV.dat"));
    keyboard::retypeInto(keisan->txt_I, "１００");
    keyboard::pressEnter();
    keyboard::retypeInto(keisan->txt_K, "0,5");
    dialogs->expectMessage(Answer::OK, "入力エラー", HasSubstr("「扞止量の厚み」の 「0,5」"));
    keyboard::pressEnter();
    dialogs->verifyAllUsed();
    keyboard::retypeInto(keisan->txt_K, "０．５");
    keyboard::pressEnter();
    dialogs->expectMessage(Answer::OK, "砂防ダム貯砂量計算", "**  計算 終了  **");
    keyboard::pressEnter(2);   // the percent as proposed, and 計算開始
    dialogs->verifyAllUsed();
    EXPECT_TRUE(std::filesystem::exists(siteFolder() / "Damsediment_HV.dat"));
}

TEST_F(DamsedimentTest, StepsWithoutTheirFilesOrStorageSayWhatIsMissing)
{
    ScopedDialogs dialogs;
    dialogs->expectMessage(Answer::OK, "砂防ダム貯砂量計算",
                           "砂防ダム貯砂量水位データがありません。\n\n「水位データ作成」 からやり直してください。");
    panel()->cmdKeisan->click();
    EXPECT_EQ(panel()->calculationWindow(), nullptr);
    dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("貯砂量の結果ファイルがありません。"));
    panel()->cmdHV->click();
    EXPECT_EQ(panel()->curveWindow(), nullptr);

    // A zero end level is refused; an existing file is kept on Cancel.
    panel()->cmdData->click();
    dialogs->expectMessage(Answer::OK, "砂防ダム貯砂量データ作成", "計算開始・終了水位を変更してください。");
    create("100", "0", "1");
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / "DamsedimentData.dat"));
    dialogs->expectMessage(Answer::OK, "砂防ダム貯砂量データ作成", "**  作成 終了  **");
    create("93", "92", "1");
    dialogs->expectMessage(Answer::Cancel, "砂防ダム貯砂量水位データ作成", "今までの水位データが失われます。");
    panel()->cmdData->click();
    EXPECT_EQ(panel()->dataWindow(), nullptr);
    ASSERT_EQ(lines("DamsedimentData.dat").size(), 3u + 2u + 1u);

    // Only level 93 holds storage: no base level, so the run is refused and writes nothing.
    putRiver();
    panel()->cmdKeisan->click();
    frmDamsedimentKeisan* keisan = panel()->calculationWindow();
    ASSERT_NE(keisan, nullptr);
    keisan->txt_I->setText("100");
    dialogs->expectMessage(Answer::OK, "砂防ダム貯砂量計算", HasSubstr("貯砂量のある水位が１つだけです。"));
    keisan->cmdKeisan->click();
    EXPECT_EQ(panel()->calculationWindow(), keisan);
    for (const char* f : {"DamsedimentKeisan.txt", "DamsedimentSyukei.txt", "Damsediment_HV.dat"})
        EXPECT_FALSE(std::filesystem::exists(siteFolder() / f)) << f;

    // The next step closes the calculation window and marks only its own panel.
    dialogs->expectMessage(Answer::OK, "エラー", HasSubstr("貯砂量の結果ファイルがありません。"));
    panel()->cmdHV->click();
    EXPECT_EQ(panel()->calculationWindow(), nullptr);
    EXPECT_EQ(ui::backColor(panel()->SSPanel[6]), 0x00FF00u);
    EXPECT_NE(ui::backColor(panel()->SSPanel[3]), 0x00FF00u);
}

// Leaving the pitch: a blank, zero, too fine or negative pitch becomes the finest one.
TEST_F(DamsedimentTest, APitchUnderTheFinestBecomesTheFinest)
{
    panel()->cmdData->click();
    frmDamsedimentData* data = panel()->dataWindow();
    ASSERT_NE(data, nullptr);
    for (const auto& [typed, kept] : {std::pair{"", "0.01"}, std::pair{"0", "0.01"}, std::pair{"0.005", "0.01"},
                                      std::pair{"-2", "0.01"}, std::pair{"0.01", "0.01"}, std::pair{"0.5", "0.5"}}) {
        data->txtPitch->setText(typed);
        data->txtPitch_LostFocus();
        EXPECT_EQ(data->txtPitch->text().toStdString(), kept) << "typed " << typed;
    }
}

// An earlier summary that cannot be removed (a folder holds its name) does not stop the
// run, but the summary's own write then fails with the error box: the book, which goes
// with the summary or not at all, is not written either.
TEST_F(DamsedimentTest, AnEarlierSummaryThatWillNotGoLeavesTheRunToReplaceIt)
{
    putRiver();
    panel()->cmdData->click();
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "砂防ダム貯砂量データ作成", "**  作成 終了  **");
        create("100", "95", "1");
    }
    std::filesystem::create_directory(siteFolder() / "DamsedimentSyukei.txt");
    putLines("DamsedimentSyukei.txt/kept.txt", {"kept"});
    panel()->cmdKeisan->click();
    frmDamsedimentKeisan* keisan = panel()->calculationWindow();
    ASSERT_NE(keisan, nullptr);
    keisan->txt_I->setText("100");
    {
        ScopedDialogs dialogs;
        dialogs->expectMessage(Answer::OK, "ｴﾗｰ", ::testing::_);
        keisan->cmdKeisan->click();
    }
    EXPECT_EQ(panel()->calculationWindow(), keisan);
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / "DamsedimentKeisan.txt"));
    EXPECT_FALSE(std::filesystem::exists(siteFolder() / "Damsediment_HV.dat"));
    EXPECT_EQ(lines("DamsedimentSyukei.txt/kept.txt"), std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace zv::damsediment::tests
