// Route cross-section results made into the river section results, marker table and
// station records: the exact lines, the codes of centre piles and second heights, and
// files left alone when the route results cannot be converted.
#include "FaultInjection.h"
#include "river/KDataFile.h"
#include "river/KyorihyoFile.h"
#include "river/RivsectionKekkaFile.h"
#include "river/RouteToRiverBed.h"
#include "route/RoadsectionResults.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zv::river {
namespace {

using testing_support::TempFolder;

// A second height h2 of 0 stands for no second height: such a point gives one river line off the
// centre, while {0, 100.5, 101.5} gives a ground line and a head line.
struct RoutePt {
    double d, h, h2;
};

// Builds one station with the route library's own formatters, so the fixture follows the format
// that library writes. The fixed 100 shows up in none of the river lines expected below; only the
// name, td, the pile head and the points are carried over.
std::vector<std::string> routeStationLines(const std::string& name, double td, double pileHead, const std::vector<RoutePt>& points)
{
    std::vector<std::string> lines{route::roadsectionStationLine(name, td, 100, pileHead)};
    for (const RoutePt& p : points)
        lines.push_back(route::roadsectionPointLine(p.d, p.h, p.h2, ""));
    // Closes the station even when points is empty, which the second station of the ten-column
    // test relies on.
    lines.push_back(route::kRoadsectionStationEnd);
    return lines;
}

// Writes a complete route file: a title line, the stations in the given order, then the end line.
// It replaces the file whole, so a test can call it again on the same folder to change the input
// between two conversions.
void writeRouteResults(const std::filesystem::path& site, const std::vector<std::vector<std::string>>& stations)
{
    std::vector<std::string> lines{"県道１号"};
    for (const auto& s : stations)
        lines.insert(lines.end(), s.begin(), s.end());
    lines.push_back(route::kRoadsectionEndLine);
    text::atomicWriteLines(site / route::kRoadsectionKekkaFile, lines);
}

// For the text files only. The station records are binary and are read with readBytes or
// readKDataRecords instead.
std::vector<std::string> riverFileLines(const std::filesystem::path& file) { return text::readLines(file); }

TEST(RouteToRiverBed, StationBecomesSectionMarkerAndRecord)
{
    TempFolder site;
    writeRouteResults(site.path(), {routeStationLines("NO.1", 20, 101.5, {{-5, 100.2, 0}, {0, 100.5, 101.5}, {4, 100.1, 0}})});
    EXPECT_EQ(convertRouteToRiverBed(site.path(), "作業", "天竜川"), 1);

    // The centre point {0, 100.5, 101.5} becomes two lines at one distance: code 2 with the ground
    // height, then code 1 with the second height. The points at -5 and 4 have no second height and
    // give one line each with code 63. Code 99 closes the station with blank fields.
    const std::vector<std::string> section = {"天竜川",
                                              "NO.1         ,    20.000,  101.500,,,",
                                              "63,    -5.000,   100.200",
                                              " 2,     0.000,   100.500",
                                              " 1,     0.000,   101.500",
                                              "63,     4.000,   100.100",
                                              "99,          ,          ",
                                              ",,,,,,,,,** END **"};
    EXPECT_EQ(riverFileLines(site.path() / kSectionResultFile), section);

    // Four heading lines come before the first station, so one station makes five lines and its
    // row is markers[4].
    const auto markers = riverFileLines(site.path() / kMarkerTableFile);
    ASSERT_EQ(markers.size(), 5u);
    EXPECT_EQ(markers[1], "作業名 ： 作業");
    EXPECT_EQ(markers[2], "河川名 ： 天竜川");
    // The two literals join into one row. The single pile head of the route station, 101.500, goes
    // into the left pile column, and the columns the route results have no value for are written
    // as zeros.
    EXPECT_EQ(markers[4], "    1, NO.1      ,      20.000,       0.000, 101.500,   0.000,   0.000,       0.000,       0.000,"
                          "     0.000,     0.000,    0.000, 0.000000,     0.000,   0,");

    const std::string bytes = text::readBytes(site.path() / kStationRecordFile);
    // One station is one record of 216 bytes with nothing before or after it, so the whole file
    // can be decoded as a single record. Its name keeps the blanks that pad it to ten columns.
    ASSERT_EQ(bytes.size(), 216u);
    const KDataRecord r = decodeKDataRecord(bytes);
    EXPECT_EQ(r.StationName, "NO.1      ");
    EXPECT_DOUBLE_EQ(r.ThalwegTD, 20);
    EXPECT_DOUBLE_EQ(r.LeftPileHead, 101.5);
    EXPECT_DOUBLE_EQ(r.RightPileHead, 0);
    EXPECT_DOUBLE_EQ(r.PileSpacing, 0);
    EXPECT_EQ(r.StructFlag, 0);
}

// Calls riverSectionPoints directly, without files, and compares codes only. The heights and
// distance of a second-height line are checked separately after the loop.
TEST(RouteToRiverBed, CodesOfOneStation)
{
    struct Case {
        const char* what;
        std::vector<route::RoadsectionPoint> points;
        std::vector<int> codes;
    };
    // A point on the centre gives 2 and 1 even without a second height: {0, 10, 0} then {5, 9, 0}
    // gives 2, 1, 63, 99. Off the centre a second height gives 2 and 63, as at 5 m with 9.8. The
    // limit itself belongs to neither: at exactly 0.0001 the second height adds no line and the
    // point is a single 63. A station without points still gets its 99.
    const Case cases[] = {
        {"no points", {}, {99}},
        {"one plain point", {{3, 10, 0, ""}}, {63, 99}},
        {"first point on the centre", {{0, 10, 0, ""}, {5, 9, 0, ""}}, {2, 1, 63, 99}},
        {"last point with a second height", {{-5, 9, 0, ""}, {5, 9, 9.8, ""}}, {63, 2, 63, 99}},
        {"exactly 0.0001 from the centre", {{0.0001, 9, 9.5, ""}, {5, 9, 0, ""}}, {63, 63, 99}},
        {"second height on the centre", {{-1, 9, 0, ""}, {0, 9, 9.7, ""}, {2, 9, 0, ""}}, {63, 2, 1, 63, 99}},
    };
    for (const Case& c : cases) {
        route::RoadsectionStation s;
        s.name = "A";
        s.pileHead = 12.5;
        s.points = c.points;
        std::vector<int> codes;
        for (const auto& p : riverSectionPoints(s))
            codes.push_back(p.code);
        EXPECT_EQ(codes, c.codes) << c.what;
    }
    // A single point is both first and last. With a second height it makes three entries: the
    // ground, the second height and the end line.
    route::RoadsectionStation s{"A", 0, 0, 12.5, {{4, 9, 9.8, ""}}};
    const auto list = riverSectionPoints(s);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_DOUBLE_EQ(list[1].height, 9.8);   // the second height keeps the point's distance
    EXPECT_DOUBLE_EQ(list[1].distance, 4);
}

TEST(RouteToRiverBed, FilesAreReplacedWholeWithNamesFittedToTenColumns)
{
    TempFolder site;
    // An older job held more stations: none of them may survive.
    writeKDataRecords(site.path(), std::vector<KDataRecord>(5));
    // The first name has 14 columns and is cut to "NO.1+12.34". The second is three full-width
    // characters, six columns, so it is padded instead. The second station also has no points.
    writeRouteResults(site.path(), {routeStationLines("NO.1+12.345678", 0, 10, {{1, 9, 0}}), routeStationLines("測点二", 20, 11, {})});
    EXPECT_EQ(convertRouteToRiverBed(site.path(), "", ""), 2);

    const auto section = riverFileLines(site.path() / kSectionResultFile);
    // The name field is 13 columns wide although a name fills at most ten of them. An empty river
    // name still takes up the first line, and a station without points is a header followed
    // directly by its 99 line.
    const std::vector<std::string> expected = {"",
                                               "NO.1+12.34   ,     0.000,   10.000,,,",
                                               "63,     1.000,     9.000",
                                               "99,          ,          ",
                                               "測点二       ,    20.000,   11.000,,,",
                                               "99,          ,          ",
                                               ",,,,,,,,,** END **"};
    EXPECT_EQ(section, expected);
    const auto records = readKDataRecords(site.path());
    // Two records, not five: the file is rewritten to the new length rather than overwritten from
    // its start.
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].StationName, "NO.1+12.34");
    EXPECT_DOUBLE_EQ(records[1].ThalwegTD, 20);
    const auto markers = readMarkerTable(site.path());
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_EQ(markers[1].number, 2);
    EXPECT_EQ(markers[1].name, "測点二");
    EXPECT_DOUBLE_EQ(markers[1].LeftPileHeight, 11);
    // The river programs read the section file back.
    SectionResultReader reader(site.path());
    EXPECT_EQ(reader.nextHeader()->name, "NO.1+12.34");
}

