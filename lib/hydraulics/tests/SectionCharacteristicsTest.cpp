// The water-level data and the section characteristics of the river sections: the levels
// created per station, the book, the curve and annual-report tables, and the mean bed
// height written back into the station file.
#include "HostileFiles.h"
#include "hydraulics/bas_SectpropsData.h"
#include "hydraulics/bas_SectpropsKeisan.h"
#include "hydraulics/SectpropsNenpoFile.h"
#include "river/bas_K_Danmensu.h"
#include "river/KDataFile.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::hydraulics {
namespace {

using testing_support::TempFolder;
namespace levels = bas_SectpropsData;
namespace keisan = bas_SectpropsKeisan;

// A rectangular flow section 10 m wide between its area-range points, bed `bed`, banks
// `bank` high.
void addBox(std::vector<std::string>& lines, const std::string& name, const std::string& bed, const std::string& bank,
            bool withRange = true)
{
    // The header holds the name, a position of 0 and the bank height twice. Bed and bank are
    // written as the caller's text, so no number formatting comes between a test and its section.
    lines.push_back(name + ",0," + bank + "," + bank + ",0,2026.04.01");
    // Code 63 marks an area-range point. With withRange false only this first one becomes a plain
    // 2. The point at 10 keeps its 63, so the section has one range point instead of the two that
    // level creation asks for.
    lines.push_back((withRange ? "63, 0, " : " 2, 0, ") + bank);
    lines.push_back(" 2, 0, " + bed);
    lines.push_back(" 2, 10, " + bed);
    lines.push_back("63, 10, " + bank);
    lines.push_back("99,          ,");
}

// One section for putStations. Bed and bank are text because they go straight into the result
// file, while hwl is a number because it goes into the station record. An hwl of 0 means the
// station has no planned high water level.
struct LevelStation {
    std::string name, bed, bank;
    double hwl;
    bool withRange = true;
};

// Gives each test its own temporary folder as the site. The site state is global, so it is reset
// before and after a test; otherwise a folder set by one test would still be in force in the next.
class SectionCharacteristicsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = site_.path().string() + "/";
    }
    void TearDown() override { site::resetState(); }

    // Writes the two files a run reads together: the section results as text and the station
    // records as binary. They are paired by order, so the k-th station of the text file owns
    // record k, counted from 1.
    void putStations(const std::vector<LevelStation>& stations)
    {
        std::vector<std::string> lines = {"一級河川"};
        river::KDataFile records(site_.path());
        int k = 0;
        for (const LevelStation& s : stations) {
            addBox(lines, s.name, s.bed, s.bank, s.withRange);
            river::KDataRecord r;
            r.StationName = s.name;
            r.PlanHWL = s.hwl;
            // A mean bed that none of the sections here would produce. Reading 7.5 back later
            // shows that a calculation left the record alone, and another value shows that it
            // wrote there.
            r.MeanBed = 7.5;
            records.put(++k, r);
        }
        lines.push_back(",,,,,,,,,** END **");
        text::atomicWriteLines(site_ / river::kSectionResultFile, lines);
        records.save();
    }
    std::vector<std::string> lines(const char* name) const { return text::readLines(site_ / name); }
    // Reads the stored mean bed from the raw file instead of through KDataFile, which pins its
    // place on disk at byte 206 of the record. Records count from 1, and the file must already
    // hold the one asked for. The value is copied with memcpy because that offset is not aligned
    // for a double.
    double meanBedBytes(int record) const
    {
        const std::string bytes = text::readBytes(site_ / river::kStationRecordFile);
        double v = 0;
        std::memcpy(&v, bytes.data() + (record - 1) * river::kKDataRecordLength + 206, sizeof v);
        return v;
    }

    TempFolder site_;
};

