// The simple-adjustment files: the entry data and the adjustment input as written and
// read back, the build of the input from the reduced observations (values, refusals,
// excluded records, eccentric heights), its listing and the rebuild of the entry data.
#include "control/adjust/bas_T_KaniData.h"
#include "control/adjust/bas_T_KaniKibo.h"
#include "control/books/bas_T_KaniDataLis.h"
#include "control/files/EccentricFiles.h"
#include "control/files/ReducedObservations.h"
#include "control/files/SimpleNetworkFiles.h"
#include "HostileFiles.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using Lines = std::vector<std::string>;

// A blank mark is a record in use, while "*" excludes it. Values not set here keep the defaults of
// the record.
ReducedObservation sight(const char* station, const char* sighted, double angle, double distance = 0) {
    ReducedObservation r;
    r.StationName = station;
    r.SightedName = sighted;
    r.HorizontalAngle = angle;
    r.PlaneDistance = distance;
    r.Mark = " ";
    return r;
}

// A network of two known points K1 (towards R1) and K2 (towards R2), a junction J and the
// route R1, K1, A, K2, R2.
std::vector<ReducedObservation> network() {
    // The sight from a known point to its reference carries that point's direction angle and
    // coordinates, which the build looks up by the pair of names. K2 with R2 and the junction J
    // with K1 work the same way.
    ReducedObservation k1r1 = sight("K1", "R1", 0);
    k1r1.DirectionAngle = 30.1020;
    k1r1.StationX = 1000;
    k1r1.StationY = 2000;
    k1r1.StationH = 50;
    // An excluded sight ahead of the one in use: its values must never appear.
    ReducedObservation dropped = sight("K1", "A", 111.1111, 999);
    dropped.Mark = "*";
    // The values of both directions differ on purpose, so the expected input shows which one was
    // taken. The vertical angles 2° 00′ 00″ and −2° 00′ 10″ have opposite signs and combine to (2°
    // 00′ 00″ + 2° 00′ 10″) / 2 = 2° 00′ 05″.
    ReducedObservation k1a = sight("K1", "A", 100.2030, 200);
    k1a.InstrumentHeight = 1.5;
    k1a.TargetHeight = 1.6;
    k1a.HeightVerticalAngle = 2.0000;
    ReducedObservation ak1 = sight("A", "K1", 10.0000, 200.004);
    ak1.StationEccentricCorrection = 0.0010;   // 10″ on the backward direction at A
    ak1.InstrumentHeight = 1.45;
    ak1.TargetHeight = 1.55;
    ak1.HeightVerticalAngle = -2.0010;
    ReducedObservation ak2 = sight("A", "K2", 190.0000, 150);
    ak2.InstrumentHeight = 1.45;
    ak2.TargetHeight = 1.3;
    // The plain and reduced values differ so that a mix-up would show: 1.35 must replace 1.3 as
    // the target height, while 150.000 stays the plane distance and 149.980 goes to the last
    // column.
    ak2.ReducedTargetHeight = 1.35;
    ak2.ReducedDistance = 150.02;
    ak2.EllipsoidDistance = 149.98;
    ak2.HeightVerticalAngle = 0.3000;
    ReducedObservation k2a = sight("K2", "A", 5.0000);   // no distance: the forward one holds
    k2a.HeightVerticalAngle = -0.3020;
    ReducedObservation k2r2 = sight("K2", "R2", 95.0000);
    k2r2.DirectionAngle = 123.4500;
    k2r2.StationX = 1100;
    k2r2.StationY = 2300.5;
    k2r2.StationH = 48.25;
    // The height 10 is the one replaced when an eccentric height exists for J; without such a file
    // it passes through, as the listing test shows.
    ReducedObservation jk1 = sight("J", "K1", 0);
    jk1.DirectionAngle = 210.1020;
    jk1.StationX = 1050;
    jk1.StationY = 2100;
    jk1.StationH = 10;
    return {k1r1, dropped, k1a, ak1, ak2, k2a, k2r2, jk1};
}

class SimpleNetworkDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        site::resetState();
        site::gs().GenbaFolder = folder().string() + "/";
        // The build takes the zone number, 9, from this file. The point row names K1 alone, yet K2
        // gets its values too, because those come from the reduced observations.
        text::atomicWriteLines(folder() / "T_KititenData.dat",
                               {"banner", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900",
                                "    0,", "    0, 測点名", "    1, K1        ,     1000.000,     2000.000,    50.000,   36.123,"});
    }
    void TearDown() override { site::resetState(); }

    std::filesystem::path folder() const { return temp_.path(); }
    Lines file(const char* name) const { return text::readLines(folder() / name); }

    void entry(const SimpleEntryData& data) { writeEntryData(folder(), data); }
    static SimpleEntryData baseEntry() {
        SimpleEntryData e;
        e.workNameLine = simpleWorkNameLine("簡易網 試験");
        e.knownPoints = {{"K1", "R1"}, {"K2", "R2"}};
        e.junctions = {{"J", "K1"}};
        // A route is a plain list of names whose first and last are sighted points, not stations:
        // here K1, A and K2 are occupied, while R1 and R2 give the directions at the ends.
        e.routes = {{1, {"R1", "K1", "A", "K2", "R2"}}};
        return e;
    }

    testing_support::TempFolder temp_;
};

TEST_F(SimpleNetworkDataTest, EntryBlocksAreNumberedOnAndAnEmptyJunctionWriteGivesBothHeaders) {
    // `n` is shared by the block writers, each of which advances it, so they must be called in
    // file order. Counting begins with the third line, as the title and the work name carry no
    // number.
    int n = 0;
    Lines lines = entryKnownPointBlock(n, simpleWorkNameLine("試験"), {{"K1", "R1"}, {"基準点２", "R2"}});
    for (const auto& l : entryJunctionBlock(n, {})) lines.push_back(l);
    for (const auto& l : entryRouteBlock(n, 1, {"R1", "K1", "K2"})) lines.push_back(l);
    // A route without names still gets its heading and the blank row that ends a route, so a
    // reader meets the same structure.
    for (const auto& l : entryRouteBlock(n, 2, {})) lines.push_back(l);
    lines.push_back(entryEndLine(n));
    EXPECT_EQ(lines, (Lines{"      ※※  簡易網平均データ作成  ※※    [ T_KaniData.dat ]", "作業名 ： 試験",
                            "    1, 測 点       視 点      [ 既知点データ ]", "    2, K1        , R1        ,",
                            "    3, 基準点２  , R2        ,", "    4,           ,           ,[ 交点データ ]",
                            "    5,           ,           ,[ 観測データ ]", "    6,   1,路線", "    7, R1        ,",
                            "    8, K1        ,", "    9, K2        ,", "   10,           ,", "   11,   2,路線",
                            "   12,           ,", "   13,,*** DATA END ***"}));
}

TEST_F(SimpleNetworkDataTest, EditorRowsFitTheirFieldsInCharacters) {
    // Fields count characters: a short full-width name is padded to 10 characters, a longer
    // text keeps its first characters, and a blank cell is a field of blanks.
    EXPECT_EQ(editorPointRow(5, "基準点２", "R1", {"30.1020", "1000.000", "", "1.000"}),
              "    5, 基準点２      , R1        ,  30.1020,    1000.000,            ,    1.000,");
    EXPECT_EQ(editorPointRow(6, "ABCDEFGHIJKL", "", {"1234567890"}),
              "    6, ABCDEFGHIJ,           ,123456789,            ,            ,         ,");
    // The six fields are 8, 9, 9, 9, 8 and 9 characters wide, so 12345.678 fills its field with no
    // blank before it.
    EXPECT_EQ(editorStationRow(7, "P1", {"1.500", "90.0000", "", "12345.678", "1.600", ""}),
              "    7, P1        ,   1.500,  90.0000,         ,12345.678,   1.600,         ,");
    struct Case {
        const char* text;
        bool fits;
    };
    // A comma ends a field and a line break ends a row, so such text would shift whatever is read
    // after it. Blanks and full-width characters do no harm.
    const Case cases[] = {{"第１工区 A-1", true}, {"K,1", false}, {"K\"1", false}, {"第１\n工区", false}, {"a\r", false}};
    for (const Case& c : cases) EXPECT_EQ(editorTextFits(c.text), c.fits) << c.text;
    const Lines head = editorHeadLines("試験", 0);
    ASSERT_EQ(head.size(), 6u);
    EXPECT_EQ(head[1], "作業名 ： 試験");
    EXPECT_EQ(head[3], "    2, AREA = 0");
}