TEST(RouteToRiverBed, TooManyPointsLeaveTheRiverFilesAsTheyWere)
{
    TempFolder site;
    text::atomicWriteLines(site.path() / kSectionResultFile, {"old"});
    writeKDataRecords(site.path(), std::vector<KDataRecord>(3));
    std::vector<RoutePt> points;
    // Distances start at 1, so no point lies on the centre, where it would take two lines and
    // upset the count.
    for (int i = 0; i < 998; ++i)
        points.push_back({i + 1.0, 10, 0});
    points.push_back({999, 10, 0});
    // 999 points and their end line fill the 1000 lines a station holds ...
    writeRouteResults(site.path(), {routeStationLines("A", 0, 10, points)});
    EXPECT_EQ(convertRouteToRiverBed(site.path(), "", "川"), 1);
    // The three further lines are the river name, the station header and the end of the file.
    EXPECT_EQ(riverFileLines(site.path() / kSectionResultFile).size(), 1000u + 3u);

    // ... a second height among them is one line too many.
    text::atomicWriteLines(site.path() / kSectionResultFile, {"old"});
    // The conversion above replaced both old files, so they are put back. Three records differ
    // from the single one a conversion of this station would leave.
    writeKDataRecords(site.path(), std::vector<KDataRecord>(3));
    // The point at 11 m now takes two lines, which makes 1000 point lines and, with the end line,
    // 1001.
    points[10].h2 = 11;
    writeRouteResults(site.path(), {routeStationLines("A", 0, 10, points)});
    try {
        convertRouteToRiverBed(site.path(), "", "川");
        FAIL() << "no error";
    } catch (const text::RuntimeError& e) {
        // The message has to name the station, so that the user can find it in the route results.
        EXPECT_NE(e.description().find("A"), std::string::npos) << e.description();
    }
    EXPECT_EQ(riverFileLines(site.path() / kSectionResultFile), std::vector<std::string>{"old"});
    EXPECT_EQ(readKDataRecords(site.path()).size(), 3u);
}

