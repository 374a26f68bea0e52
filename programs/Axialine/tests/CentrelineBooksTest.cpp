// The working books of the centreline computation: the coordinate book Cent.txt, the
// element tables and the curve-band file.
#include "AxialineFixture.h"
#include "route/CurveBandFile.h"
#include "TestFiles.h"

#include <cmath>
#include <numbers>

namespace zv::axialine::tests {
namespace {

constexpr double Pi = std::numbers::pi;

// BP, one IP turning right by `iaDeg` degrees, EP.
std::vector<Ip> oneCurve(double iaDeg, int type, double a1, double r)
{
    // The EP lies 800 beyond the IP in the new direction, with both coordinates rounded to six
    // decimals. For 30 degrees it is at X 1692.820323 and Y 400, where a growing Y means a turn to
    // the right.
    auto six = [](double v) { return calc::sub_Marume::Marume(v, 6); };
    const double t = iaDeg * Pi / 180;
    return {{0, 0, 0}, {1000, 0, type, a1, r}, {six(1000 + 800 * std::cos(t)), six(800 * std::sin(t)), 7}};
}

// Returns the first line that starts with the prefix. When there is none, the test is marked as
// failed but goes on with index 0.
size_t indexOf(const std::vector<std::string>& lines, const std::string& prefix)
{
    for (size_t k = 0; k < lines.size(); ++k)
        if (lines[k].rfind(prefix, 0) == 0)
            return k;
    ADD_FAILURE() << "no line " << prefix;
    return 0;
}

TEST_F(AxialineTest, AngleOfFiveDegreesInEveryBook)
{
    // IA 5 deg 03' 07.4": band and clothoid table round to whole seconds.
    writeData(oneCurve(5 + 3 / 60.0 + 7.4 / 3600, 2, 100, 1000));
    // The seconds 7.4 are chosen to show the rounding: the band and the clothoid table give 7,
    // while the coordinate book keeps 7.40.
    ASSERT_FALSE(compute().aborted);
    const auto band = lines(keisan::kBandFile);
    ASSERT_EQ(band.size(), 1u);
    EXPECT_EQ(band[0].rfind("2,\"IP.1\",", 0), 0u);
    EXPECT_NE(band[0].find(",\"IA=5- 3- 7\",1000,"), std::string::npos) << band[0];  // right-hand: R positive
    const auto kro = lines(keisan::kKroTable);
    ASSERT_EQ(kro.size(), 19u);
    EXPECT_EQ(kro[5].rfind("     ┃ IA │     5° 3′ 7″  ┃ CL │", 0), 0u) << kro[5];
    EXPECT_EQ(kro[1].rfind("     ┃IPNo│         1        ┃  y │", 0), 0u) << kro[1];
    const auto cent = lines(keisan::kCentBook);
    // The clothoid length is the square of the parameter over the radius, 100 * 100 / 1000 = 10,
    // and is the same on both sides.
    EXPECT_NO_FATAL_FAILURE(indexOf(cent, "           IP.1    IA=   5- 3- 7.40     L1=  10.0000     L2=  10.0000"));
    // Clothoid IPs have no row in the circular-curve table.
    const auto tan = lines(keisan::kTanTable);
    // That makes 9 lines, two fewer than the 11 of a table with one circular curve, namely the row
    // of the IP and the rule that goes with it.
    EXPECT_EQ(tan.size(), 4u + 2 + 2 + 1);
}

TEST_F(AxialineTest, CircularCurveTableAndBand)
{
    site::gs().AreaNo = 9;
    writeData(oneCurve(30, 1, 0, 200));
    ASSERT_FALSE(compute().aborted);
    const auto tan = lines(keisan::kTanTable);
    const std::vector<std::string> head{
        "     路線名 ： 試験路線", std::string(88, ' ') + "世界測地系",
        "     ┏━━┯━━━━━━┯━━━━┯━━━━┯━━━━┯━━━━┯━━━━━━━┯━━━━━━━┓",
        "     ┃IPNo│     IA     │    R   │    TL  │    CL  │    SL  │    X 座標    │    Y 座標    ┃",
        "     ┠──┼──────┼────┼────┼────┼────┼───────┼───────┨",
        "     ┃ BP │TD=   0.0000│        │        │        │        │        0.0000│        0.0000┃"};
    ASSERT_GE(tan.size(), 11u);
    EXPECT_EQ(std::vector<std::string>(tan.begin(), tan.begin() + 6), head);
    // TL = 200 tan 15 = 53.590, CL = 200 pi / 6 = 104.720, SL = 200 (1 / cos 15 - 1) = 7.055.
    EXPECT_EQ(tan[7], "     ┃  1 │   30  0  0 │ 200.000│  53.590│ 104.720│   7.055│    1 000.0000│        0.0000┃");
    EXPECT_EQ(tan[10], "     ┗━━┷━━━━━━┷━━━━┷━━━━┷━━━━┷━━━━┷━━━━━━━┷━━━━━━━┛");
    // The band gives the chainage of the middle of the arc: 1000 - 53.590 to its beginning, plus
    // half the arc length, 52.360, which makes 998.770.
    const double tdMid = 1000 - 200 * std::tan(Pi / 12) + 200 * Pi / 12;
    const auto band = lines(keisan::kBandFile);
    ASSERT_EQ(band.size(), 1u);
    // Each read moves on to the next item, so the expectations below must stay in the order of the
    // fields in the file.
    text::ItemReader items = text::ItemReader::fromText(band[0]);
    EXPECT_EQ(items.integer(), 1);
    EXPECT_EQ(items.item(), "IP.1");
    EXPECT_NEAR(items.number(), tdMid, 1e-6);
    EXPECT_EQ(items.item(), "IA=30- 0- 0");
    EXPECT_EQ(items.number(), 200);
    EXPECT_NEAR(items.number(), 200 * Pi / 6, 1e-6);                       // CL
    EXPECT_NEAR(items.number(), 200 * std::tan(Pi / 12), 1e-6);            // TL
    EXPECT_NEAR(items.number(), 200 * (1 / std::cos(Pi / 12) - 1), 1e-6);  // SL
    EXPECT_TRUE(items.eof());
    // The clothoid table is still created when the route has no clothoid, but it is empty.
    EXPECT_EQ(testing_support::fileBytes(folder() / keisan::kKroTable), "");

    const auto cent = lines(keisan::kCentBook);
    const size_t ip = indexOf(cent, "           IP.1    IA=  30- 0- 0.00");
    EXPECT_EQ(cent[ip - 1], "");
    EXPECT_EQ(cent[ip + 1], "                    X=    1000.0000      R=   200.0000     TL=    53.5898");
    EXPECT_EQ(cent[ip + 2], "                    Y=       0.0000     CL=   104.7198     SL=     7.0552");
    EXPECT_EQ(cent[ip + 3], "");
    // A point takes two lines, its row of values and then its name in brackets. The first one
    // after the block of the IP is the beginning of the curve.
    EXPECT_EQ(cent[ip + 5], "(BC1    )");
}

TEST_F(AxialineTest, CoordinateBookPagesAndTitles)
{
    // A straight of 2 km with points every 10 m: 201 rows. With swapped stakes every
    // page ends with the swap note.
    writeData({{0, 0, 0}, {2000, 0, 7}}, {{500, 0, 0, 2}}, 0, 1, true);
    // The book starts at page 7, so that numbering taken from the site can be told from numbering
    // that starts at 1.
    site::gs().PageNo = 7;
    ASSERT_FALSE(compute(20, 10, 1).aborted);
    const auto cent = lines(keisan::kCentBook);
    EXPECT_EQ(cent[0], "");
    EXPECT_EQ(cent[1], std::string(100, ' ') + "Page   7");
    EXPECT_EQ(cent[2], "");
    EXPECT_EQ(cent[3], std::string(42, ' ') + "中  心  線（ 幅 杭 ）座  標  計  算  簿");
    EXPECT_EQ(cent[5], std::string(11, ' ') + "路線名 ： 試験路線");
    EXPECT_EQ(cent[7].rfind("           測   点 ", 0), 0u);
    EXPECT_EQ(cent[9], "           NO.0                    0.0000        0.0000          0.0000          0.0000       0- 0- 0.00");
    EXPECT_EQ(cent[10], "(NO.0   )");
    const std::string note = std::string(46, ' ') + "* 幅杭は(L)(R)が入れ替えています。";
    int pages = 1;
    size_t rows = 0;
    for (size_t k = 9; k < cent.size(); ++k) {
        if (cent[k] == "\f") {
            ++pages;
            EXPECT_EQ(cent[k - 1], note);
            EXPECT_EQ(cent[k - 2], "");
            // The page counter has already moved on here, so the second page expects 6 + 2 = 8.
            EXPECT_EQ(cent[k + 1], std::string(100, ' ') + "Page" + text::padLeft(std::to_string(6 + pages), 4));
            EXPECT_LE(rows, 45u);  // 44 point rows, and a width-stake row may follow the 44th
            rows = 0;
        } else if (cent[k].rfind(std::string(11, ' ') + "NO.", 0) == 0 || cent[k].rfind(std::string(14, ' ') + "+", 0) == 0 ||
                   cent[k].rfind(std::string(45, ' ') + "(", 0) == 0) {
            // Three row shapes count: stations with their number, points between stations with a
            // plus sign, and width stakes with a bracket further right.
            ++rows;
        }
    }
    // At 44 point rows a page, 201 rows fill four pages with 176 and leave 25 for a fifth.
    EXPECT_EQ(pages, 5);
    // The site is left with the number after the last page printed, 12, from which a following
    // book can go on.
    EXPECT_EQ(site::gs().PageNo, 7 + 5);
    // The last page carries the note as well, but the book closes with an asterisk and not with a
    // form feed.
    EXPECT_EQ(cent[cent.size() - 2], note);
    EXPECT_EQ(cent.back(), "*");

    // Centreline only: the title without width stakes.
    writeData({{0, 0, 0}, {20, 0, 7}});
    ASSERT_FALSE(compute(20, 10, 0).aborted);
    EXPECT_EQ(lines(keisan::kCentBook)[3], std::string(44, ' ') + "　中  心  線  座  標  計  算  簿");
}

TEST_F(AxialineTest, CurveBandReadsBackThroughItsReader)
{
    // BP, a right-hand circle at IP.1 (IA 30 degrees), an angle point at IP.2 turning
    // back left by 20 degrees, EP.
    auto six = [](double v) { return calc::sub_Marume::Marume(v, 6); };
    // The first leg after the circle runs at 30 degrees. Turning back by 20 leaves 10 degrees for
    // the last one, which is the angle u.
    const double t = Pi / 6, u = Pi / 18;
    const double x2 = six(1000 + 800 * std::cos(t)), y2 = six(800 * std::sin(t));
    writeData({{0, 0, 0}, {1000, 0, 1, 0, 200}, {x2, y2, 6}, {six(x2 + 800 * std::cos(u)), six(y2 + 800 * std::sin(u)), 7}});
    ASSERT_FALSE(compute().aborted);
    const auto band = route::readCurveBand(folder());
    // The band has entries for the two IPs but none for the BP and the EP.
    ASSERT_EQ(band.size(), 2u);
    const double TL = 200 * std::tan(Pi / 12), CL = 200 * Pi / 6;
    EXPECT_EQ(band[0].kind, 1);
    EXPECT_EQ(band[0].name, "IP.1");
    EXPECT_NEAR(band[0].chainage, 1000 - TL + CL / 2, 1e-6);
    EXPECT_EQ(band[0].angleText, "IA=30- 0- 0");
    EXPECT_EQ(band[0].R, 200);
    EXPECT_NEAR(band[0].CL, CL, 1e-6);
    EXPECT_NEAR(band[0].TL, TL, 1e-6);
    EXPECT_NEAR(band[0].SL, 200 * (1 / std::cos(Pi / 12) - 1), 1e-6);
    EXPECT_EQ(band[1].kind, 6);
    EXPECT_EQ(band[1].name, "IP.2");
    // The chainage follows the arc and not the corner: 1000 - 53.590 + 104.720 + 800 - 53.590 =
    // 1797.540.
    EXPECT_NEAR(band[1].chainage, 1000 - TL + CL + 800 - TL, 1e-4);
    // The angle is written without a sign although this IP turns left. An angle point has no
    // circle, so its radius reads 0.
    EXPECT_EQ(band[1].angleText, "IA=20- 0- 0");
    EXPECT_EQ(band[1].R, 0);
}

}  // namespace
}  // namespace zv::axialine::tests
