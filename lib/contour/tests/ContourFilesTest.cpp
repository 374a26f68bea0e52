/*
 * Writes small spot-height range files and a break line file by hand and checks how the readers
 * take them. The fixture supplies the temporary folder and the helper that fills it. Ranges are
 * read first and then counted, while break lines come one record at a time from an open reader.
 */
#include "contour/BreakLineFile.h"
#include "contour/SpotHeightRanges.h"
#include "TempFolder.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::contour {
namespace {

using ContourFilesTest = testing_support::TempFolderTest;

// Three heading lines that yield no range. Each test appends its rows to a copy.
const std::vector<std::string> kHeader = {"   ※※  標高点データ作成  ※※", "作業名 ： 試験", "  No,  始点, ～ , 終点"};

TEST_F(ContourFilesTest, RangesStopAtTheEndRow) {
    auto lines = kHeader;
    lines.push_back("    1,     1, ～,     5,");
    lines.push_back("    2,     8, ～,     8,");
    lines.push_back(",,,,,,,,,*** DATA END ***");
    lines.push_back("    3,    20, ～,    30,");  // never reached
    writeLines(kSpotHeightRangeFile, lines);

    const auto ranges = readSpotHeightRanges(folder());
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[0].first, 1);
    EXPECT_EQ(ranges[0].last, 5);
    EXPECT_EQ(ranges[1].first, 8);
    EXPECT_EQ(ranges[1].last, 8);
    // Both ends of a range count: 1 to 5 is five points and 8 to 8 is one, six in all.
    EXPECT_EQ(countSpotHeights(ranges), 6);
}

TEST_F(ContourFilesTest, AFileWithoutEndRowIsReadToItsEnd) {
    auto lines = kHeader;
    lines.push_back("    1,    10, ～,    12,");
    writeLines(kSpotHeightRangeFile, lines);
    const auto ranges = readSpotHeightRanges(folder());
    ASSERT_EQ(ranges.size(), 1u);
    EXPECT_EQ(countSpotHeights(ranges), 3);
}

TEST_F(ContourFilesTest, MissingRangeFileIsFileNotFound) {
    try {
        // A missing file is an error, not an empty list of ranges.
        readSpotHeightRanges(folder());
        FAIL();
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::FileNotFound);
    }
}

TEST_F(ContourFilesTest, BreakLinesReadAsTaggedRecords) {
    writeLines(kBreakLineFile, {"D00,1,\"1\",2,,", "B01,12,\"S12\",,", "B01,13,\"S13\",,", "D99,,"});
    auto reader = openBreakLineFile(folder());
    parcel::ParcelRecord r;
    std::vector<std::string> tags;
    while (reader.next(r)) tags.push_back(r.tag);
    // The closing D99 is handed over like any other record, before next() returns false.
    EXPECT_EQ(tags, (std::vector<std::string>{"D00", "B01", "B01", "D99"}));
}

}  // namespace
}  // namespace zv::contour
