// The ruled longitudinal results table: its page geometry (every table line 102 bytes of
// CP932, 34 row slots a page), the single distances between marked stations, and routes
// of a work file from several routes.
#include "FaultInjection.h"
#include "route/bas_JyudanWakuSeika.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cstdio>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zv::route {
namespace {

using zv::testing_support::fileBytes;
using zv::testing_support::putBytes;
using zv::testing_support::TempFolder;

const std::string kBlankRow = "┃                │          │            │          │          │                    ┃";

struct Page {
    std::string route;                    // the route line, trimmed
    std::vector<std::string> rows;        // the 34 row slots, without the indent
};

class RuledTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = folder.path().string() + "/";
    }
    void work(const std::vector<std::string>& lines)
    {
        std::string bytes;
        for (const auto& l : lines)
            bytes += text::toCp932(l) + "\r\n";
        putBytes(folder.path() / "JyudanKekka.sav", bytes);
    }
    // Makes the table and splits it into pages, checking the frame of every page.
    std::vector<Page> make()
    {
        const auto fault = bas_JyudanWakuSeika::MakeRuledTable(folder.path());
        EXPECT_FALSE(fault) << fault->description();
        EXPECT_FALSE(std::filesystem::exists(folder.path() / "JyudanKekka.sav"));
        const std::string bytes = fileBytes(folder.path() / "JyudanWakuSeika.txt");
        std::vector<std::string> lines;  // CP932 lines
        for (size_t at = 0; at < bytes.size();) {
            const size_t end = bytes.find("\r\n", at);
            EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
            if (end == std::string::npos)
                break;
            lines.push_back(bytes.substr(at, end - at));
            at = end + 2;
        }
        std::vector<Page> pages;
        EXPECT_EQ(lines.at(0), "");
        size_t i = 1;
        while (i < lines.size()) {
            SCOPED_TRACE("page " + std::to_string(pages.size() + 1));
            if (!pages.empty()) {
                EXPECT_EQ(lines[i++], "\f");
            }
            char pageLine[120];
            std::snprintf(pageLine, sizeof pageLine, "%100sPage%4zu", "", pages.size() + 1);
            EXPECT_EQ(lines[i], pageLine);
            EXPECT_EQ(lines[i + 1], "");
            EXPECT_EQ(text::fromCp932(lines[i + 2]), std::string(44, ' ') + "　  縦  断  測  量  成  果  表");
            Page page;
            page.route = text::fromCp932(lines[i + 4]);
            EXPECT_EQ(page.route.substr(0, 12), std::string(12, ' '));
            page.route = page.route.substr(12);
            i += 5;
            // Top rule, titles, units, a rule, then 34 slots each followed by a rule: 72 lines.
            for (size_t k = 0; k < 72; ++k) {
                const std::string& l = lines.at(i + k);
                EXPECT_EQ(l.size(), 102u) << text::fromCp932(l);
                EXPECT_EQ(l.substr(0, 10), std::string(10, ' '));
                if (k >= 4 && k % 2 == 0)
                    page.rows.push_back(text::fromCp932(l.substr(10)));
            }
            EXPECT_EQ(text::fromCp932(lines.at(i + 71)).substr(10, 3), "┗");
            i += 72;
            pages.push_back(page);
        }
        return pages;
    }
    TempFolder folder;
};

std::string row(int i) { return "No." + std::to_string(i) + "          ,      " + std::to_string(20 * i) + ".000,      10.00,     10.150,"; }

TEST_F(RuledTable, AHeadingAloneGivesOnePageOfThirtyFourBlankRows)
{
    work({"路線名 ： 第一路線"});
    const auto pages = make();
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(pages[0].route, "路線名 ： 第一路線");
    ASSERT_EQ(pages[0].rows.size(), 34u);
    for (const auto& r : pages[0].rows)
        EXPECT_EQ(r, kBlankRow);
}

TEST_F(RuledTable, ThirtyFiveRowsPutOneRowAndThirtyThreeBlanksOnPageTwo)
{
    for (int n : {34, 35}) {
        SCOPED_TRACE(n);
        std::vector<std::string> lines{"路線名 : R"};
        for (int i = 0; i < n; ++i)
            lines.push_back(row(i));
        work(lines);
        const auto pages = make();
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_NE(pages[0].rows[33], kBlankRow);
        const int onSecond = n - 34;
        for (int k = 0; k < 34; ++k)
            EXPECT_EQ(pages[1].rows[k] == kBlankRow, k >= onSecond) << k;
        EXPECT_EQ(pages[1].route, "路線名 : R");
    }
}

