// Trigonometric heights against hand-worked figures: the two-difference, one sight, a tie
// route whose closure is spread by cumulative slope distance, an open route, page breaks
// and the stops of the book calculation.
#include "bas_Vertical_Keisan.h"
#include "control/files/VerticalDataFile.h"
#include "ProgramSiteFixture.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::vertical {
namespace {

namespace K = bas_Vertical_Keisan;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Checks the formulas without files or rounding, so the tolerances can be far below a millimetre.
TEST(VerticalSight, TwoDifferenceAndHeightDifference)
{
    EXPECT_DOUBLE_EQ(K::twoDifference(1.0), 6.805337519623234e-08);
    // 100 m level with equal instrument and target heights: 100² · 6.8053e-08 = 0.00068 m.
    const auto level = K::sight(0, 100, 1.5, 1.5);
    // At angle 0 with equal instrument and target heights, only the two-difference is left of the
    // height.
    EXPECT_DOUBLE_EQ(level.horizontal, 100);
    EXPECT_DOUBLE_EQ(level.heightDifference, 0);
    EXPECT_NEAR(level.twoDifference, 0.00068053375, 1e-11);
    // −1°30': 100 · sin(−1.5°) = −2.6176948; the distance 100 · cos(1.5°) = 99.9657325.
    const auto down = K::sight(-1.3, 100, 1.6, 1.2);
    // The angle -1.3 is packed and means -1°30′, not -1.3 degrees. The 0.4 is the instrument
    // height less the target height, 1.6 - 1.2.
    EXPECT_NEAR(down.heightDifference, -2.6176948 + 0.4, 1e-7);
    EXPECT_NEAR(down.horizontal, 99.9657325, 1e-7);
    // The distance itself fits a double but its square does not, so the two-difference raises the
    // error.
    EXPECT_THROW(K::sight(0, 1e200, 0, 0), text::RuntimeError);
}

// Runs the book calculation on a real data file in a temporary folder. put() writes the file with
// the control library's own line builders, and file() reads an output back as lines for
// comparison.
class VerticalBooks : public testing_support::TempFolderTest {
protected:
    // The calculation leaves the page number and the work name in the site globals, which the
    // tests share; resetting before and after keeps one test from seeing another's values.
    void SetUp() override { site::resetState(); }
    void TearDown() override { site::resetState(); }
    void put(const std::vector<control::VerticalRoute>& routes)
    {
        auto lines = control::verticalHeading("高低作業", "山道");
        int n = 1;
        for (const auto& r : routes)
            for (auto& l : control::verticalRouteLines(n, r))
                lines.push_back(l);
        for (auto& l : control::verticalEndLines(n))
            lines.push_back(l);
        std::string bytes;
        // The lines are UTF-8 in the program but the data file is written in CP932 with CRLF line
        // ends.
        for (const auto& l : lines)
            bytes += text::toCp932(l) + "\r\n";
        testing_support::putBytes(folder() / control::kVerticalDataFile, bytes);
    }
    std::vector<std::string> file(const char* name) const { return testing_support::siteFileLines(folder() / name); }
};

// A (100.000) to C (117.250) through B: 100 m level, then 200 m at +5°.
control::VerticalRoute tieRoute()
{
    control::VerticalRoute r;
    r.number = 1;
    r.start = "A";
    r.startHeight = 100;
    r.end = "C";
    r.endHeight = 117.25;
    // Each row holds the station's name, then angle, slope distance, instrument and target height
    // of the sight to the next point. The last row has only a name and closes the route.
    r.rows = {{"A", "0", "100", "1.5", "1.5"}, {"B", "5.0000", "200", "1.4", "1.6"}, {"C", "", "", "", ""}};
    return r;
}

// Follows a route with known heights at both ends through the list, the book and the table.
TEST_F(VerticalBooks, TieRouteSpreadsItsClosureBySlopeDistance)
{
    put({tieRoute()});
    const auto list = K::Calculate(folder());
    // The name comes from the heading that put() wrote, so this also checks that the label before
    // it is skipped whole.
    EXPECT_EQ(site::gs().WorkName, "高低作業");
    // z 0.00068 → 0.001, dH 0.001; z 0.00272 → 0.003, dH 17.43115 − 0.2 + 0.00272 → 17.234.
    // Computed C 117.235 against 117.250: c = 0.015 / 300 per metre: B +0.005, C +0.015.
    EXPECT_THAT(list, ElementsAre(" 高低計算　計算結果", "", " 路線番号　    閉合差（m）", "     1        -0.015"));
    const std::string s15(15, ' '), s27(27, ' ');
    // Point lines and observation lines alternate. The correction column is cumulative, 0.005 and
    // then 0.015, and is added to the uncorrected heights: 100.001 + 0.005 = 100.006 and 117.235 +
    // 0.015 = 117.250.
    EXPECT_THAT(file(K::kReport),
                ElementsAre("", std::string(100, ' ') + "Page   1", "", std::string(51, ' ') + "高　  低　  計　  算", "",
                            s15 + "路線番号   1   ( A ) ――→ ( C )", "",
                            s15 + "測  点       高 低 角      斜距離    器械高   目標高    両 差   高低差   補正量     標  高",
                            std::string(30, ' ') + "° ′ ″      m         m        m        m        m        m           m",
                            s15 + "A         " + std::string(71, ' ') + "   100.000",
                            s27 + "  0  0  0     100.000     1.500    1.500    0.001    0.001    0.005",
                            s15 + "B         " + std::string(71, ' ') + "   100.006",
                            s27 + "+ 5  0  0     200.000     1.400    1.600    0.003   17.234    0.015",
                            s15 + "C         " + std::string(71, ' ') + "   117.250", "",
                            std::string(33, ' ') + "ΣD =   300.000" + std::string(21, ' ') + "ΣdH =    17.235", "\f"));
    // The second leg is 200 · cos 5° = 199.239 and the sum 299.239. The horizontal distances
    // appear only here, while the closure is spread over the slope distances, 300 in all. The
    // blank record ends the route.
    EXPECT_THAT(file(K::kTable), ElementsAre("測点名    ,  水平距離,  追加距離,    標  高,",
                                             "A         ,     0.000,     0.000,   100.000,",
                                             "B         ,   100.000,   100.000,   100.006,",
                                             "C         ,   199.239,   299.239,   117.250,",
                                             "          ,          ,          ,          ,"));
}

TEST_F(VerticalBooks, OpenRouteAndPagesOfTwentyObservations)
{
    control::VerticalRoute open = tieRoute();
    open.number = 2;
    open.connecting = false;
    // Left empty on purpose: the end name of an open route has to come from the closing row, which
    // the expected point line for C confirms.
    open.end = "";
    control::VerticalRoute longRoute;
    longRoute.number = 3;
    longRoute.start = "S";
    longRoute.startHeight = 10;
    longRoute.connecting = false;
    // One observation more than a page holds. The sights are level and 10 m long, so each
    // two-difference is 0.0000068, rounds to 0.000, and the heights stay at 10.000.
    for (int j = 0; j < 21; ++j)
        longRoute.rows.push_back({j == 0 ? "S" : "P" + std::to_string(j), "0", "10", "1", "1"});
    longRoute.rows.push_back({"E", "", "", "", ""});
    put({open, longRoute});
    const auto list = K::Calculate(folder());
    EXPECT_THAT(list, ElementsAre(" 高低計算　計算結果", "", " 路線番号　    閉合差（m）", "     2              開放路線",
                                  "     3              開放路線"));
    const auto report = file(K::kReport);
    // The open route's heights stay uncorrected, its correction field blank.
    EXPECT_THAT(report, ::testing::Contains(std::string(15, ' ') + "C         " + std::string(71, ' ') + "   117.235"));
    EXPECT_THAT(report, ::testing::Contains(std::string(27, ' ') + "+ 5  0  0     200.000     1.400    1.600    0.003   17.234" +
                                            std::string(9, ' ')));
    // The 21st observation of route 3 starts a page with the route's header again.
    std::vector<size_t> feeds;
    for (size_t i = 0; i < report.size(); ++i)
        if (report[i] == "\f")
            feeds.push_back(i);
    // One form feed ends route 2, one breaks route 3 after its 20th observation, and one ends
    // route 3. feeds[1] is therefore the break inside the route.
    ASSERT_EQ(feeds.size(), 3u);
    // Route 2 took page 1 and route 3 began on page 2, so the page number runs on across routes.
    EXPECT_EQ(report[feeds[1] + 1], std::string(100, ' ') + "Page   3");
    EXPECT_EQ(report[feeds[1] + 5], std::string(15, ' ') + "路線番号   3   ( S ) ――→ ( E )");
    // The header takes eight lines after the form feed, and the observation follows directly. The
    // station's point line is not repeated; it is the last line before the break, as checked next.
    EXPECT_THAT(report[feeds[1] + 9], HasSubstr("  0  0  0      10.000"));
    EXPECT_EQ(report[feeds[1] - 1], std::string(15, ' ') + "P20       " + std::string(71, ' ') + "    10.000");
}

TEST_F(VerticalBooks, StopsWithTheirMessages)
{
    control::VerticalRoute wrongStart = tieRoute();
    // The faulty route comes second, so the first one has already been computed when the run
    // stops. This is what makes the check for untouched files meaningful.
    wrongStart.number = 2;
    wrongStart.rows[0][0] = "X";
    put({tieRoute(), wrongStart});
    // Known contents stand in for the outputs of an earlier run, so that a partial overwrite would
    // show.
    testing_support::putBytes(folder() / K::kTable, "the earlier table\r\n");
    testing_support::putBytes(folder() / K::kReport, "the earlier book\r\n");
    try {
        K::Calculate(folder());
        // Reached only if no exception came; without it a missing stop would let the test pass.
        ADD_FAILURE() << "no stop";
    } catch (const K::DataStop& stop) {
        EXPECT_EQ(stop.text, "既知点、出発点名と観測データの測点名が違います。\r\n\r\n路線番号 ： 2\r\n"
                             "            既知点    、出発点名 = A\r\n            観測ﾃﾞｰﾀ 、   測点名 = X\r\n\r\n"
                             "上記の点名は同じにしてください。\r\n計算を中止します。");
    }
    // The stopped run replaces neither file, not even with the first route.
    EXPECT_THAT(file(K::kTable), ::testing::ElementsAre("the earlier table"));
    EXPECT_THAT(file(K::kReport), ::testing::ElementsAre("the earlier book"));

    control::VerticalRoute wrongEnd = tieRoute();
    // Changes the closing row, whose name a connecting route compares with its known end point C.
    wrongEnd.rows[2][0] = "D";
    put({wrongEnd});
    try {
        K::Calculate(folder());
        ADD_FAILURE() << "no stop";
    } catch (const K::DataStop& stop) {
        EXPECT_THAT(stop.text, HasSubstr("既知点、到着点名と観測データの測点名が違います。"));
        EXPECT_THAT(stop.text, HasSubstr("既知点    、到着点名 = C\r\n            観測ﾃﾞｰﾀ 、   測点名 = D"));
    }

    // 99 observations are a route; 100 overflow.
    for (const int observations : {99, 100}) {
        control::VerticalRoute big;
        big.number = 4;
        big.start = "S";
        // As an open route it needs no end name or end height, so only the number of rows can stop
        // it.
        big.connecting = false;
        for (int j = 0; j < observations; ++j)
            big.rows.push_back({j == 0 ? "S" : "P" + std::to_string(j), "0", "10", "1", "1"});
        big.rows.push_back({"E", "", "", "", ""});
        put({big});
        if (observations == 99) {
            EXPECT_NO_THROW(K::Calculate(folder()));
        } else {
            try {
                K::Calculate(folder());
                ADD_FAILURE() << "no stop";
            } catch (const K::DataStop& stop) {
                EXPECT_EQ(stop.text, "路線番号 ： 4　観測データ Over Flow  Max = 100点\r\n\r\n計算を中止します。");
            }
        }
    }

    // A route cut before its closing row stops naming the route; the earlier files stay.
    control::VerticalRoute cut = tieRoute();
    cut.number = 3;
    // Removes the closing row, so the rows run out without the end having been found. The message
    // must name route 3.
    cut.rows.pop_back();
    put({cut});
    // Written again because the run with 99 observations above succeeded and replaced the book.
    testing_support::putBytes(folder() / K::kReport, "the earlier book\r\n");
    try {
        K::Calculate(folder());
        ADD_FAILURE() << "no stop";
    } catch (const K::DataStop& stop) {
        EXPECT_EQ(stop.text, "路線番号 ： 3　観測データの終わりの行（α・D・i・f が空の行）がありません。\r\n\r\n計算を中止します。");
    }
    EXPECT_THAT(file(K::kReport), ::testing::ElementsAre("the earlier book"));

    // A route without an observation has no slope distance to spread over.
    control::VerticalRoute empty = tieRoute();
    // A connecting route would stop earlier, with the end name C against the closing row's A.
    // Open, it passes the name checks and reaches the division with a sum of 0.
    empty.connecting = false;
    empty.rows = {{"A", "", "", "", ""}};
    put({empty});
    try {
        K::Calculate(folder());
        ADD_FAILURE() << "no error";
    } catch (const text::RuntimeError& e) {
        // This case is a RuntimeError and not a DataStop, so the error number is compared instead
        // of a message.
        EXPECT_EQ(e.number(), text::err::DivisionByZero);
    }
}

}  // namespace
}  // namespace zv::vertical
