// The check-route files: the rows the entry windows write and the routes the checks read.
#include "control/files/RouteFiles.h"
#include "TempFolder.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::control {
namespace {

using testing_support::TempFolderTest;

using RouteFileTest = TempFolderTest;

TEST_F(RouteFileTest, RowsAsWrittenReadBackAsRoutes) {
    std::vector<std::string> l = routeFileHeader(RouteFileKind::Height, "試験作業", 3);
    l.push_back(routeRow(1, 1, "1, 結合路線"));
    // The name field is 10 half-width columns wide. Outer blanks are trimmed first, then the name
    // is padded or cut: 基準点１ takes 8 columns and gets two blanks, while the nine characters of the
    // next name are cut to five.
    l.push_back(routePointRow(2, "  基準点１  "));
    l.push_back(routePointRow(3, "とても長い名前の点"));
    l.push_back(routeEndRow(4));
    l.push_back(routeRow(5, 2, "2, 閉合路線"));
    l.push_back(routeEndRow(6));  // a route written without points
    l.push_back(routeFileEndLine(7));
    EXPECT_EQ(l, (std::vector<std::string>{"      ※※  標高の点検計算 データ作成  ※※   [ T_KouteiData.dat ]",
                                            "作業名 ： 試験作業", "  等級 =, 3", "    1,    1,点検路線 , 1, 結合路線",
                                            "    2, 基準点１  ,", "    3, とても長い,", "    4,           ,",
                                            "    5,    2,点検路線 , 2, 閉合路線", "    6,           ,",
                                            "    7,,,,** DATA END **"}));
    EXPECT_EQ(routeFileHeader(RouteFileKind::Horizontal, "", 21)[0],
              "      ※※  水平位置の点検計算 データ作成  ※※   [ T_SuiheiData.dat ]");
    // A route number of 5 characters fills its field; a longer one would be cut to
    // another number and is refused.
    EXPECT_EQ(routeRow(1, -9999, "0, 開放路線"), "    1,-9999,点検路線 , 0, 開放路線");
    EXPECT_THROW(routeRow(1, -12345, "0, 開放路線"), text::RuntimeError);

    writeLines(kHeightRouteFile, l);
    const RouteFile f = readRouteFile(folder() / kHeightRouteFile);
    EXPECT_EQ(f.grade, 3);
    ASSERT_EQ(f.routes.size(), 2u);
    EXPECT_EQ(f.routes[0].number, 1);
    EXPECT_EQ(f.routes[0].type, 1);
    // The padding is gone after reading, but the cut name stays cut, since the row holds no more
    // than its field.
    EXPECT_EQ(f.routes[0].points, (std::vector<std::string>{"基準点１", "とても長い"}));
    EXPECT_EQ(f.routes[1].type, 2);
    EXPECT_TRUE(f.routes[1].points.empty());
    EXPECT_FALSE(f.overflow);

    // The second argument caps the routes kept. The file holds two, so a cap of 1 gives one route
    // and sets overflow instead of throwing.
    const RouteFile one = readRouteFile(folder() / kHeightRouteFile, 1);
    EXPECT_EQ(one.routes.size(), 1u);
    EXPECT_TRUE(one.overflow);

    // Without the DATA END row the reader throws, so a file that lost its tail cannot pass for a
    // shorter complete one.
    l.pop_back();  // no end line
    writeLines(kHeightRouteFile, l);
    EXPECT_THROW(readRouteFile(folder() / kHeightRouteFile), text::RuntimeError);
}

// Texts must match exactly and in their own box: １級基準点測量 without the blank gives 0, and so do the
// two names in swapped boxes. With ２級 in the first box and 甲２ in the second the result is 22, not
// 2.
TEST(RouteGrade, TheBoxTextsNameTheGradeAndACadastralNameWins) {
    const struct {
        const char* publicText;
        const char* cadastralText;
        int grade;
    } cases[] = {{"１級 基準点測量", "路線の等級", 1},          {"４級 基準点測量", "", 4},
                 {"路線の等級", "地籍 図根三角測量", 20},      {"路線の等級", "乙３ 図根多角測量", 26},
                 {"２級 基準点測量", "甲２ 図根多角測量", 22}, {"１級基準点測量", "路線の等級", 0},
                 {"甲１ 図根多角測量", "１級 基準点測量", 0},  {"路線の等級", "路線の等級", 0}};
    for (const auto& c : cases) EXPECT_EQ(routeGradeOf(c.publicText, c.cadastralText), c.grade) << c.publicText;
    EXPECT_EQ(routeGradeName(23), "甲３ 図根多角測量");
    EXPECT_EQ(routeGradeName(5), "");
}

// The line number is passed by reference and left at the next free line: four rows starting at 4
// leave 8. "C" is dropped because it stands after the blank entry.
TEST(RouteRows, APickListEndsAtItsFirstBlankAndAFullOneStillGetsItsEndRow) {
    int lineNo = 4;
    EXPECT_EQ(routeRows(lineNo, 7, "3, 方向角取付（片方）", {"A", "  B ", "", "C"}),
              (std::vector<std::string>{"    4,    7,点検路線 , 3, 方向角取付（片方）", "    5, A         ,",
                                        "    6, B         ,", "    7,           ,"}));
    EXPECT_EQ(lineNo, 8);

    // 101 names give 103 rows: the route row, 101 points and an end row, which must appear even
    // when no blank entry closes the list.
    std::vector<std::string> full(101, "P");
    lineNo = 1;
    const auto rows = routeRows(lineNo, 1, "1, 結合路線", full);
    ASSERT_EQ(rows.size(), 103u);
    EXPECT_EQ(rows.back(), "  103,           ,");
    EXPECT_EQ(routeTypes(RouteFileKind::Height).size(), 3u);
    EXPECT_EQ(routeTypes(RouteFileKind::Horizontal)[3].fileText, std::string("4, 方向角取付（無し）"));
}

TEST_F(RouteFileTest, AppendedRoutesJoinTheFileInCp932OnLinesOfTheirOwn) {
    const auto file = folder() / kHorizontalRouteFile;
    appendRouteLines(file, {"    1,    1,点検路線 , 1, 結合路線"});
    // Leaves a last line without a line end. The next append must close it with CRLF first, or its
    // row would be glued to "cut".
    writeBytes(kHorizontalRouteFile, text::readBytes(file) + "cut");
    appendRouteLines(file, {"    2,           ,"});
    EXPECT_EQ(text::readBytes(file), text::toCp932("    1,    1,点検路線 , 1, 結合路線\r\ncut\r\n    2,           ,\r\n"));
}

// Text that does not start with a number gives 0, and trailing characters after a number are
// ignored, so "12x" is 12.
TEST(RouteNumber, TypedTextRoundsHalvesToEven) {
    const struct {
        const char* text;
        int number;
    } cases[] = {{"2.5", 2}, {"3.5", 4}, {" 7 ", 7}, {"abc", 0}, {"12x", 12}, {"-3", -3}};
    for (const auto& c : cases) EXPECT_EQ(routeNumberOf(c.text), c.number) << c.text;
}

}  // namespace
}  // namespace zv::control
