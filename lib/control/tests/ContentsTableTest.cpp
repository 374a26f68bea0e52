// The tables of contents: the ruled page of 77 lines, the entries in the specified
// order with marks and pages from the book's page list, the stations the order leaves
// out, and the order file and page lists they read.
#include "control/books/bas_T_Mokuzi.h"
#include "control/files/KnownPointData.h"
#include "control/files/KnownPointFiles.h"
#include "control/files/RecordBookFiles.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Length.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::control::contents_table_test {
namespace {

using namespace bas_T_Mokuzi;

std::vector<PageListEntry> list(std::initializer_list<std::pair<int, const char*>> entries) {
    std::vector<PageListEntry> out;
    for (const auto& [page, name] : entries) out.push_back({page, name});
    return out;
}

std::string names(const std::vector<Entry>& entries) {
    std::string s;
    for (const auto& e : entries) s += e.name + "/" + e.mark + "/" + std::to_string(e.page) + ";";
    return s;
}

TEST(ContentsTableTest, EntriesFollowTheOrderWithMarksAndPagesOfThePageList) {
    const auto entries = ContentsEntries({"T1", "K1", "T9", "T2"}, list({{1, "K1"}, {2, "T1"}, {5, "T2"}, {7, "T1"}}),
                                         {"K1"}, 3);
    // K1 is known (no mark); T9 has no page; T1 takes its first page.
    EXPECT_EQ(names(entries), "T1/③/2;K1//1;T9//0;T2/③/5;");
}

TEST(ContentsTableTest, StationsTheOrderLeavesOutFollowOnceEach) {
    // The page list holds stations in another order and some the order lacks: each of
    // these is added once, in list order, whatever its position.
    const auto entries =
        ContentsEntries({"T2", "T1"}, list({{1, "T1"}, {2, "T3"}, {3, "T2"}, {4, "T3"}, {5, "T4"}}), {}, 1);
    EXPECT_EQ(names(entries), "T2/①/3;T1/①/1;T3/①/2;T4/①/5;");
    // No order: the whole page list, in its own order.
    EXPECT_EQ(names(ContentsEntries({}, list({{0, "点検測量"}, {4, "A"}}), {}, 7)), "点検測量/  /0;A/  /4;");
}

TEST(ContentsTableTest, GradeMarkFollowsTheGradeCode) {
    const std::pair<int, const char*> cases[] = {{1, "①"}, {2, "②"}, {3, "③"}, {4, "④"}, {5, "  "}, {21, "  "}, {0, "  "}};
    for (const auto& [code, mark] : cases) EXPECT_EQ(gradeMark(code), mark) << code;
}

TEST(ContentsTableTest, PageHoldsThreeColumnsOfThirtyThreeRows) {
    std::vector<Entry> entries;
    for (int k = 1; k <= 99; ++k) entries.push_back({"②", "T" + std::to_string(k), k + 100});
    entries[40].page = 0;  // T41 without page
    const auto lines = ContentsPages(RecordBook, entries);
    // Exactly 99 entries: one page, no empty page after it.
    ASSERT_EQ(lines.size(), 77u);
    EXPECT_EQ(lines[4], "                                                観  測  記  簿   目  次");
    EXPECT_EQ(lines[10], "            ┃ ② │T1              │ 101┃┃ ② │T34             │ 134┃┃ ② │T67             │ 167┃");
    EXPECT_EQ(lines[11], "            ┠──┼────────┼──┨┠──┼────────┼──┨┠──┼────────┼──┨");
    EXPECT_EQ(lines[24], "            ┃ ② │T8              │ 108┃┃    │T41             │    ┃┃ ② │T74             │ 174┃");
    EXPECT_EQ(lines[74], "            ┃ ② │T33             │ 133┃┃ ② │T66             │ 166┃┃ ② │T99             │ 199┃");
    EXPECT_EQ(lines[75], "            ┗━━┷━━━━━━━━┷━━┛┗━━┷━━━━━━━━┷━━┛┗━━┷━━━━━━━━┷━━┛");
    EXPECT_EQ(lines[76], "\f");
    // Every row and rule is as wide as the frame.
    for (size_t k = 7; k < 76; ++k) EXPECT_EQ(text::fun_Str_Length::Str_Length(lines[k]), 12 + 3 * 32) << k;
    // A hundredth entry starts a second page whose other rows are blank.
    entries.push_back({"", "T100", 300});
    const auto two = ContentsPages(Handbook, entries);
    ASSERT_EQ(two.size(), 154u);
    EXPECT_EQ(two[77 + 10], "            ┃    │T100            │ 300┃┃    │                │    ┃┃    │                │    ┃");
    EXPECT_EQ(two[77 + 12], "            ┃    │                │    ┃┃    │                │    ┃┃    │                │    ┃");
    EXPECT_TRUE(ContentsPages(RecordBook, {}).empty());
}

class ContentsRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        site::resetState();
        write(kKnownPointDataFile, {"", "作業名 ： 試験", "    0,", "    0, Area =,  9", "    0,    m =,  0.999900",
                                    "    0,", "    0, 測点名", knownPointDataRow(1, {"1", "K1", 2000, 2000, 30, 0})});
    }
    void TearDown() override { site::resetState(); }
    std::filesystem::path folder() const { return temp_.path(); }
    void write(const std::string& name, const std::vector<std::string>& lines) {
        text::atomicWriteLines(folder() / name, lines);
    }
    testing_support::TempFolder temp_;
};

