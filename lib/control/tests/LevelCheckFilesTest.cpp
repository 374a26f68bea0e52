// The check-route data and results of the levelling program, and the levelling point
// attributes written for the result numeric data.
#include "control/books/bas_Level_SeikaSuuti.h"
#include "control/files/AttributeDataFiles.h"
#include "control/files/LevelCheckFiles.h"
#include "control/files/LevelDataFile.h"
#include "control/files/LevelResultFiles.h"
#include "HostileFiles.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using testing_support::TempFolder;

// Google Test builds a new fixture object for each case, so each case works in a temporary folder
// of its own and no file written by one is read by another.
class LevelCheckFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The site state is global and outlives a fixture. The reset comes before the folder is
        // assigned, so that it cannot undo the assignment.
        site::resetState();
        site::gs().GenbaFolder = temp_.path().string() + "/";
    }
    std::filesystem::path folder() const { return temp_.path(); }
    TempFolder temp_;
};

TEST_F(LevelCheckFilesTest, CheckDataLinesReadBackAsCheckRoutes)
{
    // The three head lines carry no sequence number: the first header is the fourth line of the
    // file but is numbered 1.
    auto lines = levelCheckHeadLines("水準試験", 3);
    lines.push_back(levelCheckHeaderLine(1, 1, 1));
    lines.push_back(levelCheckRouteLine(2, "R1    "));
    lines.push_back(levelCheckRouteLine(3, "R2"));
    lines.push_back(levelCheckRouteEndLine(4));
    lines.push_back(levelCheckHeaderLine(5, 12, 2));
    // A row with a blank route name closes a check route. Here it follows its header directly, so
    // check route 12 must be read back with an empty route list rather than merged with its
    // neighbour or dropped.
    lines.push_back(levelCheckRouteEndLine(6));
    lines.push_back(levelCheckDataEndLine(7));
    appendLevelCheckData(folder(), lines);
    const auto written = text::readLines(folder() / kLevelCheckDataFile);
    EXPECT_EQ(written[0], "      ※※  水準網の点検計算 データ作成  ※※   [ Level_TenkenData.dat ]");
    EXPECT_EQ(written[2], "  等級 =, 3");
    EXPECT_EQ(written[3], "    1,     1,点検路線 , 1, 結合路線");
    EXPECT_EQ(written[4], "    2, R1        ,");
    EXPECT_EQ(written[6], "    4,           ,");
    EXPECT_EQ(written[7], "    5,    12,点検路線 , 2, 環閉合路線");
    EXPECT_EQ(written[9], "    7,,,,** DATA END **");

    const auto data = readLevelCheckData(folder());
    EXPECT_EQ(data.grade, 3);
    ASSERT_EQ(data.checkRoutes.size(), 2u);
    EXPECT_EQ(data.checkRoutes[0].number, 1);
    EXPECT_EQ(data.checkRoutes[0].kind, 1);
    // "R1" went in with four trailing blanks and was padded to a ten-column name, so this also
    // shows that the padding is trimmed on reading.
    EXPECT_EQ(data.checkRoutes[0].routes, (std::vector<std::string>{"R1", "R2"}));
    EXPECT_EQ(data.checkRoutes[1].number, 12);
    EXPECT_EQ(data.checkRoutes[1].kind, 2);
    EXPECT_TRUE(data.checkRoutes[1].routes.empty());
}

TEST_F(LevelCheckFilesTest, CheckDataWithoutItsEndLineIsCutShort)
{
    auto lines = levelCheckHeadLines("水準試験", 1);
    lines.push_back(levelCheckHeaderLine(1, 1, 1));
    lines.push_back(levelCheckRouteLine(2, "R1"));
    text::atomicWriteLines(folder() / kLevelCheckDataFile, lines);
    // Three head lines, one header and one route row make five lines, so the refusal names the
    // last line present, not the one after it where the closing row would stand.
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readLevelCheckData(folder()); },
                                                       kLevelCheckDataFile, 5, ""),
              "（点検路線の途中でファイルが終わっています）");
}

// A file cut inside the header of its first check route leaves a row without a route
// number, as the end line has none: it is refused naming that line, not read as a file
// without check routes.
TEST_F(LevelCheckFilesTest, CheckDataCutInsideAHeaderIsRefusedNotReadAsTheEnd)
{
    auto lines = levelCheckHeadLines("水準試験", 1);
    // The first ten characters are "    1,    ": the sequence number, a comma and part of the
    // blank padding before the route number. That leaves two fields where a header has five, hence
    // the counts in the message.
    lines.push_back(levelCheckHeaderLine(1, 1, 1).substr(0, 10));
    text::atomicWriteLines(folder() / kLevelCheckDataFile, lines);
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readLevelCheckData(folder()); },
                                                       kLevelCheckDataFile, 4, ""),
              "（項目が 5 個のはずが 2 個です）");
}

