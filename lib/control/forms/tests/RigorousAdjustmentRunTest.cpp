// The rigorous adjustment's steps as its run form calls them: the settings from the
// program-wide values, the m0 question and the data-error box through the dialog
// service, the geoid step with the model settings of the program folder.
#include "../../tests/SyntheticNetwork.h"
#include "control/adjust/bas_XYmou_Keisan.h"
#include "control/files/RigorousResultFiles.h"
#include "control/forms/RigorousAdjustmentRun.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace zv::control::forms {
namespace {

using ::testing::HasSubstr;
using site::gs;

// Calls the rigorous adjustment's steps directly, without the run form: the horizontal adjustment,
// the geoid heights and the result sheets. The steps hand their results on through files in a
// temporary folder, so the horizontal step has to succeed before the geoid step has points to work
// on. Each returns whether it succeeded, and the failures checked through AbortFlag set it to 1.
// Boxes are answered from a script, and the lines of the calculation go to a list window that the
// fixture owns.
class RigorousAdjustmentRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        site::resetState();
        gs().GenbaFolder = temp_.path().string() + "/";
        gs().ProgramFolder = gs().GenbaFolder;
        gs().GradeCode = 2;
        gs().CalcDate = "2026.1217";
        gs().WorkName = "試験網";
        gs().SolutionMode = 11;
        // The two names are written one a line; the second is the one expected in the report's
        // PROGRAM line.
        text::atomicWriteLines(temp_.path() / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
    }
    void TearDown() override { site::resetState(); }

    void write(const control::bas_T_GenmituData::RigorousData& d) { control::synthetic::writeRigorousDataFile(temp_.path(), d); }
    bool exists(const char* name) const { return text::findFile(temp_.path(), name).has_value(); }
    // Needs a list with at least one line: on an empty one the index would be -1, for which the
    // widget returns a null item.
    std::string lastListLine() const { return list_.List1->item(list_.List1->count() - 1)->text().toStdString(); }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    site::forms::frmKaniGosa list_;
};

TEST_F(RigorousAdjustmentRunTest, ConfirmedRunAndGeoidStepOfALocalNetwork) {
    control::synthetic::NetworkShape local;
    // Zone 0 makes the network a local one, which decides how the geoid step behaves further down.
    local.zone = 0;
    local.originX = 500;
    local.originY = 500;
    write(control::synthetic::makeNetwork(local).data);
    dialogs_->expectMessage(ui::Answer::Yes, "ＸＹ網平均計算", HasSubstr("   計算を続ける ？"));
    EXPECT_TRUE(RunRigorousHorizontalAdjustment(list_));
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_EQ(dialogs_->records()[0].icon, ui::Icon::Question);
    EXPECT_EQ(dialogs_->records()[0].buttons, ui::Buttons::YesNo);
    const auto report = text::readLines(temp_.path() / control::bas_XYmou_Keisan::kReportFile);
    // The whole line has to match, including its 51 leading blanks, so a shift of the column fails
    // as well as a wrong name.
    EXPECT_NE(std::find(report.begin(), report.end(), std::string(51, ' ') + "PROGRAM 管理者  山田"), report.end());
    EXPECT_TRUE(exists(control::kRigorousDeviationFile));

    // Zone 0 loads no model: every geoid height is -9999.
    text::atomicWriteLines(temp_.path() / "GeoidPath.sav", {"\"\",\"\",\"\",\"\""});
    // Works on the adjusted points stored by the horizontal step above; the heights are read back
    // from that same file.
    EXPECT_TRUE(RunRigorousGeoidHeights());
    for (const auto& p : control::readAdjustedPoints(temp_.path()).fresh) EXPECT_EQ(p.GeoidHeight, -9999);
    EXPECT_TRUE(RunRigorousResultSheets(0));
}

TEST_F(RigorousAdjustmentRunTest, UnknownStationShowsTheDataErrorBox) {
    auto net = control::synthetic::makeNetwork({});
    // One distance to a station that the network does not hold is enough to make otherwise sound
    // data fail.
    net.data.distances.push_back({"N0001", "ZZZ", 100});
    write(net.data);
    dialogs_->expectMessage(ui::Answer::OK, "ＸＹ網 データエラー", "「計算過程表示」を参照してください。");
    EXPECT_FALSE(RunRigorousHorizontalAdjustment(list_));
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
    EXPECT_EQ(gs().AbortFlag, 1);
    // The reasons are in the list, which the box points to: the heading is its second line, and
    // the request to check the data closes it.
    EXPECT_EQ(list_.List1->item(1)->text().toStdString(), "        **  データエラーリスト  **");
    EXPECT_EQ(lastListLine(), " データを再チェックしてください。");
    // The data error stops the run before any adjusted coordinates are stored.
    EXPECT_FALSE(exists(control::kAdjustedPointFile));
}

TEST_F(RigorousAdjustmentRunTest, NoToTheQuestionWritesNoFile) {
    write(control::synthetic::makeNetwork({}).data);
    dialogs_->expectMessage(ui::Answer::No, "ＸＹ網平均計算", HasSubstr("判定：◯   計算を続ける ？"));
    EXPECT_FALSE(RunRigorousHorizontalAdjustment(list_));
    // The question comes before the report and the results are written, so declining leaves none
    // of the three files.
    EXPECT_FALSE(exists(control::bas_XYmou_Keisan::kReportFile));
    EXPECT_FALSE(exists(control::kAdjustedPointFile));
    EXPECT_FALSE(exists(control::kRigorousDeviationFile));
}

TEST_F(RigorousAdjustmentRunTest, FaultsGoToTheirBoxes) {
    // No data file: the common error box.
    dialogs_->expectMessage(ui::Answer::OK, ::testing::_, HasSubstr("ｴﾗｰ番号  53  "));
    EXPECT_FALSE(RunRigorousHorizontalAdjustment(list_));

    // A model that cannot be read in a zone other than 0: the model box, nothing stored.
    write(control::synthetic::makeNetwork({}).data);
    dialogs_->expectMessage(ui::Answer::Yes, "ＸＹ網平均計算", HasSubstr("計算を続ける ？"));
    // Asserted, not merely expected: without stored points the geoid step would fail for another
    // reason than the model under test.
    ASSERT_TRUE(RunRigorousHorizontalAdjustment(list_));
    // The third entry is the model's path, and it leads nowhere.
    text::atomicWriteLines(temp_.path() / "GeoidPath.sav", {"\"a\",\"b\",\"/nowhere/model.asc\",\"v\""});
    dialogs_->expectMessage(ui::Answer::OK, "ジオイド・モデルの設定 エラー", ::testing::_);
    EXPECT_FALSE(RunRigorousGeoidHeights());
    EXPECT_EQ(gs().AbortFlag, 1);
    // The failed step leaves the height as the horizontal run stored it, still marked as not
    // computed, instead of the -9999 a local network gets.
    EXPECT_EQ(control::readAdjustedPoints(temp_.path()).fresh[0].GeoidHeight, control::kNotComputed);
}

}  // namespace
}  // namespace zv::control::forms
