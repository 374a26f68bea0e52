// The open traverse run over "FreewalkData.dat": the report, the start points and the
// route result files, checked against hand-worked coordinates; and the stops of a run.
#include "bas_FreewalkKeisan.h"
#include "control/files/FreewalkDataFile.h"
#include "control/files/RouteRegistration.h"
#include "control/files/RouteResultFiles.h"
#include "FaultInjection.h"
#include "HostileFiles.h"
#include "ProgramSiteFixture.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::freewalk {
namespace {

namespace K = bas_FreewalkKeisan;
namespace fd = control::freewalk_data;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

std::string sp(int n) { return std::string(static_cast<size_t>(n), ' '); }

// A route as the entry window's boxes and grid hold it.
struct RouteInput {
    int number;
    fd::KnownPoints known;
    std::vector<fd::Observation> rows;
};

fd::KnownPoints byDirection(const std::string& back, const std::string& T, const std::string& start,
                            const std::string& X1, const std::string& Y1)
{
    return {true, back, T, "", start, X1, Y1};
}

class OpenTraverseRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = temp_.path().string() + "/";
    }
    void TearDown() override { site::resetState(); }
    const std::filesystem::path& folder() const { return temp_.path(); }

    // The data file as the entry window writes it (header, blocks, end line).
    void put(int system, const std::vector<RouteInput>& routes, bool endLine = true)
    {
        std::vector<std::string> lines = fd::HeaderLines("作業", system);
        int number = 1;
        for (const RouteInput& r : routes)
            for (auto& l : fd::RouteBlock(r.number, r.known, r.rows, number)) lines.push_back(l);
        if (endLine) lines.push_back(fd::EndLine(number));
        putLines(lines);
    }
    void putLines(const std::vector<std::string>& lines)
    {
        std::string bytes;
        for (const auto& l : lines) bytes += text::toCp932(l) + "\r\n";
        testing_support::putBytes(folder() / K::DataFileName, bytes);
    }
    std::vector<std::string> lines(const char* name) const { return testing_support::siteFileLines(folder() / name); }
    // The station lines of the report, page by page.
    std::vector<int> stationLinesPerPage() const
    {
        std::vector<int> pages;
        for (const std::string& l : lines(K::ReportFileName)) {
            if (l.find("Page") != std::string::npos) pages.push_back(0);
            else if (l.size() > 20 && l.compare(0, 20, sp(20)) == 0 && l[20] != ' ' &&
                     std::count(l.begin(), l.end(), '.') == 3)
                ++pages.back();
        }
        return pages;
    }

    testing_support::TempFolder temp_;
};

// Back direction 270°, angle 135° at the start point (100, 200) and 10 m: direction 45°,
// the point (100 + 10 cos 45°, 200 + 10 sin 45°) = (107.071, 207.071); the back direction
// there is 225°, so an angle of 90° leads on at 315° to (114.142, 200.000).
TEST_F(OpenTraverseRun, WorkedRouteInReportAndResultFiles)
{
    put(0, {{1, byDirection("B0", "270.0000", "K1", "100", "200"),
             {{"K1", "135.0000", "10"}, {"P1", "90.0000", "10"}, {"P2", "", ""}}}});
    const K::Outcome outcome = K::CalculateDataFile(folder());
    EXPECT_EQ(outcome.stop, K::Stop::None);
    EXPECT_EQ(site::gs().AbortFlag, 0);
    const auto report = lines(K::ReportFileName);
    const std::vector<std::string> expected{
        "",
        sp(100) + "Page   1",
        "",
        sp(47) + "オープントラバース座標計算",
        "",
        sp(20) + "路線番号   1   ( K1 ) ――→ ( P2 )",
        "",
        "                    測　点        夾    角      方 向 角     平面距離         Ｘ座標           Ｙ座標",
        sp(36) + "° ′ ″      ° ′ ″      m                m                m",
        sp(22) + "B0        " + sp(14) + " 270  0  0",
        "",
        sp(20) + "K1        " + sp(2) + " 135  0  0" + sp(4) + "  45  0  0" + sp(2) + "    10.000" + sp(3) +
            "       100.000" + sp(3) + "       200.000",
        "",
        sp(20) + "P1        " + sp(2) + "  90  0  0" + sp(4) + " 315  0  0" + sp(2) + "    10.000" + sp(3) +
            "       107.071" + sp(3) + "       207.071",
        "",
        sp(20) + "P2        " + sp(41) + "       114.142" + sp(3) + "       200.000",
        "",
        sp(52) + "ΣS =     20.000",
        "\f",
    };
    EXPECT_EQ(report, expected);

    const control::RouteCoordinates xy = control::readRouteCoordinates(folder());
    ASSERT_EQ(xy.routes.size(), 1u);
    const auto& pts = xy.routes[0].points;
    ASSERT_EQ(pts.size(), 3u);
    const double r = 10 / std::sqrt(2.0);
    EXPECT_NEAR(pts[1].X, 100 + r, 1e-9);
    EXPECT_NEAR(pts[1].Y, 200 + r, 1e-9);
    EXPECT_NEAR(pts[2].X, 100 + 2 * r, 1e-9);
    EXPECT_NEAR(pts[2].Y, 200, 1e-9);
    // System 0: S is the plane distance, T the grid direction.
    EXPECT_NEAR(pts[0].S, 10, 1e-9);
    EXPECT_NEAR(pts[0].T, 45, 1e-9);
    EXPECT_NEAR(pts[1].T, 315, 1e-9);
    EXPECT_EQ(pts[2].S, 0);
    EXPECT_THAT(lines(control::kRouteHeightFile),
                ElementsAre("1", "\"K1        \",8888.888", "\"P1        \",8888.888", "\"P2        \",8888.888"));
    EXPECT_THAT(lines(control::kOpenTraverseKnownFile), ElementsAre("\"K1\",100,200"));
}

