/*
 * Checks the averaging of point scale factors over picked known points, together with the report
 * and the one-line factor file it leaves in a temporary folder. The fixture resets the global
 * state before each test, since the page counter lives there. Tests build a small point table in
 * memory, run the calculation with a list of picked names, then compare the returned mean with the
 * lines read back from disk.
 */
#include "control/files/KnownPointFiles.h"
#include "control/observations/bas_T_KititenM.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>

namespace zv::control::bas_T_KititenM {
namespace {

using testing_support::TempFolderTest;

KnownPointRow point(const char* name, double X, double Y) {
    KnownPointRow p;
    p.name = name;
    p.X = X;
    p.Y = Y;
    return p;
}

class MeanScaleFactorTest : public TempFolderTest {
protected:
    void SetUp() override {
        site::resetState();
        site::gs().AreaNo = 9;
    }
    std::vector<std::string> report() { return text::readLines(folder() / kReportFile); }
};

TEST_F(MeanScaleFactorTest, PointOnTheCentralMeridianHasTheOriginFactor) {
    EXPECT_EQ(pointScaleFactor(9, 1234.5, 0.0), 0.9999);
    // Symmetric about the meridian, growing away from it, independent of X.
    EXPECT_EQ(pointScaleFactor(9, 0, 50000), pointScaleFactor(9, -80000, -50000));
    EXPECT_GT(pointScaleFactor(9, 0, 90000), pointScaleFactor(9, 0, 50000));
    // Zone 0 applies no projection scale, so the factor stays 1.0 even at Y = 90000.
    EXPECT_EQ(pointScaleFactor(0, 0, 90000), 1.0);

    const double mean = MeanScaleFactor(folder(), {point("A", 100, 0)}, {"A"}, 9);
    EXPECT_EQ(mean, 0.9999);
    const auto r = report();
    // One empty line, 8 header lines (indices 1 to 8), one point row, the rule and the mean make
    // 12.
    ASSERT_EQ(r.size(), 12u);
    EXPECT_EQ(r[3], "                                               平 均 縮 尺 係 数 の 計 算");
    EXPECT_EQ(r[5], "                       座標系 ：  9");
    EXPECT_EQ(r[8], std::string(52, ' ') + "　m" + std::string(14, ' ') + "m");
    EXPECT_EQ(r[9], std::string(22, ' ') + "  1" + std::string(8, ' ') + "A         " + "        100.000" +
                       "          0.000" + std::string(7, ' ') + "  0.999900");
    EXPECT_EQ(r[10], std::string(73, ' ') + "------------------");
    EXPECT_EQ(r[11], std::string(74, ' ') + "平均値  0.999900");
    EXPECT_EQ(text::readLines(folder() / kMeanScaleFactorFile), std::vector<std::string>{"  0.999900"});
}

TEST_F(MeanScaleFactorTest, APointPickedTwiceWeighsTwice) {
    const std::vector<KnownPointRow> table{point("A", 0, 0), point("B", 0, 100000)};
    const double mA = pointScaleFactor(9, 0, 0), mB = pointScaleFactor(9, 0, 100000);
    const double mean = MeanScaleFactor(folder(), table, {"A", "A", "B"}, 9);
    // The divisor is the number of picks, 3, not the 2 distinct points.
    EXPECT_DOUBLE_EQ(mean, (2 * mA + mB) / 3);
    EXPECT_NE(mean, (mA + mB) / 2);
    EXPECT_EQ(text::readLines(folder() / kMeanScaleFactorFile),
              std::vector<std::string>{meanScaleFactorText((2 * mA + mB) / 3)});
    // The file holds only six decimals, so the value read back equals the rounded text, not the
    // full mean.
    EXPECT_DOUBLE_EQ(readMeanScaleFactor(folder()), std::stod(meanScaleFactorText(mean)));
}

TEST_F(MeanScaleFactorTest, FortyOnePicksBreakThePageAfterTheFortieth) {
    const std::vector<std::string> picks(41, "A");
    MeanScaleFactor(folder(), {point("A", 0, 0)}, picks, 9);
    const auto r = report();
    // Empty line, 8 header lines, 40 rows, then the form feed line and the header again.
    EXPECT_EQ(r[49], "\f");
    // The second header follows the form feed directly at 50 to 57, without an empty line, so the
    // title is at 52 and row 41 at 58.
    EXPECT_EQ(r[52], r[3]);
    EXPECT_NE(r[58].find("   41        A"), std::string::npos);
    EXPECT_EQ(site::gs().PageNo, 3);
}

TEST_F(MeanScaleFactorTest, AnUnknownPickOrNoPickWritesNothing) {
    // "A" is found and "Z" is not, so a valid first pick must not leave a partial report behind.
    EXPECT_EQ(testing_support::errorNumberOf([&] { MeanScaleFactor(folder(), {point("A", 0, 0)}, {"A", "Z"}, 9); }),
              text::err::Subscript);
    EXPECT_EQ(testing_support::errorNumberOf([&] { MeanScaleFactor(folder(), {point("A", 0, 0)}, {}, 9); }),
              text::err::DivisionByZero);
    EXPECT_FALSE(std::filesystem::exists(folder() / kMeanScaleFactorFile));
    EXPECT_FALSE(std::filesystem::exists(folder() / kReportFile));
}

}  // namespace
}  // namespace zv::control::bas_T_KititenM
