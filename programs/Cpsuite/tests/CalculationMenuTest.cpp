// The calculation menu: the first step's chain from the observations to approximate
// coordinates with its flags and resets, and the prerequisites of the later steps.
#include "control/files/AdjustmentKindFile.h"
#include "control/files/EccentricFiles.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ObservationData.h"
#include "control/files/ReducedObservations.h"
#include "control/files/RouteFiles.h"
#include "control/files/StepFlags.h"
#include "control/observations/bas_T_Koudo.h"
#include "control/observations/bas_T_Kyori.h"
#include "FaultInjection.h"
#include "frmT_KakusyuKeisan.h"
#include "frmT_Suihei.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/testing/ScriptedDialogs.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::cpsuite {
namespace {

using site::gs;

class CalculationMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        site::resetState();
        gs().GenbaFolder = temp_.path().string() + "/";
        menu_.showModeless();
    }
    void TearDown() override { site::resetState(); }
    std::filesystem::path folder() const { return temp_.path(); }
    void write(const std::string& name, const std::vector<std::string>& lines) {
        text::atomicWriteLines(folder() / name, lines);
    }
    bool exists(const std::string& name) const { return text::findFile(folder(), name).has_value(); }

    // Two known points that do not see each other, joined through the new point P: K1 → P
    // 30°, P → K2 150°, 500 m each, so P lies at (1433.013, 2250) in the local system.
    void siteOfTwoUnseenKnownPoints() {
        using control::observationRow;
        write(control::kObservationDataFile,
              [] {
                  auto l = control::observationHeader(control::ObservationBanner::Manual, "試験");
                  l.push_back(observationRow(1, "K1", "1.500", "P", "0.0000", "0.0000", "1.500", "500.000"));
                  l.push_back(control::observationClosingRow(2));
                  l.push_back(observationRow(3, "P", "1.500", "K1", "0.0000", "0.0000", "1.500", "500.000"));
                  l.push_back(observationRow(4, "", "", "K2", "300.0000", "0.0000", "1.500", "500.000"));
                  l.push_back(control::observationClosingRow(5));
                  l.push_back(observationRow(6, "K2", "1.500", "P", "0.0000", "0.0000", "1.500", "500.000"));
                  l.push_back(control::observationClosingRow(7));
                  return l;
              }());
        write(control::kKnownPointDataFile,
              {"", "作業名 ： 試験", "    0,", "    0, Area =,  0", "    0,    m =,  1.000000", "    0,", "    0, 測点名",
               control::knownPointDataRow(1, {"1", "K1", 1000, 2000, 10, 0}),
               control::knownPointDataRow(2, {"2", "K2", 1000, 2500, 10, 0})});
        write(control::kMeanScaleFactorFile, {"  1.000000"});
        write(control::kMeanGeoidFile, {"  0.000,1"});
    }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
    frmT_KakusyuKeisan menu_;
};

TEST_F(CalculationMenuTest, TheFirstStepClearsLaterResultsAndFlagsAndStopsOnAFailure) {
    const char* later[] = {"T_Ho_Kek.sav", "T_HensinHyoko.sav", "GenmituData.dat", "KaniData.dat", "T_SeidoKanri.sav",
                           "T_GenmituHensa.sav", "T_KaniHensa.sav", "T_Koudo.txt", "T_KititenTenken.txt"};
    for (const char* name : later) write(name, {"old"});
    text::setReadOnly(folder() / "T_Koudo.txt", true);
    text::setReadOnly(folder() / "T_KititenTenken.txt", true);
    write("T_Kakusyu.sav", {"flags"});
    write("T_KakuHeigou.sav", {"1"});

    // No observation data: the correction fails with the common error box, which says that
    // the results of the run before went whole.
    const std::string removed =
        "\n\n前回までの各種計算の結果 ( T_Ho_Kek.sav ほか ) は、別のデータの結果として使われないよう削除しました。";
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ",
                            ::testing::AllOf(::testing::HasSubstr("ｴﾗｰ番号"), ::testing::EndsWith(removed)));
    menu_.cmdKoudo_Click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(dialogs_->records().size(), 1u);
    for (const char* name : later) EXPECT_FALSE(exists(name)) << name;
    EXPECT_EQ(text::readBytes(folder() / control::kStepFlagFile), std::string(10, '\0'));
    EXPECT_EQ(text::readLines(folder() / "T_KakuHeigou.sav"), std::vector<std::string>{"0"});
    EXPECT_EQ(gs().AbortFlag, 1);
    ASSERT_NE(menu_.resultList(), nullptr);
    EXPECT_EQ(menu_.resultList()->caption(), "高低角の補正計算");
    EXPECT_EQ(ui::backColor(menu_.SSPanel[1]), 0xFFFF00u);

    // Again, with no results left to remove: the box is the fault alone.
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ",
                            ::testing::AllOf(::testing::HasSubstr("ｴﾗｰ番号"),
                                             ::testing::Not(::testing::HasSubstr("削除しました"))));
    menu_.cmdKoudo_Click();
    dialogs_->verifyAllUsed();
}