TEST(WaterLevels, FirstLevelIsTheLowestPitchMultipleAboveTheBed)
{
    // The first level lies strictly above the bed: a bed of 10.00 with pitch 1 gives 11, not 10.
    // Rounding goes upward for negative beds too, so -1.50 gives -1 and -1.00 gives 0.
    struct Case {
        double bed, pitch, first;
    } cases[] = {{10.23, 1.0, 11}, {10.00, 1.0, 11}, {-1.00, 1.0, 0}, {-1.50, 1.0, -1}, {10.0005, 0.5, 10.5},
                 {0, 0.25, 0.25}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(levels::FirstLevel(c.bed, c.pitch), c.first) << c.bed << " / " << c.pitch;
}

TEST(WaterLevels, PlannedHighWaterLevelStandsInPlaceAmongTheLevels)
{
    // Joins the levels into one string and puts an H behind a row that has a remark, so a single
    // comparison checks order, duplicates and the place of the planned level.
    auto text = [](const std::vector<levels::LevelRow>& rows) {
        std::string s;
        for (const auto& r : rows)
            s += text::writeNumber(r.level) + (r.remark.empty() ? "" : "H") + " ";
        return s;
    };
    // H.W.L between two levels; on a level (which gives way); below the first level; none.
    EXPECT_EQ(text(levels::StationLevels(10.23, 12.5, 15, 1.0)), "11 12 12.5H 13 14 15 ");
    // The planned level 13 is also a multiple of the pitch. It appears once, with the remark, and
    // the plain 13 is dropped. The top level 16 is itself a multiple and is included.
    EXPECT_EQ(text(levels::StationLevels(10.23, 13, 16, 1.0)), "11 12 13H 14 15 16 ");
    EXPECT_EQ(text(levels::StationLevels(10.23, 10.5, 13, 1.0)), "10.5H 11 12 13 ");
    // A planned level of 10000 stands for none here. Levels stop at the last multiple not above
    // the top, so a top of 12.8 ends the list at 12.
    EXPECT_EQ(text(levels::StationLevels(10.23, 10000, 12.8, 1.0)), "11 12 ");
    // A first level above the top is still written.
    EXPECT_EQ(text(levels::StationLevels(10.23, 10000, 10.5, 1.0)), "11 ");
}

TEST_F(SectionCharacteristicsTest, CreationWritesABlockPerStation)
{
    // The three stations share bed and bank and differ in what steers creation: a planned level of
    // 12.5, a missing range point, and no planned level. With the planned level the rows run on to
    // 15, above the bank of 13; without it they end at 13.
    putStations({{"No.1", "10.23", "13", 12.5}, {"NoRange", "10.23", "13", 12.5, false}, {"No.3", "10.23", "13", 0}});
    std::vector<int> reached;
    const auto out = levels::CreateLevelData(site_.path(), "作業", "一級河川", 1.0, [&](int k) { reached.push_back(k); });
    ASSERT_FALSE(out.error) << out.error->description();
    EXPECT_EQ(reached, (std::vector<int>{1, 2, 3}));
    // Line numbers run on through the whole file and do not restart per station. A row without a
    // level closes each block. NoRange still gets its heading and closing row, which keeps the
    // blocks in step with the stations of the section results.
    EXPECT_EQ(lines(levels::kLevelDataFile),
              (std::vector<std::string>{
                  "         ※※  河川断面特性計算データ作成  ※※     [ SectpropsData.dat ]",
                  "作業名 ： 作業",
                  "河川名 ： 一級河川",
                  "     0,",
                  "     1, No.1      ,    水  位  摘  要",
                  "     2,           ,    11.000,           ,",
                  "     3,           ,    12.000,           ,",
                  "     4,           ,    12.500, H.W.L     ,",
                  "     5,           ,    13.000,           ,",
                  "     6,           ,    14.000,           ,",
                  "     7,           ,    15.000,           ,",
                  "     8,           ,          ,           ,",
                  "     9, NoRange   ,    水  位  摘  要",
                  "    10,           ,          ,           ,",
                  // No planned level: up to the section's highest point, no H.W.L row.
                  "    11, No.3      ,    水  位  摘  要",
                  "    12,           ,    11.000,           ,",
                  "    13,           ,    12.000,           ,",
                  "    14,           ,    13.000,           ,",
                  "    15,           ,          ,           ,",
                  "    16,,,,*** DATA END ***",
              }));
    // The count includes the planned level: No.1 has five multiples from 11 to 15 plus 12.5, which
    // makes 6. A station without its range points is reported in the list and does not stop the
    // run.
    EXPECT_EQ(out.list, (std::vector<std::string>{" 測点名[ No.1 ]   6 水位作成",
                                                  " 測点名[ NoRange ]  河積範囲位置 ２ヶ無し",
                                                  " 測点名[ No.3 ]   3 水位作成", "", " 断面特性水位データ 作成終了", ""}));
    EXPECT_EQ(river::bas_K_Danmensu::CountSections(site_.path()), 3);
}

TEST_F(SectionCharacteristicsTest, StationsOfMoreThanAThousandLevelsAreWarnedOf)
{
    // With bed 0 and pitch 1 the levels start at 1, so a bank of 1000.5 gives 1 to 1000 and a bank
    // of 1001 gives one level more.
    putStations({{"No.1", "0", "1000.5", 0}, {"No.2", "0", "1001", 0}});
    const auto out = levels::CreateLevelData(site_.path(), "w", "r", 1.0);
    ASSERT_FALSE(out.error);
    EXPECT_EQ(out.list, (std::vector<std::string>{" 測点名[ No.1 ]1000 水位作成", " 測点名[ No.2 ]1001 水位作成", "",
                                                  " 水位の数が1000以上の断面が有ります。", " 計算はできますが、Ｈ－Ａ 曲線が",
                                                  "         正常に表示できないかもしれません。", ""}));
}

TEST_F(SectionCharacteristicsTest, CalculationBooksTheLevelsAndStoresTheMeanBed)
{
    // The bed is 100 and the width 10, so the area at a level is ten times its height above 100.
    // Level creation has to run first, because the calculation reads its levels from the file
    // written there.
    putStations({{"No.1", "100", "105", 102}});
    ASSERT_FALSE(levels::CreateLevelData(site_.path(), "w", "一級河川", 1.0).error);
    std::vector<int> reached;
    const auto out = keisan::Calculate(site_.path(), 3, [&](int k) { reached.push_back(k); });
    ASSERT_FALSE(out.error) << out.error->description();
    ASSERT_FALSE(out.box);
    EXPECT_FALSE(out.abort);
    EXPECT_EQ(reached, std::vector<int>{1});
    EXPECT_EQ(out.list, (std::vector<std::string>{" 測点名 [ No.1       ] 処理終了", "",
                                                  " 河川断面特性計算が正常終了しました。", ""}));

    // Columns are level, area and remark; 102 gives 10 x 2 = 20. The first \",,\" closes the
    // station and the second closes the file after a complete run.
    EXPECT_EQ(lines(keisan::kCurveFile),
              (std::vector<std::string>{"\"No.1      \"", "101,10,\"\"", "102,20,\"H.W.L\"", "103,30,\"\"", "104,40,\"\"",
                                        "105,50,\"\"", ",,", ",,"}));
    // Columns are level, area, width, mean depth and remark. Depth is area over width, so 105
    // gives 50 / 10 = 5.
    EXPECT_EQ(lines(keisan::kNenpoFile),
              (std::vector<std::string>{"\"No.1      \"", "101,10,10,1,\"\"", "102,20,10,2,\"H.W.L\"", "103,30,10,3,\"\"",
                                        "104,40,10,4,\"\"", "105,50,10,5,\"\"", ",,,,"}));
    const auto book = lines(keisan::kBookFile);
    ASSERT_EQ(book.size(), 14u);
    EXPECT_EQ(book[0], "");
    EXPECT_EQ(book[1].substr(100), "Page   1");
    EXPECT_EQ(book[3], "                                              河  川  断  面  特  性  計  算");
    EXPECT_EQ(book[4], "                 河川名：一級河川");
    EXPECT_EQ(book[6], "                 測点名 [ No.1       ]                                                 最低河床高 =  100.00");
    // Range points 10 m apart, bed 100, level 102: A 20, B 10, S 14.
    const std::string hwlRow =
        "                 102.000      20.000    10.000    14.000    2.000    1.429    100.000    100.571  H.W.L     ";
    // The later columns follow from A, B and S: A/B = 20 / 10 = 2.000 and A/S = 20 / 14 = 1.429.
    // Then come the level less each of them, 102 - 2 = 100.000 and 102 - 1.429 = 100.571.
    EXPECT_EQ(book[10], hwlRow);
    EXPECT_EQ(meanBedBytes(1), 100.0);
    // Columns 74 to 84 of the row hold the level less A/B, so the mean bed in the station record
    // is the same figure that the book prints for the H.W.L row.
    EXPECT_EQ(text::Val(hwlRow.substr(74, 11)), meanBedBytes(1));
}

TEST_F(SectionCharacteristicsTest, WholeNumberDecimalsAndLevelsAtOrBelowTheBed)
{
    putStations({{"No.1", "100", "115", 0}});
    // The level file is written by hand because creation gives no level at or below the bed. The
    // three levels lie below, at and above the bed of 100.
    text::atomicWriteLines(site_ / levels::kLevelDataFile,
                           {"banner", "作業名 ： w", "河川名 ：  川 ", "     0,", "     1, No.1      ,    水  位  摘  要",
                            "     2,           ,    99.000,           ,", "     3,           ,   100.000,           ,",
                            "     4,           ,   112.340, h.w.l     ,", "     5,           ,          ,           ,",
                            "     6,,,,*** DATA END ***"});
    const auto out = keisan::Calculate(site_.path(), 0);
    ASSERT_FALSE(out.error) << out.error->description();
    // The level below the bed is written nowhere; at the bed everything is 0.
    EXPECT_EQ(lines(keisan::kCurveFile),
              (std::vector<std::string>{"\"No.1      \"", "100,0,\"\"", "112.34,123,\"h.w.l\"", ",,", ",,"}));
    // The depth comes from the rounded figures: 123.4 is first rounded to 123, and 123 / 10 gives
    // 12.3 instead of 12.34. The book's 3.51 likewise is 123 / 35, where the unrounded values
    // would give 3.56.
    EXPECT_EQ(lines(keisan::kNenpoFile)[2], "112.34,123,10,12.3,\"h.w.l\"");
    const auto book = lines(keisan::kBookFile);
    EXPECT_EQ(book[4], "                 河川名：川");
    // At the bed, area, width and perimeter are all 0. Both ratios are then written as 0 instead
    // of being divided, and the last two columns repeat the level itself.
    EXPECT_EQ(book[9], "                 100.000           0         0         0     0.00     0.00     100.00     100.00            ");
    // A 123.4, B 10, S 34.68 print whole; the ratios keep 2 decimals.
    EXPECT_EQ(book[10], "                 112.340         123        10        35    12.30     3.51     100.04     108.83  h.w.l     ");
    // A remark that is not exactly "H.W.L" leaves the station's mean bed alone.
    EXPECT_EQ(meanBedBytes(1), 7.5);
}

TEST_F(SectionCharacteristicsTest, RatioDecimalsFollowTheChosenDecimals)
{
    for (int d : {1, 2, 3}) {
        // The arguments are level, area, width, perimeter and decimals. The ratios take three
        // decimals only when three are chosen and two otherwise, while the area follows the chosen
        // number exactly.
        const auto v = keisan::Characteristics(12, 20.1234, 10.4321, 14.5555, d);
        const std::string row = keisan::BookRow(v, "", d);
        SCOPED_TRACE(d);
        EXPECT_EQ(row.substr(56, 9), d == 3 ? "    1.929" : "     1.93");
        EXPECT_EQ(row.substr(24, 12), d == 1 ? "        20.1" : d == 2 ? "       20.12" : "      20.123");
    }
}

TEST_F(SectionCharacteristicsTest, StationNamesOfDataAndResultsMustPair)
{
    // The second station is No.2 in the section results but No.9 in the level file. Stations and
    // blocks are paired by order and then compared by name, so the first pair is finished before
    // the mismatch is met.
    putStations({{"No.1", "100", "105", 0}, {"No.2", "100", "105", 0}});
    text::atomicWriteLines(site_ / levels::kLevelDataFile,
                           {"b", "w", "河川名 ： 川", "     0,", "     1, No.1      ,    水  位  摘  要",
                            "     2,           ,   101.000,           ,", "     3,           ,          ,           ,",
                            "     4, No.9      ,    水  位  摘  要", "     5,           ,   101.000,           ,",
                            "     6,           ,          ,           ,", "     7,,,,*** DATA END ***"});
    const auto out = keisan::Calculate(site_.path(), 3);
    ASSERT_TRUE(out.box);
    EXPECT_EQ(out.box->title, "データエラー");
    EXPECT_EQ(out.box->text, "河床データ 測点名[ No.2       ]\n水位データ 測点名[ No.9       ]\n\nが対応しない !!");
    // The list of the stations done is still shown.
    EXPECT_FALSE(out.abort);
    EXPECT_EQ(out.list, std::vector<std::string>{" 測点名 [ No.1       ] 処理終了"});
    // The finished station stays in the curve file with its closing line. The second \",,\" of a
    // complete run is absent because the calculation stopped before the end.
    EXPECT_EQ(lines(keisan::kCurveFile), (std::vector<std::string>{"\"No.1      \"", "101,10,\"\"", ",,"}));
}

TEST_F(SectionCharacteristicsTest, ABlockHoldsAtMostTenThousandLevels)
{
    // The bank of 20000 lies above every level used, so only the number of levels decides the
    // outcome.
    putStations({{"No.1", "0", "20000", 0}});
    for (int n : {10000, 10001}) {
        std::vector<std::string> data = {"b", "w", "河川名 ： 川", "     0,", "     1, No.1      ,    水  位  摘  要"};
        for (int i = 1; i <= n; ++i)
            data.push_back(levels::LevelLine(i + 1, {static_cast<double>(i), ""}));
        // The block heading has number 1 and the n levels take 2 to n + 1, which leaves n + 2 for
        // the closing row and n + 3 for the end line.
        data.push_back(levels::SeparatorLine(n + 2));
        data.push_back(levels::EndLine(n + 3));
        text::atomicWriteLines(site_ / levels::kLevelDataFile, data);
        const auto out = keisan::Calculate(site_.path(), 3);
        SCOPED_TRACE(n);
        if (n == 10000) {
            EXPECT_FALSE(out.box);
            EXPECT_FALSE(out.abort);
            // The name line, 10000 levels and the two closing lines make 10003.
            EXPECT_EQ(lines(keisan::kCurveFile).size(), 10003u);
        } else {
            ASSERT_TRUE(out.box);
            EXPECT_EQ(out.box->title, "データエラー");
            EXPECT_EQ(out.box->text, "測点名 [ No.1 ]\n\n水位データ  Over Flow !!  Max= 10000点");
            // Too many levels set abort, unlike a name mismatch, which shows its box but leaves
            // abort false.
            EXPECT_TRUE(out.abort);
        }
    }
}

TEST_F(SectionCharacteristicsTest, AStationLongerThanAPageRepeatsItsHeadersOnTheNext)
{
    putStations({{"No.1", "0", "60", 0}, {"No.2", "0", "3", 0}});
    ASSERT_FALSE(levels::CreateLevelData(site_.path(), "w", "川", 1.0).error);
    ASSERT_FALSE(keisan::Calculate(site_.path(), 3).abort);
    const auto book = lines(keisan::kBookFile);
    // Line indexes of the form feeds and of the No.1 headings. A page break inside the station
    // shows as a second heading, and the distances between the indexes give the rows on each page.
    std::vector<size_t> feeds, headers;
    for (size_t i = 0; i < book.size(); ++i) {
        if (book[i] == "\f")
            feeds.push_back(i);
        if (book[i].find("測点名 [ No.1") != std::string::npos)
            headers.push_back(i);
    }
    // 60 levels: 43 rows under the first header fill the page (4 + 43 = 47); the other
    // 17 follow the repeated headers on page 2, where No.2 (3 levels) still fits.
    ASSERT_EQ(feeds.size(), 1u);
    ASSERT_EQ(headers.size(), 2u);
    EXPECT_EQ(feeds[0], headers[0] + 3 + 43);
    EXPECT_EQ(book[feeds[0] + 1].substr(100), "Page   2");
    EXPECT_EQ(headers[1], feeds[0] + 6);
    EXPECT_EQ(book[headers[1] + 3 + 17], "");
    // A blank line ends No.1 and the heading of No.2 stands two lines below it, with no form feed
    // between, since the station fits on the page.
    EXPECT_NE(book[headers[1] + 3 + 17 + 2].find("測点名 [ No.2"), std::string::npos);
}

// The table as other tools write it: a remark left empty with or without quotes is read;
// a level line of four items is refused by its line.
TEST(SectpropsNenpoReader, TakesAnEmptyRemarkWithOrWithoutQuotes)
{
    testing_support::TempFolder temp;
    text::atomicWriteLines(temp.path() / keisan::kNenpoFile,
                           {"\"NO.1      \"", "10.50,12.3,8.20,1.5,", "11.00,20.1,9.10,2.25,\"\"",
                            "12.00,31,10,3.1,\"H.W.L\"", ",,,,"});
    const auto stations = readSectpropsNenpo(temp.path());
    ASSERT_EQ(stations.size(), 1u);
    ASSERT_EQ(stations[0].levels.size(), 3u);
    const NenpoLevel& first = stations[0].levels[0];
    // Level and width are kept as text, so the trailing zero of 10.50 survives; the depth is read
    // as a number.
    EXPECT_EQ(first.level, "10.50");
    EXPECT_EQ(first.width, "8.20");
    EXPECT_DOUBLE_EQ(first.depth, 1.5);
    EXPECT_EQ(first.remark, "");
    EXPECT_EQ(stations[0].levels[2].remark, "H.W.L");

    // Without the trailing comma the line has four items instead of five. An empty remark must
    // therefore still have its comma.
    text::atomicWriteLines(temp.path() / keisan::kNenpoFile, {"\"NO.1      \"", "10.50,12.3,8.20,1.5", ",,,,"});
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readSectpropsNenpo(temp.path()); },
                                                       keisan::kNenpoFile, 2, ""),
              "（項目が 5 個のはずが 4 個です）");

    // The closing \",,,,\" is missing. The reader refuses the file instead of returning the levels
    // read so far, and it names the last line, 2.
    text::atomicWriteLines(temp.path() / keisan::kNenpoFile, {"\"NO.1      \"", "10.50,12.3,8.20,1.5,"});
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { readSectpropsNenpo(temp.path()); },
                                                       keisan::kNenpoFile, 2, ""),
              "（距離標 [ NO.1 ] の水位の途中でファイルが終わっています）");
}

}  // namespace
}  // namespace zv::hydraulics
