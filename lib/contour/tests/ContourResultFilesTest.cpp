// The result files of a contour run: their records, a complete grid run written to the
// site folder, and reading them back as the view and the export do.
#include "contour/ContourResultFiles.h"
#include "FaultInjection.h"
#include "HostileFiles.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::contour {
namespace {

using testing_support::fileBytes;
using ContourResultFilesTest = testing_support::TempFolderTest;

TEST(ContourRecordsTest, PointAndLineRecords)
{
    EXPECT_EQ(contourPointRecord(1, {-345.67, 678.9, 12.5}), "A01,1,1,   -345.67,    678.90,  12.50,");
    EXPECT_EQ(contourPointRecord(27, {12345.678, -0.004, 105}), "A01,27,27,  12345.68,      0.00, 105.00,");

    const ContourLine line{12.5, {1, 17, 123}};
    EXPECT_EQ(contourLineBlock(line, 1, kDialectNumberFirst),
              (std::vector<std::string>{"D00,1,  12.5,2,", "B01,     1,     1,", "B01,    17,    17,",
                                        "B01,   123,   123,", "D99,"}));
    EXPECT_EQ(contourLineBlock(line, 1, kDialectLabelFirst).front(), "D00,  12.5,1,2,");
    EXPECT_EQ(contourLineBlock({105.0, {1, 2, 3}}, 7, kDialectLabelFirst).front(), "D00, 105.0,7,2,");
    EXPECT_EQ(contourLineBlock({9.5, {1, 2, 3}}, 8, kDialectNumberFirst).front(), "D00,8,   9.5,2,");
}

TEST(ContourRecordsTest, AResultWithoutLinesEndsWithTheLinkHeading)
{
    const auto lines = contourSimaLines("試験", {{{1, 2, 3}}, {}}, kDialectNumberFirst);
    EXPECT_EQ(lines, (std::vector<std::string>{"G00,01,試験,", "Z00,** 等高線データ **,", "A00,",
                                               "A01,1,1,      1.00,      2.00,   3.00,", "A99,",
                                               "Z00,** 等高線結線データ **,"}));
}

// Spot heights on the plane H = 100 + 0.1 (X − 1000) on a 5 m lattice.
std::vector<HeightPoint> plane()
{
    std::vector<HeightPoint> points;
    for (int i = 0; i <= 8; ++i)
        for (int j = 0; j <= 8; ++j)
            points.push_back({1000 + 5.0 * i, 50 + 5.0 * j, 100 + 0.5 * i});
    return points;
}

TEST_F(ContourResultFilesTest, AGridRunWritesEveryFileAndReadsBack)
{
    const ContourResult result = gridContours(plane(), 0.5, 1.0);
    ASSERT_FALSE(result.lines.empty());
    writeContourResult(folder(), kGridMethod, kDialectNumberFirst, "造成地", 0.5, result);

    EXPECT_EQ(fileBytes(folder() / "Verazov.sav"), "11,12\r\n");
    EXPECT_EQ(fileBytes(folder() / "Keikyoku_1.dat"), "2.5\r\n");
    EXPECT_DOUBLE_EQ(readIndexInterval(folder(), 1), 2.5);
    EXPECT_FALSE(std::filesystem::exists(folder() / "Narabekae.txt"));

    const std::string sima = fileBytes(folder() / "Contour_1.sim");
    const std::string link = fileBytes(folder() / "GR_Contour_1.txt");
    EXPECT_EQ(sima.rfind(text::toCp932("G00,01,造成地,\r\nZ00,** 等高線データ **,\r\nA00,\r\nA01,1,1,"), 0), 0u);
    // The link file is the SIMA file's link section byte for byte.
    const std::string heading = text::toCp932("Z00,** 等高線結線データ **,\r\n");
    ASSERT_EQ(link.rfind(heading, 0), 0u);
    EXPECT_EQ(sima.substr(sima.find(heading)), link);
    EXPECT_NE(sima.find("A99,\r\n" + heading + "D00,1, 100.5,2,\r\nB01,"), std::string::npos);

    // Read back as the view reads them.
    const ContourSima back = readContourSima(folder(), 1, kDialectNumberFirst);
    EXPECT_EQ(back.workName, "造成地");
    ASSERT_EQ(back.points.size(), result.points.size());
    EXPECT_NEAR(back.points[0].X, result.points[0].X, 0.005);
    ASSERT_EQ(back.lines.size(), result.lines.size());
    for (size_t i = 0; i < back.lines.size(); ++i) {
        EXPECT_EQ(back.lines[i].number, static_cast<int32_t>(i) + 1);
        EXPECT_NEAR(back.lines[i].level, result.lines[i].level, 0.05);
        EXPECT_EQ(back.lines[i].points, result.lines[i].points);
    }
    const auto links = readContourLinks(folder(), 1, kDialectNumberFirst, back.points.size());
    ASSERT_EQ(links.size(), back.lines.size());
    EXPECT_EQ(links.back().points, back.lines.back().points);
}

// The files of a result replace those of the result before together: a full disk at any
// file leaves every file of the result before as it was, never new points beside an
// interval of another run.
TEST_F(ContourResultFilesTest, AFailedWriteLeavesEveryFileOfTheResultBefore)
{
    const ContourResult result = gridContours(plane(), 0.5, 1.0);
    writeContourResult(folder(), kGridMethod, kDialectNumberFirst, "前の結果", 0.5, result);
    const std::string sima = fileBytes(folder() / "Contour_1.sim");

    const auto before = testing_support::treeState(folder());
    for (const size_t limit : {size_t(3), size_t(100), sima.size() - 1}) {
        SCOPED_TRACE(limit);
        try {
            testing_support::FileSizeLimit full(limit);
            writeContourResult(folder(), kGridMethod, kDialectNumberFirst, "今の結果", 1.0, result);
            ADD_FAILURE() << "the result was written";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::DiskFull);
        }
        EXPECT_TRUE(testing_support::treeState(folder()) == before);
    }
}