TEST_F(RuledTable, SingleDistancesRunBetweenMarkedStationsOnly)
{
    work({"路線名 : R",
          "No.0           ,       0.000,      10.00,     10.150,CO",
          "TP             ,      15.000,           ,     10.500,",      // no ground: not marked
          "No.1           ,      20.000,      10.20,           ,",
          ",,,,",                                                       // block end: blank, base kept
          "No.2           ,      50.000,       0.00,     10.300,",       // a ground of 0: not marked
          "No.3           ,      45.000,      10.40,     10.550,"});     // back along the route: negative
    const auto pages = make();
    ASSERT_EQ(pages.size(), 1u);
    const auto& r = pages[0].rows;
    EXPECT_EQ(r[0], "┃No.0            │    0.000 │      0.000 │   10.150 │    10.00 │CO                  ┃");
    EXPECT_EQ(r[1], "┃TP              │          │     15.000 │   10.500 │     0.00 │                    ┃");
    EXPECT_EQ(r[2], "┃No.1            │   20.000 │     20.000 │          │    10.20 │                    ┃");
    EXPECT_EQ(r[3], kBlankRow);
    EXPECT_EQ(r[4], "┃No.2            │          │     50.000 │   10.300 │     0.00 │                    ┃");
    EXPECT_EQ(r[5], "┃No.3            │   25.000 │     45.000 │   10.550 │    10.40 │                    ┃");
    EXPECT_EQ(r[6], kBlankRow);
}

TEST_F(RuledTable, EachRouteOfAWorkFileFromSeveralRoutesStartsItsOwnPage)
{
    // Two routes, each headed by its own title line: the second title is a route break,
    // not a row, so the rows after it keep their columns.
    work({"路線名 ： R1", "No.0           ,       0.000,      10.00,     10.150,", ",,,,",
          "路線名 ： R2", "No.9           ,     100.000,      11.00,     11.150,", ",,,,"});
    const auto pages = make();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0].route, "路線名 ： R1");
    EXPECT_EQ(pages[1].route, "路線名 ： R2");
    EXPECT_EQ(pages[1].rows[0], "┃No.9            │    0.000 │    100.000 │   11.150 │    11.00 │                    ┃");
    EXPECT_EQ(pages[1].rows[1], kBlankRow);
    EXPECT_EQ(pages[1].rows[2], kBlankRow);
}

TEST_F(RuledTable, FaultsComeBackForTheErrorBox)
{
    EXPECT_EQ(bas_JyudanWakuSeika::MakeRuledTable(folder.path())->number(), text::err::FileNotFound);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "JyudanWakuSeika.txt"));
    // A table of an earlier run, then a work file that cannot be read.
    testing_support::putBytes(folder.path() / "JyudanWakuSeika.txt", "old table\r\n");
    work({"路線名 : R", "No.0           ,       x.000,      10.00,     10.150,"});
    const auto fault = bas_JyudanWakuSeika::MakeRuledTable(folder.path());
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->number(), text::err::TypeMismatch);
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "JyudanKekka.sav"));
    // No table cut short at its page head: the earlier one stays whole.
    EXPECT_EQ(fileBytes(folder.path() / "JyudanWakuSeika.txt"), "old table\r\n");
}

// A disk that fills while the table is written leaves the table before as it was.
TEST_F(RuledTable, AFullDiskLeavesTheTableBefore)
{
    const std::vector<std::string> rows{"路線名 : R", "No.0           ,       0.000,      10.00,     10.150,",
                                        "No.1           ,      20.000,      10.50,           ,"};
    work(rows);
    ASSERT_FALSE(bas_JyudanWakuSeika::MakeRuledTable(folder.path()));
    const std::string table = fileBytes(folder.path() / "JyudanWakuSeika.txt");
    for (const size_t limit : {size_t{1}, table.size() / 2, table.size() - 1}) {
        SCOPED_TRACE(limit);
        testing_support::putBytes(folder.path() / "JyudanWakuSeika.txt", "old table\r\n");
        work(rows);
        std::optional<text::RuntimeError> fault;
        {
            testing_support::FileSizeLimit full(limit);
            fault = bas_JyudanWakuSeika::MakeRuledTable(folder.path());
        }
        ASSERT_TRUE(fault);
        EXPECT_EQ(fault->number(), text::err::DiskFull);
        EXPECT_EQ(fileBytes(folder.path() / "JyudanWakuSeika.txt"), "old table\r\n");
    }
}

}  // namespace
}  // namespace zv::route
