// The earthwork computation: average end areas between stations, the centroid factor on
// curves, spirals, missing sections and data out of order, checked against figures
// worked by hand.
#include "EarthvolumeFixture.h"
#include "FaultInjection.h"
#include "text/RuntimeError.h"

#include <filesystem>
#include <gmock/gmock.h>

namespace zv::earthvolume::tests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::Contains;

constexpr const char* kCut = "C  機械掘削";
constexpr const char* kFill = "B  路床盛土";

// Cells: 0 station, 1 dist, 2 L, 3 L', 4 R, 5 e, 6 e', 7 f, 8 cdist, 9 value, 10 avg, 11 vol, 12 A.
class EarthworkComputation : public EarthvolumeTest {};

TEST_F(EarthworkComputation, PrismOnAStraight)
{
    writeData({{"NO.0", "0", "0.00", "0.00", "0.00", {area(kCut, 10.0)}},
               {"NO.1", "20", "0.00", "0.00", "0.00", {area(kCut, 14.0)}}});
    const auto result = run(K::CentroidMethod);
    EXPECT_FALSE(result.dataError);
    EXPECT_THAT(result.listLines, ElementsAre(" 機械掘削 C                     処理終了", "", " 土量計算が正常終了しました。", ""));
    const auto rows = bookRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_THAT(rows[0], ElementsAre("NO.0", "0.00", "", "", "", "", "", "", "", "10.0", "", "", "", "　　　　　"));
    EXPECT_THAT(rows[1], ElementsAre("NO.1", "20.00", "", "", "", "", "", "", "20.0", "14.0", "12.00", "240.0", "", "　　　　　"));
    EXPECT_THAT(rows[2], ElementsAre("合  計", "", "", "", "", "", "", "", "", "", "", "240.0", "", "　　　　　"));
    EXPECT_EQ(book()[0], "");
}

TEST_F(EarthworkComputation, CentroidFactorOnCurves)
{
    struct Case {
        const char* r;
        double e;        // centroid of both sections, so e' = e
        const char* eMean, *f, *cdist, *vol;
    };
    // Areas 10 at both stations 20 m apart: the volume is 10 x cdist.
    const Case cases[] = {
        {"100", -6, "-6.00", "1.06", "21.2", "212.0"},   // outside of a right-hand curve: applied
        {"100", -2, "-2.00", "1.02", "20.0", "200.0"},   // within 5 %: printed, not applied
        {"-100", -6, "-6.00", "0.94", "18.8", "188.0"},  // the same side on a left-hand curve
        {"100", 5, "5.00", "0.95", "19.0", "190.0"},     // the limits themselves are applied
        {"100", -5, "-5.00", "1.05", "21.0", "210.0"},
        {"100", 4, "4.00", "0.96", "20.0", "200.0"},
        {"0", -6, "", "", "20.0", "200.0"},              // a straight: no factor at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.r) + " / " + std::to_string(c.e));
        writeData({{"NO.0", "0", "0.00", c.r, "0.00", {area(kCut, 10.0, c.e)}},
                   {"NO.1", "20", "0.00", c.r, "0.00", {area(kCut, 10.0, c.e)}}});
        run(K::CentroidMethod);
        const auto rows = bookRows();
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[1][6], c.eMean);
        EXPECT_EQ(rows[1][7], c.f);
        EXPECT_EQ(rows[1][8], c.cdist);
        EXPECT_EQ(rows[1][11], c.vol);
        EXPECT_EQ(rows[2][11], c.vol);
        // The simple method never applies the factor.
        run(K::SimpleMethod);
        EXPECT_THAT(book(), Contains(HasSubstr("     200.0│")));
    }
    EXPECT_EQ(K::CentroidFactor(0.00005, 3), 1);
    EXPECT_EQ(K::CentroidFactor(-250, 10), 1.04);
}

TEST_F(EarthworkComputation, CurveSectionOfKnownEccentricity)
{
    // A 6 m by 2 m cut from 2 m to 8 m right of the centreline: area 12, centroid 5 m
    // right, the inside of a right-hand curve of 100 m: factor 0.95, 20 m become 19 m.
    const Entry box{kCut, EntryKind::Polygon, {"2", "0", "8", "0", "8", "-2", "2", "-2"}};
    writeData({{"NO.0", "0", "0.00", "100.00", "0.00", {box}}, {"NO.1", "20", "0.00", "100.00", "0.00", {box}}});
    run(K::CentroidMethod);
    const auto rows = bookRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_THAT(std::vector<std::string>(rows[1].begin(), rows[1].begin() + 12),
                ElementsAre("NO.1", "20.00", "", "", "100.00", "5.0", "5.00", "0.95", "19.0", "12.0", "12.00", "228.0"));
    EXPECT_EQ(rows[2][11], "228.0");
}