// A sound run, then the same site with a sight that has no reverse sight: the run stops
// with its box, which says that the results of the run before went whole with the flags.
TEST_F(CalculationMenuTest, AOneWaySightStopsTheRunAndItsBoxSaysTheEarlierResultsWent) {
    siteOfTwoUnseenKnownPoints();
    menu_.cmdKoudo_Click();
    ASSERT_EQ(gs().AbortFlag, 0);
    ASSERT_TRUE(exists("T_Ho_Kek.sav"));
    {
        using control::observationRow;
        auto l = control::observationHeader(control::ObservationBanner::Manual, "試験");
        l.push_back(observationRow(1, "K1", "1.500", "P", "0.0000", "0.0000", "1.500", "500.000"));
        l.push_back(control::observationClosingRow(2));
        l.push_back(observationRow(3, "K2", "1.500", "K1", "0.0000", "0.0000", "1.500", ""));
        l.push_back(control::observationClosingRow(4));
        write(control::kObservationDataFile, l);
    }
    dialogs_->expectMessage(
        ui::Answer::OK, control::bas_T_Koudo::kMessageTitle,
        std::string(control::bas_T_Koudo::kOneWayMessage) +
            "\n\n前回までの各種計算の結果 ( T_Ho_Kek.sav ほか ) は、別のデータの結果として使われないよう削除しました。");
    menu_.cmdKoudo_Click();
    dialogs_->verifyAllUsed();
    EXPECT_EQ(dialogs_->records().size(), 1u);
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_FALSE(control::readStepFlags(folder()).done(control::VerticalAngleStep));
    // The records and the book of the stopped run are not left for a later step to take;
    // the result list names the sight.
    EXPECT_FALSE(exists("T_Ho_Kek.sav"));
    EXPECT_FALSE(exists(control::bas_T_Koudo::kReportFile));
    ASSERT_NE(menu_.resultList(), nullptr);
    const auto listed = menu_.resultList()->lines();
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(),
                            [](const std::string& l) { return l.find("片観測") != std::string::npos; }));
}

TEST_F(CalculationMenuTest, UnseenKnownPointsTakeTheSecondAttemptAndTheRotation) {
    siteOfTwoUnseenKnownPoints();
    menu_.cmdKoudo_Click();
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_TRUE(control::readStepFlags(folder()).done(control::VerticalAngleStep));
    bool sawP = false;
    for (const auto& r : control::readReducedObservations(folder())) {
        const std::string station = text::trimmed(r.StationName);
        if (station == "K2") {
            EXPECT_EQ(r.StationX, 1000);
            EXPECT_EQ(r.StationY, 2500);
        }
        if (station != "P") continue;
        sawP = true;
        EXPECT_NEAR(r.StationX, 1000 + 500 * std::cos(30 * 3.14159265358979323846 / 180), 0.001);
        EXPECT_NEAR(r.StationY, 2250, 0.001);
    }
    EXPECT_TRUE(sawP);
}

