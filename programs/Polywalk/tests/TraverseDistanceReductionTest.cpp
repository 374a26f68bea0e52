// The traverse's distance reduction: the formula, the book, the approximate-height state
// of "I_Kyori.sav", the sighted point's height and the stops for a missing height.
#include "bas_I_Kyori.h"
#include "calc/sub_Str_Koudo.h"
#include "control/files/ApproxHeightFile.h"
#include "control/files/ReducedObservations.h"
#include "FaultInjection.h"
#include "frmI_HoseiKeisan.h"
#include "PolywalkFixture.h"
#include "PolywalkState.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/RuntimeError.h"
#include "ui/testing/ScriptedDialogs.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace zv::polywalk::tests {
namespace {


// StationH is the height of the station, not of the sighted point. In a pair such as A to B with
// 60 and B to A with 50, the H2 of A to B is therefore the 50 from B's own record. D = 0 stands
// for a direction without a distance, and H = 0 for a station without a height.
control::ReducedObservation record(const char* station, const char* sighted, double D, double H, double f = 0,
                                   double V = 0)
{
    control::ReducedObservation r;
    r.StationName = station;
    r.SightedName = sighted;
    r.InstrumentHeight = 1.5;
    r.TargetHeight = f;
    r.VerticalAngle = V;
    r.SlopeDistance = D;
    r.StationH = H;
    r.Mark = " ";
    return r;
}

TEST(TraverseReduce, EllipsoidAndPlaneDistances)
{
    // The third row shows that system 0 ignores N and m: 1000 x cos 60 gives 500 for both
    // distances. The last row shows that the scale factor is applied before rounding, since the
    // rounded 1969.566 x 1.00005 would end in .664 and not in .665.
    const struct {
        double D, alpha, f, H2, N, m;
        int area;
        double S, s;
    } cases[] = {
        {1000, 0, 0, 50, 40, 0.9999, 9, 999.986, 999.886},   // 1000 - 1000 x 90 / R
        {1000, 0, 0, 50, 40, 0.9999, 0, 1000.0, 1000.0},     // arbitrary system: D cos a for both
        {1000, 60, 1.5, 48.5, 40, 0.9999, 0, 500.0, 500.0},
        {1000, -60, 0, 0, 0, 1, 9, 500.0, 500.0},           // the sign of the angle does not matter
        {2000, 10, 2, 120, 35, 1.00005, 2, 1969.566, 1969.665},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.D + c.alpha);
        const auto d = bas_I_Kyori::Reduce(c.D, c.alpha, c.f, c.H2, c.N, c.m, c.area);
        // EXPECT_DOUBLE_EQ allows only a few units in the last binary place, so Reduce itself has
        // to return values rounded to the millimetre.
        EXPECT_DOUBLE_EQ(d.ellipsoid, c.S);
        EXPECT_DOUBLE_EQ(d.plane, c.s);
    }
}

// Every test starts from mean values of N = 40 and m = 0.9999 in system 9, with the height state
// set to computed, the state in which a missing height stops the run. Tests that need another
// state or system overwrite it before they call run().
class TraverseDistanceReductionTest : public PolywalkTest {
protected:
    void SetUp() override
    {
        PolywalkTest::SetUp();
        meanValues();
        control::writeApproxHeightState(folder(), control::ApproxHeightsComputed);
    }
    // An empty result means the run reached its end; a text is the message of the stop. A missing
    // input file comes out as a RuntimeError instead, as MissingFiles shows.
    std::optional<std::string> run() { return bas_I_Kyori::ReduceDistances(folder()); }
    std::vector<std::string> book() const { return lines(bas_I_Kyori::kReportFile); }
    static bool has(const std::vector<std::string>& l, const std::string& line)
    {
        return std::find(l.begin(), l.end(), line) != l.end();
    }
};

