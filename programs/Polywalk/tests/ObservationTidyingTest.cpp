// Tidying a traverse's observations into the observation records: the records in file
// order, the directions between known points, the distances measured both ways with
// their list, and the records of points that are only sighted.
#include "bas_I_Koudo.h"
#include "bas_I_Koudo2.h"
#include "control/files/ReducedObservations.h"
#include "PolywalkFixture.h"
#include "TestFiles.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace zv::polywalk::tests {
namespace {

// Pads a name to the ten columns of the records and the list: "A" gets nine blanks. The length is
// counted in bytes and must not exceed ten, since a negative count would turn into a huge size in
// sp().
std::string name10(const std::string& s) { return s + sp(10 - static_cast<int>(s.size())); }
// Builds the row expected for one pair: both names, then the distance used, right-aligned in 10
// columns, and the one dropped, in 13. "100.000" has 7 characters, so it gets 3 blanks in front as
// the kept value and 6 as the cleared one.
std::string pairLine(const std::string& a, const std::string& b, const std::string& kept, const std::string& cleared)
{
    return sp(35) + name10(a) + sp(3) + name10(b) + " " + sp(10 - static_cast<int>(kept.size())) + kept + " " +
           sp(13 - static_cast<int>(cleared.size())) + cleared;
}

using ObservationTidyingTest = PolywalkTest;

// Follows three distances of the line A-B through one run: 100.000 and 100.002 from A, then
// 100.004 from B. Only a sight in the opposite direction makes a pair, so the last one is cleared
// and both from A remain.
TEST_F(ObservationTidyingTest, RecordsFollowTheFileAndTheLaterOfTwoOppositeDistancesIsCleared)
{
    knownPoints({{"K1", 0, 0, 10}, {"K2", 0, 100, 10}});
    // Eight rows, of which the three empty ones close a station, so five records are expected. A
    // row with a blank station name belongs to the station above it.
    observations({{"K1", "1.500", "K2", "0.0000", "1.0000", "1.600", "100.000"},
                  {"", "", "A", "45.1020", "2.3000", "1.500", "80.000"},
                  {"", "", "", "", "", "", ""},
                  {"A", "1.400", "B", "0.0000", "-0.3000", "1.600", "100.000"},
                  {"", "", "B", "0.0010", "-0.3000", "1.600", "100.002"},  // the same direction again: no pair
                  {"", "", "", "", "", "", ""},
                  {"B", "1.450", "A", "0.0000", "0.3000", "1.550", "100.004"},
                  {"", "", "", "", "", "", ""}});
    // Set beforehand, so that the 0 after the run shows that the run itself cleared the flag.
    site::gs().AbortFlag = 1;
    bas_I_Koudo::TidyObservations(folder());
    EXPECT_EQ(site::gs().AbortFlag, 0);

    const auto r = control::readReducedObservations(folder());
    ASSERT_EQ(r.size(), 5u);
    // Between two known points only the horizontal reading stays.
    EXPECT_EQ(r[0].StationName, "K1        ");
    // The row had 1.0000, 1.600 and 100.000 in these fields; all must be cleared, since K1 and K2
    // are both known.
    EXPECT_EQ(r[0].VerticalAngle + r[0].TargetHeight + r[0].SlopeDistance + r[0].HeightVerticalAngle, 0.0);
    EXPECT_EQ(r[1].InstrumentHeight, 1.5);  // the station's height on its further rows
    // The reading is carried over as the number in the file, 45.1020 as 45.102, without conversion
    // of the angle.
    EXPECT_EQ(r[1].HorizontalAngle, 45.102);
    EXPECT_EQ(r[1].VerticalAngle, 2.3);
    EXPECT_EQ(r[1].HeightVerticalAngle, 2.3);
    EXPECT_EQ(r[1].SlopeDistance, 80.0);
    EXPECT_EQ(r[2].SlopeDistance, 100.0);
    EXPECT_EQ(r[3].SlopeDistance, 100.002);
    EXPECT_EQ(r[4].StationName, "B         ");
    EXPECT_EQ(r[4].SlopeDistance, 0.0);     // B -> A measured after A -> B
    EXPECT_EQ(r[4].VerticalAngle, 0.3);     // its vertical angle stays
    for (const auto& rec : r) {
        EXPECT_EQ(rec.Mark, " ");
        // Coordinates and computed distances are still zero after tidying; they are filled by
        // later steps.
        EXPECT_EQ(rec.StationX + rec.StationH + rec.EllipsoidDistance + rec.PlaneDistance, 0.0);
    }

    const auto list = lines(bas_I_Koudo::kDuplicateFile);
    // Makes sure that the nine lines taken from the end below exist.
    ASSERT_GE(list.size(), 10u);
    EXPECT_EQ(list[0], "");
    EXPECT_NE(std::find(list.begin(), list.end(), sp(44) + "※※  重複測距データリスト  ※※"), list.end());
    // The pair's row, two blank lines and the six lines of notes. As the pair's row is directly in
    // front of the notes, an extra row for 100.002 after it would break the comparison.
    const std::vector<std::string> tail(list.end() - 9, list.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        pairLine("A", "B", "100.000", "100.004"), "", "",
                        sp(25) + "・上記の測定距離は重複しています。",
                        sp(25) + "・最初に測定した距離を採用値として計算に使用しました。",
                        sp(25) + "・不採用値は、観測手簿に抹消理由 『 重複測定 』 と書いて削除してください。",
                        sp(25) + "・鉛直角の値は、距離測定方向のみを採用します。",
                        sp(25) + "\u3000その他は観測手簿に抹消理由 『 定数点検 』 と書いて削除してください。",
                        sp(25) + "・観測データファイルはそのままでも以下の計算に影響はありません。"}));
}

