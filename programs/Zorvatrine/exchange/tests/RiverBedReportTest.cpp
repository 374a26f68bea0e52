// The river-bed annual report: the year and month typed in packed form, the cells of the
// marker rows and level blocks, blocks of more than 17 levels, the page break after 15
// blocks, and the damaged or short input that stops a report before it is written.
#include "FaultInjection.h"
#include "hydraulics/bas_SectpropsKeisan.h"
#include "river/KDataFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "Zorvatrine/exchange/bas_K_Nenpo.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace zv::zorvatrine::exchange {
namespace {

namespace N = bas_K_Nenpo;
namespace ts = zv::testing_support;

struct Level {
    double level;
    int area, width;
    double depth;
    const char* remark;
};
struct Block {
    const char* name;
    std::vector<Level> levels;
};

// The table as the section characteristics write it.
void writeNenpoTable(const std::filesystem::path& site, const std::vector<Block>& blocks)
{
    std::vector<std::string> lines;
    for (const Block& b : blocks) {
        lines.push_back(zv::text::writeItems({std::string(b.name)}));
        for (const Level& l : b.levels)
            lines.push_back(zv::text::writeItems({l.level, l.area, l.width, l.depth, l.remark}));
        lines.push_back(",,,,");
    }
    zv::text::atomicWriteLines(site / zv::hydraulics::bas_SectpropsKeisan::kNenpoFile, lines);
}

zv::river::KDataRecord station(const char* name, double td, double left, double right)
{
    zv::river::KDataRecord r;
    r.StationName = name;
    r.ThalwegTD = td;
    r.LeftBankTD = left;
    r.RightBankTD = right;
    return r;
}

std::vector<Level> levels(int n)
{
    std::vector<Level> out;
    for (int i = 0; i < n; ++i)
        out.push_back({10.0 + i, 5 * i, 2 * i, 0.5, ""});
    return out;
}

class RiverBedReportTest : public ::testing::Test {
protected:
    std::vector<std::string> report(const N::NenpoHeader& h = {"国土交通省 中部地方整備局", "令和", 1.05, "天　竜　川"})
    {
        pages = N::MakeNenpoCsv(site.path(), h);
        return zv::text::readLines(site.path() / N::kCsvFile);
    }
    ts::TempFolder site;
    int pages = 0;
};

TEST(RiverBedReportYearMonth, PackedYearAndMonth)
{
    const struct {
        double typed;
        int year, month;
    } cases[] = {{1.05, 1, 5}, {3.1, 3, 10}, {3.01, 3, 1}, {30.12, 30, 12}, {12, 12, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const N::YearMonth ym = N::SplitYearMonth(c.typed);
        EXPECT_EQ(ym.year, c.year);
        EXPECT_EQ(ym.month, c.month);
    }
    N::NenpoWriter w;
    w.PrintNenpoHeader("九州", "令和", 1, 5, "筑後川");
    w.PrintNenpoHeader("九州", "平成", 31, 10, "筑後川");
    EXPECT_EQ(w.lines()[0], "九州,,,河   床   年   報,,,,,,,,令和 元 年 5 月  実  測       河川名     筑後川,,,,,,,");
    EXPECT_EQ(w.lines()[4], "九州,,,河   床   年   報,,,,,,,,平成 31 年 10 月  実  測       河川名     筑後川,,,,,,,");
    EXPECT_EQ(w.NenpoPageCount, 2);
}

TEST_F(RiverBedReportTest, MarkerRowsAndLevelBlocks)
{
    zv::river::KDataRecord first = station("No.0", 0, 2.4, 1.6);
    first.PileSpacing = 152.25;
    first.LeftPileHead = 101.5;
    first.RightPileHead = 102.125;
    first.SectionWidth = 160.5;   // halves go to the even neighbour
    first.LeftLeveeHeight = 104.256;
    first.PlanHWL = 103.2;
    first.PlanDischarge = 0;      // not given: empty cell
    first.Roughness = 0.035;
    first.LowestBed = 0;          // always written
    first.PlanBed = 95.5;
    zv::river::KDataRecord second = station("No.1", 200.5, 198.5, 203.5);
    second.PlanDischarge = 2500.5;
    second.Roughness = 0.0000005;   // below what the roughness column shows
    second.SectionWidth = 161.5;
    zv::river::writeKDataRecords(site.path(), {first, second});
    writeNenpoTable(site.path(), {{"No.0      ", {{96.2, 12, 30, 0.4, ""}, {103.2, 640, 180, 3.5625, "H.W.L"}}}, {"No.1", {}}});

    const auto lines = report();
    EXPECT_EQ(pages, 1);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "国土交通省 中部地方整備局,,,河   床   年   報,,,,,,,,令和 元 年 5 月  実  測       河川名     天　竜　川,,,,,,,");
    EXPECT_EQ(lines[4], "距離標,0,0,152.250,101.500,102.125,2,0,2,0,160,104.26,,,103.20,,0.035,0.00,95.50");
    const std::string rest(15, ',');   // the 15 level cells not read
    EXPECT_EQ(lines[5], ",水  位,96.2,103.20" + rest);
    EXPECT_EQ(lines[6], "No.0,河  積,12,640" + rest);
    EXPECT_EQ(lines[7], ",水面巾,30,180" + rest);
    EXPECT_EQ(lines[8], ",径  深,0.40,3.56" + rest);
    // Intervals from the marker before, halves to the even neighbour; a marker without
    // levels has no level rows.
    EXPECT_EQ(lines[9], "距離標,200,200,0.000,0.000,0.000,198,196,204,202,162,,,,,2500,,0.00,");
}

TEST_F(RiverBedReportTest, LongBlocksAndTheSecondPage)
{
    // 17 levels fill one block; 18 begin a second one under a marker line without a name.
    std::vector<zv::river::KDataRecord> records = {station("A", 0, 0, 0), station("B", 100, 100, 100)};
    std::vector<Block> blocks = {{"A", levels(17)}, {"B", levels(18)}};
    for (int i = 0; i < 13; ++i) {
        records.push_back(station("C", 200.0 + i, 0, 0));
        blocks.push_back({"C", levels(1)});
    }
    zv::river::writeKDataRecords(site.path(), records);
    writeNenpoTable(site.path(), blocks);

    const auto lines = report();
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(lines[5], ",水  位,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26");
    EXPECT_EQ(lines[9].rfind("距離標,100,100,", 0), 0u);
    EXPECT_EQ(lines[14], "距離標,,,,,,,,,,,,,,,,,,");
    EXPECT_EQ(lines[15], ",水  位,27" + std::string(16, ','));
    EXPECT_EQ(lines[16], ",河  積,85" + std::string(16, ','));   // the name stands in the first block only
    // Blocks 1 to 15 fill the first page; the 16th marker row opens the second.
    const size_t secondPage = 4 + 5 + 5 + 5 + 12 * 5;
    ASSERT_EQ(lines.size(), secondPage + 4 + 5);
    EXPECT_EQ(lines[secondPage - 5].rfind("距離標,211,", 0), 0u);
    EXPECT_EQ(lines[secondPage], lines[0]);
    EXPECT_EQ(lines[secondPage + 4].rfind("距離標,212,1,", 0), 0u);
}

// A section width or a distance beyond the report's whole numbers is refused naming the
// marker, never with the bare overflow, and the report before stays.
TEST_F(RiverBedReportTest, AValueBeyondTheWholeNumbersIsRefusedNamingTheMarker)
{
    zv::text::atomicWriteLines(site.path() / N::kCsvFile, {"earlier report"});
    for (const auto& [width, td] : {std::pair{40000.0, 0.0}, std::pair{160.0, 3e9}}) {
        SCOPED_TRACE(width);
        zv::river::KDataRecord wide = station("No.0", td, 0, 0);
        wide.SectionWidth = width;
        zv::river::writeKDataRecords(site.path(), {wide});
        writeNenpoTable(site.path(), {{"No.0", {}}});
        try {
            report();
            ADD_FAILURE() << "no error";
        } catch (const zv::text::RuntimeError& e) {
            EXPECT_EQ(e.description(), "オーバーフローしました。\n距離標 [ No.0 ] の値が大きすぎます。河川横断の結果を確かめてください。");
        }
        EXPECT_EQ(zv::text::readLines(site.path() / N::kCsvFile), std::vector<std::string>{"earlier report"});
    }
}

TEST_F(RiverBedReportTest, ShortOrDamagedInputWritesNothing)
{
    zv::text::atomicWriteLines(site.path() / N::kCsvFile, {"earlier report"});
    zv::river::writeKDataRecords(site.path(), {station("No.0", 0, 0, 0)});
    const struct {
        const char* what;
        std::vector<std::string> table;
        const char* names;
    } cases[] = {
        {"more markers than station records", {"\"No.0\"", ",,,,", "\"No.1\"", ",,,,"}, "No.1"},
        {"a table that ends inside a block", {"\"No.0\"", "96.2,12,30,.4,\"\""}, "No.0"},
        {"a level line of three items", {"\"No.0\"", "96.2,12,30", ",,,,"}, "2 行目"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        zv::text::atomicWriteLines(site.path() / zv::hydraulics::bas_SectpropsKeisan::kNenpoFile, c.table);
        try {
            report();
            ADD_FAILURE() << "no error";
        } catch (const zv::text::RuntimeError& e) {
            EXPECT_NE(e.description().find(c.names), std::string::npos) << e.description();
        }
        EXPECT_EQ(zv::text::readLines(site.path() / N::kCsvFile), std::vector<std::string>{"earlier report"});
    }
    EXPECT_EQ(N::MissingResults(site.path()), "");
    std::filesystem::remove(site.path() / zv::hydraulics::bas_SectpropsKeisan::kNenpoFile);
    EXPECT_EQ(N::MissingResults(site.path()), "断面特性");
    std::filesystem::remove(site.path() / zv::river::kStationRecordFile);
    EXPECT_EQ(N::MissingResults(site.path()), "河川横断");
}

// The report and the fresh copy of the base sheet go in together: on a disk with room for
// either of them but not for both, neither replaces the earlier one (the edited workbook
// is never lost beside an old report), and the fault is raised for the box.
TEST_F(RiverBedReportTest, ReportAndBookAreReplacedTogetherOrNotAtAll)
{
    zv::text::atomicWriteLines(site.path() / N::kCsvFile, {"earlier report"});
    ts::putBytes(site.path() / N::kSiteBook, "edited book");
    const std::vector<std::string> lines(200, std::string(40, 'x'));
    const zv::text::FileBytes book{site.path() / N::kSiteBook, std::string(12288, 'b')};
    {
        ts::SmallDisk disk(site.path(), 12288);
        if (!disk.available())
            GTEST_SKIP() << "this machine does not let a test mount a small disk";
        EXPECT_THROW(N::WriteNenpoWithBook(site.path(), lines, book), zv::text::RuntimeError);
        EXPECT_EQ(ts::fileBytes(site.path() / N::kSiteBook), "edited book");
        EXPECT_EQ(zv::text::readLines(site.path() / N::kCsvFile), std::vector<std::string>{"earlier report"});
    }
    N::WriteNenpoWithBook(site.path(), lines, book);
    EXPECT_EQ(ts::fileBytes(site.path() / N::kSiteBook), book.bytes);
    EXPECT_EQ(zv::text::readLines(site.path() / N::kCsvFile), lines);
}

}  // namespace
}  // namespace zv::zorvatrine::exchange