TEST_F(TraverseDistanceReductionTest, ReducesWithTheSightedPointsHeightAndPrintsTheBlock)
{
    // A -> B: alpha 0, D 1000, f 0, H2 50, N 40, m 0.9999; B -> A has no distance.
    control::writeReducedObservations(folder(), {record("A", "B", 1000, 60), record("B", "A", 0, 50)});
    // The flag is raised beforehand so that the 0 checked below can only come from the run
    // clearing it.
    site::gs().AbortFlag = 1;
    EXPECT_FALSE(run());
    EXPECT_EQ(site::gs().AbortFlag, 0);
    const auto r = control::readReducedObservations(folder());
    EXPECT_DOUBLE_EQ(r[0].EllipsoidDistance, 999.986);
    EXPECT_DOUBLE_EQ(r[0].PlaneDistance, 999.886);
    // A direction without a distance is passed over and keeps 0 in both fields. Its record still
    // matters, because it supplies the 50 m for the direction before it.
    EXPECT_EQ(r[1].EllipsoidDistance + r[1].PlaneDistance, 0.0);

    const auto b = book();
    EXPECT_EQ(b[0], "");
    EXPECT_TRUE(has(b, sp(47) + "トラバース測量 距離補正計算"));
    EXPECT_TRUE(has(b, sp(78) + "平均ｼﾞｵｲﾄﾞ高 = 40.000"));
    EXPECT_TRUE(has(b, sp(78) + "平均縮尺係数 =  0.999900"));
    // A direction takes four lines at the end of the book: station, sighted point, distances and
    // an empty line. The page test below counts back from the form feed by the same layout.
    const std::vector<std::string> block(b.end() - 4, b.end());
    EXPECT_EQ(block, (std::vector<std::string>{
                         sp(20) + "A          g =    1.500    V1 = " + calc::sub_Str_Koudo::Str_Koudo(0) + "    H1 =",
                         sp(20) + "B          m =    0.000    V2 =              H2 =    50.000",
                         sp(31) + "D =1 000.000    Vm =              Hm =              999.986    999.886", ""}));
    // Only the reduced direction is listed.
    EXPECT_EQ(std::count_if(b.begin(), b.end(), [](const std::string& l) { return l.find(" D =") != std::string::npos; }), 1);
}

TEST_F(TraverseDistanceReductionTest, TheArbitrarySystemTakesTheHorizontalDistanceAndPrintsNoGeoidHeight)
{
    // Only the system number changes here; the mean values from SetUp stay on disk. The run must
    // therefore choose the factor 1 and leave the geoid height blank because of AreaNo, not
    // because the values are absent.
    site::gs().AreaNo = 0;
    control::writeReducedObservations(folder(), {record("A", "B", 1000, 60), record("B", "A", 0, 50)});
    EXPECT_FALSE(run());
    const auto r = control::readReducedObservations(folder());
    EXPECT_DOUBLE_EQ(r[0].EllipsoidDistance, 1000.0);
    EXPECT_DOUBLE_EQ(r[0].PlaneDistance, 1000.0);
    const auto b = book();
    EXPECT_TRUE(has(b, sp(78) + "平均ｼﾞｵｲﾄﾞ高 ="));
    EXPECT_TRUE(has(b, sp(78) + "平均縮尺係数 =  1.000000"));
}

TEST_F(TraverseDistanceReductionTest, WithoutApproximateHeightsNoHeightIsNeeded)
{
    // The two states differ only in the scale factor. Both reduce with the geoid height alone,
    // 1000 x 40 / R being about 6 mm, but the local system then applies 0.9999, which gives
    // 999.894 instead of 999.994.
    for (int state : {control::ApproxHeightsNone, control::ApproxHeightsLocalSystem}) {
        SCOPED_TRACE(state);
        control::writeApproxHeightState(folder(), state);
        // No heights at all; the sighted point is not even a station.
        control::writeReducedObservations(folder(), {record("A", "B", 1000, 0)});
        EXPECT_FALSE(run());
        EXPECT_EQ(site::gs().AbortFlag, 0);
        const auto r = control::readReducedObservations(folder());
        const auto b = book();
        // The nine blanks fill the width a printed height such as "   50.000" takes, so the line
        // keeps its length when H2 is not used.
        EXPECT_TRUE(has(b, sp(20) + "B          m =    0.000    V2 =              H2 = " + sp(9)));
        if (state == control::ApproxHeightsNone) {
            // 1000 - 1000 x 40 / R, the scale factor 1 in a plane system.
            EXPECT_DOUBLE_EQ(r[0].EllipsoidDistance, 999.994);
            EXPECT_DOUBLE_EQ(r[0].PlaneDistance, 999.994);
            EXPECT_TRUE(has(b, sp(78) + "平均縮尺係数 =  1.000000"));
        } else {
            EXPECT_DOUBLE_EQ(r[0].PlaneDistance, 999.894);
            EXPECT_TRUE(has(b, sp(78) + "平均縮尺係数 =  0.999900"));
        }
    }
}