// Neither line counts as a pair. K1-A has a distance one way only, as the sight back from A leaves
// it empty, and K1-K2 was measured both ways but joins two known points. With nothing to list the
// file is not touched, not even emptied.
TEST_F(ObservationTidyingTest, WithoutPairsAnEarlierListStays)
{
    knownPoints({{"K1", 0, 0, 10}, {"K2", 0, 100, 10}});
    writeLines(bas_I_Koudo::kDuplicateFile, {"earlier"});
    // A distance in one direction only, and one between known points both ways.
    observations({{"K1", "1.5", "A", "0", "0", "1.5", "100.000"},
                  {"", "", "K2", "0", "0", "1.5", "100.000"},
                  {"", "", "", "", "", "", ""},
                  {"A", "1.5", "K1", "0", "0", "1.5", ""},
                  {"", "", "", "", "", "", ""},
                  {"K2", "1.5", "K1", "0", "0", "1.5", "100.001"},
                  {"", "", "", "", "", "", ""}});
    bas_I_Koudo::TidyObservations(folder());
    EXPECT_EQ(lines(bas_I_Koudo::kDuplicateFile), std::vector<std::string>{"earlier"});
    // The distance from K1 to A has no counterpart and stays.
    EXPECT_EQ(control::readReducedObservations(folder())[0].SlopeDistance, 100.0);
}

// A page takes 36 pairs, so 37 is the smallest number that needs a page break.
TEST_F(ObservationTidyingTest, TheThirtySeventhPairStartsASecondPage)
{
    knownPoints({{"K1", 0, 0, 10}, {"K2", 0, 100, 10}});
    std::vector<Sight> sights;
    std::vector<std::string> keep;  // the names the rows point to
    // All names are added before any pointer is taken from them. A Sight only points to its texts,
    // and a vector that grows may move its strings.
    for (int i = 1; i <= 37; ++i) {
        keep.push_back("S" + std::to_string(i));
        keep.push_back("T" + std::to_string(i));
    }
    for (size_t i = 0; i < 37; ++i) {
        // Names lie in twos: i = 0 uses keep[0] and keep[1], which are S1 and T1.
        const char* s = keep[2 * i].c_str();
        const char* t = keep[2 * i + 1].c_str();
        sights.push_back({s, "1.5", t, "0", "0", "1.5", "50.000"});
        sights.push_back({"", "", "", "", "", "", ""});
        sights.push_back({t, "1.5", s, "0", "0", "1.5", "50.010"});
        sights.push_back({"", "", "", "", "", "", ""});
    }
    observations(sights);
    bas_I_Koudo::TidyObservations(folder());
    const auto list = lines(bas_I_Koudo::kDuplicateFile);
    // Gives the position of a line, or list.size() if it is absent. The assertion on p37 therefore
    // stops the test when the last pair was not listed.
    const auto at = [&](const std::string& l) { return std::find(list.begin(), list.end(), l) - list.begin(); };
    const auto p36 = at(pairLine("S36", "T36", "50.000", "50.010"));
    const auto p37 = at(pairLine("S37", "T37", "50.000", "50.010"));
    ASSERT_LT(p37, static_cast<long>(list.size()));
    // The form feed is a line of its own, directly after the last row of the full page.
    EXPECT_EQ(list[static_cast<size_t>(p36) + 1], "\f");
    // One break for two pages, so none follows the last page.
    EXPECT_EQ(std::count(list.begin(), list.end(), "\f"), 1);
    // The title is printed again between the 36th and the 37th pair, at the head of the new page.
    EXPECT_EQ(std::count(list.begin() + p36, list.begin() + p37, sp(44) + "※※  重複測距データリスト  ※※"), 1);
}