// The sections, the marker table and the station records of a conversion replace those of
// the conversion before together: a damaged or missing route file or a full disk at any of
// them (the records are the largest, and written last) leaves all three as they were.
TEST(RouteToRiverBed, AStoppedConversionLeavesTheRiverFilesOfTheOneBefore)
{
    TempFolder site;
    std::vector<std::vector<std::string>> stations;
    // A hundred stations make 21600 bytes of records, enough to exceed both text files. The size
    // cases below depend on that order, which the assertion after the page helper checks.
    for (int i = 0; i < 100; ++i)
        stations.push_back(routeStationLines("NO." + std::to_string(i), 20.0 * i, 101.5, {{0, 100.5, 0}}));
    writeRouteResults(site.path(), stations);
    ASSERT_EQ(convertRouteToRiverBed(site.path(), "作業", "天竜川"), 100);
    const auto sound = testing_support::treeState(site.path());
    const std::string routeFile = text::readBytes(site.path() / route::kRoadsectionKekkaFile);
    const auto size = [&](const char* name) { return std::filesystem::file_size(site.path() / name); };
    const std::uintmax_t page = 4096;
    // Rounds up to whole pages, as a disk hands out space: 21600 bytes take 6 pages, or 24576
    // bytes.
    const auto pages = [&](std::uintmax_t bytes) { return (bytes + page - 1) / page * page; };
    ASSERT_GT(size(kStationRecordFile), std::max(size(kSectionResultFile), size(kMarkerTableFile)));

    // Declared outside the cases because the limit must stay in force after spoil returns, until
    // the loop resets it.
    std::optional<testing_support::FileSizeLimit> limit;
    const struct {
        const char* what;
        std::function<void()> spoil;
    } cases[] = {
        {"a route file cut inside a station",
         [&] { text::atomicWrite(site.path() / route::kRoadsectionKekkaFile, routeFile.substr(0, routeFile.size() / 2)); }},
        {"no route file", [&] { std::filesystem::remove(site.path() / route::kRoadsectionKekkaFile); }},
        {"room for the sections and the markers, not the records",
         [&] { limit.emplace(std::max(size(kSectionResultFile), size(kMarkerTableFile)) + 64); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.spoil();
        // Taken after spoil, so the damaged or missing route file belongs to the state that must
        // not change.
        const auto before = testing_support::treeState(site.path());
        // Another river name: every file the conversion makes would differ from the one before.
        EXPECT_THROW(convertRouteToRiverBed(site.path(), "作業", "大井川"), text::RuntimeError);
        // Lifted before the route file is written back, so that the limit cannot stop the test's
        // own write.
        limit.reset();
        EXPECT_EQ(testing_support::treeState(site.path()), before);
        text::atomicWrite(site.path() / route::kRoadsectionKekkaFile, routeFile);
        // With the route file restored the folder must equal the one after the good conversion, so
        // each case starts from the same state.
        EXPECT_EQ(testing_support::treeState(site.path()), sound);
    }
    // A real full disk with no room, and with room for the largest of the sections and the
    // markers, where the files replaced one after another would all but the records go.
    const std::uintmax_t roomForTwo = std::max(pages(size(kSectionResultFile)), pages(size(kMarkerTableFile)));
    ASSERT_LT(roomForTwo, pages(size(kStationRecordFile)));
    for (const std::uintmax_t free : {std::uintmax_t{0}, roomForTwo}) {
        SCOPED_TRACE(free);
        testing_support::SmallDisk disk(site.path(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        try {
            convertRouteToRiverBed(site.path(), "作業", "大井川");
            FAIL() << "no error";
        } catch (const text::RuntimeError& e) {
            // The number is checked here, unlike in the cases above, so that an unrelated failure
            // on the small disk does not pass as a full one.
            EXPECT_EQ(e.number(), text::err::DiskFull);
        }
        EXPECT_EQ(testing_support::treeState(site.path()), sound);
    }
}

// The folder starts empty, so a river file found afterwards could only come from the failed
// conversion.
TEST(RouteToRiverBed, MissingRouteResultsWriteNothing)
{
    TempFolder site;
    try {
        convertRouteToRiverBed(site.path(), "", "");
        FAIL() << "no error";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::FileNotFound);
    }
    EXPECT_FALSE(std::filesystem::exists(site.path() / kSectionResultFile));
    EXPECT_FALSE(std::filesystem::exists(site.path() / kStationRecordFile));
}

}  // namespace
}  // namespace zv::river