TEST_F(EarthworkComputation, SpiralsReplaceTheRadius)
{
    struct Case {
        const char* what;
        StationData first, second;
        std::vector<std::string> cells;  // cells 2 to 8 of the second row
    };
    const Entry left{kCut, EntryKind::Area, {"10", "-20"}};
    const Case cases[] = {
        // Straight into a spiral: R = A^2 / L' = 3600 / 10 = 360; f = 380/360.
        {"entering a spiral", {"NO.0", "0", "0.00", "0.00", "0.00", {left}},
         {"NO.1", "20", "20.00", "180.00", "60.00", {left}},
         {"20.00", "10.00", "360.00", "-20.0", "-20.00", "1.06", "21.2"}},
        // From the arc into the exit spiral: R = A^2 / L = 3600 / 20 = 180, L' left out.
        {"arc to spiral", {"NO.0", "0", "0.00", "100.00", "0.00", {left}},
         {"NO.1", "20", "20.00", "100.00", "60.00", {left}},
         {"20.00", "", "180.00", "-20.0", "-20.00", "1.11", "22.2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeData({c.first, c.second});
        run(K::CentroidMethod);
        const auto rows = bookRows();
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(rows[1].begin() + 2, rows[1].begin() + 9), c.cells);
        EXPECT_EQ(rows[1][12], "60.00");
    }
}

TEST_F(EarthworkComputation, MissingAndRepeatedSections)
{
    // NO.1 has no cut: its value is 0 and both averages use it. NO.2 holds the cut twice:
    // the second row is 0 m from the first.
    writeData({{"NO.0", "0", "0.00", "0.00", "0.00", {area(kCut, 10), area(kFill, 4)}},
               {"NO.1", "20", "0.00", "0.00", "0.00", {area(kFill, 6)}},
               {"NO.2", "40", "0.00", "0.00", "0.00", {area(kCut, 10), area(kCut, 30)}}});
    const auto result = run(K::CentroidMethod);
    EXPECT_THAT(result.listLines, ElementsAre(" 機械掘削 C                     処理終了", " 路床盛土 B                     処理終了", "",
                                              " 土量計算が正常終了しました。", ""));
    const auto rows = bookRows();
    ASSERT_EQ(rows.size(), 5u + 4u);
    auto key = [](const std::vector<std::string>& r) {
        return std::vector<std::string>{r[0], r[1], r[8], r[9], r[10], r[11]};
    };
    EXPECT_THAT(key(rows[1]), ElementsAre("NO.1", "20.00", "20.0", "", "5.00", "100.0"));
    EXPECT_THAT(key(rows[2]), ElementsAre("NO.2", "20.00", "20.0", "10.0", "5.00", "100.0"));
    EXPECT_THAT(key(rows[3]), ElementsAre("NO.2", "0.00", "", "30.0", "20.00", ""));
    EXPECT_EQ(rows[4][11], "200.0");
    // The fill has no block at NO.2: the end of the station gives its zero row.
    EXPECT_THAT(key(rows[7]), ElementsAre("NO.2", "20.00", "20.0", "", "3.00", "60.0"));
    EXPECT_EQ(rows[8][11], "160.0");
}

TEST_F(EarthworkComputation, ItemsOutOfOrderStopTheRun)
{
    auto lines = entryFile({{"NO.0", "0", "0.00", "0.00", "0.00", {area(kCut, 10)}},
                            {"NO.1", "20", "0.00", "0.00", "0.00", {area(kCut, 14)}},
                            {"NO.2", "40", "0.00", "0.00", "0.00", {area(kCut, 14)}}});
    // NO.1's value line before its item line.
    auto k = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("S,測点=,NO.1", 0) == 0; });
    ASSERT_NE(k, lines.end());
    std::iter_swap(k + 1, k + 2);
    for (int method : {K::CentroidMethod, K::SimpleMethod}) {
        SCOPED_TRACE(method);
        writeLines(kDataFile, lines);
        testing_support::putBytes(folder() / K::kBook, "the earlier book\r\n");
        const auto result = run(method);
        EXPECT_TRUE(result.dataError);
        EXPECT_THAT(result.listLines, ElementsAre("", "", "      ** データエラー **", "", " 測点 [ NO.1 ]　のデータの並びがおかしい",
                                                  " 計算を中止します。"));
        // The stopped run replaces no book, not even with the rows before the stop.
        EXPECT_EQ(testing_support::fileBytes(folder() / K::kBook), "the earlier book\r\n");
        for (const char* w : K::kWorkFiles)
            EXPECT_FALSE(std::filesystem::exists(folder() / w)) << w;
    }
}

