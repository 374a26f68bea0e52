// The writers of the spot-height selection and of the break lines, and the check of a
// written selection against the registered points.
#include "contour/BreakLineFile.h"
#include "contour/SpotHeightRanges.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"

#include <gtest/gtest.h>

namespace zv::contour {
namespace {

using ContourWritersTest = testing_support::TempFolderTest;
using testing_support::fileBytes;

using zv::testing_support::crlf;

// Rows 1 and 3 of the grid filled, row 2 blank: two ranges and the end line numbered 3.
TEST_F(ContourWritersTest, RangeFileNumbersTheWrittenRowsOnly) {
    writeSpotHeightRanges(folder(), "造成地", {{"1", "50"}, {"", "70"}, {"60", "80"}, {" ", ""}});
    EXPECT_EQ(fileBytes(folder() / kSpotHeightRangeFile),
              crlf({"    ※※  等高線の作成　標高点データ選択  ※※   [ ContHyoukou.dat ]", "作業名 ： 造成地",
                    "    0,       自, ～ ,      至,", "    1,        1, ～ ,      50,",
                    "    2,       60, ～ ,      80,", "    3,,,,,,,,,*** DATA END ***"}));
    const auto ranges = readSpotHeightRanges(folder());
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_EQ(ranges[1].first, 60);
    EXPECT_EQ(ranges[1].last, 80);
}

TEST_F(ContourWritersTest, EmptyGridGivesTheEndLineNumberedOne) {
    const auto lines = spotHeightRangeLines("", {{"", ""}});
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], "    1,,,,,,,,,*** DATA END ***");
    // A cell text longer than 8 columns keeps its first 8.
    EXPECT_EQ(spotHeightRangeLines("", {{"1234567890", "5"}})[3], "    1, 12345678, ～ ,       5,");
}

TEST_F(ContourWritersTest, CheckNamesTheFirstFailingRangeByItsSequenceNumber) {
    struct Case {
        std::vector<RangeRow> rows;
        int32_t lastRegistered;
        std::optional<std::string> message;
    };
    const std::vector<Case> cases = {
        {{{"1", "50"}, {"", ""}, {"60", "80"}}, 100, std::nullopt},
        // A last number beyond the registered ones passes: the loaders cut the range.
        {{{"1", "500"}}, 100, std::nullopt},
        {{{"1", "50"}, {"", ""}, {"60", "80"}}, 55, "入力データ 2 行目  自：60番は、登録の範囲を超えています。"},
        {{{"1", "50"}, {"30", "20"}}, 100, "入力データ 2 行目  標高点データの使用範囲がおかしい ？\n\n自　≦　至"},
        // A first number without a last one reads as a last number of 0.
        {{{"5", ""}}, 100, "入力データ 1 行目  標高点データの使用範囲がおかしい ？\n\n自　≦　至"},
        {{{"101", "90"}}, 100, "入力データ 1 行目  自：101番は、登録の範囲を超えています。"},
    };
    for (const auto& c : cases) {
        writeSpotHeightRanges(folder(), "w", c.rows);
        EXPECT_EQ(checkSpotHeightRanges(folder(), c.lastRegistered), c.message) << c.rows.front().first;
    }
}

TEST_F(ContourWritersTest, BreakLineBlocksAreAppendedAsWritten) {
    appendBreakLine(folder(), 1, {{"   12", "KP-12"}, {"    7", "KP-7"}});
    appendBreakLine(folder(), 2, {{"    3", "道路端"}, {"    4", "D4"}});
    EXPECT_EQ(fileBytes(folder() / kBreakLineFile),
              crlf({"D00,    1,1              ,2,", "B01,   12,KP-12          ,", "B01,    7,KP-7           ,",
                    "D99,", "D00,    2,2              ,2,", "B01,    3,道路端         ,",
                    "B01,    4,D4             ,", "D99,"}));
    // The blocks read back through the break-line reader.
    auto reader = openBreakLineFile(folder());
    parcel::ParcelRecord r;
    std::vector<std::string> seen;
    while (reader.next(r)) seen.push_back(r.tag + (r.tag == "B01" ? ":" + text::trimmed(r.text(2)) : ""));
    EXPECT_EQ(seen, (std::vector<std::string>{"D00", "B01:KP-12", "B01:KP-7", "D99", "D00", "B01:道路端", "B01:D4",
                                              "D99"}));
}

}  // namespace
}  // namespace zv::contour