TEST_F(SimpleNetworkDataTest, EntryDataReadsBackAndANeverClosedEntryIsRefused) {
    const SimpleEntryData data = baseEntry();
    entry(data);
    EXPECT_EQ(readEntryData(folder()), data);

    Lines cut = file(kSimpleEntryFile);
    cut.pop_back();   // no end line: the window was never closed
    text::atomicWriteLines(folder() / kSimpleEntryFile, cut);
    // After the end line is dropped, `cut.size()` is the number of the last line left, which the
    // refusal must name. The helper hands back the rest of the message, compared with the reason
    // here.
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readEntryData(folder()); },
                                                       "T_KaniData.dat", cut.size(), ""),
              "（データの途中でファイルが終わっています）");
}

// This pins the whole file, so a change in any column width, heading or line number shows up here.
// The rows for R1 and R2 have a name and nothing else, and K2 has just an angle, as no leg leaves
// it.
TEST_F(SimpleNetworkDataTest, TheBuildWritesTheInputFromTheReducedObservations) {
    writeReducedObservations(folder(), network());
    // K1 has 50 in its observation and 99 here, and must be written with 50. J has 10 and 12.345,
    // and must be written with 12.345.
    writeEccentricHeights(folder(), {{"K1", 99}, {"J", 12.345}});   // known points never take it
    entry(baseEntry());
    EXPECT_EQ(bas_T_KaniKibo::BuildAdjustmentData(folder()), std::nullopt);
    EXPECT_EQ(file(kSimpleNetworkFile),
              (Lines{
                  "                    ※※  簡易網データ作成  ※※           [ KaniData.dat ]",
                  "作業名 ： 簡易網 試験",
                  "    1,",
                  "    2, AREA = 9",
                  "    3,",
                  "    4, 測 点       視 点          T            X            Y          H       [ 既知点データ ]",
                  "    5, K1        , R1        ,  30.1020,    1000.000,    2000.000,   50.000,",
                  "    6, K2        , R2        , 123.4500,    1100.000,    2300.500,   48.250,",
                  "    7,           ,           ,  仮T    ,     仮X    ,     仮Y    ,   仮H   ,   [ 交点データ ]",
                  "    8, J         , K1        , 210.1020,    1050.000,    2100.000,   12.345,",
                  "    9,           ,           ,         ,            ,            ,         ,   [ 観測データ ]",
                  "   10,   1,路線     器械高    水平角    高低角  平面距離   目標高 (球面距離)",
                  "   11, R1        ,        ,         ,         ,         ,        ,         ,",
                  // Both ways with distances: the reverse sight's distance and heights.
                  "   12, K1        ,   1.550, 100.2030,   2.0005,  200.004,   1.450,         ,",
                  // 190° − (10° + 10″); the reverse has no distance, so the forward leg with
                  // its reduced target height and eccentric ellipsoid distance.
                  "   13, A         ,   1.450, 179.5950,   0.3010,  150.000,   1.350,  149.980,",
                  "   14, K2        ,        ,  90.0000,         ,         ,        ,         ,",
                  "   15, R2        ,        ,         ,         ,         ,        ,         ,",
                  "   16,",
                  "   17,                                                    ,*** DATA END ***,",
              }));
}

