// The height points added along the break lines, their file and the loading of the
// spot heights of a contour run.
#include "contour/BreakLineDensify.h"
#include "contour/BreakLineFile.h"
#include "contour/ContourRunFile.h"
#include "contour/SpotHeightTable.h"
#include "parcel/ParcelFile.h"
#include "site/TrvFile.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <map>

namespace zv::contour {
namespace {

using testing_support::errorNumberOf;
using testing_support::fileBytes;

struct Seg {
    HeightPoint p, q;
    std::vector<HeightPoint> expected;
};

TEST(BreakLineDensifyTest, SegmentsGetAPointEveryTwoMetresShortOfTheirEnd) {
    const std::vector<Seg> cases = {
        {{0, 0, 10}, {8, 0, 12}, {{2, 0, 10.5}, {4, 0, 11}, {6, 0, 11.5}}},
        {{0, 0, 5}, {10.05, 0, 5}, {{2, 0, 5}, {4, 0, 5}, {6, 0, 5}, {8, 0, 5}}},
        {{0, 0, 5}, {10.2, 0, 5}, {{2, 0, 5}, {4, 0, 5}, {6, 0, 5}, {8, 0, 5}, {10, 0, 5}}},
        {{0, 0, 5}, {2.0, 0, 7}, {}},
        {{1, 1, 5}, {1.00005, 1, 7}, {}},
        // Towards the south-west along a 3-4-5 triangle, heights falling.
        {{100, 200, 20}, {94, 192, 10}, {{98.8, 198.4, 18}, {97.6, 196.8, 16}, {96.4, 195.2, 14}, {95.2, 193.6, 12}}},
        // East along Y: no X drift from the cosine of 90 degrees.
        {{-5, 0, 1}, {-5, 4.5, 1.9}, {{-5, 2, 1.4}, {-5, 4, 1.8}}},
    };
    for (const auto& c : cases) {
        const auto got = densifySegment(c.p, c.q);
        ASSERT_EQ(got.size(), c.expected.size()) << c.q.X << "," << c.q.Y;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].X, c.expected[i].X, 1e-9);
            EXPECT_NEAR(got[i].Y, c.expected[i].Y, 1e-9);
            EXPECT_NEAR(got[i].H, c.expected[i].H, 1e-9);
            EXPECT_FALSE(std::signbit(got[i].X) && got[i].X == 0);
        }
    }
}

// Two points so far apart that the points between them pass any count: the run stops
// on an overflow instead of converting the count out of range.
TEST(BreakLineDensifyTest, ASegmentBeyondAnyCountIsAnOverflow) {
    EXPECT_EQ(errorNumberOf([] { densifySegment({0, 0, 1}, {1e12, 0, 2}); }), text::err::Overflow);
}

// A point file in memory: number → record.
struct Points {
    std::map<int32_t, site::TrvRecord> records;
    void add(int32_t no, double X, double Y, double H) { records[no] = {no, "P" + std::to_string(no), X, Y, H, 1}; }
    site::TrvRecord operator()(int32_t no) const {
        if (no < 1) throw text::RuntimeError::of(site::BadRecordNumber);
        auto it = records.find(no);
        return it == records.end() ? site::emptyTrvRecord(no) : it->second;
    }
};

std::vector<HeightPoint> walk(const std::string& lines, const std::vector<SpotHeightRange>& ranges, const Points& pts) {
    auto reader = parcel::ParcelReader::fromText(lines);
    return densifyBreakLines(reader, ranges, pts);
}

TEST(BreakLineDensifyTest, ChainsAreCutAtVerticesWithoutHeightOrOutsideTheRanges) {
    Points pts;
    pts.add(1, 0, 0, 10);
    pts.add(2, 8, 0, 12);
    pts.add(3, 16, 0, 0);      // no height
    pts.add(4, 24, 0, 10);
    pts.add(5, 32, 0, 10);
    pts.add(6, 40, 0, -1);     // negative: no height either
    pts.add(50, 48, 0, 10);    // outside the ranges
    pts.add(7, 56, 0, 10);
    const std::vector<SpotHeightRange> ranges = {{1, 10}};
    const std::string block =
        "D00,    1,1              ,2,\r\nB01,    1,P1,\r\nB01,    2,P2,\r\nB01,    3,P3,\r\nB01,    4,P4,\r\n"
        "B01,    5,P5,\r\nB01,    6,P6,\r\nB01,    5,P5,\r\nB01,   50,P50,\r\nB01,    7,P7,\r\nD99,\r\n";
    const auto got = walk(block, ranges, pts);
    // 1-2 (3 points); 2-3, 3-4 cut; 4-5 (3 points); 5-6, 6-5 cut; 5-50, 50-7 cut.
    ASSERT_EQ(got.size(), 6u);
    EXPECT_EQ(got[0], (HeightPoint{2, 0, 10.5}));
    EXPECT_EQ(got[3], (HeightPoint{26, 0, 10}));
    EXPECT_EQ(got[5], (HeightPoint{30, 0, 10}));
}

