// The inverse calculation with the included angle: the angle, the result texts and the
// report "GyakuTrvSA.txt" for single triples and chains.
#include "calc/sub_Str_Hms.h"
#include "PlaneSiteFixture.h"
#include "Zorvatrine/plane/GyakuTrvSA.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::plane {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
namespace SA = GyakuTrvSA;

// Goes through holdPoint, so the points have the same form as points held from a record; the last
// two record fields are fixed.
HeldPoint held(int32_t no, const std::string& name, double x, double y)
{
    return holdPoint(zv::site::TrvRecord{no, name, x, y, 0, 1});
}

// A point at `distance` from `from` in the direction `degrees`.
HeldPoint toward(int32_t no, const HeldPoint& from, double degrees, double distance)
{
    // Divides by the degrees in one radian. X takes the cosine and Y the sine, so 0° points along
    // +X (north) and angles grow clockwise towards +Y (east).
    const double r = degrees / 57.2957795130823;
    return held(no, "P" + std::to_string(no), from.X + distance * std::cos(r), from.Y + distance * std::sin(r));
}

// T1 is the direction from the back point to the base, not the reverse, so a back point due north
// gives 180. The included angle is T2 - T1 + 180 brought into 0 up to but not including 360: for
// fore due east, 90 - 180 + 180 = 90.
TEST(GyakuTrvSAAngle, IncludedAngleTurnsClockwiseFromBackToFore)
{
    const HeldPoint base = held(2, "B", 0, 0);
    const HeldPoint north = held(1, "N", 100, 0);
    struct Case {
        HeldPoint fore;
        double A;
    } cases[] = {
        {held(3, "E", 0, 100), 90},     // back due north, fore due east
        {held(3, "W", 0, -100), 270},   // fore due west
        {held(3, "N", 50, 0), 0},       // fore in the back point's direction (T1 exactly 180)
        {held(3, "S", -100, 0), 180},   // straight on
    };
    // The two range checks matter most for the fore point lying in the back point's direction,
    // where the angle must come out as 0 and neither as 360 nor as a tiny negative number.
    for (const auto& c : cases) {
        const auto r = SA::compute(north, base, c.fore);
        EXPECT_DOUBLE_EQ(r.T1, 180);
        EXPECT_NEAR(r.A, c.A, 1e-12) << c.fore.Name15;
        EXPECT_GE(r.A, 0);
        EXPECT_LT(r.A, 360);
    }
    // Back due south (T1 = 0) and fore due west: 90.
    EXPECT_NEAR(SA::includedAngle(0, 270), 90, 1e-12);
    // Here the sum is negative before it is wrapped: 178 - 359 + 180 = -1, which becomes 359.
    EXPECT_NEAR(SA::includedAngle(359, 178), 359, 1e-12);
}

// Two angles are kept: A from the exact directions, and reportA, which agrees with the directions
// as they are printed in whole seconds. A reader who checks the report by subtraction then finds
// no odd second.
TEST(GyakuTrvSAAngle, PrintedAngleAgreesWithThePrintedDirections)
{
    const HeldPoint base = held(2, "B", 0, 0);
    // T1 = 180° - 0.4″ and T2 = 90° + 0.4″: the exact angle is 90° 0′ 0.8″, which prints
    // as one second, while the directions print as 180° 0′ 0″ and 90° 0′ 0″.
    const HeldPoint back = toward(1, base, 0 - 0.4 / 3600, 100);
    const HeldPoint fore = toward(3, base, 90 + 0.4 / 3600, 100);
    const auto r = SA::compute(back, base, fore);
    using zv::calc::sub_Str_Hms::Str_Hms;
    EXPECT_EQ(Str_Hms(r.T1), " 180  0  0");
    EXPECT_EQ(Str_Hms(r.T2), "  90  0  0");
    EXPECT_EQ(Str_Hms(r.A), "  90  0  1");
    EXPECT_EQ(Str_Hms(r.reportA), "  90  0  0");
}

// The whole part of a distance, with its blank between thousands, ends in column 12 for either
// number of decimals: nine blanks and "100", or seven blanks and "1 234". More decimals only
// lengthen the text to the right.
TEST(GyakuTrvSATexts, ResultBoxesFollowTheDecimals)
{
    EXPECT_EQ(SA::distanceText(100, 3), std::string(9, ' ') + "100.000m ");
    EXPECT_EQ(SA::distanceText(1234.5678915, 6), std::string(7, ' ') + "1 234.567892m ");
    EXPECT_EQ(SA::angleText(90, 3), "  90° 0′ 0.000″");
    EXPECT_EQ(SA::angleText(53.13010235415598, 6), "  53° 7′48.368475″");
    // The value is about 0.00004″ short of a full turn. Rounded to three decimals it reaches 360°,
    // which must print as 0°.
    EXPECT_EQ(SA::angleText(359.99999999, 3), "   0° 0′ 0.000″");
}

// Each report is written into the fixture's folder and read back as lines. The three points form a
// right angle at the base, with both distances 100, so a wrong line shows by its direction or
// angle.
class GyakuTrvSAReport : public testing::PlaneSiteTest {
protected:
    SA::Report report()
    {
        SA::Report r;
        r.file = folder() / SA::ReportName;
        return r;
    }
    static std::string pointText(const std::string& no, const std::string& name, const std::string& x,
                                 const std::string& y)
    {
        return std::string(12, ' ') + no + "  ( " + name + " )" + x + y;
    }
    // Skips the seven header lines of the first page. The report must already hold at least that
    // many lines, or the iterator range is invalid.
    std::vector<std::string> body() const
    {
        auto got = lines(SA::ReportName);
        return std::vector<std::string>(got.begin() + 7, got.end());
    }
    HeldPoint back = held(11, "後点", 100, 0);
    HeldPoint base = held(12, "基点", 0, 0);
    HeldPoint fore = held(13, "前点", 0, 100);
};

