// The correction runs: points shifted by the grid, points outside it listed as invalid,
// the report's lines, pages and height columns, both directions of the semi-dynamic run.
#include "calc/sub_Hr.h"
#include "calc/sub_Latlonplane.h"
#include "calc/sub_XY_BL.h"
#include "geodesy/CorrectionRun.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zv::geodesy::correction_run {
namespace {

using zv::testing_support::putBytes;
using zv::testing_support::TempFolder;

// Cells hold the text as it goes into the data file: for system 0, v1 and v2 are latitude and
// longitude in packed degrees (35.4040 is 35°40'40"), for a plane system X and Y. An empty h means
// the point has no height.
struct Row {
    std::string name, v1, v2, h;
};

// Rows are numbered from 1 and the end line takes the next number, so three rows are closed by
// "4,,,,** DATA END **,".
std::string dataFile(int system, const std::vector<Row>& rows)
{
    std::string s = "** data **\r\n作業名 ： test\r\n    " + std::to_string(system) + ",測点名,\r\n";
    int n = 1;
    for (const auto& r : rows)
        s += "    " + std::to_string(n++) + "," + r.name + "," + r.v1 + "," + r.v2 + "," + r.h + ",\r\n";
    s += "    " + std::to_string(n) + ",,,,** DATA END **,\r\n";
    return text::toCp932(s);
}

// The same shift at each code makes the interpolated shift equal to it wherever a point lies in
// the cell, so expected values need no weights. dB and dL are arc seconds, dH metres. The
// description lines start at index 1.
mesh_parameters::ParameterFile gridOf(const std::vector<std::string>& codes, double dB, double dL, double dH,
                                      int headerLines = 2)
{
    mesh_parameters::ParameterFile p;
    for (int j = 1; j <= headerLines; ++j)
        p.headerLines[j] = "description " + std::to_string(j);
    for (const auto& c : codes)
        p.table.add({c, dB, dL, dH});
    return p;
}

// Corners of the cell from 35°40'30", 139°45'00" to 35°41'00", 139°45'45"; the tests' point
// 35°40'40", 139°45'40" lies inside.
const std::vector<std::string> kRevisionCell{"53394610", "53394620", "53394621", "53394611"};
// Corners five mesh steps apart: the cell runs 2'30" north and 3'45" east from 35°40'00",
// 139°45'00".
const std::vector<std::string> kSemiDynamicCell{"53394600", "53394650", "53394655", "53394605"};

class CorrectionRunTest : public ::testing::Test {
protected:
    TempFolder dir;
    std::filesystem::path data() const { return dir.path() / "Data.dat"; }
    std::filesystem::path report() const { return dir.path() / "Report.txt"; }
    std::vector<std::string> reportLines() const { return text::readLines(report()); }
};

TEST_F(CorrectionRunTest, RevisionMovesAnInsidePointByTheGridAndListsOutsidePointsAsInvalid)
{
    putBytes(data(), dataFile(0, {{"P1", "35.4040", "139.4540", "10.000"},
                                  {"FAR", "35.04231846", "139.4540", ""},
                                  {"P3", "35.4040", "139.4540", ""}}));
    const auto xy = gridOf(kRevisionCell, 1, 2, 0);
    RunResult r;
    CorrectRevision(data(), report(), xy, nullptr, {}, r);
    EXPECT_EQ(r.system, 0);
    const auto t = reportLines();
    // Empty first line, page head with the datum line, one-file parameter block, title.
    EXPECT_EQ(t[0], "");
    EXPECT_EQ(t[2], std::string(98, ' ') + "世界測地系");
    EXPECT_EQ(t[3], "        座標補正パラメータ:");
    ASSERT_EQ(t.size(), 17u);
    // P1 has the height 10.000 in the data, yet both height columns stay blank because no height
    // grid is passed.
    EXPECT_EQ(t[14], "          P1          35 40 40.00000  139 45 40.00000" + std::string(10, ' ') +
                         "    35 40 41.00000  139 45 42.00000" + std::string(10, ' '));
    // An outside point keeps its input coordinates and its line ends after the input height
    // column, with nothing in place of the result.
    EXPECT_EQ(t[15], "          FAR         35  4 23.18460  139 45 40.00000" + std::string(10, ' '));
    ASSERT_EQ(r.resultList.size(), 8u);
    EXPECT_EQ(r.resultList[3], "測点名        dB      dL      dH");
    EXPECT_EQ(r.resultList[6], "FAR                               無効領域");
    // 1" of latitude is about 30.8 m, 2" of longitude at 35.7°N about 50.2 m.
    EXPECT_EQ(r.resultList[5].substr(0, 10), "P1        ");
    EXPECT_NEAR(text::Val(r.resultList[5].substr(10, 8)), 30.8, 0.1);
    EXPECT_NEAR(text::Val(r.resultList[5].substr(18, 8)), 50.2, 0.1);
    EXPECT_EQ(r.resultList[5].substr(26), std::string(8, ' '));
    // P3 repeats P1's coordinates after the invalid FAR, so equal shifts show that an outside
    // point does not disturb the next one.
    EXPECT_EQ(r.resultList[7].substr(10), r.resultList[5].substr(10));
}

TEST_F(CorrectionRunTest, RevisionHeightsAndPlaneInput)
{
    // Latlonplane takes decimal degrees, not the packed form of the data files, hence the minutes
    // and seconds divided out.
    const auto ref = calc::sub_Latlonplane::Latlonplane(9, 35 + 40 / 60.0 + 40 / 3600.0, 139 + 45 / 60.0 + 40 / 3600.0);
    char x[32], y[32];
    std::snprintf(x, sizeof x, "%.4f", ref.X);
    std::snprintf(y, sizeof y, "%.4f", ref.Y);
    putBytes(data(), dataFile(9, {{"Q1", x, y, "5.000"}}));
    const auto xy = gridOf(kRevisionCell, -1, 0, 0);
    const auto h = gridOf(kRevisionCell, 0, 0, 0.25);
    // One corner of four: the height cannot be interpolated, while the complete xy grid still
    // moves the point.
    auto incomplete = gridOf({"53394610"}, 0, 0, 0.25);
    RunResult r;
    CorrectRevision(data(), report(), xy, &h, {}, r);
    EXPECT_EQ(r.system, 9);
    auto t = reportLines();
    EXPECT_EQ(t[7], "        標高補正パラメータ:");
    EXPECT_EQ(t[14], std::string(10, ' ') + "座標系：  9");
    const std::string line = t.back();
    EXPECT_EQ(line.substr(53, 10), "     5.000");
    EXPECT_EQ(line.substr(98, 10), "     5.250");
    // The expected shift starts from the four-decimal X and Y the run reads, not from ref, so the
    // rounding of the input does not enter the comparison. The list gives plane shifts in metres:
    // one second south is about -30.8.
    const auto b = calc::sub_XY_BL::XY_BL(9, std::stod(x), std::stod(y));
    const auto moved = calc::sub_Latlonplane::Latlonplane(9, b.B - 1.0 / 3600, b.L);
    EXPECT_NEAR(text::Val(r.resultList[5].substr(10, 8)), moved.X - std::stod(x), 0.0005);
    EXPECT_LT(text::Val(r.resultList[5].substr(10, 8)), -30);
    EXPECT_EQ(r.resultList[5].substr(26), "   0.250");

    // A height cell with a missing corner: input height printed, output and dH blank.
    CorrectRevision(data(), report(), xy, &incomplete, {}, r);
    EXPECT_EQ(reportLines().back().substr(98), std::string(10, ' '));
    // The same r is passed again: had the second run added to the old list, index 5 would still
    // show 0.250.
    EXPECT_EQ(r.resultList[5].substr(26), std::string(8, ' '));
}

TEST_F(CorrectionRunTest, RevisionPagesHoldFortyTwoPointsAfterTheFirst)
{
    // 120 points fill two pages (38 + 42 = 80) and leave 40, so the third page ends with the data
    // and not at the page limit.
    std::vector<Row> rows(120, Row{"P", "35.4040", "139.4540", ""});
    putBytes(data(), dataFile(0, rows));
    RunResult r;
    CorrectRevision(data(), report(), gridOf(kRevisionCell, 1, 2, 0), nullptr, {}, r);
    // A form feed stands between pages and not before the first, so the count starts with one page
    // already open.
    std::vector<int> pointsPerPage{0};
    for (const auto& l : reportLines()) {
        if (l == "\f")
            pointsPerPage.push_back(0);
        else if (l.rfind("          P  ", 0) == 0)
            ++pointsPerPage.back();
    }
    // Page 1: 11 counted lines before the points (4 of the parameter block, 7 of the title).
    EXPECT_EQ(pointsPerPage, (std::vector<int>{38, 42, 40}));
}

TEST_F(CorrectionRunTest, SemiDynamicDirectionsRangesAndFirstPage)
{
    putBytes(data(), dataFile(0, {{"S1", "35.4030", "139.4530", "10.000"}}));
    const auto grid = gridOf(kSemiDynamicCell, 0.5, -0.25, 0.125, 13);
    RunResult forward, back;
    // The fourth argument is the direction: 1 adds the grid, 2 subtracts it, so 30.00000" of
    // latitude becomes 30.50000" or 29.50000". The fifth is the range: 3 prints the height
    // columns, 2 leaves both blank.
    CorrectSemiDynamic(data(), report(), grid, 1, 3, forward);
    const std::string f = reportLines().back();
    EXPECT_EQ(f, "          S1          35 40 30.00000  139 45 30.00000    10.000    35 40 30.50000  139 45 29.75000    10.125");
    // With the first report gone, the heading searched for below can only come from the second
    // run.
    EXPECT_TRUE(std::filesystem::remove(report()));
    CorrectSemiDynamic(data(), report(), grid, 2, 2, back);
    const auto t = reportLines();
    EXPECT_EQ(t.back(), "          S1          35 40 30.00000  139 45 30.00000" + std::string(10, ' ') +
                            "    35 40 29.50000  139 45 30.25000" + std::string(10, ' '));
    EXPECT_NE(std::find(t.begin(), t.end(),
                        "                             今期の世界測地系（入力値）                   元期の世界測地系（計算値）"),
              t.end());
    // The list keeps dH in both ranges, with its sign reversed going back.
    EXPECT_EQ(forward.resultList[5].substr(26), "   0.125");
    EXPECT_EQ(back.resultList[5].substr(26), "  -0.125");
    // Exact equality holds because both numbers are parsed from rounded text that differs only in
    // its sign.
    EXPECT_EQ(text::Val(back.resultList[5].substr(10, 8)), -text::Val(forward.resultList[5].substr(10, 8)));

    // 13 description lines leave 27 points on the first page.
    putBytes(data(), dataFile(0, std::vector<Row>(30, Row{"S", "35.4030", "139.4530", ""})));
    EXPECT_TRUE(std::filesystem::remove(report()));
    CorrectSemiDynamic(data(), report(), grid, 1, 3, forward);
    int firstPage = 0;
    for (const auto& l : reportLines()) {
        if (l == "\f")
            break;
        firstPage += l.rfind("          S  ", 0) == 0;
    }
    // Eleven description lines more than in the revision test take eleven points from its first
    // page: 38 - 11 = 27. Without a page break the count would be 30.
    EXPECT_EQ(firstPage, 27);
}

}  // namespace
}  // namespace zv::geodesy::correction_run