// The distance step on a sound site, then on the same site with a station without height, the
// mean geoid height gone or a full disk: the records, the book, the eccentric distances and
// the flags stay as the run before left them, with one box, and the step's flag is not set.
TEST_F(CalculationMenuTest, AStoppedDistanceReductionLeavesTheSiteAsTheRunBeforeLeftIt) {
    const auto record = [](const char* station, const char* sighted, double D, double H) {
        control::ReducedObservation r;
        r.StationName = station;
        r.SightedName = sighted;
        r.InstrumentHeight = 1.5;
        r.SlopeDistance = D;
        r.StationH = H;
        r.Mark = " ";
        return r;
    };
    const std::vector<control::ReducedObservation> records{record("A", "B", 1000, 60), record("B", "A", 0, 50)};
    gs().AreaNo = 9;
    control::writeReducedObservations(folder(), records);
    write(control::kMeanScaleFactorFile, {"  0.999900"});
    write(control::kMeanGeoidFile, {" 40.000,1"});
    control::clearStepFlags(folder());
    dialogs_->expectMessage(ui::Answer::OK, control::bas_T_Kyori::kTitle, "**  計算 終了  **");
    menu_.cmdKyori_Click();
    dialogs_->verifyAllUsed();
    ASSERT_NEAR(control::readReducedObservations(folder())[0].PlaneDistance, 999.885, 0.0005);
    ASSERT_TRUE(control::readStepFlags(folder()).done(control::DistanceStep));
    // The records again without distances, the eccentric distances of a later step and the
    // flag cleared, so that a run that stored any of them would show.
    control::writeReducedObservations(folder(), records);
    write(control::kEccentricDistanceFile, {"A         ,  12.345"});
    control::clearStepFlags(folder());
    const std::string geoid = text::readBytes(folder() / control::kMeanGeoidFile);

    const struct {
        const char* what;
        std::function<void()> spoil, mend;
        const char* box;
    } cases[] = {
        {"a station without height",
         [&] {
             auto more = records;
             more.push_back(record("C", "A", 500, 0));
             control::writeReducedObservations(folder(), more);
         },
         [&] { control::writeReducedObservations(folder(), records); }, "測点名  C  は、概算標高が有りません。"},
        {"no mean geoid height", [&] { std::filesystem::remove(folder() / control::kMeanGeoidFile); },
         [&] { text::atomicWrite(folder() / control::kMeanGeoidFile, geoid); }, "ファイルが見つかりません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        const auto before = testing_support::treeState(folder());
        const size_t shown = dialogs_->records().size();
        dialogs_->expectMessage(ui::Answer::OK, ::testing::_, ::testing::HasSubstr(c.box));
        menu_.cmdKyori_Click();
        dialogs_->verifyAllUsed();
        EXPECT_EQ(dialogs_->records().size(), shown + 1);
        EXPECT_EQ(gs().AbortFlag, 1);
        EXPECT_EQ(testing_support::treeState(folder()), before);
        c.mend();
    }
    const auto sound = testing_support::treeState(folder());
    // None, too little for the copy the run goes on, and too little for the new files beside it.
    for (const std::uintmax_t free : {0u, 12288u, 28672u}) {
        SCOPED_TRACE(free);
        testing_support::SmallDisk disk(folder(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        const size_t shown = dialogs_->records().size();
        dialogs_->expectMessage(ui::Answer::OK, ::testing::_, ::testing::HasSubstr("ディスクの空き容量が不足しています。"));
        menu_.cmdKyori_Click();
        dialogs_->verifyAllUsed();
        EXPECT_EQ(dialogs_->records().size(), shown + 1);
        EXPECT_EQ(gs().AbortFlag, 1);
        EXPECT_EQ(testing_support::treeState(folder()), sound);
    }
}

TEST_F(CalculationMenuTest, LaterStepsNeedTheHeightCheckThenTheDistanceCorrection) {
    const struct {
        std::vector<int> flags;
        const char* text;
    } cases[] = {{{}, "標高の点検計算がありません。\n\n「各種計算」、「標高の点検計算」 からやり直してください。"},
                 {{control::DistanceStep}, "標高の点検計算がありません。\n\n「各種計算」、「標高の点検計算」 からやり直してください。"},
                 {{control::HeightCheckStep}, "距離補正計算がありません。\n\n「各種計算」、「距離補正計算」 からやり直してください。"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        control::clearStepFlags(folder());
        for (int f : c.flags) control::setStepFlag(folder(), f);
        dialogs_->expectMessage(ui::Answer::OK, "水平位置の点検計算", c.text);
        menu_.cmdHen_Click();
        EXPECT_EQ(dialogs_->records().back().icon, ui::Icon::Exclamation);
    }
    control::setStepFlag(folder(), control::DistanceStep);
    menu_.cmdHen_Click();  // both done: no box
}

TEST_F(CalculationMenuTest, TheHorizontalStepReloadsTheKnownPointsAndListsTheNewPoints) {
    siteOfTwoUnseenKnownPoints();
    menu_.cmdKoudo_Click();
    ASSERT_EQ(gs().AbortFlag, 0);
    dialogs_->expectMessage(ui::Answer::OK, "水平位置の点検計算", ::testing::HasSubstr("標高の点検計算がありません。"));
    menu_.cmdZahyou_Click();
    EXPECT_EQ(text::readLines(folder() / control::kNewPointListFile), std::vector<std::string>{"\"P         \""});
    EXPECT_EQ(ui::backColor(menu_.SSPanel[5]), 0xFFFF00u);
    EXPECT_NE(ui::backColor(menu_.SSPanel[1]), 0xFFFF00u);
}

TEST_F(CalculationMenuTest, TheHorizontalMenuOpensOnceBothChecksHaveRunAndAnotherStepClosesIt) {
    siteOfTwoUnseenKnownPoints();
    menu_.cmdKoudo_Click();
    ASSERT_EQ(gs().AbortFlag, 0);
    control::setStepFlag(folder(), control::HeightCheckStep);
    control::setStepFlag(folder(), control::DistanceStep);
    menu_.cmdZahyou_Click();
    ASSERT_NE(menu_.horizontalCheckMenu(), nullptr);
    frmT_Suihei* sub = menu_.horizontalCheckMenu();
    EXPECT_TRUE(sub->isLoaded());
    EXPECT_EQ(sub->caption(), "水平位置の点検計算");
    control::writeAdjustmentKind(folder(), {0, 1});
    sub->cmdDataIn_Click();  // no routes yet: the route window opens without a question
    ASSERT_NE(sub->dataWindow(), nullptr);
    EXPECT_TRUE(sub->dataWindow()->isLoaded());

    dialogs_->expectMessage(ui::Answer::OK, "水平位置の点検計算", ::testing::HasSubstr("距離補正計算がありません。"));
    control::clearStepFlags(folder());
    control::setStepFlag(folder(), control::HeightCheckStep);
    menu_.cmdHen_Click();
    EXPECT_FALSE(menu_.horizontalCheckMenu() && menu_.horizontalCheckMenu()->isLoaded());
    EXPECT_FALSE(exists(control::kHorizontalRouteFile));
}

}  // namespace
}  // namespace zv::cpsuite
