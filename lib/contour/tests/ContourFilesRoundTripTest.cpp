// Every file of the contour program the suite writes and reads back itself: the result
// (SIMA file, link file, index interval, run settings) under both methods and dialects,
// the spot-height ranges and the break lines. Values at the edges of their columns come
// back as they went; a coordinate or level its columns cannot hold is refused before any
// file of the result is replaced.
#include "contour/BreakLineFile.h"
#include "contour/ContourResultFiles.h"
#include "contour/ContourRunFile.h"
#include "contour/SpotHeightRanges.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::contour {
namespace {

using testing_support::TempFolder;

// Points at the point file's coordinate limit with their 2 decimals, levels at the 7
// columns; the lines' levels at their label's 6 columns and 1 decimal.
ContourResult edgeResult()
{
    ContourResult r;
    r.points = {{-999999.99, 999999.99, 9999.99}, {0, -0.01, -999.99}, {12345.67, -98765.43, 0},
                {0.01, 0, 0.01}, {-1, 1, 12.5}};
    r.lines = {{9999.9, {1, 2, 3}}, {-999.9, {5, 4, 3, 2}}, {0, {2, 3, 5}}, {12.5, {4, 5, 1}}};
    return r;
}

TEST(ContourFilesRoundTripTest, EveryResultReadsBackItsPointsAndLines)
{
    const ContourResult result = edgeResult();
    for (const int16_t method : {kGridMethod, kNetMethod}) {
        for (const int16_t dialect : {kDialectLabelFirst, kDialectNumberFirst}) {
            SCOPED_TRACE(std::to_string(method) + " " + std::to_string(dialect));
            TempFolder folder;
            writeContourResult(folder.path(), method, dialect, "工事 第一", 2.5, result);
            const int n = contourFileNo(method);
            const ContourSima sima = readContourSima(folder.path(), n, dialect);
            EXPECT_EQ(sima.workName, "工事 第一");
            ASSERT_EQ(sima.points.size(), result.points.size());
            for (size_t i = 0; i < result.points.size(); ++i) {
                EXPECT_EQ(sima.points[i].X, result.points[i].X);
                EXPECT_EQ(sima.points[i].Y, result.points[i].Y);
                EXPECT_EQ(sima.points[i].level, result.points[i].level);
            }
            const auto links = readContourLinks(folder.path(), n, dialect, sima.points.size());
            for (const auto* lines : {&sima.lines, &links}) {
                ASSERT_EQ(lines->size(), result.lines.size());
                for (size_t i = 0; i < result.lines.size(); ++i) {
                    EXPECT_EQ((*lines)[i].level, result.lines[i].level);
                    EXPECT_EQ((*lines)[i].number, static_cast<int32_t>(i + 1));
                    EXPECT_EQ((*lines)[i].points, result.lines[i].points);
                }
            }
            EXPECT_EQ(readIndexInterval(folder.path(), n), 12.5);
            const ContourRun run = readContourRun(folder.path());
            EXPECT_EQ(run.method, method);
            EXPECT_EQ(run.dialect, dialect);
        }
    }
}

TEST(ContourFilesRoundTripTest, SpotHeightRangesAndBreakLinesReadBack)
{
    TempFolder folder;
    writeSpotHeightRanges(folder.path(), "工事", {{"1", "99999"}, {"", ""}, {"12345", ""}, {"7", "8"}});
    const auto ranges = readSpotHeightRanges(folder.path());
    ASSERT_EQ(ranges.size(), 3u);
    EXPECT_EQ(ranges[0].first, 1);
    EXPECT_EQ(ranges[0].last, 99999);
    EXPECT_EQ(ranges[1].first, 12345);
    EXPECT_EQ(ranges[1].last, 0);   // a range of one point
    EXPECT_EQ(ranges[2].last, 8);

    const std::vector<BreakLinePoint> points = {
        {"99999", "ABCDEFGHIJKLMNO"}, {"1", "境界杭一二三四"}, {"12", "ｷｮｳｶｲ ｸｲ No.1"}, {"3", "P 1  2"}};
    appendBreakLine(folder.path(), 1, points);
    appendBreakLine(folder.path(), 2, {points[3], points[0]});
    auto reader = openBreakLineFile(folder.path());
    parcel::ParcelRecord r;
    std::vector<std::pair<long, std::string>> read;
    std::vector<std::string> lines;
    while (reader.next(r)) {
        if (r.tag == "D00")
            lines.push_back(r.text(1));
        else if (r.tag == "B01")
            read.push_back({r.pointNumber(1), r.text(2)});
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"1", "2"}));
    ASSERT_EQ(read.size(), 6u);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(read[i].first, std::stol(points[i].number));
        EXPECT_EQ(read[i].second, points[i].name);
    }
}

// A value its columns cannot hold is refused naming the point or line and the field,
// and the result written before stays whole.
TEST(ContourFilesRoundTripTest, AValueItsColumnsCannotHoldIsRefusedNamingThePointOrLine)
{
    struct Case {
        ContourResult result;
        std::string refusal;
    };
    ContourResult wideX = edgeResult();
    wideX.points[1].X = -1000000;
    ContourResult wideLevel = edgeResult();
    wideLevel.points[2].level = 10000;
    ContourResult wideLabel = edgeResult();
    wideLabel.lines[2].level = -1000;
    const std::vector<Case> cases = {
        {wideX, "等高線の点（2 番）のＸ座標が大きすぎて 10 桁の欄に書けません。"},
        {wideLevel, "等高線の点（3 番）の標高が大きすぎて 7 桁の欄に書けません。"},
        {wideLabel, "等高線（3 本目）の標高が大きすぎて 6 桁の欄に書けません。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        TempFolder folder;
        writeContourResult(folder.path(), kNetMethod, kDialectLabelFirst, "前", 1, edgeResult());
        const std::vector<std::string> files = {contourSimaName(2), contourLinkName(2), indexIntervalName(2),
                                                kOrderedPointFile};
        std::vector<std::string> before;
        for (const auto& f : files)
            before.push_back(testing_support::fileBytes(folder / f));
        try {
            writeContourResult(folder.path(), kNetMethod, kDialectNumberFirst, "後", 2, c.result);
            ADD_FAILURE() << "written";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.description(), c.refusal);
        }
        for (size_t i = 0; i < files.size(); ++i)
            EXPECT_EQ(testing_support::fileBytes(folder / files[i]), before[i]) << files[i];
        EXPECT_EQ(readContourRun(folder.path()).dialect, kDialectLabelFirst);
    }
}

}  // namespace
}  // namespace zv::contour