TEST_F(ContentsRunTest, TheFormIsOnePageOfBlankEntries) {
    WriteContents(folder(), Form, 2);
    const auto lines = text::readLines(folder() / "T_Mokuzi.txt");
    ASSERT_EQ(lines.size(), 77u);
    EXPECT_EQ(lines[4], "                                                      目      次");
    for (size_t k = 10; k < 75; k += 2)
        EXPECT_EQ(lines[k], "            ┃    │                │    ┃┃    │                │    ┃┃    │                │    ┃");
    EXPECT_EQ(site::gs().AbortFlag, 0);
}

TEST_F(ContentsRunTest, HandbookAndRecordBookReadTheirOwnPageLists) {
    writeOrderData(folder(), "試験", {"S1", "K1"});
    write("T_SyuboMokuzi.sav", {"3,K1        ,", "4,S1        ,", "0,点検測量,"});
    write(kRecordBookPageList, {"1,S1        ,", "2,K1        ,"});
    WriteContents(folder(), Handbook, 3);
    auto lines = text::readLines(folder() / "T_SyuboMokuzi.txt");
    ASSERT_EQ(lines.size(), 77u);
    EXPECT_EQ(lines[10], "            ┃ ③ │S1              │   4┃┃    │                │    ┃┃    │                │    ┃");
    EXPECT_EQ(lines[12], "            ┃    │K1              │   3┃┃    │                │    ┃┃    │                │    ┃");
    EXPECT_EQ(lines[14], "            ┃    │点検測量        │    ┃┃    │                │    ┃┃    │                │    ┃");
    WriteContents(folder(), RecordBook, 3);
    lines = text::readLines(folder() / "T_KiboMokuzi.txt");
    EXPECT_EQ(lines[4], "                                                観  測  記  簿   目  次");
    EXPECT_EQ(lines[10].substr(0, lines[10].find("┃┃")), "            ┃ ③ │S1              │   1");
    // Empty order and empty page list: an empty file.
    writeOrderData(folder(), "試験", {});
    write(kRecordBookPageList, {});
    WriteContents(folder(), RecordBook, 3);
    EXPECT_EQ(text::readBytes(folder() / "T_KiboMokuzi.txt"), "");
}

TEST_F(ContentsRunTest, MissingInputsFailWithoutWriting) {
    writeOrderData(folder(), "試験", {"S1"});
    EXPECT_THROW(WriteContents(folder(), RecordBook, 3), text::RuntimeError);  // no page list
    EXPECT_EQ(site::gs().AbortFlag, 1);
    write(kRecordBookPageList, {"1,S1        ,"});
    text::removeFile(folder() / kKnownPointDataFile);
    EXPECT_THROW(WriteContents(folder(), RecordBook, 3), text::RuntimeError);
    EXPECT_FALSE(text::findFile(folder(), "T_KiboMokuzi.txt").has_value());
}

TEST(OrderDataFileTest, LinesNumberTheStationsAndEndWithTheEndLine) {
    const auto lines = orderDataLines("試験", {"T1", "T2", "基準点１２３４"});
    EXPECT_EQ(lines, (std::vector<std::string>{"      ※※  観測記簿出力データ作成  ※※   [ T_KiboData.dat ]",
                                               "作業名 ： 試験", "    0,", "    1, T1        ,", "    2, T2        ,",
                                               "    3, 基準点１２,", "    4,,** DATA END **"}));
    testing_support::TempFolder temp;
    text::atomicWriteLines(temp.path() / kOrderDataFile, {lines[0], lines[1], lines[2], lines[3], lines[4],
                                                          "    3,  Q7 ,x", lines[6], "    5, AFTER     ,"});
    // The reader stops at the end line; an edited line keeps working.
    EXPECT_EQ(readOrderData(temp.path()), (std::vector<std::string>{"T1", "T2", "Q7"}));
}

}  // namespace
}  // namespace zv::control::contents_table_test
