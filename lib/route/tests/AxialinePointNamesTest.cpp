// Which centreline records become points, with which codes and names.
#include "route/AxialinePointNames.h"
#include "route/AxialineResults.h"

#include <gtest/gtest.h>

namespace zv::route {
namespace {

// Runs short lists of centreline records through centrelinePoints and compares the resulting
// points with tables written out by hand. A point's name depends on the records before it, so the
// order inside each list is part of the case. rec() makes one record with its STA padded to a
// fixed 15 characters, and named() reduces the result to name and code. Place and coordinates are
// checked apart, in the last test.
AxialinePoint rec(int16_t code, const std::string& sta, double td = 0, double x = 0, double y = 0)
{
    AxialinePoint p;
    p.Code = code;
    p.STA = sta;
    p.STA.resize(15, ' ');
    p.TD = td;
    p.X = x;
    p.Y = y;
    return p;
}

struct Named {
    std::string name;
    int16_t code;
    // The vector comparison in the table test needs this; both name and code must agree.
    bool operator==(const Named&) const = default;
};

// Lets a failed comparison print as name/code, such as 1L3.5/22.
std::ostream& operator<<(std::ostream& os, const Named& n) { return os << n.name << "/" << n.code; }

// Comparing the whole list also checks the number and order of the points, so a record that
// wrongly gives a point fails its case.
std::vector<Named> named(const std::vector<AxialinePoint>& records)
{
    std::vector<Named> out;
    for (const auto& p : centrelinePoints(records))
        out.push_back({p.name, p.code});
    return out;
}

TEST(CentrelinePointNames, ConversionOfEveryKind)
{
    // Expected codes are 20 for IPs, BP and EP, 21 for stations, plus stakes and main points, and
    // 22 for width stakes. In the second case +10 lies 0.00005 from KA1-1, under the 0.0001 limit,
    // so it gives no point and R3 becomes KA1-1R3. The station NO.2 outlives the main point: +12,
    // 2 m further on, is NO.2+12.
    const struct {
        const char* what;
        std::vector<AxialinePoint> records;
        std::vector<Named> points;
    } cases[] = {
        {"IPs, BP and EP are IP points; width stakes lose the station prefix",
         {rec(0, "IP.1"), rec(5, "BP"), rec(1, "NO.1", 20), rec(3, "L3.5"), rec(3, "R3.5"), rec(9, "EP", 30)},
         {{"IP.1", 20}, {"BP", 20}, {"NO.1", 21}, {"1L3.5", 22}, {"1R3.5", 22}, {"EP", 20}}},
        {"a plus stake on the main point before it is no point; its width stake takes the main point's name",
         {rec(1, "NO.2", 40), rec(14, "KA1-1", 50), rec(2, "+10", 50.00005), rec(3, "R3"), rec(2, "+12", 52)},
         {{"NO.2", 21}, {"KA1-1", 21}, {"KA1-1R3", 22}, {"NO.2+12", 21}}},
        {"a plus stake 0.0001 or more from the main point is a point of its own",
         {rec(1, "NO.2", 40), rec(11, "BC1", 50), rec(2, "+10", 50.0001)},
         {{"NO.2", 21}, {"BC1", 21}, {"NO.2+10", 21}}},
        {"a width stake at a main point keeps the main point's whole name",
         {rec(13, "EC2", 70), rec(3, "L5")},
         {{"EC2", 21}, {"EC2L5", 22}}},
        {"a width stake at a plus stake and at a calculation point",
         {rec(1, "NO.12", 240), rec(2, "+5.5", 245.5), rec(3, "R5"), rec(4, "+8", 248), rec(3, "L2.25")},
         {{"NO.12", 21}, {"NO.12+5.5", 21}, {"12+5.5R5", 22}, {"NO.12+8", 21}, {"12+8L2.25", 22}}},
        {"the BP clears the station: the points after it name no IP",
         {rec(0, "IP.1"), rec(0, "IP.2"), rec(5, "BP", 3), rec(3, "L2"), rec(4, "+10", 10)},
         {{"IP.1", 20}, {"IP.2", 20}, {"BP", 20}, {"BPL2", 22}, {"+10", 21}}},
        {"a plus stake after an IP record has no station part",
         {rec(0, "IP.1"), rec(2, "+3", 3)},
         {{"IP.1", 20}, {"+3", 21}}},
        {"the record after the EP is passed over",
         {rec(1, "NO.1", 20), rec(9, "EP", 25), rec(1, "NO.2", 40), rec(1, "NO.3", 60)},
         {{"NO.1", 21}, {"EP", 20}, {"NO.3", 21}}},
        {"STA names lose their prefix too",
         {rec(1, "STA12", 1200), rec(3, "R10")},
         {{"STA12", 21}, {"12R10", 22}}},
        {"a kind of no meaning keeps what the record before set",
         {rec(1, "NO.4", 80), rec(7, "??", 81)},
         {{"NO.4", 21}, {"NO.4", 21}}},
        {"a first record that sets nothing keeps its own name",
         {rec(3, "R2")},
         {{"R2", 22}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(named(c.records), c.points) << c.what;
}

TEST(CentrelinePointNames, TheSideLetterIsLookedForInTheFirst18Characters)
{
    EXPECT_TRUE(namesWidthSide("NO.12345678+1.25R2"));    // R is the 17th character
    EXPECT_TRUE(namesWidthSide("NO.12345678+1.2L"));       // 16th
    EXPECT_FALSE(namesWidthSide("NO.12345678+1.2555R2"));  // R is the 19th
    // No L or R anywhere, so a plain plus stake is not taken for a width stake.
    EXPECT_FALSE(namesWidthSide("NO.123+12.5"));
    // The joined name NO.12345678+1.25R2 has 18 characters, more than one STA field holds; it must
    // lose only its prefix and not its tail.
    const auto points = named({rec(1, "NO.12345678", 20), rec(2, "+1.25", 21.25), rec(3, "R2")});
    EXPECT_EQ(points.back(), (Named{"12345678+1.25R2", 22}));
}

TEST(CentrelinePointNames, PointsKeepTheirRecordPlaceAndChainage)
{
    // The plus stake shares the chainage of KA1-1 and gives no point, so the second point comes
    // from the third record.
    const auto points = centrelinePoints({rec(14, "KA1-1", 50, 1, 2), rec(2, "+10", 50, 1, 2), rec(3, "L1", 0, 3, 4)});
    ASSERT_EQ(points.size(), 2u);
    // The index counts input records from zero, dropped ones included; the point's own position
    // would be 1.
    EXPECT_EQ(points[1].record, 2u);
    EXPECT_DOUBLE_EQ(points[1].X, 3);
    EXPECT_DOUBLE_EQ(points[1].Y, 4);
    EXPECT_DOUBLE_EQ(points[0].TD, 50);
}

}  // namespace
}  // namespace zv::route
