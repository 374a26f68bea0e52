// The eccentric step: the entry window's clicks and the blocks it appends, the step
// panel's buttons, the distance step of the calculation menu, and the step flag that is
// set only after the correction and the height check run after it both succeeded.
#include "control/checks/bas_T_Koutei.h"
#include "control/files/EccentricFiles.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ReducedObservations.h"
#include "control/files/StepFlags.h"
#include "control/observations/bas_T_Hensin.h"
#include "control/observations/bas_T_Kyori.h"
#include "FaultInjection.h"
#include "frmT_Hensin.h"
#include "frmT_HensinData.h"
#include "frmT_KakusyuKeisan.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "ui/Colors.h"
#include "ui/Controls.h"
#include "ui/testing/ScriptedDialogs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace zv::cpsuite {
namespace {

using site::gs;
using ::testing::HasSubstr;

// Runs the eccentric correction from picking names to the finished step, on a small site of
// reduced observations built with this helper. The entry window turns picks into numbered blocks
// in the eccentric data file; the panel's calculation reads that file, corrects, and then runs the
// height check, whose success decides the step flag. The distance step comes before both and has
// its own flag, and the menu opens the panel once that flag and the height check's are set. The
// tests share the site folder and the global state, and queue each box before the click that
// raises it.
control::ReducedObservation sight(const char* station, const char* sighted, double hAngle, double D, double ell,
                                  double H = 0) {
    control::ReducedObservation r;
    r.StationName = station;
    r.SightedName = sighted;
    r.InstrumentHeight = 1.4;
    r.TargetHeight = 1.55;
    // Angles are written as degrees, then two digits each for minutes and seconds: 270.05094 is
    // 270° 05' 09.4", which the entry window shows as 270 5 9.
    r.HorizontalAngle = hAngle;
    r.SlopeDistance = D;
    r.EllipsoidDistance = ell;
    // A height left at 0 counts as missing: the distance step refuses such a station by name.
    r.StationH = H;
    r.Mark = " ";
    return r;
}

// Fixture with one eccentric station, C1, its main point B1, a new point P1 and the known points
// K1 and K2. The temporary folder is declared first among the members, so it outlives the scripted
// dialogs.
class EccentricStepTest : public ::testing::Test {
protected:
    // Leaves three gaps that the tests rely on: C1 has no height, K2 is sighted but never
    // occupied, and C1 to K1 has a distance with no reverse sight. There are also no height check
    // routes, so a test that wants the check to succeed must write them.
    void SetUp() override {
        site::resetState();
        gs().GenbaFolder = temp_.path().string() + "/";
        gs().WorkName = "試験";
        gs().AreaNo = 9;
        // C1 is 1.5 m from its main point B1; K1 and K2 are known points.
        control::writeReducedObservations(
            folder(), {sight("C1", "K1", 0, 1000.0011, 1000.001), sight("C1", "B1", 270.05094, 1.5, 1.5),
                       sight("C1", "P1", 90.05094, 798.5, 798.5), sight("C1", "K2", 225.101833, 0, 0),
                       sight("B1", "C1", 0, 1.5, 1.5, 20), sight("P1", "C1", 0, 798.5, 798.5, 21),
                       sight("K1", "B1", 0, 1000, 1000, 30), sight("B1", "K1", 0, 1000, 1000, 20)});
        write(control::kKnownPointDataFile,
              {"", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900", "    0,", "    0, 測点名",
               control::knownPointDataRow(1, {"1", "K1", 2000, 2000, 30, 0}),
               control::knownPointDataRow(2, {"2", "K2", 500, 1500, 25, 0})});
        // The distance step stops without the mean geoid height, so it belongs to the sound
        // starting state along with the scale factor.
        write(control::kMeanGeoidFile, {" 36.500,1"});
        write(control::kMeanScaleFactorFile, {"  0.999900"});
    }
    void TearDown() override { site::resetState(); }
    std::filesystem::path folder() const { return temp_.path(); }
    void write(const std::string& name, const std::vector<std::string>& lines) {
        text::atomicWriteLines(folder() / name, lines);
    }
    bool exists(const std::string& name) const { return text::findFile(folder(), name).has_value(); }
    std::vector<std::string> dataLines() const { return text::readLines(folder() / control::kEccentricDataFile); }
    // The C1 block picked by clicks: observation point, zero direction, main point, P1.
    void pickBlock(frmT_HensinData& w) {
        w.PickStation("C1        ");
        w.PickStation("K1        ");
        dialogs_->expectMessage(ui::Answer::OK, "観測点の入力", "続いて、観測要素があれば視準名を入力してください。");
        w.PickStation("B1        ");
        w.PickStation("P1        ");
    }