TEST_F(SimpleNetworkDataTest, ARouteOfThreeNamesIsItsEndStationAlone) {
    writeReducedObservations(folder(), network());
    SimpleEntryData e = baseEntry();
    e.junctions.clear();
    // Three names are the least a route can have: backsight, one station, foresight. The angle at
    // K2 is 95° − 5° = 90°, and no distance is asked for because there is no leg.
    e.routes = {{7, {"A", "K2", "R2"}}};
    entry(e);
    ASSERT_EQ(bas_T_KaniKibo::BuildAdjustmentData(folder()), std::nullopt);
    const Lines lines = file(kSimpleNetworkFile);
    // An empty junction section keeps its heading, directly followed by that of the observations,
    // so the route starts at index 10.
    EXPECT_EQ(lines[8], "    7,           ,           ,  仮T    ,     仮X    ,     仮Y    ,   仮H   ,   [ 交点データ ]");
    EXPECT_EQ(lines[9], "    8,           ,           ,         ,            ,            ,         ,   [ 観測データ ]");
    EXPECT_EQ(Lines(lines.begin() + 10, lines.end()),
              (Lines{"    9,   7,路線     器械高    水平角    高低角  平面距離   目標高 (球面距離)",
                     "   10, A         ,        ,         ,         ,         ,        ,         ,",
                     "   11, K2        ,        ,  90.0000,         ,         ,        ,         ,",
                     "   12, R2        ,        ,         ,         ,         ,        ,         ,", "   13,",
                     "   14,                                                    ,*** DATA END ***,"}));
}

TEST_F(SimpleNetworkDataTest, HorizontalAnglesAreCarriedToWholeSecondsWithinAFullCircle) {
    struct Case {
        double back, fore, eccentric;
        const char* angle;
    };
    // Rounding has to be done on the whole angle, not on the seconds alone: 45° less 0.004″ is 44°
    // 59′ 59.996″ and must carry through minutes and degrees to 45.0000. A negative difference
    // such as 10° − 350° gains a full circle and gives 20°.
    const Case cases[] = {
        {0, 100.2030, 0, " 100.2030"},
        {350.0000, 10.0000, 0, "  20.0000"},
        {10.0000, 9.5959997, 0, "   0.0000"},   // 359°59′59.997″ rounds to a full circle: 0
        {0, 45.0000, 0.0000004, "  45.0000"},   // 0.004″ of eccentric correction on the back sight
        {0, 45.000030, 0, "  45.0000"},         // 0.3″ rounds down
        {0, 45.000050, 0, "  45.0001"},         // 0.5″ rounds up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        ReducedObservation back = sight("S", "B", c.back);
        back.SightedEccentricCorrection = c.eccentric;
        ReducedObservation k = sight("K", "R", 0);
        SimpleEntryData e = baseEntry();
        e.knownPoints = {{"K", "R"}};
        e.junctions.clear();
        // S is the first and last station, so the angle can be tested without distances or a
        // reverse sight.
        e.routes = {{1, {"B", "S", "F"}}};
        entry(e);
        // The observations of the case before are removed so that the build sees just the three
        // records written next.
        std::filesystem::remove(folder() / kReducedObservationFile);
        writeReducedObservations(folder(), {k, back, sight("S", "F", c.fore)});
        ASSERT_EQ(bas_T_KaniKibo::BuildAdjustmentData(folder()), std::nullopt);
        // With one known point and no junction, the row of S is the twelfth line. The angle starts
        // after the number (6 characters), the name with its comma (12) and the instrument height
        // with its comma (9), at offset 27.
        EXPECT_EQ(file(kSimpleNetworkFile)[11].substr(27, 9), c.angle);
    }
}