// On a real disk that fills up the files of a result count together: whichever is written
// last does not fit, and those before it stay of the result before as well.
TEST_F(ContourResultFilesTest, ASmallDiskFillingAtAnyFileLeavesEveryFileOfTheResultBefore)
{
    const ContourResult result = gridContours(plane(), 0.5, 1.0);
    writeContourResult(folder(), kGridMethod, kDialectNumberFirst, "前の結果", 0.5, result);
    std::vector<std::uintmax_t> sizes;
    for (const auto& e : std::filesystem::directory_iterator(folder()))
        sizes.push_back(e.file_size());
    ASSERT_GE(sizes.size(), 4u);
    const auto before = testing_support::treeState(folder());
    for (const std::uintmax_t free : testing_support::fillingFreeSizes(sizes)) {
        SCOPED_TRACE(free);
        testing_support::SmallDisk disk(folder(), free);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        EXPECT_EQ(testing_support::errorNumberOf(
                      [&] { writeContourResult(folder(), kGridMethod, kDialectNumberFirst, "今の結果", 1.0, result); }),
                  text::err::DiskFull);
        EXPECT_TRUE(testing_support::treeState(folder()) == before);
    }
}

TEST_F(ContourResultFilesTest, ANetRunInTheLabelFirstDialect)
{
    const ContourResult result = netContours(plane(), 1.0, 30.0);
    ASSERT_FALSE(result.lines.empty());
    writeContourResult(folder(), kNetMethod, kDialectLabelFirst, "w", 1.0, result);
    EXPECT_EQ(fileBytes(folder() / "Verazov.sav"), "12,11\r\n");
    EXPECT_EQ(fileBytes(folder() / "Keikyoku_2.dat"), "5\r\n");
    const std::string link = fileBytes(folder() / "GR_Contour_2.txt");
    // The first line is the lowest level, along the lattice's first column.
    EXPECT_NE(link.find("\r\nD00, 100.0,1,2,\r\n"), std::string::npos);
    EXPECT_EQ(text::readLines(folder() / "Narabekae.txt").size(), result.points.size());
    const ContourSima back = readContourSima(folder(), 2, kDialectLabelFirst);
    ASSERT_EQ(back.lines.size(), result.lines.size());
    EXPECT_DOUBLE_EQ(back.lines[0].level, 100.0);
    EXPECT_EQ(back.lines[0].number, 1);
}

