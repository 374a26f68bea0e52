// The simple horizontal adjustment as its run form starts it: the two questions and the
// stop boxes through the dialog service, the result list, and the report cover with the
// administrator of the program folder.
#include "control/files/RouteResultFiles.h"
#include "control/files/SimpleNetworkFiles.h"
#include "control/forms/SimpleAdjustmentRun.h"
#include "SimpleNetworkSample.h"
#include "site/forms/frmKaniGosa.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QListWidget>

#include <algorithm>
#include <gtest/gtest.h>

namespace zv::control::forms {
namespace {

using ::testing::HasSubstr;
using site::gs;
using Lines = std::vector<std::string>;

// The two-route network of the test support, its known points without heights.
control::SimpleNetworkData network() { return testing_support::twoRouteSimpleNetwork("試験網", 0, 0); }

class SimpleAdjustmentRunTest : public ::testing::Test {
protected:
    // Program folder and site folder are the same temporary folder, so the administrator file
    // written here is the one the report cover finds. Its second line is the name the report
    // shows.
    void SetUp() override {
        site::resetState();
        gs().GenbaFolder = temp_.path().string() + "/";
        gs().ProgramFolder = gs().GenbaFolder;
        text::atomicWriteLines(temp_.path() / "S_Kanrisya.sav", {"\"測量社\"", "\"山田\""});
        control::writeNetworkLines(temp_.path(), control::networkDataLines(network()));
    }
    void TearDown() override { site::resetState(); }

    bool exists(const char* name) const { return text::findFile(temp_.path(), name).has_value(); }
    // Copies the list out as UTF-8 strings so that the tests can search it with the standard
    // algorithms.
    Lines listLines() const {
        Lines out;
        for (int i = 0; i < list_.List1->count(); ++i) out.push_back(list_.List1->item(i)->text().toStdString());
        return out;
    }
    // The dialog answers must be queued before this call, because the questions come up while it
    // runs. The outcome is left in the global AbortFlag: 0 after a full run, 1 after a stop.
    void run() { RunHorizontalAdjustment(list_, {0, 3, 2026.1217, "試験網"}); }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    // Receives the lines of the calculation; the tests read them from the list widget without
    // showing the form.
    site::forms::frmKaniGosa list_;
};

TEST_F(SimpleAdjustmentRunTest, BothQuestionsAnsweredYesGiveTheReportAndResults) {
    // Closures +10″ and −6″ of equal weight: mean 2″, m0 = √((64 + 64) / 4 / 1) = 5.66″.
    dialogs_->expectMessage(ui::Answer::Yes, "簡易水平網平均計算", "方向角の単位重量の標準偏差 mt = ± 5.66″  計算を続ける ？");
    // Only the opening words are compared, so the test does not depend on the computed value of
    // mx.
    dialogs_->expectMessage(ui::Answer::Yes, "簡易水平網 計算結果", HasSubstr("座標の単位重量の標準偏差 mx = ± "));
    run();
    EXPECT_EQ(gs().AbortFlag, 0);
    // Stops the test here if a box is missing, since the next lines index into the records.
    ASSERT_GE(dialogs_->records().size(), 2u);
    EXPECT_EQ(dialogs_->records()[0].icon, ui::Icon::Question);
    EXPECT_EQ(dialogs_->records()[0].buttons, ui::Buttons::YesNo);
    const Lines list = listLines();
    EXPECT_NE(std::find(list.begin(), list.end(), " [3].各路線 の 計算結果"), list.end());
    const Lines report = text::readLines(temp_.path() / "Kani_XY.txt");
    // Searches for a part of a line, as the administrator's name stands among other text on the
    // cover.
    EXPECT_NE(std::find_if(report.begin(), report.end(), [](const std::string& l) { return l.find("PROGRAM 管理者  山田") != std::string::npos; }),
              report.end());
    // Both routes of the network must be in the coordinate file, which shows the results were
    // written after the second yes.
    EXPECT_EQ(control::readRouteCoordinates(temp_.path()).routes.size(), 2u);
}

TEST_F(SimpleAdjustmentRunTest, NoToTheFirstQuestionStopsWithoutResults) {
    // No second question is queued: the refusal must end the run before the coordinates are asked
    // about.
    dialogs_->expectMessage(ui::Answer::No, "簡易水平網平均計算", HasSubstr("計算を続ける ？"));
    run();
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_FALSE(exists(control::kRouteCoordinateFile));
    // The work file must not be left behind by a stopped run either.
    EXPECT_FALSE(exists(control::kRouteWorkFile));
}

TEST_F(SimpleAdjustmentRunTest, ADataErrorShowsItsBoxAfterTheList) {
    control::SimpleNetworkData d = network();
    d.routes[1].backReference = "B9";
    // The run reads the network from the file, so changing d alone would have no effect; this
    // overwrites what SetUp wrote.
    control::writeNetworkLines(temp_.path(), control::networkDataLines(d));
    dialogs_->expectMessage(ui::Answer::OK, "簡易網 データエラー", "「計算過程表示」を参照してください。");
    run();
    EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Critical);
    EXPECT_EQ(gs().AbortFlag, 1);
    // The box sends the user to the calculation list, whose last line must then be the request to
    // check the data.
    EXPECT_EQ(listLines().back(), " データを再チェックしてください。");
}

TEST_F(SimpleAdjustmentRunTest, WithoutTheAdministratorTheReportStopsOnItsCover) {
    std::filesystem::remove(temp_.path() / "S_Kanrisya.sav");
    // Stands for the results of an earlier run, with grade 4 and no routes, so that the end of the
    // test can tell whether they were replaced.
    control::writeRouteCoordinates(temp_.path(), {0, 4, 2025, 1, 1, {}});
    dialogs_->expectMessage(ui::Answer::Yes, "簡易水平網平均計算", HasSubstr("計算を続ける ？"));
    dialogs_->expectMessage(ui::Answer::Yes, "簡易水平網 計算結果", HasSubstr("計算を続ける ？"));
    // Both questions are answered yes first; the missing administrator is noticed only when the
    // report cover is written.
    dialogs_->expectMessage(ui::Answer::OK, "エラー", HasSubstr("会社名・Program管理者が登録されていません。"));
    run();
    EXPECT_EQ(gs().AbortFlag, 1);
    const Lines report = text::readLines(temp_.path() / "Kani_XY.txt");
    EXPECT_EQ(report.back(), "");
    // The whole line is compared, including its 32 leading blanks, so the part of the cover before
    // the stop has reached the report file.
    EXPECT_NE(std::find(report.begin(), report.end(), std::string(32, ' ') + "座標系番号 [  0 ]"), report.end());
    // The deviations are already stored when the report stops, unlike the coordinates, which are
    // left as they were.
    const auto records = control::readRouteDeviations(temp_.path());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].Item1, 2);
    EXPECT_EQ(control::readRouteCoordinates(temp_.path()).gradeCode, 4);   // the earlier results stay
    EXPECT_FALSE(exists(control::kRouteWorkFile));
}

}  // namespace
}  // namespace zv::control::forms