TEST_F(SimpleNetworkDataTest, AOneWayLegCarriesTheForwardVerticalAngle) {
    std::vector<ReducedObservation> records = network();
    // A → K2 is observed forwards only: the leg takes the forward angle, not half of it.
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const ReducedObservation& r) { return r.StationName == "K2" && r.SightedName == "A"; }),
                  records.end());
    writeReducedObservations(folder(), records);
    entry(baseEntry());
    // K2 cannot take its backward direction without the reverse sight, so the build stops
    // at K2, past A's one-way leg, and leaves no input.
    EXPECT_EQ(bas_T_KaniKibo::BuildAdjustmentData(folder()),
              "1 路線の 測点名 K2 視準点名 A は、観測データに有りません。");
    EXPECT_FALSE(std::filesystem::exists(folder() / kSimpleNetworkFile));
}

// A refused build leaves no input: not one cut before its end line, nor the input of the
// build before, which is of other data.
TEST_F(SimpleNetworkDataTest, EachRefusalNamesItsPointsAndLeavesNoInput) {
    struct Case {
        const char* what;
        std::function<void(SimpleEntryData&, std::vector<ReducedObservation>&)> change;
        const char* message;
    };
    // Names are trimmed before the comparison because records may hold them padded with blanks.
    // The pointer arguments are compared as text, since the left side is a string.
    auto drop = [](std::vector<ReducedObservation>& rs, const char* station, const char* sighted) {
        rs.erase(std::remove_if(rs.begin(), rs.end(),
                                [&](const ReducedObservation& r) {
                                    return text::trimmed(r.StationName) == station && text::trimmed(r.SightedName) == sighted;
                                }),
                 rs.end());
    };
    // Each change breaks one thing in a network that otherwise builds, so the message can have no
    // other cause. 103 names are 101 stations once the two sighted points are taken off, one over
    // the limit of 100.
    const Case cases[] = {
        {"known point", [](auto& e, auto&) { e.knownPoints[1].sighted = "R9"; },
         "既知点の 測点名 K2 視準点名 R9 は、既知点データに有りません。"},
        {"junction", [](auto& e, auto&) { e.junctions[0].sighted = "K2"; },
         "交点の 測点名 J 視準点名 K2 は、交点データに有りません。"},
        {"backward", [&](auto&, auto& rs) { drop(rs, "A", "K1"); },
         "1 路線の 測点名 A 視準点名 K1 は、観測データに有りません。"},
        {"forward", [&](auto&, auto& rs) { drop(rs, "A", "K2"); },
         "1 路線の 測点名 A 視準点名 K2 は、観測データに有りません。"},
        {"no distance either way",
         [](auto&, auto& rs) {
             // K1 keeps its own 200 m towards A, so the first leg still passes. The refusal comes
             // at A to K2, where the forward distance is now 0 and the reverse record has none.
             for (auto& r : rs)
                 if (r.StationName == "A") r.PlaneDistance = 0;
         },
         "1 路線の 測点名 A 視準点名 K2 は、観測距離が有りません。"},
        {"too few names", [](auto& e, auto&) { e.routes[0].names = {"R1", "K1"}; },
         "1 路線の 測点が足りません。（視準点、起点 ・ ・ 終点、視準点 の順に３点以上）"},
        {"101 stations",
         [](auto& e, auto&) { e.routes[0].names.assign(103, "A"); },
         "1 路線の 観測データ OVER FLOW  MAX = 100点"},
        {"excluded record only",
         [](auto&, auto& rs) {
             // The record is still in the file but marked as excluded, and the lookup has to treat
             // it as absent.
             for (auto& r : rs)
                 if (r.StationName == "K1" && r.SightedName == "R1") r.Mark = "*";
         },
         "既知点の 測点名 K1 視準点名 R1 は、既知点データに有りません。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SimpleEntryData e = baseEntry();
        std::vector<ReducedObservation> records = network();
        c.change(e, records);
        std::filesystem::remove(folder() / kReducedObservationFile);
        writeReducedObservations(folder(), records);
        entry(e);
        // An older input is put in place first, so its absence afterwards shows that the refusal
        // deletes it, not merely that nothing new was written.
        text::atomicWriteLines(folder() / kSimpleNetworkFile, {"old input"});
        EXPECT_EQ(bas_T_KaniKibo::BuildAdjustmentData(folder()), c.message);
        EXPECT_FALSE(std::filesystem::exists(folder() / kSimpleNetworkFile));
    }
}

TEST_F(SimpleNetworkDataTest, AHundredKnownPointsPassAndTheHundredAndFirstOverflows) {
    std::vector<ReducedObservation> records;
    SimpleEntryData e = baseEntry();
    e.knownPoints.clear();
    e.junctions.clear();
    e.routes.clear();
    // Every one of the 101 points has its observation, so the count is the sole reason for the
    // refusal. The limit is tested from both sides, with 100 points passing below.
    for (int i = 1; i <= 101; ++i) {
        const std::string name = "K" + std::to_string(i);
        records.push_back(sight(name.c_str(), "R", 0));
        e.knownPoints.push_back({name, "R"});
    }
    writeReducedObservations(folder(), records);
    entry(e);
    EXPECT_EQ(bas_T_KaniKibo::BuildAdjustmentData(folder()), "既知点 DATA OVER FLOW  MAX = 100点");
    EXPECT_FALSE(std::filesystem::exists(folder() / kSimpleNetworkFile));

    // The observation file keeps its 101 records. The extra one does not count, since the limit
    // applies to the known points of the entry data.
    e.knownPoints.pop_back();
    entry(e);
    EXPECT_EQ(bas_T_KaniKibo::BuildAdjustmentData(folder()), std::nullopt);
    EXPECT_EQ(readNetworkData(folder()).knownPoints.size(), 100u);
}

// A missing observation file is treated as one without records: the build returns an ordinary
// refusal for the first name it cannot find, and nothing is thrown.
TEST_F(SimpleNetworkDataTest, WithoutReducedObservationsTheFirstKnownPointFails) {
    entry(baseEntry());
    EXPECT_EQ(bas_T_KaniKibo::BuildAdjustmentData(folder()),
              "既知点の 測点名 K1 視準点名 R1 は、既知点データに有りません。");
}

// Missing files of these two kinds raise an exception instead of returning a message, and the old
// input survives. They must therefore be read before the step that deletes it.
TEST_F(SimpleNetworkDataTest, AMissingEntryOrKnownPointFileRaisesAndKeepsTheOldInput) {
    text::atomicWriteLines(folder() / kSimpleNetworkFile, {"old"});
    for (const char* missing : {kSimpleEntryFile, "T_KititenData.dat"}) {
        SCOPED_TRACE(missing);
        // The entry file is written anew in each round because the first round removes it; the
        // known-point file is restored at the end of the loop for the same reason.
        entry(baseEntry());
        std::filesystem::remove(folder() / missing);
        try {
            bas_T_KaniKibo::BuildAdjustmentData(folder());
            // Without the exception the test goes on to the check of the old input, so both
            // findings are reported.
            ADD_FAILURE() << "built without " << missing;
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::FileNotFound);
        }
        EXPECT_EQ(file(kSimpleNetworkFile), Lines{"old"});
        text::atomicWriteLines(folder() / "T_KititenData.dat",
                               {"banner", "作業名", "    0,", "    0, Area =,  9", "    0,", "    0,", "    0,"});
    }
}

