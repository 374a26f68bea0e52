// The rigorous adjustment's input file: what each section takes from the reduced
// observations, the numbering, the reader of hand-corrected files and the listing.
#include "control/books/bas_T_GenmituDataLis.h"
#include "control/files/bas_T_GenmituData.h"
#include "control/files/EccentricFiles.h"
#include "control/files/HorizontalCheckFiles.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/ReducedObservations.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <functional>
#include <gtest/gtest.h>

namespace zv::control::bas_T_GenmituData {
namespace {

using testing_support::TempFolderTest;

// Angles are packed as d.mmss, so 45.00006 is 45° 0′ 0.6″. Vertical angle, instrument height and
// target height are the same for all sights, which lets a test spot a height that came from
// another field. Station coordinates are not set here; the fixture fills them in on the sights
// that supply a new point's position.
ReducedObservation sight(const char* station, const char* sighted, double H, double slope, double ell, double reduced = 0,
                         const char* mark = " ") {
    ReducedObservation r;
    r.StationName = station;
    r.SightedName = sighted;
    r.HorizontalAngle = H;
    r.SlopeDistance = slope;
    r.EllipsoidDistance = ell;
    r.ReducedDistance = reduced;
    r.VerticalAngle = 1.2345;
    r.InstrumentHeight = 1.5;
    r.TargetHeight = 1.6;
    r.Mark = mark;
    return r;
}

// Builds a small network in a temporary folder: K1 and K2 known, P1 and P2 new, Q reached by
// excluded sights alone. The distances and heights differ slightly on purpose, so an expected row
// shows which record and field it was taken from.
class RigorousDataTest : public TempFolderTest {
protected:
    // Also called directly by the too-wide-value test to restore the inputs between cases, so it
    // has to rewrite whatever a test may change.
    void SetUp() override {
        site::resetState();
        site::gs().WorkName = "試験";
        writeLines(kKnownPointDataFile, {"", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900", "    0,",
                                         "    0, 測点名", knownPointDataRow(1, {"1", "K1", 1000, 2000, 5, 0}),
                                         knownPointDataRow(2, {"2", "K2", 1500, 2000, 6, 0})});
        // P1's first direction reads 10, not 0, so the other directions at P1 must be reduced by
        // it. Its distance, 100.002, differs by a millimetre from K1's 100.001 for the same line,
        // which shows whose measurement is kept.
        auto p1k1 = sight("P1", "K1", 10, 100, 100.002);
        p1k1.StationX = 1100;
        p1k1.StationY = 2000;
        p1k1.StationH = 10;
        // The reduced distance 79.5 stands beside an ellipsoid distance of 80, and just below the
        // reduced instrument height 1.7 beside the plain 1.5. The expected rows carry 79.500 and
        // 1.700, so the reduced values win where they are present.
        auto p1p2 = sight("P1", "P2", 5, 80, 80, 79.5);
        p1p2.ReducedInstrumentHeight = 1.7;
        // This sight has no distance of its own, yet its height row is expected to show 80.000, a
        // value found in the fixture just on the opposite sight P1 to P2.
        auto p2p1 = sight("P2", "P1", 0, 0, 0);
        p2p1.StationX = 1200;
        p2p1.StationY = 2050;
        p2p1.StationH = 12;
        writeReducedObservations(folder(), {sight("K1", "K2", 0, 500, 500), sight("K1", "P1", 45.00006, 100, 100.001), p1k1, p1p2,
                                            sight("P1", "Q", 120, 0, 0, 0, "*"), p2p1, sight("Q", "P1", 0, 0, 0, 0, "*")});
        // K1 is already known, P1 is repeated and Q has no usable sight. The new-point section is
        // expected to hold P1 once, then P2, and neither of the others.
        writeComputedNewPoints(folder(), {"K1", "P1", "P2", "P1", "Q"});
        writeEccentricHeights(folder(), {{"P2", 12.345}});
    }
    void TearDown() override { site::resetState(); }
    std::vector<std::string> data() const { return text::readLines(folder() / kDataFile); }
};

// A blank station name means the station of the row above, and a row with both names blank closes
// a station's group or carries a section's banner. K1 to K2 joins two known points: it appears
// among the angles but yields no distance or height row.
const std::vector<std::string> kExpected = {
    "                    ※※  厳密網データ作成  ※※           [ GenmituData.dat ]",
    "作業名 ： 試験",
    "    1,",
    "    2,     9,  3.50,  1.00,  5.00,",
    "    3," + std::string(64, ' ') + "-----[ 既知点データ ]",
    "    4, K1        ,           ,      1000.000,      2000.000,    5.000,",
    "    5, K2        ,           ,      1500.000,      2000.000,    6.000,",
    "    6,           ,           ,              ,              ,         ,-----[ 新点データ ]",
    "    7, P1        ,           ,      1100.000,      2000.000,   10.000,",
    "    8, P2        ,           ,      1200.000,      2050.000,   12.345,",  // the eccentric height
    "    9,           ,           ,              ,              ,         ,-----[ 測距データ ]",
    "   10, K1        , P1        ,       100.001,",  // once, though measured both ways
    "   11, P1        , P2        ,        79.500,",  // the reduced distance
    "   12,           ,           ,              ,-----[ 固定データ ]",
    "   13,           ,           ,              ,-----[ 測角データ ]",
    "   14, K1        , K2        ,      0.000000,",
    "   15,           , P1        ,     45.000100,",  // 0.6″ rounds to a whole second
    "   16,           ,           ,              ,",
    "   17, P1        , K1        ,      0.000000,",
    "   18,           , P2        ,    355.000000,",  // below the reference: + 360
    "   19,           ,           ,              ,",
    // P2's only sight is followed by an excluded sight of Q: no group.
    "   20,           ,           ,              ,-----[ 高低データ ]",
    "   21, K1        , P1        ,        1.2345,    1.600,    1.500,         ,",
    "   22,           ,           ,              ,         ,         ,         ,",
    "   23, P1        , K1        ,        1.2345,    1.600,    1.500,         ,",
    "   24,           , P2        ,        1.2345,    1.600,    1.700,         ,",
    "   25,           ,           ,              ,         ,         ,         ,",
    "   26, P2        , P1        ,        1.2345,    1.600,    1.500,   80.000,",
    "   27,           ,           ,              ,         ,         ,         ,",
    "   28,           ,           ,              ,         ,    ,** DATA END **,",
};

TEST_F(RigorousDataTest, EverySectionComesFromTheReducedObservationsNumberedWithoutGaps) {
    WriteRigorousData(folder(), {3.5, 1, 5}, {});
    const auto lines = data();
    EXPECT_EQ(lines, kExpected);
    // The system came from the known-point file before line 4 was written.
    EXPECT_EQ(site::gs().AreaNo, 9);
    // The heading and the job name carry no number, so the count starts at index 2 with 1, and
    // index k holds k - 1.
    for (size_t k = 2; k < lines.size(); ++k) EXPECT_EQ(text::Val(lines[k].substr(0, 5)), static_cast<double>(k - 1));
}

// The fixed row takes number 13, which pushes the angle banner from 13 to 14.
TEST_F(RigorousDataTest, AFixedDirectionIsOneRowUnderItsBanner) {
    WriteRigorousData(folder(), {3.5, 1, 5}, {"K1", "K2", 90.1234});
    const auto lines = data();
    // Stops the test before the indexing below could run past a short file.
    ASSERT_GT(lines.size(), 14u);
    EXPECT_EQ(lines[14], "   13, K1        , K2        ,     90.123400,");
    EXPECT_EQ(lines[15], "   14,           ,           ,              ,-----[ 測角データ ]");
    EXPECT_EQ(readRigorousData(folder()).fixed.size(), 1u);
}

TEST_F(RigorousDataTest, AMissingInputWritesNothing) {
    text::removeFile(folder() / kComputedNewPointFile);
    EXPECT_THROW(WriteRigorousData(folder(), {3.5, 1, 5}, {}), text::RuntimeError);
    EXPECT_FALSE(std::filesystem::exists(folder() / kDataFile));
}

// A value wider than its column would be cut to other digits: the file is refused naming
// the point and the field, and the one written before stays as it was.
TEST_F(RigorousDataTest, AValueItsColumnCannotHoldIsRefusedNamingThePoint) {
    // With three decimals 123456.789 needs ten characters against a column of nine, and 1e11 needs
    // sixteen against fourteen.
    const struct {
        std::function<void()> widen;
        const char* refusal;
    } cases[] = {
        {[&] { writeEccentricHeights(folder(), {{"P2", 123456.789}}); }, "点「P2」の標高が大きすぎて 9 桁の欄に書けません。"},
        {[&] {
             auto records = readReducedObservations(folder());
             // Index 2 is the sight P1 to K1, the record that supplies P1's coordinates.
             records[2].StationX = 1e11;
             writeReducedObservations(folder(), records);
         },
         "点「P1」のＸ座標が大きすぎて 14 桁の欄に書けません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        // Without a fresh fixture the second case would still hold the first one's oversized
        // height, and could be refused for that instead.
        SetUp();
        writeLines(kDataFile, {"before"});
        c.widen();
        try {
            WriteRigorousData(folder(), {3.5, 1, 5}, {});
            // Does not end the test, so the check that the old file survived still runs.
            ADD_FAILURE() << "written";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.description(), c.refusal);
        }
        EXPECT_EQ(data(), std::vector<std::string>{"before"});
    }
}

TEST_F(RigorousDataTest, TheReaderTakesTheSectionsBack) {
    // An mt of 13.5 takes one digit more than the 3.5 used elsewhere, so this also tries the wider
    // value in its column.
    WriteRigorousData(folder(), {13.5, 1, 5}, {});
    const RigorousData d = readRigorousData(folder());
    EXPECT_EQ(d.areaNo, 9);
    EXPECT_EQ(d.accuracies.mt, 13.5);
    ASSERT_EQ(d.known.size(), 2u);
    EXPECT_EQ(d.known[1].name, "K2");
    EXPECT_EQ(d.known[1].secondName, "");
    ASSERT_EQ(d.fresh.size(), 2u);
    EXPECT_EQ(d.fresh[1].H, 12.345);
    ASSERT_EQ(d.distances.size(), 2u);
    EXPECT_EQ(d.distances[1].distance, 79.5);
    // K1's two directions, a separator, P1's two and a separator make six: index 2 is the first
    // separator and index 4 the direction to P2, whose station stays blank because the reader does
    // not fill it in.
    ASSERT_EQ(d.angles.size(), 6u);
    EXPECT_TRUE(d.angles[2].separator);
    EXPECT_EQ(d.angles[4].station, "");
    EXPECT_EQ(d.angles[4].angle, 355);
    // One row for K1, two for P1 and one for P2, with a separator after each station, make seven.
    ASSERT_EQ(d.heights.size(), 7u);
    EXPECT_EQ(d.heights[5].distance, 80);
    EXPECT_TRUE(d.heights[6].separator);
    // A file cut before its end line is refused.
    auto lines = data();
    lines.pop_back();
    writeLines(kDataFile, lines);
    EXPECT_THROW(readRigorousData(folder()), text::RuntimeError);
}

TEST_F(RigorousDataTest, TheListingShowsEachSectionAndEndsWithItsEndLine) {
    WriteRigorousData(folder(), {3.5, 1, 5}, {});
    // Writing the data file has already set the zone to 9. Clearing it means the 9 checked below
    // must come from the listing run itself.
    site::gs().AreaNo = 0;
    bas_T_GenmituDataLis::WriteRigorousDataList(folder());
    const auto l = text::readLines(folder() / bas_T_GenmituDataLis::kListFile);
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l.back(), std::string(74, ' ') + "*** DATA END ***");
    EXPECT_EQ(site::gs().AreaNo, 9);
    // Compares whole lines, spaces included, so an absence check means something only if the text
    // is spelled as the listing would print it; the height banner checked last shows that form.
    auto has = [&](const std::string& s) { return std::find(l.begin(), l.end(), s) != l.end(); };
    EXPECT_TRUE(has("                    座標系 =  9    mt =  3.50    ms =  1.00    γ =  5.00"));
    // The data file leaves P2's second name blank; the listing prints the point's own name in its
    // place and groups thousands with a space.
    EXPECT_TRUE(has("                    P2         ( P2         )      1 200.000      2 050.000      12.345"));
    EXPECT_TRUE(has("                    K1           P1                100.001"));
    // The packed 355.000000 is unpacked into degrees, minutes and seconds.
    EXPECT_TRUE(has("                                 P2           355  0  0.00"));
    EXPECT_FALSE(has("                    [ 固定 データ ]"));  // no fixed rows, no section
    EXPECT_TRUE(has("                    [ 高低 データ ]"));
}

}  // namespace
}  // namespace zv::control::bas_T_GenmituData
