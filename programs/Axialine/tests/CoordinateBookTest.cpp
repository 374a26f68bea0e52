// The coordinate book (labels written into the rows of their points) and the paged
// curve-element table built from the computation's working files.
#include "AxialineFixture.h"
#include "bas_AxialineScan.h"
#include "bas_AxialineYouso.h"
#include "TestFiles.h"
#include "text/RuntimeError.h"

#include <filesystem>

namespace zv::axialine::tests {
namespace {

using bas_AxialineScan::MakeCoordinateBook;
using bas_AxialineYouso::MakeElementTable;

const std::string Row = "              +18.9916             3.9916     1058.9916      10901.6836      20241.6054";

TEST_F(AxialineTest, LabelsGoIntoTheRowsOfTheirPoints)
{
    writeLines(keisan::kCentBook, {"", "head", Row, "(BC1    )", "           NO.53", "(KE1-2  )", "(KA1-1  )",
                                   "short", "(EP     )", "*"});
    MakeCoordinateBook();
    const auto book = lines(bas_AxialineScan::kCoordinateBook);
    const std::vector<std::string> want{
        "", "head", Row.substr(0, 23) + "(BC1    )" + Row.substr(32),
        // A row shorter than the label's columns gets the label right after it; a label
        // after a label joins the first one's line.
        "           NO.53(KE1-2  )", "(KE1-2  )(KA1-1  )", "short(EP     )"};
    EXPECT_EQ(book, want);
    EXPECT_FALSE(std::filesystem::exists(folder() / keisan::kCentBook));
    EXPECT_EQ(Row.size(), book[2].size());
}

TEST_F(AxialineTest, ComputedBookCarriesItsLabelsInTheRows)
{
    writeData({{0, 0, 0}, {500, 0, 1, 0, 100}, {500, 400, 7}});
    ASSERT_FALSE(compute(20, 20).aborted);
    const auto cent = lines(keisan::kCentBook);
    MakeCoordinateBook();
    const auto book = lines(bas_AxialineScan::kCoordinateBook);
    EXPECT_EQ(book.size(), cent.size() - 5 - 1);  // the label lines of BP, BC1, SP1, EC1, EP and "*"
    int labelled = 0;
    for (const auto& l : book) {
        EXPECT_NE(l.rfind("(", 0), 0u) << l;
        EXPECT_NE(l, "*");
        if (l.size() > 32 && l[23] == '(' && l[31] == ')')
            ++labelled;
    }
    EXPECT_EQ(labelled, 5);
}

TEST_F(AxialineTest, CoordinateBookOfOneLineIsEmptyAndAMissingBookIsAFault)
{
    writeLines(keisan::kCentBook, {"*"});
    MakeCoordinateBook();
    EXPECT_EQ(testing_support::fileBytes(folder() / bas_AxialineScan::kCoordinateBook), "");
    EXPECT_EQ(testing_support::errorNumberOf([] { MakeCoordinateBook(); }), text::err::FileNotFound);
}

// A circular-curve table: page head, table head, then `body` lines numbered in text.
std::vector<std::string> tanTable(int body)
{
    std::vector<std::string> t{"     路線名 ： 試験", "", "top rule", "titles", "separator"};
    for (int k = 1; k <= body; ++k)
        t.push_back("body " + std::to_string(k));
    return t;
}

std::vector<std::string> clothoidBlocks(int count)
{
    std::vector<std::string> k;
    for (int b = 1; b <= count; ++b)
        for (int l = 1; l <= 19; ++l)
            k.push_back("[" + std::to_string(b) + "." + std::to_string(l) + "]");
    return k;
}

TEST_F(AxialineTest, ElementTableBreaksItsPageAfter83BodyLines)
{
    writeLines(keisan::kTanTable, tanTable(100));
    writeLines(keisan::kKroTable, {});
    MakeElementTable();
    const auto t = lines(bas_AxialineYouso::kElementTable);
    ASSERT_EQ(t.size(), 1u + 5 + 83 + 1 + 1 + 2 + 2 + 17);
    EXPECT_EQ(t[0], "");
    EXPECT_EQ(t[1], "     路線名 ： 試験");
    EXPECT_EQ(t[5], "separator");
    EXPECT_EQ(t[6], "body 1");
    EXPECT_EQ(t[88], "body 83");
    EXPECT_EQ(t[89], "     ┗━━┷━━━━━━┷━━━━┷━━━━┷━━━━┷━━━━┷━━━━━━━┷━━━━━━━┛");
    EXPECT_EQ(t[90], "\f");
    EXPECT_EQ(t[91], "     路線名 ： 試験");
    EXPECT_EQ(t[93], "top rule");
    EXPECT_EQ(t[94], "titles");
    EXPECT_EQ(t[95], "body 84");
    EXPECT_EQ(t.back(), "body 100");  // no clothoids: no closing page break
    EXPECT_FALSE(std::filesystem::exists(folder() / keisan::kTanTable));
    EXPECT_TRUE(std::filesystem::exists(folder() / keisan::kKroTable));  // it held nothing

    // Without a new computation the table stays as built.
    const std::string before = testing_support::fileBytes(folder() / bas_AxialineYouso::kElementTable);
    MakeElementTable();
    EXPECT_EQ(testing_support::fileBytes(folder() / bas_AxialineYouso::kElementTable), before);
}

TEST_F(AxialineTest, ClothoidTablesStandInPairs)
{
    struct Case {
        int body, blocks;
    } cases[] = {{4, 3}, {64, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blocks);
        writeLines(keisan::kTanTable, tanTable(c.body));
        writeLines(keisan::kKroTable, clothoidBlocks(c.blocks));
        MakeElementTable();
        const auto t = lines(bas_AxialineYouso::kElementTable);
        EXPECT_EQ(t.back(), "\f");
        EXPECT_FALSE(std::filesystem::exists(folder() / keisan::kKroTable));
        size_t at = 1 + 5 + static_cast<size_t>(c.body);
        if (c.blocks == 3) {
            // Counter 3 + 4 = 7: an empty line, then the pair and the single block.
            EXPECT_EQ(t[at], "");
            EXPECT_EQ(t[at + 1], "[1.1][2.1]");
            EXPECT_EQ(t[at + 19], "[1.19][2.19]");
            EXPECT_EQ(t[at + 20], "");
            EXPECT_EQ(t[at + 21], "[3.1]");
            EXPECT_EQ(t[at + 39], "[3.19]");
            EXPECT_EQ(t.size(), at + 41);
        } else {
            // Counter 67: the clothoids start a new page, which takes four pairs; the
            // ninth block starts the page after it.
            EXPECT_EQ(t[at], "\f");
            EXPECT_EQ(t[at + 1], "     路線名 ： 試験");
            EXPECT_EQ(t[at + 3], "[1.1][2.1]");
            EXPECT_EQ(t[at + 3 + 60], "[7.1][8.1]");
            EXPECT_EQ(t[at + 3 + 79], "");
            at += 3 + 80;
            EXPECT_EQ(t[at], "\f");
            EXPECT_EQ(t[at + 3], "[9.1]");
            EXPECT_EQ(t.size(), at + 3 + 19 + 1);
        }
    }
}

TEST_F(AxialineTest, ShortLastClothoidPair)
{
    writeLines(keisan::kTanTable, tanTable(2));
    auto blocks = clothoidBlocks(1);
    blocks.resize(5);  // five lines of a cut-short block still make a table
    writeLines(keisan::kKroTable, blocks);
    MakeElementTable();
    auto t = lines(bas_AxialineYouso::kElementTable);
    ASSERT_EQ(t.size(), 1u + 5 + 2 + 1 + 19 + 1);
    EXPECT_EQ(t[9], "[1.1]");
    EXPECT_EQ(t[13], "[1.5]");
    EXPECT_EQ(t[14], "");

    writeLines(keisan::kTanTable, tanTable(2));
    blocks.resize(4);  // fewer are dropped
    writeLines(keisan::kKroTable, blocks);
    MakeElementTable();
    t = lines(bas_AxialineYouso::kElementTable);
    ASSERT_EQ(t.size(), 1u + 5 + 2 + 1 + 1);
    EXPECT_EQ(t.back(), "\f");
}

}  // namespace
}  // namespace zv::axialine::tests