TEST_F(SimpleNetworkDataTest, TheInputReadsBackAndRebuildsTheEntryData) {
    writeReducedObservations(folder(), network());
    entry(baseEntry());
    ASSERT_EQ(bas_T_KaniKibo::BuildAdjustmentData(folder()), std::nullopt);
    const SimpleNetworkData data = readNetworkData(folder());
    EXPECT_EQ(data.areaNo, 9);
    EXPECT_EQ(data.workNameLine, "作業名 ： 簡易網 試験");
    ASSERT_EQ(data.routes.size(), 1u);
    // Index 1 is A, since R1 is held as the backward reference of the route and not as a station.
    EXPECT_EQ(data.routes[0].stations[1], (RouteStation{"A", 1.45, 179.5950, 0.3010, 150, 1.35, 149.98}));
    // Reading and writing again must give the same lines, so no column may lose digits or blanks
    // on the way.
    EXPECT_EQ(networkDataLines(data), file(kSimpleNetworkFile));

    // The entry data comes back from the input: R1, K1, A, K2, R2 and the route end.
    std::filesystem::remove(folder() / kSimpleEntryFile);
    bas_T_KaniData::RebuildEntryData(folder());
    EXPECT_EQ(file(kSimpleEntryFile),
              (Lines{"      ※※  簡易網平均データ作成  ※※    [ T_KaniData.dat ]", "作業名 ： 簡易網 試験",
                     "    1, 測 点       視 点      [ 既知点データ ]", "    2, K1        , R1        ,",
                     "    3, K2        , R2        ,", "    4,           ,           ,[ 交点データ ]",
                     "    5, J         , K1        ,", "    6,           ,           ,[ 観測データ ]", "    7,   1,路線",
                     "    8, R1        ,", "    9, K1        ,", "   10, A         ,", "   11, K2        ,",
                     "   12, R2        ,", "   13,           ,", "   14,,*** DATA END ***"}));
}