// B is sighted from K1 and from P but never occupied. The four sights give records 0 to 3, and the
// two sights of B add records 4 and 5, so the step adds one record for each sight and not one for
// each point.
TEST_F(ObservationTidyingTest, APointOnlySightedGetsARecordForEachSightOfIt)
{
    knownPoints({{"K1", 0, 0, 10}, {"K2", 0, 100, 10}});
    observations({{"K1", "1.5", "B", "0", "0", "1.5", ""},
                  {"", "", "P", "10", "0", "1.5", "100.000"},
                  {"", "", "", "", "", "", ""},
                  {"P", "1.5", "K1", "0", "0", "1.5", ""},
                  {"", "", "B", "20", "0", "1.5", ""},
                  {"", "", "", "", "", "", ""}});
    bas_I_Koudo::TidyObservations(folder());
    // Raised again between the two steps, so that the second has to clear it by itself.
    site::gs().AbortFlag = 1;
    bas_I_Koudo2::AddSightedStations(folder());
    EXPECT_EQ(site::gs().AbortFlag, 0);
    const auto r = control::readReducedObservations(folder());
    ASSERT_EQ(r.size(), 6u);
    for (size_t i : {4u, 5u}) {
        EXPECT_EQ(r[i].StationName, "B         ");
        EXPECT_EQ(r[i].SightedName, "P         ");  // the last station that sights B
        EXPECT_EQ(r[i].InstrumentHeight + r[i].HorizontalAngle + r[i].SlopeDistance, 0.0);
        EXPECT_EQ(r[i].Mark, " ");
    }
    // Run again: B is a station now, nothing more is added.
    bas_I_Koudo2::AddSightedStations(folder());
    EXPECT_EQ(control::readReducedObservations(folder()).size(), 6u);
}

// Each case sets up its own input and names the error number it must raise. The absent record file
// shows that the step stops before it writes anything.
TEST_F(ObservationTidyingTest, FaultsOfTheInputRaiseBeforeAnyRecordIsWritten)
{
    std::vector<Known> many;
    // Filled completely before the points take pointers into it, and kept alive until the cases
    // have run.
    std::vector<std::string> manyNames;
    // K0 to K100, which is 101 names and one more than the step can take.
    for (int i = 0; i < 101; ++i)
        manyNames.push_back("K" + std::to_string(i));
    for (const auto& n : manyNames)
        many.push_back({n.c_str(), 0, 0, 0});
    const std::vector<Sight> oneLine = {{"A", "1.5", "B", "0", "0", "1.5", "10"}, {"", "", "", "", "", "", ""}};
    const struct {
        const char* what;
        std::function<void()> make;
        int error;
    } cases[] = {
        {"no observation file", [&] { knownPoints({{"K1", 0, 0, 0}}); }, text::err::FileNotFound},
        {"no known-point file", [&] { observations(oneLine); }, text::err::FileNotFound},
        {"101 known points", [&] { knownPoints(many), observations(oneLine); }, text::err::Subscript},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the input of the case before, so that each case has only the files its make()
        // writes. Removing a file that is not there does no harm.
        for (const char* f : {control::kKnownPointDataFile, control::kObservationDataFile})
            std::filesystem::remove(folder() / f);
        c.make();
        EXPECT_EQ(testing_support::errorNumberOf([&] { bas_I_Koudo::TidyObservations(folder()); }), c.error);
        EXPECT_FALSE(exists(control::kReducedObservationFile));
    }
}

}  // namespace
}  // namespace zv::polywalk::tests