TEST(BreakLineDensifyTest, BlocksDoNotJoinAndCoincidentVerticesKeepTheChain) {
    Points pts;
    pts.add(1, 0, 0, 10);
    pts.add(2, 4.5, 0, 10);
    pts.add(3, 4.5, 0, 11);   // at the place of 2
    pts.add(4, 4.5, 4.5, 11);
    const std::string lines = "D00,1,1,2,\r\nB01,1,A,\r\nB01,2,B,\r\nD99,\r\n"
                              "F00,,,\"R\",,\r\nB01,3,C,\r\nB01,4,D,\r\nF99,\r\n";
    const auto got = walk(lines, {{1, 4}}, pts);
    // 1-2: 2 and 4 m; 2 ends the first block, so 3 starts a new chain: 3-4: 2 and 4 m.
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[2], (HeightPoint{4.5, 2, 11}));

    const auto same = walk("D00,1,1,2,\r\nB01,1,A,\r\nB01,2,B,\r\nB01,3,C,\r\nB01,4,D,\r\nD99,\r\n", {{1, 4}}, pts);
    // 2-3 lie on each other: no points, and the chain goes on from 3 to 4.
    ASSERT_EQ(same.size(), 4u);
    EXPECT_EQ(same[3], (HeightPoint{4.5, 4, 11}));
}

TEST(BreakLineDensifyTest, BadPointNumbersAndTooManyRangesAreFaults) {
    Points pts;
    pts.add(1, 0, 0, 10);
    EXPECT_EQ(errorNumberOf([&] { walk("D00,1,1,2,\r\nB01,0,A,\r\nD99,\r\n", {{1, 4}}, pts); }),
              site::BadRecordNumber);
    // A point number that is no number is damage of the file, refused naming its line.
    EXPECT_EQ(errorNumberOf([&] { walk("D00,1,1,2,\r\nB01,abc,A,\r\nD99,\r\n", {{1, 4}}, pts); }),
              text::err::TypeMismatch);
    const std::vector<SpotHeightRange> many(kDensifyRangeLimit + 1, SpotHeightRange{1, 1});
    EXPECT_EQ(errorNumberOf([&] { walk("", many, pts); }), text::err::Subscript);
    try {
        walk("", many, pts);
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.description(), "標高点の範囲は 49 個までです。（50 個あります）");
    }
    EXPECT_NO_THROW(walk("", std::vector<SpotHeightRange>(kDensifyRangeLimit, SpotHeightRange{1, 1}), pts));
}

class DensifiedFileTest : public testing_support::TempFolderTest {
protected:
    void SetUp() override {
        site::initialiseTrvFile(folder() / site::TrvFileName, 100);
        site::TrvFile file(folder() / site::TrvFileName, 100);
        file.write(1, {1, "A", 0, 0, 10, 1});
        file.write(2, {2, "B", 8, 0, 12, 1});
        file.write(3, {3, "C", 0, 0.00004, 0.00005, 1});
        file.write(4, {4, "D", 1, 1, -0.0001, 1});
        file.setLastNo(4);
        file.flush();
        writeSpotHeightRanges(folder(), "w", {{"1", "99"}});
    }
};

TEST_F(DensifiedFileTest, PointsAreWrittenAsPlainNumbersAndReadBack) {
    appendBreakLine(folder(), 1, {{"1", "A"}, {"2", "B"}});
    writeDensifiedPoints(folder(), 100);
    EXPECT_EQ(fileBytes(folder() / kDensifiedPointFile), "2,0,10.5\r\n4,0,11\r\n6,0,11.5\r\n");

    std::vector<HeightPoint> table = {{9, 9, 9}};
    readDensifiedPoints(folder(), table, 4);
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[3], (HeightPoint{6, 0, 11.5}));
    // More points than the table has room for.
    std::vector<HeightPoint> small = {{9, 9, 9}};
    EXPECT_EQ(errorNumberOf([&] { readDensifiedPoints(folder(), small, 3); }), text::err::Subscript);
    // Values below 1 without their leading zero read as with it.
    writeBytes(kDensifiedPointFile, ".5,-.25,0.75\r\n");
    std::vector<HeightPoint> one;
    readDensifiedPoints(folder(), one, 10);
    EXPECT_EQ(one, (std::vector<HeightPoint>{{0.5, -0.25, 0.75}}));
}

TEST_F(DensifiedFileTest, WithoutBreakLinesAnEarlierJobsPointsAreDeleted) {
    writeBytes(kDensifiedPointFile, "2,0,10.5\r\n");
    writeDensifiedPoints(folder(), 100);
    EXPECT_FALSE(std::filesystem::exists(folder() / kDensifiedPointFile));
    std::vector<HeightPoint> table;
    readDensifiedPoints(folder(), table, 10);
    EXPECT_TRUE(table.empty());
}

