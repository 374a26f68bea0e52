#include "calc/fun_Dbl_Format.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_ST_Hosei.h"
#include "control/adjust/bas_ST_Keisan.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zv::control::bas_ST_Keisan {
namespace {

using testing_support::TempFolderTest;

KnownPointRow point(const char* name, double X, double Y) {
    KnownPointRow p;
    p.name = name;
    p.X = X;
    p.Y = Y;
    return p;
}

class StCalculationTest : public TempFolderTest {
protected:
    void SetUp() override { site::resetState(); }
    std::vector<std::string> run(int areaNo, const std::vector<std::string>& picks,
                                 const std::vector<KnownPointRow>& table) {
        writeLines(kKnownPointStDataFile, knownPointStDataLines("作業", areaNo, picks, table));
        StCalculation(folder(), kKnownPointStDataFile, kKnownPointStReport);
        return text::readLines(folder() / kKnownPointStReport);
    }
};

TEST_F(StCalculationTest, DataFileHoldsPairsSeparatorAndEnd) {
    const std::vector<KnownPointRow> table{point("A", 1000, -2000.5), point("B", 1100, 1234567.125), point("C", 1, 2)};
    // Picks A, B, (separator), C: C has no sight point and is dropped.
    const auto lines = knownPointStDataLines("作業", 9, {"A", "B", "", "C"}, table);
    const std::vector<std::string> expected{
        "      ※※  既知点Ｓ・Ｔ計算 データ作成  ※※   [ T_KititenST_Data.dat ]",
        "作業名 ： 作業",
        "    0,AREA =,  9",
        "    1, A         ,       1000.000,      -2000.500,",
        "    2, B         ,       1100.000,    1234567.125,",
        "    3,           ,               ,               ,",
        "    4,           ,               ,               ,",
        "    5,           ,               , ** DATA END **,"};
    EXPECT_EQ(lines, expected);
}

TEST_F(StCalculationTest, SystemZeroGivesPlaneAnglesAndDistance) {
    const auto r = run(0, {"A", "B", ""}, {point("A", 0, 0), point("B", 300, 400)});
    EXPECT_EQ(site::gs().AreaNo, 0);
    ASSERT_EQ(r.size(), 13u);
    EXPECT_EQ(r[3], "                                           ＸＹ座標による方向角及び距離の計算");
    EXPECT_EQ(r[5], "                       座標系 ：  0");
    EXPECT_EQ(r[9], std::string(42, ' ') + "　m" + std::string(14, ' ') + "m" + std::string(13, ' ') + "° ′ ″" +
                        std::string(13, ' ') + "m");
    // T = atan(400/300) = 53° 07′ 48.37″, back 233° 07′ 48.37″, distance 500.
    EXPECT_EQ(r[10], std::string(23, ' ') + "A         " + "          0.000" + "          0.000" + std::string(7, ' ') +
                         " 53  7 48.37" + std::string(5, ' ') + "    500.000");
    EXPECT_EQ(r[11], std::string(23, ' ') + "B         " + "        300.000" + "        400.000" + std::string(7, ' ') +
                         "233  7 48.37" + std::string(5, ' ') + "   1.000000");
}

TEST_F(StCalculationTest, PlaneSystemAppliesCorrectionsAndScale) {
    const double X1 = -1000, Y1 = 20000, X2 = 9000, Y2 = 30000;
    const auto r = run(9, {"P", "Q", ""}, {point("P", X1, Y1), point("Q", X2, Y2)});
    const auto st = calc::sub_ST_Hosei::ST_Hosei(9, X1, Y1, X2, Y2);
    ASSERT_GT(std::abs(st.correction1), 1e-4);  // the correction moves the printed seconds
    const double L = std::hypot(10000.0, 10000.0);
    EXPECT_EQ(r[10].substr(r[10].size() - 11), calc::fun_Dbl_Format::Dbl_Format(L / st.s, 11, 3));
    EXPECT_EQ(r[11].substr(r[11].size() - 11), calc::fun_Dbl_Format::Dbl_Format(st.s, 11, 6));
    const auto fwd = calc::sub_HmsCut::HmsCut(45 - st.correction1, 2);
    EXPECT_NE(r[10].find(text::padLeft(std::to_string(fwd.D), 3) + text::padLeft(std::to_string(fwd.M), 3) +
                         calc::fun_Dbl_Format::Dbl_Format(fwd.S, 6, 2)),
              std::string::npos);
    EXPECT_EQ(r[10].find(" 45  0  0.00"), std::string::npos);
}

TEST_F(StCalculationTest, ATinyNegativeForwardAngleWrapsToJustBelow360) {
    // A sight almost due north, a hair to the west: T = -0.0001003 before it is brought
    // into [0, 360) (the data file keeps three decimals of Y).
    const auto r = run(0, {"A", "B", ""}, {point("A", 0, 0), point("B", 100000, -0.175)});
    EXPECT_NE(r[10].find("359 59 59.64"), std::string::npos) << r[10];
    EXPECT_NE(r[11].find("179 59 59.64"), std::string::npos) << r[11];
}

TEST_F(StCalculationTest, FifteenthPairStartsPageTwo) {
    std::vector<std::string> picks;
    for (int i = 0; i < 15; ++i) picks.insert(picks.end(), {"A", "B", ""});
    const auto r = run(0, picks, {point("A", 0, 0), point("B", 10, 10)});
    // Empty line, 9 header lines, 14 pairs of 3 lines, then the form feed and the header.
    EXPECT_EQ(r[52], "\f");
    EXPECT_EQ(r[55], r[3]);
    EXPECT_NE(r[62].find("A "), std::string::npos);
    EXPECT_EQ(r.size(), 65u);
}

TEST_F(StCalculationTest, OneBaseWithSeveralSightsGivesAGroupEach) {
    writeLines("ST_Data.dat", {"h", "w", "    0,AREA =,  0", "    1, A         ,0,0,", "    2, B,100,0,",
                               "    3, C,0,100,", "    4, D,-100,0,", "    5,           ,               ,               ,",
                               "    6,           ,               , ** DATA END **,"});
    StCalculation(folder(), "ST_Data.dat", "ST_Keisan.txt");
    const auto r = text::readLines(folder() / "ST_Keisan.txt");
    ASSERT_EQ(r.size(), 19u);
    EXPECT_NE(r[10].find("  0  0  0.00"), std::string::npos);
    EXPECT_NE(r[13].find(" 90  0  0.00"), std::string::npos);
    EXPECT_NE(r[16].find("180  0  0.00"), std::string::npos);
    EXPECT_EQ(r[13].substr(0, 33), r[10].substr(0, 33));
}

TEST_F(StCalculationTest, BrokenDataFilesRaise) {
    EXPECT_EQ(testing_support::errorNumberOf([&] { StCalculation(folder(), "none.dat", "r.txt"); }), text::err::FileNotFound);
    writeLines("cut.dat", {"h", "w", "    0,AREA =,  0", "    1, A,0,0,", "    2, B,100,0,"});
    // Refused as a file that ends inside its data, naming the line where it ends.
    EXPECT_EQ(testing_support::errorNumberOf([&] { StCalculation(folder(), "cut.dat", "r.txt"); }), text::err::TypeMismatch);
}

}  // namespace
}  // namespace zv::control::bas_ST_Keisan
