// The two books: the page layout of the centroid-method book (titles by category, 21
// rows a page, the total row) and the simple-method book (three items side by side, the
// categories in their order, pages of 21 rows).
#include "EarthvolumeFixture.h"
#include "HostileFiles.h"
#include "text/Cp932.h"

#include <algorithm>
#include <filesystem>
#include <gmock/gmock.h>

namespace zv::earthvolume::tests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The book split at its form feeds.
std::vector<std::vector<std::string>> pagesOf(const std::vector<std::string>& book)
{
    std::vector<std::vector<std::string>> pages(1);
    for (const std::string& l : book) {
        if (l == "\f")
            pages.emplace_back();
        else
            pages.back().push_back(l);
    }
    if (pages.back().empty())
        pages.pop_back();
    return pages;
}

std::vector<StationData> route(int stations, const std::vector<std::string>& items)
{
    std::vector<StationData> out;
    for (int i = 0; i < stations; ++i) {
        StationData s{"NO." + std::to_string(i), std::to_string(20 * i), "0.00", "0.00", "0.00", {}};
        for (const std::string& item : items)
            s.entries.push_back(area(item, 10.0 + i));
        out.push_back(s);
    }
    return out;
}

long countStarting(const std::vector<std::string>& lines, const std::string& head)
{
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; });
}

class EarthworkBooks : public EarthvolumeTest {};