// A break-line file cut inside a line, at a line end or inside a record whose stub no
// reader knows, is refused naming its last record: the points of the earlier run stay,
// never those of half the line.
TEST_F(DensifiedFileTest, AFileCutInsideALineIsRefusedAndKeepsTheOldPoints) {
    writeBytes(kDensifiedPointFile, "1,1,1\r\n");
    const std::string whole = "D00,    1,1              ,2,\r\nB01,    1,A,\r\nB01,    2,B,\r\nD99,\r\n";
    for (const std::string& cut : {whole.substr(0, whole.find("D99")), whole.substr(0, whole.find("D99") + 1),
                                   whole.substr(0, whole.find("B01,    2") + 1)}) {
        SCOPED_TRACE(cut);
        writeBytes(kBreakLineFile, cut);
        try {
            writeDensifiedPoints(folder(), 100);
            ADD_FAILURE() << "the cut file was densified";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::TypeMismatch);
            EXPECT_THAT(e.description(), ::testing::HasSubstr("（結線（D00 から D99 まで）の途中でファイルが終わっています）"));
        }
        EXPECT_EQ(fileBytes(folder() / kDensifiedPointFile), "1,1,1\r\n");
    }
}

TEST_F(DensifiedFileTest, AMissingSelectionIsAFaultAndKeepsTheOldPoints) {
    appendBreakLine(folder(), 1, {{"1", "A"}, {"2", "B"}});
    writeBytes(kDensifiedPointFile, "1,1,1\r\n");
    std::filesystem::remove(folder() / kSpotHeightRangeFile);
    EXPECT_EQ(errorNumberOf([&] { writeDensifiedPoints(folder(), 100); }), text::err::FileNotFound);
    EXPECT_EQ(fileBytes(folder() / kDensifiedPointFile), "1,1,1\r\n");
}

TEST_F(DensifiedFileTest, RangesLoadPointsWithHeightsUpToTheLastRegistered) {
    site::TrvFile file(folder() / site::TrvFileName, 100, false);
    std::vector<SpotHeight> table;
    int32_t records = 0, steps = 0;
    EXPECT_EQ(loadPointRange(file, 1, 99, true, table, [&](int32_t n) { records = n; }, [&](int32_t) { ++steps; }),
              RangeLoad::Loaded);
    EXPECT_EQ(records, 4);
    EXPECT_EQ(steps, 4);
    // 3 (H 0.00005) is left out, 4 (H -0.0001) is loaded.
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[2].number, 4);
    EXPECT_EQ(table[2].name, "D              ");
    // Overlapping ranges load their shared points twice; without the height rule 3 comes too.
    EXPECT_EQ(loadPointRange(file, 2, 3, false, table), RangeLoad::Loaded);
    ASSERT_EQ(table.size(), 5u);
    EXPECT_EQ(table[4].number, 3);
    // A range beyond the registered points loads nothing.
    EXPECT_EQ(loadPointRange(file, 50, 60, true, table), RangeLoad::Loaded);
    EXPECT_EQ(table.size(), 5u);
}

TEST(SpotHeightTableTest, EmptyPointFileAndTheCapacity) {
    testing_support::TempFolder dir;
    const auto path = dir.path() / site::TrvFileName;
    site::initialiseTrvFile(path, kSpotHeightCapacity + 10);
    std::vector<SpotHeight> table;
    {
        site::TrvFile file(path, kSpotHeightCapacity + 10);
        EXPECT_EQ(loadPointRange(file, 1, 10, true, table), RangeLoad::NoPoints);
        for (int32_t no = 1; no <= kSpotHeightCapacity + 1; ++no) file.write(no, {no, "S", 1, 1, 1, 1});
        file.setLastNo(kSpotHeightCapacity + 1);
        file.flush();
    }
    site::TrvFile file(path, kSpotHeightCapacity + 10, false);
    EXPECT_EQ(loadPointRange(file, 1, kSpotHeightCapacity + 5, true, table), RangeLoad::Overflow);
    EXPECT_EQ(table.size(), static_cast<size_t>(kSpotHeightCapacity));
}

TEST(ContourRunFileTest, MethodAndDialectOfTheLatestRun) {
    testing_support::TempFolder dir;
    testing_support::putBytes(dir.path() / kContourRunFile, "12,11\r\n");
    const ContourRun run = readContourRun(dir.path());
    EXPECT_EQ(run.method, 12);
    EXPECT_EQ(run.dialect, 11);
    EXPECT_EQ(errorNumberOf([&] { readContourRun(dir.path() / "none"); }), text::err::FileNotFound);
}

}  // namespace
}  // namespace zv::contour
