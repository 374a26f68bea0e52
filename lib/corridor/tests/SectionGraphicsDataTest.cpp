// What the section graphics draw, read from the result files: the station tables of the
// river, sounding and route sections, the stepping by name, the profiles, the frame on
// whole metres and the water-surface pairs.
#include "corridor/ResultHeads.h"
#include "corridor/SectionGraphicsData.h"
#include "HostileFiles.h"
#include "SectionResultSamples.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace zv::corridor::section_graphics {
namespace {

using testing_support::TempFolder;

// GoogleTest builds a new fixture object for each test, so each one starts with its own folder and
// sees no result files written by another.
class SectionGraphicsDataTest : public ::testing::Test {
protected:
    std::filesystem::path site() const { return temp_.path(); }
    TempFolder temp_;
};

// Rows and columns of value() and the point numbers such as nLP count from 1, while texts is a
// plain vector counting from 0. So texts[2] and value(3, 2) both belong to point 3.
TEST_F(SectionGraphicsDataTest, RiverStationPilesStandOnTheGroundBeforeThemAndTheLevelComesFromItsOwnMarker)
{
    testing_support::writeRiverSections(site());
    const StationHit hit = findStation(site(), kRiverSection, "NO.1", 0);
    ASSERT_TRUE(hit.found);
    const Tables& t = hit.tables;
    EXPECT_EQ(hit.next, "NO.2");
    EXPECT_EQ(t.date, "2024.05.12");
    // Each pile is a ground line " 2" and its head line; the head line takes the height of
    // the point before it.
    ASSERT_EQ(t.count(), 16);
    EXPECT_EQ(t.texts[2], "1");
    EXPECT_DOUBLE_EQ(t.value(3, 2), 12.0);
    EXPECT_EQ(t.nLP, 3);
    // The pile head as read stays in dLP, although point 3 itself was lowered to 12.0, the height
    // of the ground line before it. Code that needs the head must take it from here and not from
    // the table.
    EXPECT_DOUBLE_EQ(t.dLP, 12.35);
    EXPECT_EQ(t.nRP, 15);
    EXPECT_DOUBLE_EQ(t.dRP, 12.55);
    EXPECT_EQ(t.nHata1, 4);
    EXPECT_EQ(t.nHata2, 13);
    EXPECT_DOUBLE_EQ(t.lowestBed, 7.6);
    EXPECT_DOUBLE_EQ(t.value(4, 3), 63);
    // The extents keep the pile heads as read.
    EXPECT_DOUBLE_EQ(t.ymax, 12.6);
    EXPECT_DOUBLE_EQ(t.xmin, 0);
    EXPECT_DOUBLE_EQ(t.xmax, 70);
    // The marker table lists NO.2 first: the level is NO.1's own.
    EXPECT_DOUBLE_EQ(t.hwl, 11.2);
    EXPECT_DOUBLE_EQ(findStation(site(), kRiverSection, "NO.2", 0).tables.hwl, 9.0);
}

TEST_F(SectionGraphicsDataTest, StationsAreFoundByTheirNameAsThirteenCharacters)
{
    testing_support::writeRiverSections(site());
    struct Case {
        const char* asked;
        bool found;
        const char* next;
    };
    // Names are compared with case, and over 13 characters: "NO.1" and nine blanks fill those, so
    // the X in 14th place is ignored and NO.1 is found. An empty name finds nothing. The last
    // station and a failed search both give an empty next name, so found has to be checked to tell
    // them apart.
    for (const Case& c : {Case{"NO.2", true, ""}, Case{"NO.1", true, "NO.2"}, Case{"no.1", false, ""},
                          Case{"NO.9", false, ""}, Case{"", false, ""}, Case{"NO.1         X", true, "NO.2"}}) {
        const StationHit hit = findStation(site(), kRiverSection, c.asked, 0);
        EXPECT_EQ(hit.found, c.found) << c.asked;
        EXPECT_EQ(hit.next, c.next) << c.asked;
    }
    EXPECT_EQ(firstStation(site(), kRiverSection), "NO.1");
}

TEST_F(SectionGraphicsDataTest, RiverStationMissingFromTheMarkerTableIsRefusedByName)
{
    testing_support::writeRiverSections(site());
    // The sections file still holds NO.1; just its marker row is gone. The search must throw
    // rather than return a station without a level.
    testing_support::writeMarkers(site(), {{"NO.2", "9.0"}});
    try {
        findStation(site(), kRiverSection, "NO.1", 0);
        FAIL() << "a station without its marker row was drawn";
    } catch (const text::RuntimeError& e) {
        EXPECT_NE(e.description().find("測点 [ NO.1 ] は、距離標データにありません。"), std::string::npos);
    }
    // With the whole table gone even NO.2, which had a row until now, fails, and with a different
    // error number.
    std::filesystem::remove(site() / river::kMarkerTableFile);
    EXPECT_EQ(testing_support::errorNumberOf([&] { findStation(site(), kRiverSection, "NO.2", 0); }), text::err::FileNotFound);
}

TEST_F(SectionGraphicsDataTest, SoundingSectionsSkipTheSectionJustShown)
{
    text::TextWriter out(site() / kSoundingResultFile);
    out.line("一級河川 多摩川");
    // Writes one section of the same station. The sequence number stands in the third field and
    // also ends the date, so it must be a single digit for the date to stay well formed. The line
    // with code 99 closes the section.
    auto block = [&](int seq, const std::vector<std::string>& points) {
        out.line("NO.1        ,        ," + std::to_string(seq) + ",,,2024.06.0" + std::to_string(seq));
        for (const std::string& p : points)
            out.line(p);
        out.line("99,         ,");
    };
    // A pile code on the first and the last point keeps its own elevation; 53 is left out.
    block(1, {"12,  20.000,  10.500", " 0,  25.000,   8.100", "53,  30.000,  11.000", "12,  32.000,  10.900",
              " 0,  40.000,   7.900", "52,  45.000,  10.600"});
    block(2, {" 1,  18.000,  10.700", " 0,  30.000,   8.400", "18,  44.000,  10.800"});
    out.line(",,,,,,,,,** END **");
    out.close();

    // The last argument is the sequence number of the section just shown; 0 stands for none, so
    // the first section of that name is returned.
    const StationHit first = findStation(site(), kSounding, "NO.1", 0);
    ASSERT_TRUE(first.found);
    EXPECT_EQ(first.tables.seq, 1);
    // The next section carries the same name, so the name alone cannot step forward: the caller
    // has to hand back seq as well, as is done for the second search below.
    EXPECT_EQ(first.next, "NO.1");
    // Six points were written and the one with code 53 is dropped, leaving five. The second pile
    // of code 12, at 32.000, thereby becomes point 3 and takes 8.1 from the ground point at
    // 25.000, while points 1 and 5 keep 10.5 and 10.6.
    ASSERT_EQ(first.tables.count(), 5);
    EXPECT_DOUBLE_EQ(first.tables.value(1, 2), 10.5);
    EXPECT_DOUBLE_EQ(first.tables.value(3, 2), 8.1);   // the inner pile stands on the point before it
    EXPECT_DOUBLE_EQ(first.tables.value(5, 2), 10.6);
    EXPECT_EQ(first.tables.nLP, 3);
    EXPECT_EQ(first.tables.nRP, 5);
    EXPECT_DOUBLE_EQ(first.tables.lowestBed, 7.9);

    const StationHit second = findStation(site(), kSounding, "NO.1", first.tables.seq);
    ASSERT_TRUE(second.found);
    EXPECT_EQ(second.tables.seq, 2);
    EXPECT_EQ(second.next, "");
    // Once section 2 has been shown, the search comes round to section 1 again.
    EXPECT_EQ(findStation(site(), kSounding, "NO.1", 2).tables.seq, 1);
}

// A sequence or point code far beyond an int (a damaged or hand-edited file) is refused
// naming the file and line; it was converted to an int, which is undefined.
TEST_F(SectionGraphicsDataTest, SequenceOrCodeBeyondAnIntIsRefusedNamingTheLine)
{
    const struct {
        const char* header;
        const char* point;
        int line;
    } cases[] = {
        {"NO.1        ,        ,1e42,,,2024.06.01", " 0,  25.000,   8.100", 2},
        {"NO.1        ,        ,-3e9,,,2024.06.01", " 0,  25.000,   8.100", 2},
        {"NO.1        ,        ,1,,,2024.06.01", "1e42,  25.000,   8.100", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header + std::string(" / ") + c.point);
        text::TextWriter out(site() / kSoundingResultFile);
        out.line("一級河川 多摩川");
        out.line(c.header);
        out.line(c.point);
        out.line("99,         ,");
        out.line(",,,,,,,,,** END **");
        out.close();
        testing_support::expectRefusedNamingLine([&] { findStation(site(), kSounding, "NO.1", 0); },
                                                 kSoundingResultFile, c.line, "");
    }
}

TEST_F(SectionGraphicsDataTest, RouteSectionPilesAndCentre)
{
    text::TextWriter out(site() / route::kRoadsectionKekkaFile);
    out.line("路線 A");
    out.line(route::roadsectionStationLine("NO.3", 60, 25.4, 25.55));
    out.line(route::roadsectionPointLine(-8, 24.9, 0, "ASCO"));
    out.line(route::roadsectionPointLine(-5, 25.1, 25.2, ""));
    out.line(route::roadsectionPointLine(0, 25.4, 25.55, ""));
    out.line(route::roadsectionPointLine(6, 25.0, 25.1, ""));
    out.line(route::kRoadsectionStationEnd);
    out.line(route::roadsectionStationLine("NO.4", 80, 26.0, 26.1));
    out.line(route::roadsectionPointLine(-3, 25.9, 0, ""));
    out.line(route::roadsectionPointLine(3, 26.2, 0, ""));
    out.line(route::kRoadsectionStationEnd);
    out.line(route::kRoadsectionEndLine);
    out.close();

    // NO.3 has four points. The one at offset 0 is the centre, point 3; points 2 and 4 have a
    // second height and are piles. Point 1 has a second height of 0 and so is none, and the centre
    // is not listed among the piles although it has one.
    const StationHit hit = findStation(site(), kRouteSection, "NO.3", 0);
    ASSERT_TRUE(hit.found);
    EXPECT_EQ(hit.next, "NO.4");
    EXPECT_EQ(hit.tables.centre, 3);
    EXPECT_EQ(hit.tables.piles, (std::vector<int>{2, 4}));
    EXPECT_DOUBLE_EQ(hit.tables.groundHeight, 25.4);
    EXPECT_EQ(hit.tables.texts[0], "ASCO");
    EXPECT_EQ(firstStation(site(), kRouteSection), "NO.3");
}

TEST_F(SectionGraphicsDataTest, ProfilesLeaveOutRowsWithoutDistanceAndRowsOfHeightZero)
{
    // Two of the five rows must go: NO.1 has no distance, and NO.1+5.0000000 has height 0. The
    // distance 0.0 of BM1 is a real value and stays. Had the zero height been kept, ymin would be
    // 0 instead of 29.2.
    testing_support::writeProfileResults(site(), route::kIndiprofileKekkaFile,
                                         {{"BM1", 0.0, 30.0}, {"", 12.5, 30.4}, {"NO.1", std::nullopt, 31.0},
                                          {"NO.1+5.0000000", 25.0, 0.0}, {"NO.2", 40.0, 29.2}});
    const Tables t = readProfile(site(), kIndiProfile);
    ASSERT_EQ(t.count(), 3);
    EXPECT_EQ(t.texts, (std::vector<std::string>{"BM1", "", "NO.2"}));
    // A row with a name gets flag 1, a row without one flag 2.
    EXPECT_EQ(t.flags, (std::vector<int16_t>{1, 2, 1}));
    EXPECT_DOUBLE_EQ(t.xmax, 40);
    EXPECT_DOUBLE_EQ(t.ymin, 29.2);
    EXPECT_DOUBLE_EQ(t.ymax, 30.4);
}

TEST_F(SectionGraphicsDataTest, RiverProfileLineBoxesClearTheirLines)
{
    river::RiverProfileValues a{"NO.1", {}}, b{"NO.2", {}};
    // Each value is 10 plus its index, so a result shows where it came from: values[4] is 14 and
    // turns up in column 2, values[12] is 22 and turns up in column 10.
    for (auto* r : {&a, &b})
        for (int c = 4; c <= 12; ++c)
            r->values[c] = 10 + c;
    a.values[1] = 0;
    b.values[1] = 200;
    river::writeRiverProfile(site(), "一級河川 多摩川", {a, b});
    // A row written without its thalweg distance is left out.
    text::TextWriter more(site() / river::kRiverProfileFile, text::TextWriter::Mode::Append);
    more.line("NO.3      ,        ,          ,          ,          ,  16.000,  16.000,  16.000,  16.000,  16.000,");
    more.close();

    Tables all = readProfile(site(), kRiverProfile);
    ASSERT_EQ(all.count(), 2);
    EXPECT_DOUBLE_EQ(all.x(2), 200);
    EXPECT_DOUBLE_EQ(all.value(1, 2), 14);    // left inland ground
    EXPECT_DOUBLE_EQ(all.value(1, 10), 22);   // planned embankment
    // Box 1 (planned embankment) off, box 4 (lowest bed) off; "全部表示" overrides them.
    LineBoxes boxes = kAllLines;
    boxes[0] = false;
    boxes[1] = false;
    boxes[4] = false;
    const Tables some = readProfile(site(), kRiverProfile, boxes);
    EXPECT_DOUBLE_EQ(some.value(1, 10), 0);
    EXPECT_DOUBLE_EQ(some.value(1, 6), 0);
    EXPECT_DOUBLE_EQ(some.value(1, 7), 19);
    // The extents are taken after the boxes have cleared their columns: with the 22 of the planned
    // embankment gone, the highest value left is 21.
    EXPECT_DOUBLE_EQ(some.ymax, 21);
    // boxes[1] is still false here, so the 22 comes back through boxes[0] alone.
    boxes[0] = true;
    EXPECT_DOUBLE_EQ(readProfile(site(), kRiverProfile, boxes).value(1, 10), 22);
}

TEST_F(SectionGraphicsDataTest, AProfileOfMoreThanFiveThousandRowsIsRefused)
{
    std::vector<testing_support::SampleProfileRow> rows;
    // The loop includes its upper bound and so makes one row more than the limit. Every row has a
    // distance and a height other than zero, so none is left out before the count is checked.
    for (int i = 0; i <= kMaxProfileRows; ++i)
        rows.push_back({"P", double(i), 10.0});
    testing_support::writeProfileResults(site(), route::kRoadprofileKekkaFile, rows);
    EXPECT_EQ(testing_support::errorNumberOf([&] { readProfile(site(), kRouteProfile); }), text::err::Subscript);
}

TEST(SectionGraphicsFrame, SidesEndOnWholeMetres)
{
    // Picked so that the normal margins fall at 12.7 and 87.3 m.
    Mapping m;
    // The fitted width fills 7400 drawing units and the frame from 200 to 8800 spans 8600, so w is
    // about 64.19 m for a frame of 74.6 m. Centred on 50 that gives 50 - 37.3 = 12.7 and 50 + 37.3
    // = 87.3. Both sides are rounded down, to 12 and 87.
    const double w = 74.6 * 7400 / 8600;
    ASSERT_TRUE(fit(m, 1, 50 - w / 2, 0, 50 + w / 2, 1));
    const Frame f = frameOf(m, false);
    EXPECT_NEAR(m.xOf(200), 12.7, 1e-9);
    EXPECT_NEAR(m.xOf(8800), 87.3, 1e-9);
    EXPECT_EQ(f.ixL, 12);
    EXPECT_EQ(f.ixR, 87);
    EXPECT_EQ(f.nx, 75);
    EXPECT_NEAR(f.pxL, m.px(12), 1e-9);
    // Negative sides go down, too.
    Mapping n;
    ASSERT_TRUE(fit(n, 2, -30.5, -4.2, -10.5, 3.8));
    const Frame g = frameOf(n, true);
    EXPECT_EQ(g.ixL, std::floor(n.xOf(400)));
    // Rounding toward zero would move a negative left side inward and cut into the margin; floor
    // moves it outward.
    EXPECT_LT(g.ixL, -30);
    EXPECT_EQ(g.iyB, std::floor(n.yOf(5400)));
}

TEST(SectionGraphicsFrame, NothingToFitLeavesTheMappingAsItWas)
{
    Mapping m;
    ASSERT_TRUE(fit(m, 2, 0, 0, 100, 10));
    const Mapping before = m;
    // The three rows have no width, no height and an exaggeration of 0. Each would leave fit
    // without a usable scale, so it returns false and must not have touched m by then.
    for (const auto& [E, x1, y1, x2, y2] : std::vector<std::tuple<int, double, double, double, double>>{
             {2, 5, 0, 5, 10}, {2, 0, 3, 100, 3}, {0, 0, 0, 100, 10}}) {
        EXPECT_FALSE(fit(m, E, x1, y1, x2, y2));
        EXPECT_EQ(m.s, before.s);
        EXPECT_EQ(m.cx, before.cx);
        EXPECT_EQ(m.E, before.E);
    }
}

TEST(SectionGraphicsWater, PointsArePairedInOrderAndAnUnpairedLastOneDrawsNothing)
{
    // Builds a table with a water point for each x; the 16 in the third column marks it as water.
    // The ground point goes in at index 2, so the list needs at least two values.
    auto tables = [](const std::vector<double>& xs) {
        Tables t;
        for (double x : xs) {
            std::array<double, 10> row{};
            row[0] = x;
            row[1] = 10 + x / 100;
            row[2] = 16;
            t.dXY.push_back(row);
        }
        // A ground point between them is no water point.
        std::array<double, 10> ground{};
        ground[0] = 35;
        ground[1] = 7;
        t.dXY.insert(t.dXY.begin() + 2, ground);
        return t;
    };
    const auto lines = waterLines(tables({12.5, 30.0, 41.2, 60.0}));
    // The ground point at 35 lies between the two pairs and must neither end a line nor shift the
    // pairing: 12.5 goes with 30.0 and 41.2 with 60.0.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], (std::array<double, 4>{12.5, 10 + 12.5 / 100, 30.0, 10 + 30.0 / 100}));
    EXPECT_EQ(lines[1], (std::array<double, 4>{41.2, 10 + 41.2 / 100, 60.0, 10 + 60.0 / 100}));
    EXPECT_EQ(waterLines(tables({12.5, 30.0, 41.2})).size(), 1u);
    std::vector<double> many;
    for (int i = 0; i < 30; ++i)
        many.push_back(i * 2.0);
    EXPECT_EQ(waterLines(tables(many)).size(), 15u);
}

TEST(SectionGraphicsExaggeration, ListItemsGiveTheirValueAndOtherTextsNone)
{
    EXPECT_EQ(exaggerationItems().size(), 23u);
    EXPECT_EQ(exaggerationItems()[0], "1 ： 1");
    EXPECT_EQ(exaggerationItems()[9], "1 ：10");
    // The heading "H ： V" counts as 1. "1:5" with a plain colon is no list item and gives 0, a
    // value that fit refuses.
    for (const auto& [text, E] : std::vector<std::pair<std::string, int>>{
             {"H ： V", 1}, {"1 ： 1", 1}, {"1 ： 9", 9}, {"1 ：20", 20}, {"1 ：30", 30}, {"1 ：50", 50}, {"1:5", 0}, {"", 0}})
        EXPECT_EQ(exaggerationOf(text), E) << text;
}

TEST(SectionGraphicsModes, PairsOutsideTheTableHaveNoMode)
{
    // The two numbers count as a pair: 3 is accepted together with 2 but not with 1.
    EXPECT_EQ(modeOf(2, 2), kRiverSection);
    EXPECT_EQ(modeOf(3, 2), kSounding);
    EXPECT_EQ(modeOf(1, 3), kIndiProfile);
    EXPECT_EQ(modeOf(3, 1), kNoMode);
    EXPECT_EQ(modeOf(0, 0), kNoMode);
}

}  // namespace
}  // namespace zv::corridor::section_graphics