TEST_F(EarthworkComputation, FaultsLeaveNoBookAndNoSuccess)
{
    struct Case {
        const char* what;
        std::function<void()> make;
        int error;
    };
    auto items = [](int n) {
        StationData s{"NO.0", "0", "0.00", "0.00", "0.00", {}};
        for (int i = 0; i < n; ++i)
            s.entries.push_back(area("C" + std::to_string(i) + " 掘削", 1));
        return s;
    };
    auto polygon = [](int n) {
        Entry e{kCut, EntryKind::Polygon, {}};
        for (int i = 0; i < n; ++i) {
            e.values.push_back(std::to_string(i));
            e.values.push_back(std::to_string(i % 2));
        }
        return StationData{"NO.0", "0", "0.00", "0.00", "0.00", {e}};
    };
    const Case cases[] = {
        {"no end of data", [&] {
             auto l = entryFile({{"NO.0", "0", "0.00", "0.00", "0.00", {area(kCut, 1)}}});
             l.resize(l.size() - 3);
             writeLines(kDataFile, l);
         }, text::err::InputPastEnd},
        {"51 work items", [&] { writeData({items(51)}); }, text::err::Subscript},
        {"101 polygon points", [&] { writeData({polygon(101)}); }, text::err::Subscript},
        {"no entry data", [&] { std::filesystem::remove(folder() / kDataFile); }, text::err::FileNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        for (int method : {K::CentroidMethod, K::SimpleMethod}) {
            try {
                run(method);
                ADD_FAILURE() << "no fault raised";
            } catch (const text::RuntimeError& e) {
                EXPECT_EQ(e.number(), c.error);
            }
            EXPECT_FALSE(std::filesystem::exists(folder() / K::kBook));
        }
    }
    // 50 items and 100 points are still fine.
    writeData({items(50)});
    EXPECT_EQ(run(K::CentroidMethod).listLines.size(), 53u);
    writeData({polygon(100)});
    EXPECT_FALSE(run(K::CentroidMethod).dataError);
}

TEST_F(EarthworkComputation, AFullDiskLeavesNoBookAndNoWorkFiles)
{
    writeData({{"NO.0", "0", "0.00", "0.00", "0.00", {area(kCut, 10), area("W  不陸整正", 7)}},
               {"NO.1", "20", "0.00", "0.00", "0.00", {area(kCut, 14), area("W  不陸整正", 7)}}});
    for (int method : {K::CentroidMethod, K::SimpleMethod}) {
        SCOPED_TRACE(method);
        {
            testing_support::FileSizeLimit full(100);
            EXPECT_THROW(run(method), text::RuntimeError);
        }
        EXPECT_FALSE(std::filesystem::exists(folder() / K::kBook));
        for (const char* w : K::kWorkFiles)
            EXPECT_FALSE(std::filesystem::exists(folder() / w)) << w;
    }
}

TEST_F(EarthworkComputation, AFailedSimpleBookIsReportedNotListedAsDone)
{
    writeData({{"NO.0", "0", "0.00", "0.00", "0.00", {area(kCut, 10)}},
               {"NO.1", "20", "0.00", "0.00", "0.00", {area(kCut, 14)}}});
    // A folder where the book goes: it cannot be written.
    std::filesystem::create_directory(folder() / K::kBook);
    EXPECT_THROW(run(K::SimpleMethod), text::RuntimeError);
    for (const char* w : K::kWorkFiles)
        EXPECT_FALSE(std::filesystem::exists(folder() / w)) << w;
}

}  // namespace
}  // namespace zv::earthvolume::tests