// A link section cut inside a record after a closed line leaves a stub of its tag ("D0",
// "D9", "B"): the lines after it are lost, and the file is refused naming the stub's line
// instead of read as a result with fewer lines.
TEST_F(ContourResultFilesTest, ALinkSectionCutToTheStubOfARecordIsRefused)
{
    const std::vector<std::string> head{"G00,01,w,", "Z00,** 等高線データ **,", "A00,",
                                        "A01,1,1,      1.00,      2.00,   3.00,", "A99,", "Z00,** 等高線結線データ **,",
                                        "D00,1,   3.0,2,", "B01,     1,     1,", "D99,"};
    for (const char* stub : {"D0", "D", "B"}) {
        SCOPED_TRACE(stub);
        auto lines = head;
        lines.emplace_back(stub);
        writeLines("Contour_1.sim", lines);
        EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readContourSima(folder(), 1, kDialectNumberFirst); },
                                                           "Contour_1.sim", 10, ""),
                  "（結線データの行ではありません）");
    }
    writeLines("Contour_1.sim", head);
    EXPECT_EQ(readContourSima(folder(), 1, kDialectNumberFirst).lines.size(), 1u);
}

// A link names a point of the section above it: the last point reads, a number past it or
// below 1 is refused at its line saying the numbers there are, and a link outside a line's
// block is refused at its line.
TEST_F(ContourResultFilesTest, ALinkToAPointOutsideTheSectionIsRefusedNamingItsLineAndTheRange)
{
    const std::vector<std::string> head{"G00,01,w,", "Z00,** 等高線データ **,", "A00,",
                                        "A01,1,1,      1.00,      2.00,   3.00,", "A01,2,2,      4.00,      5.00,   3.00,",
                                        "A99,", "Z00,** 等高線結線データ **,", "D00,1,   3.0,2,"};
    struct Case {
        const char* link;
        const char* why;   // empty: read
        int number;
    };
    for (const Case& c : {Case{"B01,     2,     2,", "", 0}, Case{"B01,     3,     3,", "（結線の点番号は 1 から 2 までです）", text::err::Subscript},
                          Case{"B01,     0,     0,", "（結線の点番号は 1 から 2 までです）", text::err::Subscript}}) {
        SCOPED_TRACE(c.link);
        auto lines = head;
        lines.emplace_back(c.link);
        lines.emplace_back("D99,");
        writeLines("Contour_1.sim", lines);
        if (*c.why == 0) {
            EXPECT_EQ(readContourSima(folder(), 1, kDialectNumberFirst).lines.at(0).points, (std::vector<int32_t>{2}));
            continue;
        }
        EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readContourSima(folder(), 1, kDialectNumberFirst); },
                                                           "Contour_1.sim", 9, "", c.number),
                  c.why);
    }
    auto outside = head;
    outside.back() = "B01,     1,     1,";
    writeLines("Contour_1.sim", outside);
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readContourSima(folder(), 1, kDialectNumberFirst); },
                                                       "Contour_1.sim", 8, ""),
              "（B01 の前に D00 がありません）");
}

TEST_F(ContourResultFilesTest, ABrokenReferenceIsAFault)
{
    writeLines("Contour_1.sim", {"G00,01,w,", "Z00,** 等高線データ **,", "A00,", "A01,1,1,      1.00,      2.00,   3.00,",
                                 "A99,", "Z00,** 等高線結線データ **,", "D00,1,   3.0,2,", "B01,     2,     2,", "D99,"});
    EXPECT_EQ(testing_support::errorNumberOf([&] { readContourSima(folder(), 1, kDialectNumberFirst); }),
              text::err::Subscript);
    EXPECT_EQ(testing_support::errorNumberOf([&] { readContourSima(folder(), 2, kDialectNumberFirst); }),
              text::err::FileNotFound);
}

}  // namespace
}  // namespace zv::contour