    testing_support::TempFolder temp_;
    ui::testing::ScopedDialogs dialogs_;
};

TEST_F(EccentricStepTest, TwoBlocksAreNumberedWithoutAGapAndEndWithTheEndLine) {
    frmT_HensinData w;
    w.showModeless();
    // The stations in record order, then K2, only ever sighted.
    ASSERT_EQ(w.List2->count(), 5);
    EXPECT_EQ(w.List2->item(0)->text().toStdString(), "C1");
    EXPECT_EQ(w.List2->item(3)->text().toStdString(), "K1");
    EXPECT_EQ(w.List2->item(4)->text().toStdString(), "K2");
    // There is no block to write yet; the button is clicked below once the picks are complete.
    EXPECT_FALSE(w.cmdKakikomi->isEnabled());
    pickBlock(w);
    // Distance and angle come from the sight C1 to B1, the main point, and not from the zero
    // direction.
    EXPECT_EQ(w.txtE->text().toStdString(), "   1.500");
    EXPECT_EQ(w.txtF->text().toStdString(), " 270  5  9");
    // Row 0 is filled by the zero direction itself, K1, at 0 0 0. The first picked sight, P1,
    // therefore lands in row 1 with 90 5 9.
    EXPECT_EQ(w.txtKaku[0]->text().toStdString(), "   0  0  0");
    EXPECT_EQ(w.txtKaku[1]->text().toStdString(), "  90  5  9");
    // Row 1 is filled and white, while row 2, the one the next pick would fill, is yellow.
    EXPECT_EQ(ui::backColor(w.txtKaName[1]), ui::QBColor(15));
    EXPECT_EQ(ui::backColor(w.txtKaName[2]), ui::QBColor(14));
    w.cmdKakikomi->click();
    // Writing a block returns the entry to its first step, so the same window takes the next block
    // without being reopened.
    EXPECT_EQ(w.EntryStep, 1);
    pickBlock(w);
    w.cmdKakikomi->click();
    w.Command2->click();
    const auto lines = dataLines();
    // Two banner lines, eight for each block and the end line make 19.
    ASSERT_EQ(lines.size(), 2u + 8 + 8 + 1);
    EXPECT_EQ(lines[0], "      ※※  偏心補正計算 データ作成  ※※      [ T_HensinData.dat ]");
    EXPECT_EQ(lines[1], "作業名 ： 試験");
    // Numbering starts after the two banner lines and runs on across the blocks: index 2 holds 1,
    // the second block starts at 9, and the end line at index 18 holds 17.
    for (size_t k = 2; k < lines.size(); ++k) EXPECT_EQ(text::Val(lines[k].substr(0, 5)), static_cast<double>(k - 1));
    EXPECT_EQ(lines[5], "    4,   本  点 =, B1        ,");
    EXPECT_EQ(lines.back(), "   17,,,,,,** DATA END **");
    EXPECT_EQ(control::readEccentricData(folder()).size(), 2u);
}

// Nothing of the block is typed: every box only shows what the clicks on the observed
// station names picked, so no typed text can reach the file.
TEST_F(EccentricStepTest, NoBoxOfTheEntryTakesTyping) {
    frmT_HensinData w;
    w.showModeless();
    pickBlock(w);
    const auto boxes = w.findChildren<QLineEdit*>();
    ASSERT_EQ(boxes.size(), 19);  // 3 names, e, ψ and 7 sighted names with their directions
    for (const QLineEdit* box : boxes) EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString();
    w.cmdKakikomi->click();
    // The block is in the file as soon as it is written, before the end button has been clicked.
    EXPECT_EQ(dataLines().at(5), "    4,   本  点 =, B1        ,");
}

// The banner and the end line are not written on their own, so leaving the window at once does not
// produce an empty data file.
TEST_F(EccentricStepTest, EndWithoutABlockWritesNothing) {
    frmT_HensinData w;
    w.showModeless();
    w.Command2->click();
    EXPECT_FALSE(exists(control::kEccentricDataFile));
}

TEST_F(EccentricStepTest, UnobservedNamesAndAnEighthSightAreRefused) {
    frmT_HensinData w;
    w.showModeless();
    w.PickStation("C1        ");
    dialogs_->expectMessage(ui::Answer::OK, "エラー", "観測点名 C1 の零方向点　Q9 は、観測データに有りません。");
    w.PickStation("Q9");
    // A refused name does not advance the entry: step 2 still waits for the zero direction, and a
    // valid K1 is accepted next. The main point behaves the same way at step 3.
    EXPECT_EQ(w.EntryStep, 2);
    w.PickStation("K1");
    dialogs_->expectMessage(ui::Answer::OK, "エラー", "観測点名 C1 の本点名　K9 は、観測データに有りません。");
    w.PickStation("K9");
    EXPECT_EQ(w.EntryStep, 3);
    dialogs_->expectMessage(ui::Answer::OK, "観測点の入力");
    w.PickStation("B1");
    dialogs_->expectMessage(ui::Answer::OK, "エラー", "観測点名 C1 の視準点名 Z1 は、観測データに有りません。");
    w.PickStation("Z1");
    // The refused sight sets the abort flag, but the window goes on taking picks.
    EXPECT_EQ(gs().AbortFlag, 1);
    for (int k = 0; k < 6; ++k) w.PickStation("P1");  // no check against picking a name twice
    // The sights start at step 4, so six accepted picks lead to 10. With the zero direction in row
    // 1 that fills all seven rows, and K2 would be the eighth.
    EXPECT_EQ(w.EntryStep, 10);
    dialogs_->expectMessage(ui::Answer::OK, "観測点の入力", HasSubstr("視準点名は７方向までしか入力できません。"));
    w.PickStation("K2");
    // The table's clear returns to row 2; row 1 keeps the zero direction.
    w.cmdKansokuClear->click();
    EXPECT_EQ(w.EntryStep, 4);
    EXPECT_EQ(text::trimmed(w.txtKaName[0]->text().toStdString()), "K1");
    EXPECT_TRUE(w.txtKaName[1]->text().isEmpty());
}

TEST_F(EccentricStepTest, DataCreationAsksBeforeItDropsTheOldData) {
    write(control::kEccentricDataFile, {"old"});
    frmT_Hensin panel;
    panel.showModeless();
    dialogs_->expectMessage(ui::Answer::Cancel, "偏心補正データ作成", "今までのデータが失われます。");
    panel.cmdDataIn->click();
    // After Cancel the old file is untouched. No modal window is scripted yet at this point, as
    // none should open.
    EXPECT_EQ(dataLines(), std::vector<std::string>{"old"});

    ui::testing::ScopedModals modals;
    // The entry window opens modally inside the click, so its script has to be in place
    // beforehand. It ends the entry without a block, which shows that the old data goes even when
    // nothing new is entered.
    modals.expect<frmT_HensinData>([](frmT_HensinData& w) { w.Command2->click(); });
    dialogs_->expectMessage(ui::Answer::OK, "偏心補正データ作成", "今までのデータが失われます。");
    panel.cmdDataIn->click();
    EXPECT_EQ(modals.pending(), 0u);
    EXPECT_FALSE(exists(control::kEccentricDataFile));
    EXPECT_EQ(ui::backColor(panel.SSPanel[1]), 0xFF80FFu);
}

TEST_F(EccentricStepTest, TheStepIsDoneOnlyWhenTheHeightCheckAfterItSucceeds) {
    int lineNo = 1;
    auto lines = control::eccentricDataBanner("試験");
    for (const auto& l : control::eccentricDataBlock(lineNo, {"C1", "K1", "B1", {"K1", "P1", "K2"}})) lines.push_back(l);
    lines.push_back(control::eccentricDataEndLine(lineNo));
    write(control::kEccentricDataFile, lines);
    // C1 is both a new point in this list and the observation point of the block, so the
    // correction has an entry to strike out.
    write(control::kNewPointListFile, {"\"C1        \"", "\"P1        \""});
    frmT_Hensin panel;
    panel.showModeless();

    // No check routes: the height check fails, the step stays undone and may run again.
    dialogs_->expectMessage(ui::Answer::OK, "偏心補正計算", HasSubstr("**  計算 終了  **"));
    // The order of the two boxes matters: the correction reports its end first, and the error
    // comes from the height check that follows.
    dialogs_->expectMessage(ui::Answer::OK, "ｴﾗｰ", HasSubstr("ｴﾗｰ番号"));
    panel.cmdKeisan->click();
    EXPECT_FALSE(control::readStepFlags(folder()).done(control::EccentricStep));
    EXPECT_TRUE(panel.cmdKeisan->isEnabled());
    EXPECT_TRUE(exists(control::bas_T_Hensin::kReportFile));
    // C1 is overwritten with ten asterisks instead of being removed, so the list keeps its length
    // and P1 its place. This result stays even though the step is not done.
    EXPECT_EQ(text::readLines(folder() / control::kNewPointListFile),
              (std::vector<std::string>{"\"**********\"", "\"P1        \""}));

    // One route from the known point K1 to the main point B1 is enough for the height check to
    // succeed.
    write("T_KouteiData.dat", {"      ※※  標高の点検計算 データ作成  ※※   [ T_KouteiData.dat ]", "作業名 ： 試験", "  等級 =, 3",
                               "    1,    1,点検路線 , 1, 結合路線", "    2, K1        ,", "    3, B1        ,",
                               "    4,           ,", "    5,,,,** DATA END **"});
    dialogs_->expectMessage(ui::Answer::OK, "偏心補正計算", HasSubstr("**  計算 終了  **"));
    // This second run starts from what the first one stored, with C1 already struck out of the
    // list, so repeating the correction after a failed check has to work.
    panel.cmdKeisan->click();
    EXPECT_EQ(gs().AbortFlag, 0);
    EXPECT_TRUE(control::readStepFlags(folder()).done(control::EccentricStep));
    EXPECT_FALSE(panel.cmdKeisan->isEnabled());
    ASSERT_NE(panel.resultList(), nullptr);
    // The list left on show belongs to the height check, which ran last.
    EXPECT_EQ(panel.resultList()->caption(), "標高の点検計算");
}

// A run that stops on a data error, a missing or damaged input or a full disk leaves the
// correction's report, its results, the observation records and the height check's report of
// the sound run before byte for byte, and says what stopped it.
TEST_F(EccentricStepTest, ARunStoppedByAMissingOrDamagedInputOrAFullDiskKeepsTheReportsOfTheRunBefore) {
    int lineNo = 1;
    auto lines = control::eccentricDataBanner("試験");
    for (const auto& l : control::eccentricDataBlock(lineNo, {"C1", "K1", "B1", {"K1", "P1", "K2"}})) lines.push_back(l);
    lines.push_back(control::eccentricDataEndLine(lineNo));
    write(control::kEccentricDataFile, lines);
    write(control::kNewPointListFile, {"\"C1        \"", "\"P1        \""});
    write("T_KouteiData.dat", {"      ※※  標高の点検計算 データ作成  ※※   [ T_KouteiData.dat ]", "作業名 ： 試験", "  等級 =, 3",
                               "    1,    1,点検路線 , 1, 結合路線", "    2, K1        ,", "    3, B1        ,",
                               "    4,           ,", "    5,,,,** DATA END **"});
    const auto knownPoints = text::readBytes(folder() / control::kKnownPointDataFile);
    {
        // The sound run has its own scope so that its panel is gone before the cases open theirs.
        // It leaves the reports that every stopped run is compared with.
        frmT_Hensin panel;
        panel.showModeless();
        dialogs_->expectMessage(ui::Answer::OK, "偏心補正計算", HasSubstr("**  計算 終了  **"));
        panel.cmdKeisan->click();
        ASSERT_EQ(gs().AbortFlag, 0);
    }
    const auto report = text::readBytes(folder() / control::bas_T_Hensin::kReportFile);
    const auto heights = text::readBytes(folder() / control::bas_T_Koutei::kVerticalReport);
    ASSERT_FALSE(report.empty());
    ASSERT_FALSE(heights.empty());

    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::function<void()> mend;
    };
    const auto eccentric = text::readBytes(folder() / control::kEccentricDataFile);
    // Declared before the cases because their lambdas refer to it. While it holds a value, the
    // file size limit stands in for a full disk.
    std::optional<testing_support::FileSizeLimit> full;
    const std::vector<Case> cases{
        {"a zero-direction point that was not observed",
         [&] {
             // The faulty block comes before a sound one, so a run that merely skipped the fault
             // and stored the rest would show as a changed folder.
             int n = 1;
             auto bad = control::eccentricDataBanner("試験");
             for (const auto& l : control::eccentricDataBlock(n, {"C1", "Q9", "B1", {"K1"}})) bad.push_back(l);
             for (const auto& l : control::eccentricDataBlock(n, {"C1", "K1", "B1", {"K1", "P1", "K2"}})) bad.push_back(l);
             bad.push_back(control::eccentricDataEndLine(n));
             write(control::kEccentricDataFile, bad);
         },
         [&] { text::atomicWrite(folder() / control::kEccentricDataFile, eccentric); }},
        {"missing eccentric data", [&] { std::filesystem::remove(folder() / control::kEccentricDataFile); },
         [&] { text::atomicWrite(folder() / control::kEccentricDataFile, eccentric); }},
        {"known-point data cut short",
         [&] { text::atomicWrite(folder() / control::kKnownPointDataFile, knownPoints.substr(0, knownPoints.size() / 3)); },
         [&] { text::atomicWrite(folder() / control::kKnownPointDataFile, knownPoints); }},
        // The report is some kilobytes, the record file more.
        {"full disk", [&] { full.emplace(64); }, [&] { full.reset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        // The snapshot is taken after the spoiling, so the damaged or missing input is part of the
        // expected state and any difference comes from the run.
        const auto before = testing_support::treeState(folder());
        frmT_Hensin panel;
        panel.showModeless();
        const size_t shown = dialogs_->records().size();
        dialogs_->expectMessage(ui::Answer::OK, ::testing::_, ::testing::_);
        panel.cmdKeisan->click();
        // The limit is lifted right after the click, before the checks and the restoring of files.
        // For the other cases the optional is empty and this does nothing.
        full.reset();
        EXPECT_EQ(dialogs_->pending(), 0u);
        // Exactly one more box means that neither the correction's closing message nor a second
        // error from the height check followed.
        EXPECT_EQ(dialogs_->records().size(), shown + 1);
        EXPECT_EQ(gs().AbortFlag, 1);
        EXPECT_EQ(testing_support::treeState(folder()), before);
        EXPECT_EQ(text::readBytes(folder() / control::bas_T_Hensin::kReportFile), report);
        EXPECT_EQ(text::readBytes(folder() / control::bas_T_Koutei::kVerticalReport), heights);
        c.mend();
    }
}

TEST_F(EccentricStepTest, AFailedCorrectionLeavesTheStepUndoneAndRunsNoHeightCheck) {
    // The data is complete in form up to its end line, so the run gets as far as looking up Q9 and
    // stops there. No routes exist either: a height check started by mistake would raise a second
    // box.
    write(control::kEccentricDataFile, {"banner", "作業名 ： 試験", "    1,------------------------",
                                        "    2,   観測点 =, C1        ,", "    3, 零方向点 =, Q9        ,",
                                        "    4,   本  点 =, B1        ,", "    5,           ,           ,",
                                        "    6,           ,           ,", "    7,,,,,,** DATA END **"});
    frmT_Hensin panel;
    panel.showModeless();
    dialogs_->expectMessage(ui::Answer::OK, "偏心補正計算", "観測点名 C1 の零方向点　Q9 は、観測データに有りません。");
    panel.cmdKeisan->click();
    EXPECT_EQ(gs().AbortFlag, 1);
    EXPECT_FALSE(control::readStepFlags(folder()).done(control::EccentricStep));
    // With no list opened, the height check did not get to show anything.
    EXPECT_EQ(panel.resultList(), nullptr);
}

TEST_F(EccentricStepTest, TheDistanceStepResetsTheEccentricDistancesAndIsDoneOnlyOnSuccess) {
    // An entry with a value makes the two outcomes distinguishable: kept as it is after a stop,
    // blanked after success.
    write(control::kEccentricDistanceFile, {"C1        ,1.5"});
    frmT_KakusyuKeisan menu;
    menu.showModeless();
    // C1 has no approximate height.
    dialogs_->expectMessage(ui::Answer::OK, "距離補正計算", HasSubstr("測点名  C1  は、概算標高が有りません。"));
    menu.cmdKyori_Click();
    // A reduction that stops leaves the eccentric distances as they were; one that goes
    // through resets them.
    EXPECT_EQ(text::readBytes(folder() / control::kEccentricDistanceFile), "C1        ,1.5\r\n");
    EXPECT_FALSE(control::readStepFlags(folder()).done(control::DistanceStep));

    auto records = control::readReducedObservations(folder());
    for (auto& r : records)
        if (r.StationH == 0) r.StationH = 10;
    records[0].SlopeDistance = 0;  // C1 -> K1 was never measured back
    control::writeReducedObservations(folder(), records);
    dialogs_->expectMessage(ui::Answer::OK, "距離補正計算", "**  計算 終了  **");
    menu.cmdKyori_Click();
    EXPECT_TRUE(control::readStepFlags(folder()).done(control::DistanceStep));
    EXPECT_TRUE(exists(control::bas_T_Kyori::kReportFile));
    // The reset leaves a file with one blank entry and does not delete it.
    EXPECT_EQ(text::readBytes(folder() / control::kEccentricDistanceFile), " ,\r\n");

    // With the height check done too, the eccentric step opens its panel; the next step closes it.
    control::setStepFlag(folder(), control::HeightCheckStep);
    // The menu needs both flags before it opens the panel. The distance flag was set by the
    // successful run above, so the height check's was the one still missing.
    menu.cmdHen_Click();
    ASSERT_NE(menu.eccentricMenu(), nullptr);
    EXPECT_TRUE(menu.eccentricMenu()->isVisible());
    menu.cmdEnd_Click();
    EXPECT_EQ(menu.eccentricMenu(), nullptr);
}

}  // namespace
}  // namespace zv::cpsuite