// The same worked leg in the window's computation: 270° + 135° = 405° comes down to 45°,
// and 300° + 90° to 30°.
TEST(OpenTraverseSinglePoint, SumsOf360AndMoreComeDownOnce)
{
    const auto p = K::ComputePoint(270.0, 100, 200, 135.0, 10);
    EXPECT_EQ(K::DirectionText(p.direction), "45°0′0″");
    EXPECT_NEAR(p.X, 107.0710678, 1e-6);
    EXPECT_NEAR(p.Y, 207.0710678, 1e-6);
    EXPECT_EQ(K::DirectionText(K::ComputePoint(300.0, 0, 0, 90.0, 1).direction), "30°0′0″");
    // From (100, 200) to a backsight at (100, 100) the grid direction is 270°.
    EXPECT_DOUBLE_EQ(K::PackedBackDirection(100, 100, 100, 200), 270.0);
}

// The backsight by coordinates: the direction from the start point to the backsight
// point, rounded to whole seconds before it is used.
// The report and the three result files replace those of the run before together: a
// full disk at any of them leaves all four, so that the results registered afterwards are
// never those of other data than the report shows.
TEST_F(OpenTraverseRun, AFullDiskLeavesTheReportAndTheResultsOfTheRunBefore)
{
    put(0, {{1, byDirection("B0", "270.0000", "K1", "100", "200"),
             {{"K1", "135.0000", "10"}, {"P1", "90.0000", "10"}, {"P2", "", ""}}}});
    ASSERT_EQ(K::CalculateDataFile(folder()).stop, K::Stop::None);
    const char* const outputs[] = {K::ReportFileName, control::kOpenTraverseKnownFile, control::kRouteCoordinateFile,
                                   control::kRouteHeightFile};
    std::vector<size_t> sizes;
    for (const char* f : outputs)
        sizes.push_back(testing_support::fileBytes(folder() / f).size());
    std::sort(sizes.begin(), sizes.end());

    put(0, {{1, byDirection("B0", "270.0000", "K1", "100", "200"),
             {{"K1", "135.0000", "12"}, {"P1", "90.0000", "12"}, {"P2", "", ""}}}});
    const auto before = testing_support::treeState(folder());
    for (const size_t limit : {sizes[0], sizes[1], sizes[2], sizes[3] - 1}) {
        SCOPED_TRACE(limit);
        try {
            testing_support::FileSizeLimit full(limit);
            K::CalculateDataFile(folder());
            ADD_FAILURE() << "the run went through";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::DiskFull);
        }
        EXPECT_TRUE(testing_support::treeState(folder()) == before) << "all old";
    }
    ASSERT_EQ(K::CalculateDataFile(folder()).stop, K::Stop::None);
    EXPECT_FALSE(testing_support::treeState(folder()) == before);
}