TEST_F(SimpleNetworkDataTest, AHandEditedInputReachesTheEntryDataOnRebuild) {
    writeReducedObservations(folder(), network());
    entry(baseEntry());
    ASSERT_EQ(bas_T_KaniKibo::BuildAdjustmentData(folder()), std::nullopt);
    SimpleNetworkData data = readNetworkData(folder());
    data.junctions.clear();
    // The name is changed in the input alone, and in full-width characters, so the rebuilt entry
    // can have it from nowhere else. The old entry file is still there and has to be replaced.
    data.routes[0].stations[1].name = "Ａ点";
    writeNetworkLines(folder(), networkDataLines(data));
    bas_T_KaniData::RebuildEntryData(folder());
    const SimpleEntryData e = readEntryData(folder());
    EXPECT_TRUE(e.junctions.empty());
    EXPECT_EQ(e.routes[0].names, (std::vector<std::string>{"R1", "K1", "Ａ点", "K2", "R2"}));
}

TEST_F(SimpleNetworkDataTest, TheListingShowsEverySectionOfTheInput) {
    writeReducedObservations(folder(), network());
    entry(baseEntry());
    ASSERT_EQ(bas_T_KaniKibo::BuildAdjustmentData(folder()), std::nullopt);
    bas_T_KaniDataLis::WriteSimpleDataList(folder());
    const Lines list = file(bas_T_KaniDataLis::kListFile);
    // Whole lines are compared, so padding at the end of a row counts too.
    auto has = [&](const std::string& line) { return std::find(list.begin(), list.end(), line) != list.end(); };
    EXPECT_EQ(list[0], "");
    EXPECT_TRUE(has("                    作業名 ： 簡易網 試験"));
    EXPECT_TRUE(has("                    座標系 =  9"));
    // The listing spells packed values out: 30.1020 becomes 30 10 20, and 1000.000 is printed with
    // a blank between the thousands.
    EXPECT_TRUE(has("                    K1         R1           30 10 20      1 000.000      2 000.000      50.000"));
    EXPECT_TRUE(has("                                                  [ 交点 データ ]"));
    EXPECT_TRUE(has("                    J          K1          210 10 20      1 050.000      2 100.000      10.000"));
    EXPECT_TRUE(has("                    路線番号   1"));
    EXPECT_TRUE(has("                    R1        "));
    // Vertical angles get a separate sign, so 2.0005 is shown as + 2 0 5. The empty last column is
    // still padded to its width.
    EXPECT_TRUE(has("                    K1          1.550   100 20 30   + 2  0  5    200.004      1.450           "));
    EXPECT_TRUE(has("                    A           1.450   179 59 50   + 0 30 10    150.000      1.350    149.980"));
    EXPECT_TRUE(has("                    K2                   90  0  0"));
    EXPECT_TRUE(has("                    R2        "));
    EXPECT_EQ(list.back(), "                                                                              *** DATA END ***");

    // Without junctions the junction part is left out.
    SimpleNetworkData data = readNetworkData(folder());
    data.junctions.clear();
    writeNetworkLines(folder(), networkDataLines(data));
    bas_T_KaniDataLis::WriteSimpleDataList(folder());
    const Lines without = file(bas_T_KaniDataLis::kListFile);
    EXPECT_EQ(std::count(without.begin(), without.end(), "                                                  [ 交点 データ ]"), 0);
}

