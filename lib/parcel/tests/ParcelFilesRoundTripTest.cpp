// Every parcel layout the suite writes, read back by its reader: the parcel file's
// blocks, the land readjustment line files and the area records. Names at the edges of
// their fields (15 columns, full-width, half-width kana, inner blanks), point numbers up
// to the point file's largest and areas and centroids at their extremes come back as
// they went.
#include "parcel/AreaRecords.h"
#include "parcel/LineFiles.h"
#include "parcel/ParcelFile.h"
#include "parcel/ParcelFileWriter.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::parcel {
namespace {

using testing_support::TempFolder;

// Boundary points as the parcel windows pick them: the point file's number and its name.
const std::vector<BoundaryPoint> kPoints = {
    {"1", "ABCDEFGHIJKLMNO"}, {"99999", "境界杭一二三四"}, {"12", "ｷｮｳｶｲ ｸｲ No.1"}, {"345", "P 1  2"}};

struct ReadPoint {
    long number;
    std::string name;
};

// The records of a block read back: the start record's items and the boundary points.
struct ReadBlock {
    std::string sequence, name, category;
    int routeType = 0;
    std::vector<ReadPoint> points;
};

std::vector<ReadBlock> readBlocks(ParcelReader reader)
{
    std::vector<ReadBlock> blocks;
    ParcelRecord r;
    while (reader.next(r)) {
        if (r.tag == "D00")
            blocks.push_back({r.text(1), r.text(2), r.text(4), r.integer(3), {}});
        else if (r.tag == "B01")
            blocks.back().points.push_back({r.pointNumber(1), r.text(2)});
    }
    return blocks;
}

void expectPoints(const std::vector<ReadPoint>& read, const std::vector<BoundaryPoint>& points)
{
    ASSERT_EQ(read.size(), points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(read[i].number, std::stol(points[i].number));
        EXPECT_EQ(read[i].name, points[i].name);
    }
}

TEST(ParcelFilesRoundTripTest, ParcelBlocksReadBackTheirNamesCategoriesAndPoints)
{
    const std::vector<ParcelBlock> blocks = {
        {"1", "ABCDEFGHIJKLMNO", "1", "宅地", kPoints},
        {"99999", "第一街区一番画", "2", "", {kPoints[1], kPoints[0]}},
        {"3", "ｶｸﾁ ﾒｲ 12345678", "1", "ｿﾉﾀ 雑種地 ABCD", {kPoints[2], kPoints[3], kPoints[0]}},
    };
    TempFolder folder;
    const auto file = folder / ParcelFileName;
    std::vector<std::string> lines = parcelFileTitleLines("工事, 第一");
    for (const auto& b : blocks)
        for (auto& l : parcelBlockLines(b))
            lines.push_back(std::move(l));
    text::atomicWriteLines(file, lines);

    const auto read = readBlocks(ParcelReader::fromFile(file));
    ASSERT_EQ(read.size(), blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        SCOPED_TRACE(blocks[i].name);
        EXPECT_EQ(read[i].sequence, blocks[i].number);
        EXPECT_EQ(read[i].name, blocks[i].name);
        EXPECT_EQ(read[i].routeType, std::stoi(blocks[i].routeType));
        EXPECT_EQ(read[i].category, blocks[i].category);
        expectPoints(read[i].points, blocks[i].points);
    }
    // The area calculation takes the same blocks.
    auto reader = ParcelReader::fromFile(file);
    AreaParcel parcel;
    for (const auto& b : blocks) {
        ASSERT_TRUE(nextAreaParcel(reader, parcel));
        EXPECT_EQ(parcel.fault, AreaParcel::Fault::None);
        EXPECT_EQ(parcel.name, b.name);
        ASSERT_EQ(parcel.points.size(), b.points.size());
        for (size_t k = 0; k < b.points.size(); ++k)
            EXPECT_EQ(parcel.points[k], std::stoi(b.points[k].number));
    }
}

// A line route holds names of up to 15 characters, a full-width one counting as one.
TEST(ParcelFilesRoundTripTest, LineRoutesReadBackTheirPoints)
{
    std::vector<BoundaryPoint> points = kPoints;
    points.push_back({"7", "一二三四五六七八九十一二三四五"});
    TempFolder folder;
    for (int kind = FirstLineKind; kind <= LastLineKind; ++kind) {
        SCOPED_TRACE(kind);
        appendLineRoute(folder.path(), kind, 1, points);
        appendLineRoute(folder.path(), kind, 2, {points[4], points[1]});
        const auto read = readBlocks(openLineFile(folder.path(), kind));
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[0].sequence, "1");
        EXPECT_EQ(read[0].routeType, 2);
        expectPoints(read[0].points, points);
        expectPoints(read[1].points, {points[4], points[1]});
    }
}

TEST(ParcelFilesRoundTripTest, AreaRecordsReadBackTheirNamesAndNumbers)
{
    const std::vector<AreaRecord> records = {
        {"ABCDEFGHIJKLMNO", "ｿﾉﾀ 雑種地 ABCD", 1e9 + 0.123456789, -999999.999999, 999999.999999},
        {"第一街区一番画", "宅地", 0.000001, 0, -0.000001},
        {"ｶｸﾁ ﾒｲ 1", "", 0, 12345.678901, -12345.678901},
    };
    TempFolder folder;
    const auto file = folder / AreaRecordFileName;
    writeAreaRun(file, records);
    const auto read = readAreaRecords(file);
    ASSERT_EQ(read.size(), records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(records[i].name);
        EXPECT_EQ(text::trimmed(read[i].name), records[i].name);
        EXPECT_EQ(text::trimmed(read[i].category), records[i].category);
        EXPECT_EQ(read[i].area, records[i].area);
        EXPECT_EQ(read[i].centroidX, records[i].centroidX);
        EXPECT_EQ(read[i].centroidY, records[i].centroidY);
    }
}

}  // namespace
}  // namespace zv::parcel