// On a real disk that fills up the four files count together: whichever is written last
// does not fit, and those before it stay of the run before as well.
TEST_F(OpenTraverseRun, ASmallDiskFillingAtAnyFileLeavesTheReportAndTheResultsOfTheRunBefore)
{
    put(0, {{1, byDirection("B0", "270.0000", "K1", "100", "200"),
             {{"K1", "135.0000", "10"}, {"P1", "90.0000", "10"}, {"P2", "", ""}}}});
    ASSERT_EQ(K::CalculateDataFile(folder()).stop, K::Stop::None);
    std::vector<std::uintmax_t> sizes;
    for (const char* f : {K::ReportFileName, control::kOpenTraverseKnownFile, control::kRouteCoordinateFile,
                          control::kRouteHeightFile})
        sizes.push_back(testing_support::fileBytes(folder() / f).size());

    put(0, {{1, byDirection("B0", "270.0000", "K1", "100", "200"),
             {{"K1", "135.0000", "12"}, {"P1", "90.0000", "12"}, {"P2", "", ""}}}});
    const auto before = testing_support::treeState(folder());
    for (const std::uintmax_t free : testing_support::fillingFreeSizes(sizes)) {
        SCOPED_TRACE(free);
        testing_support::SmallDisk disk(folder(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        EXPECT_EQ(testing_support::errorNumberOf([&] { K::CalculateDataFile(folder()); }), text::err::DiskFull);
        EXPECT_TRUE(testing_support::treeState(folder()) == before) << "all old";
    }
}

TEST_F(OpenTraverseRun, BacksightByCoordinatesIsRoundedToWholeSeconds)
{
    // Direction to (200, 201) from (100, 200): atan(1/100) = 0°34′22.6″ → 0°34′23″.
    put(0, {{1, {false, "B0", "200", "201", "K1", "100", "200"}, {{"K1", "90.0000", "10"}, {"P1", "", ""}}}});
    K::CalculateDataFile(folder());
    const double back = 34.0 / 60 + 23.0 / 3600;
    const auto report = lines(K::ReportFileName);
    EXPECT_EQ(report[9], sp(22) + "B0        " + sp(14) + "   0 34 23");
    const auto xy = control::readRouteCoordinates(folder());
    const double dir = (back + 90) / 57.2957795130823;
    EXPECT_NEAR(xy.routes[0].points[1].X, 100 + 10 * std::cos(dir), 1e-9);
    EXPECT_NEAR(xy.routes[0].points[1].Y, 200 + 10 * std::sin(dir), 1e-9);
}

// The coordinate system of the data file goes into Kani_XY.sav and the datum line, not
// the system the program held before the run.
TEST_F(OpenTraverseRun, ResultFileCarriesTheDataFilesSystem)
{
    site::gs().AreaNo = 5;
    put(9, {{1, byDirection("B0", "0", "K1", "0", "0"), {{"K1", "90", "10"}, {"P1", "", ""}}}});
    K::CalculateDataFile(folder());
    EXPECT_EQ(site::gs().AreaNo, 9);
    EXPECT_EQ(lines(control::kRouteCoordinateFile).front(), "9,0,0,0,0");
    EXPECT_EQ(lines(K::ReportFileName)[2], sp(98) + "世界測地系");
    // In a plane system S is reduced by the line scale factor (about 0.9999 near the origin).
    const auto xy = control::readRouteCoordinates(folder());
    EXPECT_GT(xy.routes[0].points[0].S, 10.0);
    EXPECT_LT(xy.routes[0].points[0].S, 10.002);
}

TEST_F(OpenTraverseRun, FortyLegsFillThreePages)
{
    std::vector<fd::Observation> rows;
    for (int i = 0; i < 40; ++i) rows.push_back({"S" + std::to_string(i), "180.0000", "1"});
    rows.push_back({"END", "", ""});
    rows[0].name = "K1";
    put(0, {{7, byDirection("B0", "180", "K1", "0", "0"), rows}});
    K::CalculateDataFile(folder());
    EXPECT_THAT(stationLinesPerPage(), ElementsAre(19, 20, 1));
    // Each page repeats the route line.
    int routeLines = 0;
    for (const auto& l : lines(K::ReportFileName))
        if (l == sp(20) + "路線番号   7   ( K1 ) ――→ ( END )") ++routeLines;
    EXPECT_EQ(routeLines, 3);
    EXPECT_NEAR(control::readRouteCoordinates(folder()).routes[0].points.back().X, 40, 1e-9);
}

TEST_F(OpenTraverseRun, ARouteWithoutLegAndAnEmptyFile)
{
    put(0, {});
    EXPECT_EQ(K::CalculateDataFile(folder()).stop, K::Stop::None);
    EXPECT_THAT(lines(K::ReportFileName), ElementsAre(""));
    EXPECT_THAT(lines(control::kRouteCoordinateFile), ElementsAre("0,0,0,0,0"));
    EXPECT_TRUE(lines(control::kRouteHeightFile).empty());
    EXPECT_TRUE(lines(control::kOpenTraverseKnownFile).empty());

    put(0, {{2, byDirection("B0", "10", "K1", "5", "6"), {{"K1", "", ""}}}});
    K::CalculateDataFile(folder());
    const auto report = lines(K::ReportFileName);
    EXPECT_EQ(report[11], sp(20) + "K1        " + sp(41) + "         5.000" + sp(3) + "         6.000");
    EXPECT_EQ(report[13], sp(52) + "ΣS =      0.000");
    EXPECT_THAT(lines(control::kRouteCoordinateFile), ElementsAre("0,0,0,0,0", "2", "\"K1        \",5,6,0,0"));
}

// A run stops at the route that cannot be computed; the routes before it stay written,
// and the stopped route's start point is in OpenKititen.sav already.
TEST_F(OpenTraverseRun, StopsKeepTheRoutesBefore)
{
    const RouteInput good{1, byDirection("B0", "0", "K1", "0", "0"), {{"K1", "90", "10"}, {"P1", "", ""}}};
    std::vector<fd::Observation> hundred;
    for (int i = 0; i < 100; ++i) hundred.push_back({i == 0 ? "K2" : "S" + std::to_string(i), "180", "1"});
    std::vector<fd::Observation> ninetyNine(hundred.begin(), hundred.begin() + 99);
    ninetyNine.push_back({"END", "", ""});
    struct Case {
        const char* what;
        std::vector<fd::Observation> rows;
        K::Stop stop;
        std::string message;
    };
    const std::vector<Case> cases{
        {"101st row due", hundred, K::Stop::RowLimit,
         "路線番号 ： 2　観測データ Over Flow  Max = 100点\n\n計算を中止します。"},
        {"first row not the start point", {{"K9", "90", "10"}, {"P1", "", ""}}, K::Stop::StartName,
         "既知点、出発点名と観測データの測点名が違います。\n\n路線番号 ： 2\n"
         "            既知点    、出発点名 = K2\n            観測ﾃﾞｰﾀ 、   測点名 = K9\n\n"
         "上記の点名は同じにしてください。\n計算を中止します。"},
        {"leg of distance 0", {{"K2", "90", "10"}, {"Q1", "90", "0"}, {"Q2", "90", "5"}, {"Q3", "", ""}},
         K::Stop::ZeroLeg, "路線番号 ： 2　測点 Q1 から次の点までの距離が 0 です。\n\n"
                           "距離 0 の辺は座標ファイルへ登録できません。\n計算を中止します。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        put(0, {good, {2, byDirection("B0", "0", "K2", "50", "50"), c.rows}, good});
        const K::Outcome o = K::CalculateDataFile(folder());
        EXPECT_EQ(o.stop, c.stop);
        EXPECT_EQ(o.route, 2);
        EXPECT_EQ(K::StopMessage(o), c.message);
        EXPECT_EQ(site::gs().AbortFlag, 1);
        const auto xy = control::readRouteCoordinates(folder());
        ASSERT_EQ(xy.routes.size(), 1u);
        EXPECT_EQ(xy.routes[0].label, "1");
        EXPECT_THAT(lines(control::kOpenTraverseKnownFile), ElementsAre("\"K1\",0,0", "\"K2\",50,50"));
        const auto report = lines(K::ReportFileName);
        EXPECT_EQ(std::count(report.begin(), report.end(), "\f"), 1);
    }
    // 99 legs and the end row make 100 rows: computed.
    put(0, {{2, byDirection("B0", "0", "K2", "50", "50"), ninetyNine}});
    EXPECT_EQ(K::CalculateDataFile(folder()).stop, K::Stop::None);
    EXPECT_EQ(control::readRouteCoordinates(folder()).routes[0].points.size(), 100u);
}

// A data file cut inside a block (its closing line read where a row should be) is refused
// naming the file and that line before any route is computed: the sound route before the cut reaches no result file either. One
// cut before its system line leaves no result files of an earlier run behind.
TEST_F(OpenTraverseRun, BrokenFiles)
{
    put(0, {{1, byDirection("B0", "0", "K1", "0", "0"), {{"K1", "90", "10"}, {"P1", "", ""}}},
            {2, byDirection("B0", "0", "K2", "0", "0"), {{"K2", "90", "10"}, {"P2", "90", "1"}}}},
        false);
    testing_support::expectRefusedNamingLine([&] { K::CalculateDataFile(folder()); },
                                             "FreewalkData.dat", 17, "（項目が 4 個のはずが 1 個です）");
    EXPECT_FALSE(std::filesystem::exists(folder() / control::kRouteCoordinateFile));

    // A known point's row cut short of its Y is refused where it stands, never computed
    // from (0, 0) with the next line's items.
    putLines({"banner", "work", "    0,Area =,  0", "    1,路線 =,  1", "    2, B0        ,        0.0000,               ,",
              "    3, K1        ,       100.000,", "    4, 測点名    ,          A    ,           S   ,",
              "    5, K1        ,       90.0000,        10.000,", "    6, P1        ,               ,               ,",
              "    7,", "    8,,,,,** Data End **"});
    testing_support::expectRefusedNamingLine([&] { K::CalculateDataFile(folder()); },
                                             "FreewalkData.dat", 6, "（項目が 4 個のはずが 3 個です）");
    EXPECT_FALSE(std::filesystem::exists(folder() / control::kRouteCoordinateFile));

    putLines({"banner", "work"});
    EXPECT_THROW(K::CalculateDataFile(folder()), text::RuntimeError);
    EXPECT_THAT(lines(K::ReportFileName), ElementsAre(""));
    EXPECT_FALSE(std::filesystem::exists(folder() / control::kRouteCoordinateFile));
    EXPECT_FALSE(std::filesystem::exists(folder() / control::kOpenTraverseKnownFile));

    putLines({"banner", "work", "    0,Area =,  0", "    1,路線 =,  1", "    2, B0, abc, ,"});
    try {
        K::CalculateDataFile(folder());
        FAIL() << "no error";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::TypeMismatch);
    }
}

// A number of the second route spelled as a non-finite value (as C libraries and Windows
// print one) would be read as 0 or 1: the run is refused naming the file and line before
// anything is computed, so not even the first, sound route reaches the report or the
// result files.
TEST_F(OpenTraverseRun, NonFiniteNumberRefusesTheWholeRunNamingItsLine)
{
    for (const char* spelling : {"NaN", "-Inf", "Infinity", "1.#QNAN", "-1.#IND", "1.#INF", "1e309"}) {
        SCOPED_TRACE(spelling);
        std::error_code ec;
        for (const char* name : {K::ReportFileName, control::kRouteCoordinateFile, control::kRouteHeightFile,
                                 control::kOpenTraverseKnownFile})
            std::filesystem::remove(folder() / name, ec);
        put(0, {{1, byDirection("B0", "0", "K1", "0", "0"), {{"K1", "90", "10"}, {"P1", "", ""}}},
                {2, byDirection("B0", "0", "K2", "50", "50"), {{"K2", "90", "10"}, {"P2", "90", spelling}, {"P3", "", ""}}}});
        try {
            K::CalculateDataFile(folder());
            ADD_FAILURE() << "no error";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::TypeMismatch);
            EXPECT_THAT(e.description(), HasSubstr("FreewalkData.dat の 16 行目"));
        }
        // As for any file refused before its routes: an empty report and no result files.
        EXPECT_THAT(lines(K::ReportFileName), ElementsAre(""));
        for (const char* name : {control::kRouteCoordinateFile, control::kRouteHeightFile, control::kOpenTraverseKnownFile})
            EXPECT_FALSE(std::filesystem::exists(folder() / name)) << name;
    }
}

TEST_F(OpenTraverseRun, ReaderSurvivesDamagedFiles)
{
    std::vector<std::string> good = fd::HeaderLines("作業", 9);
    int number = 1;
    for (auto& l : fd::RouteBlock(1, byDirection("B0", "270.0000", "K1", "100", "200"),
                                  {{"K1", "135.0000", "10"}, {"P1", "90", "5"}, {"P2", "", ""}}, number))
        good.push_back(l);
    good.push_back(fd::EndLine(number));
    std::string bytes;
    for (const auto& l : good) bytes += text::toCp932(l) + "\r\n";
    const auto read = [&] {
        const fd::Data d = fd::ReadRoutes(folder() / K::DataFileName);
        std::string s = std::to_string(d.areaNo) + "/" + std::to_string(static_cast<int>(d.stop));
        for (const auto& r : d.routes) {
            s += ";" + std::to_string(r.number) + r.backName + text::writeNumber(r.backFirst) + r.startName;
            for (const auto& row : r.rows) s += "/" + row.name + text::writeNumber(row.angle) + text::writeNumber(row.distance);
        }
        return s;
    };
    testing_support::expectTextReaderSound(folder() / K::DataFileName, bytes, read, true);
    testing_support::expectRowsRefusedNamingTheLine(folder() / K::DataFileName, bytes, read, fd::EndLine(number));
}

}  // namespace
}  // namespace zv::freewalk