TEST_F(EarthworkBooks, CentroidBookPageOfEachCategory)
{
    struct Case {
        const char* item;
        const char* title;
        int titleLines;
        const char* valueTitle;
    };
    const Case cases[] = {
        {"C2 片切り掘削", "土　　量　　計　　算　　書", 3, "断面積"},
        {"W3 上層路盤工", "面　　積　　計　　算　　書", 3, "平均幅"},
        {"L  盛土法面整形", "面　　積　　計　　算　　書", 3, "法長"},
        {"X  その他", "面　　積　　計　　算　　書", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        writeData(route(2, {c.item}));
        run(K::CentroidMethod);
        const auto pages = pagesOf(book());
        ASSERT_EQ(pages.size(), 1u);
        const auto& p = pages[0];
        // One empty line opens the book, four open the page.
        ASSERT_GE(p.size(), 8u);
        EXPECT_THAT(std::vector<std::string>(p.begin(), p.begin() + 5), ElementsAre("", "", "", "", ""));
        EXPECT_EQ(p[5], text::Space(70) + c.title + text::Space(50) + "+R : 右回り");
        EXPECT_EQ(p[6].substr(0, 17), text::Space(17));
        EXPECT_THAT(p[6], HasSubstr(K::displayName(c.item)));
        EXPECT_THAT(p[6], ::testing::EndsWith("-R : 左回り"));
        EXPECT_EQ(p[7].rfind("      ┏", 0), 0u);
        EXPECT_EQ(p[8 + c.titleLines].rfind("      ┣", 0), 0u);
        if (c.valueTitle) {
            EXPECT_THAT(p[8] + p[9], HasSubstr(c.valueTitle));
        }
        // 2 rows and the total fill the page to 21 rows with rules and empty rows.
        EXPECT_EQ(countStarting(p, "      ┃"), c.titleLines + 21);
        EXPECT_EQ(p.back().rfind("      ┗", 0), 0u);
    }
    EXPECT_EQ(K::displayName("C2 片切り掘削"), "片切り掘削 C2 ");
    EXPECT_EQ(K::displayName("C  機械掘削"), "機械掘削 C  ");
}

TEST_F(EarthworkBooks, CentroidBookPages)
{
    struct Case {
        int rows;           // data rows
        size_t pages;
        int rowsOnLastPage; // lines with a station cell, the total row included
    };
    const Case cases[] = {{20, 1, 21}, {21, 1, 22}, {22, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        writeData(route(c.rows, {"C  機械掘削"}));
        run(K::CentroidMethod);
        const auto pages = pagesOf(book());
        ASSERT_EQ(pages.size(), c.pages);
        for (const auto& p : pages) {
            EXPECT_EQ(countStarting(p, "      ┏"), 1);  // every page has the full header
            EXPECT_EQ(countStarting(p, "      ┃　測　点"), 1);
        }
        const auto& last = pages.back();
        const long dataRows = std::count_if(last.begin(), last.end(), [](const std::string& l) {
            return l.rfind("      ┃", 0) == 0 && l.find("      ┃　") != 0;
        });
        EXPECT_EQ(dataRows, c.rowsOnLastPage);
        // The total row comes right after a rule.
        const auto total = std::find_if(last.begin(), last.end(), [](const std::string& l) { return l.find("合  計") != std::string::npos; });
        ASSERT_NE(total, last.end());
        EXPECT_EQ((total - 1)->rfind("      ┠", 0), 0u);
        if (c.rows == 22) {
            // The 22nd row opens the second page at its top.
            EXPECT_EQ(cellsOf(*std::find_if(last.begin(), last.end(), [](const std::string& l) {
                          return l.find("NO.") != std::string::npos;
                      }))[0],
                      "NO.21");
        }
    }
}

TEST_F(EarthworkBooks, SimpleBookGroupsThreeItemsOfACategory)
{
    // Four areas, a width and a slope: areas 1-3, area 4 alone, then the slope and
    // width group (W last, in its own file), each group on its own page.
    writeData(route(2, {"C  機械掘削", "W1 棟上抑制層", "B  路床盛土", "L  盛土法面整形", "C1 機械床堀", "B2 埋戻し"}));
    const auto result = run(K::SimpleMethod);
    EXPECT_FALSE(result.dataError);
    EXPECT_EQ(result.listLines.size(), 9u);
    for (const char* w : K::kWorkFiles)
        EXPECT_FALSE(std::filesystem::exists(folder() / w)) << w;
    const auto pages = pagesOf(book());
    ASSERT_EQ(pages.size(), 4u);
    auto nameLine = [](const std::vector<std::string>& p) {
        return *std::find_if(p.begin(), p.end(), [](const std::string& l) { return l.rfind("            ┃　　　　　　　│　　　　　　│　", 0) == 0; });
    };
    auto names = [&](const std::vector<std::string>& p) {
        std::vector<std::string> n;
        for (const std::string& c : cellsOf(nameLine(p)))
            n.push_back(c);
        return n;
    };
    EXPECT_THAT(names(pages[0]), ElementsAre("　　　　　　　", "　　　　　　", "　機械掘削 C", "　路床盛土 B", "　機械床堀 C1"));
    EXPECT_THAT(names(pages[1]), ElementsAre("　　　　　　　", "　　　　　　", "　埋戻し B2", "　", "　"));
    EXPECT_THAT(names(pages[2]), ElementsAre("　　　　　　　", "　　　　　　", "　盛土法面整形 L", "　", "　"));
    EXPECT_THAT(names(pages[3]), ElementsAre("　　　　　　　", "　　　　　　", "　棟上抑制層 W1", "　", "　"));
    EXPECT_EQ(pages[0][5], text::Space(70) + "土　　量　　計　　算　　書");
    EXPECT_EQ(pages[2][4], text::Space(70) + "面　　積　　計　　算　　書");
    // Labels (after the leading empty line of the book, the first page's lines are one
    // further down): a missing item's are full-width blanks.
    EXPECT_THAT(pages[1][9], HasSubstr("断面積 │　 平　均 │ 　体　積 │　　　　　│　　　　　│　　　　　│　　　　　│　　　　　│　　　　　┃"));
    EXPECT_THAT(pages[2][9], HasSubstr("法　長 │　 平　均 │ 　面　積"));
    // Rows: areas 10 and 11 at 20 m: average 10.5, volume 210.0; the first row's
    // distance is 0.0 and its empty cells are blank.
    const auto rowsOf = [](const std::vector<std::string>& p) {
        std::vector<std::vector<std::string>> rows;
        for (const std::string& l : p)
            if (l.rfind("            ┃NO.", 0) == 0 || l.find("合　計") != std::string::npos)
                rows.push_back(cellsOf(l));
        return rows;
    };
    const auto rows = rowsOf(pages[0]);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_THAT(rows[0], ElementsAre("NO.0", "0.0", "10.0", "", "", "10.0", "", "", "10.0", "", ""));
    EXPECT_THAT(rows[1], ElementsAre("NO.1", "20.0", "11.0", "10.50", "210.0", "11.0", "10.50", "210.0", "11.0", "10.50", "210.0"));
    EXPECT_THAT(rows[2], ElementsAre("合　計", "", "", "", "210.0", "", "", "210.0", "", "", "210.0"));
    EXPECT_EQ(countStarting(pages[0], "            ┃"), 3 + 21);
}

TEST_F(EarthworkBooks, SimpleBookTotalsOfATwentyTwoRowGroupOpenAPage)
{
    writeData(route(21, {"C  機械掘削"}));
    run(K::SimpleMethod);
    const auto pages = pagesOf(book());
    ASSERT_EQ(pages.size(), 2u);
    const auto rowLines = [](const std::vector<std::string>& p) {
        std::vector<std::string> rows;
        for (const std::string& l : p)
            if (l.rfind("            ┃NO.", 0) == 0 || l.find("合　計") != std::string::npos)
                rows.push_back(l);
        return rows;
    };
    EXPECT_EQ(rowLines(pages[0]).size(), 21u);
    ASSERT_EQ(rowLines(pages[1]).size(), 1u);
    EXPECT_THAT(rowLines(pages[1])[0], HasSubstr("合　計"));
    EXPECT_EQ(countStarting(pages[1], "            ┏"), 1);
}

// The simple method's work file against damaged files: each row from its own line, as
// the book lays it out.
TEST_F(EarthvolumeTest, WorkFileReadsOrIsRefusedNamingTheLine)
{
    const std::string good = text::toCp932("\"C  機械掘削\"\r\n1,\"NO.0      \",0,10.5,0,0\r\n"
                                           "1,\"NO.1      \",20,14.5,12.25,245.5\r\n6,\"NO.1      \",0,0,0,245.5\r\n");
    const auto file = folder() / K::kWorkFiles[0];
    const auto read = [&] {
        std::string account;
        for (const K::SimpleItem& item : K::readWorkFile(file)) {
            account += item.name + (item.hasTotal ? " total" : "");
            for (const K::SimpleRecord& r : item.rows)
                account += "|" + std::to_string(r.kind) + "," + r.station + "," + text::writeNumber(r.dist) + "," +
                           text::writeNumber(r.value) + "," + text::writeNumber(r.avg) + "," + text::writeNumber(r.result);
        }
        return account;
    };
    testing_support::expectTextReaderSound(file, good, read, true);
    // An item holds no count of its rows: a line more is a row more.
    testing_support::expectRowsRefusedNamingTheLine(file, good, read, {}, {"one extra line after the first"});
}

}  // namespace
}  // namespace zv::earthvolume::tests