TEST_F(TraverseDistanceReductionTest, WithoutAnOppositeDirectionTheSightedStationsOwnRecordGivesItsHeight)
{
    // B never sights A back, but B is a station with its height.
    control::writeReducedObservations(folder(), {record("A", "B", 1000, 60), record("B", "C", 0, 50)});
    EXPECT_FALSE(run());
    // 999.986 proves that the 50 m of B was used: 1000 x (50 + 40) / R is about 14 mm. Without the
    // height, the geoid height alone would give 999.994.
    EXPECT_DOUBLE_EQ(control::readReducedObservations(folder())[0].EllipsoidDistance, 999.986);
}

TEST_F(TraverseDistanceReductionTest, AMissingHeightStopsWithTheDirectionsBeforeItReduced)
{
    // Each case begins with the same good pair, so record 0 is reduced before the stop and record
    // 2 is the one that stops. A stored height of 0 counts as missing, whether it belongs to the
    // station (C) or to the sighted point (D); Z has no record at all.
    const struct {
        const char* what;
        std::vector<control::ReducedObservation> records;
        const char* name;
    } cases[] = {
        {"station without height",
         {record("A", "B", 1000, 60), record("B", "A", 0, 50), record("C", "A", 500, 0)}, "C"},
        {"sighted point without height",
         {record("A", "B", 1000, 60), record("B", "A", 0, 50), record("A", "D", 500, 60), record("D", "A", 0, 0)}, "D"},
        {"sighted point that is no station", {record("A", "B", 1000, 60), record("B", "A", 0, 50), record("A", "Z", 500, 60)},
         "Z"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case writes a file of its own, so a distance found in it afterwards was stored by
        // this run and not by the case before.
        std::filesystem::remove(folder() / control::kReducedObservationFile);
        control::writeReducedObservations(folder(), c.records);
        const auto box = run();
        ASSERT_TRUE(box);
        EXPECT_EQ(*box, std::string("測点名  ") + c.name + "  は、概算標高が有りません。\n\n標高の点検計算を行ってください。");
        EXPECT_EQ(site::gs().AbortFlag, 1);
        const auto r = control::readReducedObservations(folder());
        // ReduceDistances called directly keeps what it had finished: A to B is stored and printed
        // although the run stopped later. The panel's run, tested at the end, leaves the files as
        // they were instead.
        EXPECT_DOUBLE_EQ(r[0].PlaneDistance, 999.886);
        EXPECT_EQ(r[2].PlaneDistance, 0.0);
        const auto b = book();
        EXPECT_EQ(std::count_if(b.begin(), b.end(), [](const std::string& l) { return l.find(" D =") != std::string::npos; }), 1);
    }
}

TEST_F(TraverseDistanceReductionTest, TheTwelfthDirectionStartsANewPage)
{
    std::vector<control::ReducedObservation> records;
    std::vector<std::string> names;
    for (int i = 1; i <= 12; ++i)
        names.push_back("P" + std::to_string(i));
    // The twelve directions with a distance come first and all start from A. The twelve records
    // back to A carry no distance, so they print nothing and only give each sighted point its
    // height of 50.
    for (const auto& n : names)
        records.push_back(record("A", n.c_str(), 100, 60));
    for (const auto& n : names)
        records.push_back(record(n.c_str(), "A", 0, 50));
    control::writeReducedObservations(folder(), records);
    EXPECT_FALSE(run());
    const auto b = book();
    const auto ff = std::find(b.begin(), b.end(), "\f");
    ASSERT_NE(ff, b.end());
    // A single form feed shows that the break comes only before the twelfth block and that none
    // closes the book.
    EXPECT_EQ(std::count(b.begin(), b.end(), "\f"), 1);
    // Counting back from the form feed come the empty line, the distance line and then the sighted
    // point's line. P11 is thus the last block of the first page.
    EXPECT_EQ(*(ff - 3), sp(20) + "P11        m =    0.000    V2 =              H2 =    50.000");
    EXPECT_NE(std::find(ff, b.end(), sp(20) + "P12        m =    0.000    V2 =              H2 =    50.000"), b.end());
}

TEST_F(TraverseDistanceReductionTest, MissingFiles)
{
    // No record file: nothing to reduce, the book holds its page head, no file is made.
    EXPECT_FALSE(run());
    EXPECT_FALSE(exists(control::kReducedObservationFile));
    EXPECT_TRUE(has(book(), sp(47) + "トラバース測量 距離補正計算"));

    control::writeReducedObservations(folder(), {record("A", "B", 1000, 60), record("B", "A", 0, 50)});
    // The geoid file has to come last, because it is not put back. The height file is written
    // again at the end of each pass, so the second pass lacks the geoid file alone.
    for (const char* name : {control::kApproxHeightFile, control::kMeanGeoidFile}) {
        SCOPED_TRACE(name);
        std::filesystem::remove(folder() / name);
        EXPECT_EQ(testing_support::errorNumberOf([&] { run(); }), text::err::FileNotFound);
        EXPECT_EQ(site::gs().AbortFlag, 1);
        // Both inputs are missed before the first direction is stored, so even A to B, which could
        // otherwise be reduced, has no distance.
        EXPECT_EQ(control::readReducedObservations(folder())[0].PlaneDistance, 0.0);
        control::writeApproxHeightState(folder(), 0);
    }
}

// The panel's run that stops, on a missing height, a missing input or a full disk, leaves the
// book and the reduced distances in the records as the good run before left them, and its
// box says what stopped it.
TEST_F(TraverseDistanceReductionTest, ThePanelsRunThatStopsLeavesTheBookAndTheDistancesOfTheRunBefore)
{
    PolywalkState state;
    ui::testing::ScopedDialogs dialogs;
    frmI_HoseiKeisan panel(state);
    panel.showModeless();
    const std::vector<control::ReducedObservation> records{record("A", "B", 1000, 60), record("B", "A", 0, 50)};
    control::writeReducedObservations(folder(), records);
    // The box must be announced before the click, since the click runs the whole calculation and
    // answers the box before it returns.
    dialogs->expectMessage(ui::Answer::OK, bas_I_Kyori::kTitle, "**  計算 終了  **");
    panel.cmdKyori_Click();
    dialogs->verifyAllUsed();
    ASSERT_DOUBLE_EQ(control::readReducedObservations(folder())[0].PlaneDistance, 999.886);
    // The records again without distances, so that a run that stored any would show.
    control::writeReducedObservations(folder(), records);
    // The bytes are kept so that the second case can put back exactly the file it removes.
    const std::string geoid = text::readBytes(folder() / control::kMeanGeoidFile);

    // The limit holds for as long as the optional has a value: emplace starts it and reset ends
    // it.
    std::optional<testing_support::FileSizeLimit> full;
    struct Case {
        const char* what;
        std::function<void()> spoil, mend;
        std::string box;
    };
    const std::vector<Case> cases{
        // A third direction from a station without height, after A -> B was reduced.
        {"a missing height",
         [&] {
             // The third record goes into a copy, so `records` stays the good pair that the mend
             // step writes back.
             auto more = records;
             more.push_back(record("C", "A", 500, 0));
             control::writeReducedObservations(folder(), more);
         },
         [&] { control::writeReducedObservations(folder(), records); }, "測点名  C  は、概算標高が有りません。"},
        {"no mean geoid height", [&] { std::filesystem::remove(folder() / control::kMeanGeoidFile); },
         [&] { text::atomicWrite(folder() / control::kMeanGeoidFile, geoid); }, "ファイルが見つかりません。"},
        {"a full disk", [&] { full.emplace(64); }, [] {}, "ディスクの空き容量が不足しています。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        // The state is taken after the spoiling, which itself changes the folder. Taken earlier,
        // the comparison would report the test's own change and not one made by the run.
        const auto before = testing_support::treeState(folder());
        dialogs->expectMessage(ui::Answer::OK, ::testing::_, ::testing::HasSubstr(c.box));
        panel.cmdKyori_Click();
        // The limit has to be lifted before the next case, whose files could not be written under
        // it. In the other two cases the optional is empty and reset does nothing.
        full.reset();
        dialogs->verifyAllUsed();
        EXPECT_EQ(site::gs().AbortFlag, 1);
        EXPECT_EQ(testing_support::treeState(folder()), before);
        c.mend();
    }
}

}  // namespace
}  // namespace zv::polywalk::tests
