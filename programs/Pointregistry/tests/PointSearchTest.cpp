/*
 * Checks the point search in two layers. The match functions take a table of points and return
 * positions in it, in the order the report prints them; the group searches are held against a
 * plain comparison of every pair. `runSearch` is then run through the fixture, which writes the
 * search report to a site's file, and both its list lines and the report lines are compared. The
 * last test checks how the table is filled from the point file.
 */
#include "calc/fun_Dbl_Format.h"
#include "PointregistryFixture.h"
#include "PointSearch.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <random>

namespace zv::pointregistry {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;
using testing::PointregistryTest;

std::string b(int n) { return std::string(static_cast<size_t>(n), ' '); }

SearchPoint pt(int32_t no, const std::string& name, double x = 0, double y = 0, double h = 0, int16_t code = 0)
{
    // Names are held at their full 15 characters, as the records give them. `resize` counts bytes,
    // not columns, which is enough here because the one full-width name is matched by its
    // beginning alone.
    std::string name15 = name;
    name15.resize(15, ' ');
    return {no, name15, x, y, h, code};
}

std::vector<int32_t> numbers(const std::vector<SearchPoint>& table, const std::vector<size_t>& order)
{
    // Turns table positions into point numbers, which need not run without gaps.
    std::vector<int32_t> out;
    for (size_t p : order)
        out.push_back(table[p].no);
    return out;
}

// Every pair compared, as the pair list is defined: t rising, u rising within t, each
// position kept at its first place.
template <class Equal>
std::vector<size_t> everyPair(const std::vector<SearchPoint>& table, Equal equal)
{
    std::vector<size_t> pairs;
    for (size_t t = 0; t < table.size(); ++t)
        for (size_t u = t + 1; u < table.size(); ++u)
            if (equal(table[t], table[u])) {
                pairs.push_back(t);
                pairs.push_back(u);
            }
    std::vector<size_t> order;
    // Three equal points at 0, 1 and 4 give the pairs 0-1, 0-4 and 1-4, so `pairs` is 0, 1, 0, 4,
    // 1, 4 and the order becomes 0, 1, 4.
    for (size_t p : pairs)
        if (std::find(order.begin(), order.end(), p) == order.end())
            order.push_back(p);
    return order;
}

class PointSearchReportTest : public PointregistryTest {
protected:
    SearchResult search(const std::vector<SearchPoint>& table, SearchMode mode, const std::string& text = "",
                        int decimals = 3)
    {
        // The page number is global and moves on with each report, so it is set back for the page
        // lines to be predictable.
        site::gs().PageNo = 1;
        text::TextWriter out(sitePath(TrvKensakuListFileName));
        SearchResult r = runSearch(table, mode, text, decimals, out);
        out.close();
        return r;
    }
    std::vector<std::string> lines() const { return reportLines(TrvKensakuListFileName); }
};

TEST(PointSearchMatchTest, NamePrefixIsExactAndAnEmptyPrefixFindsAll)
{
    // The comparison tells upper from lower case and full-width from half-width letters, and BA
    // fails because its A is not at the start.
    const std::vector<SearchPoint> table = {pt(1, "A1"), pt(2, "BA"), pt(3, "AB"), pt(4, "a1"), pt(5, "Ａ1")};
    EXPECT_THAT(numbers(table, prefixMatches(table, "A")), ElementsAre(1, 3));
    EXPECT_THAT(numbers(table, prefixMatches(table, "")), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_THAT(numbers(table, prefixMatches(table, "Ａ")), ElementsAre(5));
}

TEST(PointSearchMatchTest, EqualCoordinatesMeanBothBelowAMillimetre)
{
    // A, B and E lie within a millimetre of each other in both X and Y. C and D, like F and G, are
    // exactly one millimetre apart in one coordinate and must stay out.
    const std::vector<SearchPoint> table = {pt(1, "A", 100, 200.0), pt(2, "B", 100, 200.0009), pt(3, "C", 50, 60),
                                            pt(4, "D", 50, 60.001), pt(5, "E", 100.0005, 200.0004),
                                            pt(6, "F", -98765.432, 0),   pt(7, "G", -98765.433, 0)};
    EXPECT_THAT(numbers(table, equalCoordinateMatches(table)), ElementsAre(1, 2, 5));
    // Exactly a millimetre apart is never equal, whatever the binary rounding of the
    // difference (60.001 - 60 is 0.00099999999999767).
    EXPECT_LT(60.001 - 60.0, 0.001);
    // The two functions are not each other's opposite: at exactly one millimetre both are false.
    // Replacing one by the negation of the other would change that case.
    EXPECT_FALSE(withinMillimetre(60.001, 60.0));
    EXPECT_FALSE(beyondMillimetre(60.001, 60.0));
    EXPECT_FALSE(beyondMillimetre(0.001, 0.0));
    EXPECT_TRUE(beyondMillimetre(0.0011, 0.0));
}

TEST(PointSearchMatchTest, GroupSearchesMatchComparingEveryPair)
{
    // The fixed seed repeats the same table on each run. Nearness does not carry over: with X at
    // 0, 0.0008 and 0.0016 the first and second match, and the second and third, but not the first
    // and third. A search that merely sorts points into groups would differ from the pair list
    // here.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> cluster(0, 40), nameOf(0, 60);
    std::uniform_real_distribution<double> jitter(-0.0012, 0.0012);
    std::vector<SearchPoint> table;
    for (int32_t i = 1; i <= 600; ++i) {
        const int c = cluster(random);
        // Clusters a millimetre apart in X, so that chains and near misses occur.
        table.push_back(pt(i, "N" + std::to_string(nameOf(random)), 1000 + c * 0.001 + jitter(random),
                           -2000 + (c % 3) * 0.0015 + jitter(random), 0));
    }
    const auto sameName = [](const SearchPoint& a, const SearchPoint& b) { return a.name == b.name; };
    const auto sameXY = [](const SearchPoint& a, const SearchPoint& b) {
        return withinMillimetre(a.X, b.X) && withinMillimetre(a.Y, b.Y);
    };
    EXPECT_EQ(equalNameMatches(table), everyPair(table, sameName));
    const auto expected = everyPair(table, sameXY);
    // Guards the test itself: with few matches in the table, the equality below would prove
    // little.
    EXPECT_GT(expected.size(), 100u);
    EXPECT_EQ(equalCoordinateMatches(table), expected);
}

TEST(PointSearchMatchTest, MoreThanFiftyThousandPairsIsARunTimeFault)
{
    for (const bool sameCoordinates : {false, true}) {
        // Each round makes just one property equal. For coordinates the points share X 5 and Y 0
        // under different names; for names they are all P, with X rising by one.
        std::vector<SearchPoint> table;
        for (int32_t i = 1; i <= 316; ++i)
            table.push_back(pt(i, sameCoordinates ? "P" + std::to_string(i) : "P", sameCoordinates ? 5 : i));
        // 316 points: 316 * 315 / 2 = 49770 pairs.
        EXPECT_EQ((sameCoordinates ? equalCoordinateMatches(table) : equalNameMatches(table)).size(), 316u);
        // One more point adds 316 pairs, and 49770 + 316 = 50086 passes the limit. The limit
        // counts pairs, while the result above holds 316 positions.
        table.push_back(pt(317, sameCoordinates ? "P317" : "P", sameCoordinates ? 5 : 317));
        try {
            sameCoordinates ? equalCoordinateMatches(table) : equalNameMatches(table);
            ADD_FAILURE() << "50086 pairs accepted";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::Subscript);
            EXPECT_EQ(e.description(), "同じ点の組は 50000 組までです。");
        }
    }
}

TEST_F(PointSearchReportTest, EqualNamesPrintGroupsWithTheirDistances)
{
    // P5 occurs three times and Q twice; A and B stand alone and must not appear. The gaps in the
    // numbers, 6 and 8, show that points are reported by number and not by position.
    const std::vector<SearchPoint> table = {pt(1, "A", 9, 9), pt(2, "P5", 0, 0, 10), pt(3, "B"),
                                            pt(4, "Q", 100, 100, 0, 1), pt(5, "Q", 100, 101, 0.5, 1),
                                            pt(7, "P5", 3, 4, 12), pt(9, "P5", 6, 8, 11)};
    const SearchResult r = search(table, SearchMode::EqualNames);
    // Points are counted, not pairs: the two groups make 3 + 1 pairs but 3 + 2 points. The list
    // gets one line for each point, without the distances.
    EXPECT_EQ(r.found, 5);
    ASSERT_EQ(r.listLines.size(), 5u);
    EXPECT_EQ(r.listLines[0], "     2|P5             |        0.000|        0.000|      10.000| 0");
    EXPECT_THAT(r.listLines[3], StartsWith("     4|Q "));

    auto row = [](int no, const std::string& name, const std::string& x, const std::string& y, const std::string& h) {
        std::string name15 = name;
        name15.resize(15, ' ');
        return b(11) + b(5) + std::to_string(no) + b(7) + name15 + x + b(2) + y + b(1) + h;
    };
    auto distance = [](const std::string& s, const std::string& dh) { return b(85) + s + b(2) + dh; };
    const auto l = lines();
    // Eight head lines, three rows with two distance lines between them, two empty lines, then two
    // rows with one distance line make 18.
    ASSERT_EQ(l.size(), 18u);
    EXPECT_EQ(l[1], b(98) + "世界測地系");
    EXPECT_EQ(l[4], b(15) + "座標系 :  9" + b(51) + "検索条件 : 同一点名");
    EXPECT_EQ(l[6], b(15) + "No" + b(7) + "点 名" + b(16) + "Ｘ座標" + b(9) + "Ｙ座標" + b(8) + "標　高" + b(8) +
                        "辺長差" + b(5) + "標高差");
    EXPECT_EQ(l[7], b(48) + "m" + b(14) + "m" + b(12) + "m\u3000" + b(3) + "\u3000\u3000\u3000\u3000m" + b(10) + "m");
    const std::string zero = "        0.000";
    EXPECT_EQ(l[8], row(2, "P5", zero, zero, "      10.000"));
    // Each distance is taken from the row above to the row below, not from the group's first
    // point: (0, 0) to (3, 4) and (3, 4) to (6, 8) are both 5. The height difference is the later
    // minus the earlier, so 12 to 11 gives -1.
    EXPECT_EQ(l[9], distance("    5.000", "    2.000"));
    EXPECT_EQ(l[10], row(7, "P5", "        3.000", "        4.000", "      12.000"));
    EXPECT_EQ(l[11], distance("    5.000", "   -1.000"));
    EXPECT_EQ(l[12], row(9, "P5", "        6.000", "        8.000", "      11.000"));
    EXPECT_EQ(l[13], "");
    EXPECT_EQ(l[14], "");
    EXPECT_THAT(l[15], StartsWith(b(16) + "4       Q "));
    EXPECT_EQ(l[16], distance("    1.000", "    0.500"));
    EXPECT_THAT(l[17], StartsWith(b(16) + "5       Q "));
    EXPECT_EQ(foundLine(r.found), " ( 5 ) 点見つかりました。");
}

TEST_F(PointSearchReportTest, EqualCoordinateGroupsAreSeparatedOnlyWhenXAndYBothDiffer)
{
    // 1 and 2 share a place; 3 and 4 share X with them to within a millimetre; 5 and 6
    // lie elsewhere.
    const std::vector<SearchPoint> table = {pt(1, "A", 10, 20),     pt(2, "B", 10, 20.0002), pt(3, "C", 10.0004, 50),
                                            pt(4, "D", 10.0004, 50), pt(5, "E", 70, 80),     pt(6, "F", 70, 80)};
    const SearchResult r = search(table, SearchMode::EqualCoordinates);
    EXPECT_EQ(r.found, 6);
    const auto l = lines();
    // Three groups, but one empty line: between 2 and 3 only Y differs, so the rows run on, while
    // between 4 and 5 both coordinates differ.
    ASSERT_EQ(l.size(), 8u + 6u + 1u);
    EXPECT_EQ(l[4], b(25) + "座標系 :  9" + b(41) + "検索条件 : 同一座標");
    EXPECT_THAT(l[8], StartsWith(b(21) + "     1" + b(7) + "A "));
    EXPECT_THAT(l[10], StartsWith(b(21) + "     3"));   // no empty line: X within a millimetre
    EXPECT_EQ(l[12], "");
    EXPECT_THAT(l[13], StartsWith(b(21) + "     5"));
    EXPECT_EQ(l[8], b(21) + "     1" + b(7) + "A" + b(14) + b(2) + "       10.000" + b(4) + "       20.000" + b(2) +
                        "       0.000");
}

TEST_F(PointSearchReportTest, PrefixSearchOfFortyThreePointsTurnsThePage)
{
    std::vector<SearchPoint> table;
    for (int32_t i = 1; i <= 43; ++i)
        table.push_back(pt(i, "A" + std::to_string(i)));
    table.push_back(pt(44, "B1"));
    const SearchResult r = search(table, SearchMode::NamePrefix, "A");
    EXPECT_EQ(r.found, 43);
    const auto l = lines();
    // The form feed has a line of its own before the eight head lines of page 2. In the coordinate
    // list it replaces the head's first line instead, so the two reports count their lines
    // differently.
    ASSERT_EQ(l.size(), 8u + 42u + 1u + 8u + 1u);
    EXPECT_EQ(l[0], b(100) + "Page   1");
    EXPECT_EQ(l[4], b(25) + "座標系 :  9" + b(41) + "検索条件 : 文字列[ A ]");
    EXPECT_EQ(l[6], b(25) + "No" + b(7) + "点 名" + b(18) + "Ｘ座標" + b(11) + "Ｙ座標" + b(9) + "標　高");
    EXPECT_EQ(l[7], b(60) + "m" + b(16) + "m" + b(13) + "m");
    EXPECT_THAT(l[49], StartsWith(b(21) + "    42"));
    EXPECT_EQ(l[50], "\f");
    EXPECT_EQ(l[51], b(100) + "Page   2");
    EXPECT_THAT(l[59], StartsWith(b(21) + "    43"));
}

TEST_F(PointSearchReportTest, LocalSystemAndNoMethodGiveOnlyTheHead)
{
    // With system 0 the line that otherwise names the datum stays empty, and without a method the
    // condition has no text. Both lines are still written, so the head keeps its eight lines.
    site::gs().AreaNo = 0;
    const SearchResult r = search({pt(1, "A")}, SearchMode::None);
    EXPECT_EQ(r.found, 0);
    EXPECT_TRUE(r.listLines.empty());
    const auto l = lines();
    ASSERT_EQ(l.size(), 8u);
    EXPECT_EQ(l[1], "");
    EXPECT_EQ(l[4], b(25) + "座標系 :  0" + b(41) + "検索条件 : ");
}

TEST_F(PointSearchReportTest, TableHoldsTheRegisteredRecordsInOrder)
{
    // Numbers 1, 3 and 4 are never registered, and 5 is left out for its code although it has a
    // name and coordinates. Code 0 does count as registered. The table closes up over the gaps, so
    // a point's number must be taken from `no`, not from its position.
    writePoints({{2, "P2", 1, 2, 3, 10}, {5, "P5", 4, 5, 6, 99}, {6, "P6", 7, 8, 9, 0}}, 6);
    const auto table = readSearchTable(sitePath(site::TrvFileName), 1000, 6);
    ASSERT_EQ(table.size(), 2u);   // code 99 counts as empty
    EXPECT_EQ(table[0].no, 2);
    EXPECT_EQ(table[0].name, "P2             ");
    EXPECT_EQ(table[1].no, 6);
    EXPECT_DOUBLE_EQ(table[1].Y, 8);
}

}  // namespace
}  // namespace zv::pointregistry