// The triple prints as back point, distance, base, distance, fore point and an empty line. The
// included angle stands on the base's own line, and the directions stand beside the distances.
// LineCount counts only these six lines, not the seven of the header.
TEST_F(GyakuTrvSAReport, SingleTripleWritesSixLinesUnderItsHeader)
{
    SA::Report r = report();
    const auto res = SA::compute(back, base, fore);
    r.writeSingle(SA::heldLinePoint(back), SA::heldLinePoint(base), SA::shownLinePoint(fore), res);
    const auto got = lines(SA::ReportName);
    ASSERT_EQ(got.size(), 13u);
    EXPECT_EQ(got[0], "");
    EXPECT_EQ(got[1], std::string(100, ' ') + "Page   1");
    EXPECT_EQ(got[3], std::string(47, ' ') + "逆  座  標  計  算  [ 単 独 ]");
    EXPECT_EQ(got[5], "             登録No   点 名               Ｘ座標         Ｙ座標       平面距離     方 向 角      夾    角");
    EXPECT_EQ(got[6], std::string(45, ' ') + "m              m            m           ° ′ ″      ° ′ ″");
    const std::string zero = "          0.000";
    EXPECT_THAT(body(), ElementsAre(pointText("    11", "後点        ", "        100.000", zero),
                                    std::string(64, ' ') + "      100.000" + "    " + " 180  0  0",
                                    pointText("    12", "基点        ", zero, zero) + std::string(31, ' ') + "  90  0  0",
                                    std::string(64, ' ') + "      100.000" + "    " + "  90  0  0",
                                    pointText("    13", "前点        ", zero, "        100.000"), ""));
    EXPECT_EQ(r.state.LineCount, 6);
    EXPECT_EQ(r.state.EntryCount, 1);
}

// A chain is written in overlapping pieces: the start gives the back point, the first distance and
// the base; a step gives a distance and the next base; the finish gives the last distance, the
// fore point and an empty line. That is 3 + 2 + 3 = 8 lines. The last triple's result goes to both
// the step and the finish, which print its first and second distance.
TEST_F(GyakuTrvSAReport, ChainReadsBackPointBasesAndTheLastForePoint)
{
    SA::Report r = report();
    const HeldPoint p4 = held(14, "四", -50, 100);
    auto first = SA::compute(back, base, fore);
    r.writeChainStart(SA::shownLinePoint(back), SA::shownLinePoint(base), first);
    auto second = SA::compute(base, fore, p4);
    r.writeChainStep(SA::shownLinePoint(fore), second);
    r.finishChain(SA::shownLinePoint(p4), second);
    const auto got = body();
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(lines(SA::ReportName)[3], std::string(47, ' ') + "逆  座  標  計  算  [ 連 続 ]");
    std::vector<std::string> kinds;
    for (const auto& l : got)
        kinds.push_back(l.empty() ? "empty" : l.substr(12, 6) == "      " ? "distance" : l.substr(12, 6));
    EXPECT_THAT(kinds, ElementsAre("    11", "distance", "    12", "distance", "    13", "distance", "    14", "empty"));
    // At 13 the back point 12 lies due west and the fore point 14 due south: turned
    // clockwise from west to south is 270 degrees.
    EXPECT_THAT(got[4], ::testing::EndsWith(" 270  0  0"));
    EXPECT_EQ(r.state.LineCount, 8);
}

// With 43 lines used, the two-line step no longer fits, so a form feed and a new header come
// first. The header prints the page number held in the state, 4, and the line count restarts,
// ending at 2 for the step alone.
TEST_F(GyakuTrvSAReport, ChainCrossingAPageGoesOnWithItsNextDistanceLine)
{
    SA::Report r = report();
    r.state = {4, 43, 5};
    const auto res = SA::compute(back, base, fore);
    r.writeChainStep(SA::shownLinePoint(base), res);
    const auto got = lines(SA::ReportName);
    ASSERT_EQ(got.size(), 9u);
    EXPECT_EQ(got[0], "\f");
    EXPECT_EQ(got[1], std::string(100, ' ') + "Page   4");
    EXPECT_EQ(got[7], std::string(64, ' ') + "      100.000" + "    " + " 180  0  0");
    EXPECT_EQ(r.state.LineCount, 2);
    // A closing of the chain checks no page.
    r.state.LineCount = 60;
    // Three lines are added straight after the nine already there, taking the count from 60 to 63
    // with no new header in between.
    r.finishChain(SA::shownLinePoint(fore), res);
    EXPECT_EQ(lines(SA::ReportName).size(), 12u);
    EXPECT_EQ(r.state.LineCount, 63);
}

// The name field is padded to ten characters, a full-width letter counting as one. heldLinePoint
// keeps the two leading blanks (2 + 5 + 3), while shownLinePoint drops them first (5 + 5), so the
// two kinds of line differ for the same point.
TEST_F(GyakuTrvSAReport, ShownNamesAreTrimmedBeforeTheyAreCut)
{
    const HeldPoint spaced = held(5, "  ＡＢＣＤＥ", 0, 0);
    const std::string zero = "          0.000";
    EXPECT_EQ(SA::pointLine(SA::heldLinePoint(spaced)), pointText("     5", "  ＡＢＣＤＥ   ", zero, zero));
    EXPECT_EQ(SA::pointLine(SA::shownLinePoint(spaced)), pointText("     5", "ＡＢＣＤＥ     ", zero, zero));
}

}  // namespace
}  // namespace zv::zorvatrine::plane