TEST_F(LevelCheckFilesTest, CheckResultsAreThirtyTwoByteRecordsAfterTheGradeRecord)
{
    writeLevelCheckResults(folder(), {4, {{7, 2.345, -12.5, 15.3}}});
    const std::string bytes = text::readBytes(folder() / kLevelCheckResultFile);
    // One grade record and one route record of 32 bytes each. The expected strings below are built
    // with explicit lengths because a plain literal would end at its first zero byte.
    ASSERT_EQ(bytes.size(), 64u);
    // Record 1: the grade, nothing else.
    EXPECT_EQ(bytes.substr(0, 2), std::string("\x04\x00", 2));
    EXPECT_EQ(bytes.substr(2, 30), std::string(30, '\0'));
    // Record 2: grade, number, distance, closure, limit, 4 zero bytes.
    EXPECT_EQ(bytes.substr(32, 4), std::string("\x04\x00\x07\x00", 4));
    // The three doubles start at byte 36, after the grade record (32) and two 16-bit integers (4),
    // and end at byte 60. That offset is not a multiple of 8, so they are copied out rather than
    // read through a cast pointer. Exact comparison holds because the bits are stored unrounded.
    double values[3];
    std::memcpy(values, bytes.data() + 36, sizeof values);
    EXPECT_EQ(values[0], 2.345);
    EXPECT_EQ(values[1], -12.5);
    EXPECT_EQ(values[2], 15.3);
    EXPECT_EQ(bytes.substr(60, 4), std::string(4, '\0'));

    const auto read = readLevelCheckResults(folder());
    EXPECT_EQ(read.grade, 4);
    ASSERT_EQ(read.routes.size(), 1u);
    EXPECT_EQ(read.routes[0].checkRouteNo, 7);
    EXPECT_EQ(read.routes[0].limitMm, 15.3);
}

TEST_F(LevelCheckFilesTest, AttributeLinesFitTheirColumns)
{
    // Names are trimmed and padded to 10 columns, the other fields take 13. A full-width character
    // counts as two columns, so "11:一等水準点" (3 + 5 × 2) fills its field exactly. Coordinates get
    // three decimals: -1234.5678 becomes -1234.568. Empty text, zero and 0.00005, which would
    // round to zero, all leave the column blank.
    const struct {
        LevelAttributeRow row;
        std::string line;
    } cases[] = {
        {{" BM1 ", "11:一等水準点", "-1234.5678", "2345.6"}, "BM1       , 11:一等水準点,    -1234.568,     2345.600,"},
        {{"N1", "25:簡易水準点", "0", ""}, "N1        , 25:簡易水準点," + std::string(13, ' ') + "," + std::string(13, ' ') + ","},
        {{"N2", "", "0.00005", "-2.5"}, "N2        , " + std::string(13, ' ') + "," + std::string(13, ' ') + ",       -2.500,"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(levelAttributeLine(c.row), c.line) << c.row.name;
}

TEST_F(LevelCheckFilesTest, WrittenAttributesReachTheLevellingNumericData)
{
    std::vector<std::string> data = levelBannerLines("水準測量");
    data.push_back(levelPointLine(1, "BM1", "12.3456", ""));
    data.push_back(levelJunctionHeader(2));
    data.push_back(levelObservationHeader(3));
    data.push_back(levelReferenceDateLine(4, ""));
    data.push_back(levelEndLine(5));
    text::atomicWriteLines(folder() / kLevelDataFile, data);
    // N1 ends route A and starts route B, so it stands twice in the results but must give only one
    // attribute row: three rows from four point lines.
    text::atomicWriteLines(folder() / kLevelResultFile,
                           {"水準測量", levelResultHeaderLine(4, 0), levelResultRouteLine("A"),
                            levelResultPointLine("BM1", 12.3456, 4), levelResultDistanceLine(1.5),
                            levelResultPointLine("N1", 15.1235, 4), levelResultRouteLine("B"),
                            levelResultPointLine("N1", 15.1235, 4), levelResultPointLine("N2", 16.5, 4)});

    auto rows = levelAttributeStartRows(folder(), levelGradeTextOf(3));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "BM1");
    // BM1 is a known point in the levelling data, so it gets no grade from the text passed in,
    // while the new point N1 does.
    EXPECT_EQ(rows[0].grade, "");
    EXPECT_EQ(rows[1].name, "N1");
    EXPECT_EQ(rows[1].grade, "23:３級水準点");
    EXPECT_EQ(rows[2].name, "N2");
    rows[0].grade = "13:三等水準点";
    rows[0].X = "-1234.567";
    rows[0].Y = "2345.678";
    rows[2].name = "";  // rows below a cleared name are not written
    writeLevelAttributeFile(folder(), "水準測量", 9, rows);

    const auto attributes = readLevelAttributeFile(folder());
    EXPECT_EQ(attributes.areaText, "9");
    ASSERT_EQ(attributes.records.size(), 2u);
    bas_Level_成果数値::LevelNumericOptions options{"新設", "水準業務", 2024, true};
    // Points and heights come from the result file, the attributes are only joined on by name. N2,
    // left out of the attribute file, therefore still gets its line, without a grade.
    const auto lines = bas_Level_成果数値::levellingNumericLines(folder(), options);
    ASSERT_EQ(lines.size(), 8u);
    // The grade is cut to its code, "13:三等水準点" to 13. The area number 9 appears here but not for
    // N1, which has attributes but no coordinates.
    EXPECT_EQ(lines[4], "S01,10000000001,BM1,,,-1234.567,2345.678,9,12.3456,13,");
    EXPECT_EQ(lines[5], "S01,00000000001,N1,,,,,,15.1235,23,");
    EXPECT_EQ(lines[6], "S01,00000000002,N2,,,,,,16.5000,,");
}

}  // namespace
}  // namespace zv::control