TEST_F(SimpleNetworkDataTest, TheListingBreaksPagesInLongSectionsAndBeforeARouteLowOnAPage) {
    SimpleNetworkData data;
    data.workNameLine = simpleWorkNameLine("長い網");
    data.areaNo = 9;
    for (int i = 1; i <= 50; ++i) data.knownPoints.push_back({"K" + std::to_string(i), "R", 1, 2, 3, 4});
    auto route = [](int number, int stations) {
        // Each route also prints a row for R1 and one for R2, so its length on the page is greater
        // than its number of stations.
        NetworkRoute r{number, "R1", {}, "R2"};
        for (int i = 1; i <= stations; ++i) r.stations.push_back({"S" + std::to_string(i), 1.5, 90, 1, 100, 1.6, 0});
        return r;
    };
    data.routes = {route(1, 13), route(2, 45)};
    writeNetworkLines(folder(), networkDataLines(data));
    bas_T_KaniDataLis::WriteSimpleDataList(folder());
    const Lines list = file(bas_T_KaniDataLis::kListFile);

    std::vector<size_t> breaks;
    // A page break is a line holding just a form feed, so its index separates the last line of one
    // page from the head of the next.
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == "\f") breaks.push_back(i);
    // A prefix that is not found gives `list.size()`, which makes the comparisons below fail
    // instead of matching by chance.
    auto firstFrom = [&](size_t from, const std::string& prefix) {
        for (size_t i = from; i < list.size(); ++i)
            if (list[i].rfind(prefix, 0) == 0) return i;
        return list.size();
    };
    const std::string indent(20, ' ');
    const std::string pointColumns =
        "                    測  点     視準点       方 向 角       Ｘ座標         Ｙ座標        標  高";
    const std::string stationColumns =
        "                    測  点     器械高    水 平 角    鉛 直 角    平面距離     目標高   球面距離";
    // Page 1 holds 47 counted lines after its head: zone (2), title (3), columns (3) and
    // 39 points; the 40th point opens page 2 under the column head again. Route 1 then
    // ends with 37 lines on page 2, so route 2 opens page 3, and its 42nd station page 4.
    ASSERT_EQ(breaks.size(), 3u);
    // The 24 characters are the indent of 20 and "K39 "; the blank after the name keeps a longer
    // name from matching.
    EXPECT_EQ(list[breaks[0] - 1].substr(0, 24), indent + "K39 ");
    const size_t k40 = firstFrom(breaks[0], indent + "K40 ");
    EXPECT_EQ(firstFrom(breaks[0], pointColumns), k40 - 2);
    const size_t route2 = firstFrom(0, "                    路線番号   2");
    EXPECT_GT(route2, breaks[1]);
    EXPECT_LT(route2, breaks[2]);
    // The work name two lines above the route heading belongs to the page head, so route 2 begins
    // directly under it and has not merely landed somewhere on page 3.
    EXPECT_EQ(list[route2 - 2], indent + "作業名 ： 長い網");
    EXPECT_EQ(list[breaks[2] - 1].substr(0, 24), indent + "S41 ");
    // The station after the break stands under the repeated column head (3 lines).
    EXPECT_EQ(firstFrom(breaks[2], stationColumns) + 2, firstFrom(breaks[2], indent + "S42 "));
}

}  // namespace
}  // namespace zv::control
