// The rigorous height adjustment: one equation per pair of opposite directions whichever
// comes first, weight 1 both ways and 0.5 with the refraction term one way, distances
// from the adjusted positions, the pair errors, n = m, the residual rounding, a declined
// m0, a missing result file, and what the run writes.
#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Matrix.h"
#include "control/adjust/bas_Komou_Keisan.h"
#include "control/files/RigorousResultFiles.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using bas_Komou_Keisan::AdjustHeightNetwork;
using Lines = std::vector<std::string>;

constexpr double kR = 6370000;
constexpr double kPi = 3.14159265358979323846;

// An angle in degrees as the data file packs it (d.mmss with the seconds' fraction).
std::string packed(double degrees) {
    const double a = std::fabs(degrees);
    const int D = static_cast<int>(a);
    const int M = static_cast<int>((a - D) * 60);
    const double S = (a - D - M / 60.0) * 3600;
    char text[64];
    std::snprintf(text, sizeof text, "%s%.12f", degrees < 0 ? "-" : "", D + M / 100.0 + S / 10000.0);
    return text;
}

// The vertical angle (degrees) from a station of height a to one of height b, S apart,
// in a local system.
double angleTo(double a, double b, double S) { return std::atan((b - a) / S) * 180 / kPi; }

struct Sight {
    std::string from, to;
    double angle = 0, target = 0, instrument = 0, distance = 0;
};

class RigorousHeightAdjustmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        site::resetState();
        site::gs().GenbaFolder = folder().string() + "/";
        hooks_.addLine = [this](const std::string& l) { list_.push_back(l); };
        hooks_.ask = [this](const std::string& prompt, const std::string& title) {
            questions_.push_back(title + "|" + prompt);
            return answer_;
        };
        hooks_.administrator = [](std::string& organisation, std::string& administrator) {
            organisation = "測量株式会社";
            administrator = "管理者";
            return true;
        };
    }
    void TearDown() override { site::resetState(); }

    std::filesystem::path folder() const { return temp_.path(); }

    // "GenmituData.dat" of zone `zone` with known heights, approximate new heights and
    // the height section's sights, each station's sights in one block in the order given.
    void writeData(int zone, const std::vector<std::pair<std::string, double>>& known,
                   const std::vector<std::pair<std::string, double>>& fresh, const std::vector<Sight>& sights) {
        Lines l{"                    ※※  厳密網データ作成  ※※           [ GenmituData.dat ]", "作業名 ： 試験", "    1,",
                "    2,     " + std::to_string(zone) + ",  3.50,  1.00,  5.00,",
                "    3,                                                                -----[ 既知点データ ]"};
        for (const auto& [n, h] : known) l.push_back("    4, " + n + ",           ,      1000.000,      2000.000," + text::writeNumber(h) + ",");
        l.push_back("    5,           ,           ,              ,              ,         ,-----[ 新点データ ]");
        for (const auto& [n, h] : fresh) l.push_back("    6, " + n + ",           ,      1100.000,      2000.000," + text::writeNumber(h) + ",");
        l.push_back("    7,           ,           ,              ,              ,         ,-----[ 測距データ ]");
        l.push_back("    9,           ,           ,              ,-----[ 固定データ ]");
        l.push_back("   10,           ,           ,              ,-----[ 測角データ ]");
        l.push_back("   14,           ,           ,              ,-----[ 高低データ ]");
        for (size_t i = 0; i < sights.size(); ++i) {
            const Sight& s = sights[i];
            const bool opens = i == 0 || sights[i - 1].from != s.from;
            l.push_back("   15, " + (opens ? s.from : std::string()) + "," + s.to + "," + packed(s.angle) + "," +
                        text::writeNumber(s.target) + "," + text::writeNumber(s.instrument) + "," +
                        (s.distance > 0 ? text::writeNumber(s.distance) : std::string()) + ",");
            if (i + 1 == sights.size() || sights[i + 1].from != s.from)
                l.push_back("   16,           ,           ,              ,         ,         ,         ,");
        }
        l.push_back("   17,           ,           ,              ,         ,    ,** DATA END **,");
        text::atomicWriteLines(folder() / "GenmituData.dat", l);
    }

    // "XYmou_Kekka.sav" and "T_GenmituHensa.sav" of the horizontal run: the points on a
    // line along X, 1000 m apart.
    void writeResults(int zone, const Lines& known, const Lines& fresh) {
        AdjustedPoints p;
        p.header = AdjustedPointHeader::of(zone, 5, static_cast<int>(known.size()), static_cast<int>(fresh.size()), 1);
        double X = 0;
        RigorousDeviations d;
        d.header.HorizontalM0 = 1.5;
        for (const auto& n : known) p.known.push_back({n, n, X += 1000, 2000});
        for (const auto& n : fresh) {
            p.fresh.push_back({n, n, X += 1000, 2000});
            d.records.push_back({n, 0.01, 0.1, 0, 0});
        }
        writeAdjustedPoints(folder(), p);
        writeRigorousDeviations(folder(), d);
    }

    bas_Komou_Keisan::RunResult run(int grade = 1) {
        return AdjustHeightNetwork(folder(), {grade, 2026.0305, "試験作業"}, hooks_);
    }
    double heightOf(const std::string& name) {
        const AdjustedPoints p = readAdjustedPoints(folder());
        for (const auto* g : {&p.known, &p.fresh})
            for (const auto& r : *g)
                if (r.PointName == name) return r.Height;
        return -1;
    }
    bool listed(const std::string& line) const { return std::find(list_.begin(), list_.end(), line) != list_.end(); }

    testing_support::TempFolder temp_;
    bas_Komou_Keisan::Hooks hooks_;
    Lines list_, questions_;
    bool answer_ = true;
};

// Both-way sights K→P and P→K of a true height, instrument and target heights equal.
std::vector<Sight> bothWays(const std::string& k, double hk, const std::string& p, double hp, double S, double error = 0) {
    return {{k, p, angleTo(hk, hp, S) + error, 1.5, 1.5, S}, {p, k, angleTo(hp, hk, S) - error, 1.5, 1.5, S}};
}

TEST_F(RigorousHeightAdjustmentTest, APairObservedBothWaysFormsOneEquationWhicheverLineComesFirst) {
    writeResults(0, {"K1", "K2"}, {"P1"});
    // K1 says P1 is 0.02 m higher than K2 does (errors of opposite sign on the two pairs).
    const double e = 0.01 / 1000 * 180 / kPi;
    std::vector<Sight> a = bothWays("K1", 100, "P1", 110, 1000, e);
    const std::vector<Sight> b = bothWays("K2", 120, "P1", 110, 1000, -e);
    // K1's pair forward first, then P1's block; K2's reverse line first.
    std::vector<Sight> order1{a[0], b[1], a[1], b[0]};
    writeData(0, {{"K1", 100}, {"K2", 120}}, {{"P1", 109}}, order1);
    ASSERT_EQ(run().abortFlag, 0);
    const double h1 = heightOf("P1");
    const Lines report1 = text::readLines(folder() / "Komou_Keisan.txt");
    // Two equations of equal weight: the mean of the two heights.
    EXPECT_NEAR(h1, 110, 0.0005);
    int residualLines = 0;
    for (const auto& l : list_) residualLines += l.rfind(" K", 0) == 0 || l.rfind(" P1", 0) == 0;
    EXPECT_EQ(residualLines, 2);

    writeResults(0, {"K1", "K2"}, {"P1"});
    list_.clear();
    writeData(0, {{"K1", 100}, {"K2", 120}}, {{"P1", 109}}, {b[1], a[1], a[0], b[0]});
    ASSERT_EQ(run().abortFlag, 0);
    EXPECT_NEAR(heightOf("P1"), h1, 1e-9);
}

TEST_F(RigorousHeightAdjustmentTest, AOneWaySightWeighsHalfAndCarriesTheRefractionTerm) {
    writeResults(0, {"K1", "K2"}, {"P1"});
    const double S = 1000;
    const double c = std::atan((1 - 0.133) * S / (2 * kR)) * 180 / kPi;
    // K2 → P1 one way: the reverse line holds only the target height carried for it.
    const double tooHigh = 0.03;
    const Sight oneWay{"K2", "P1", angleTo(120, 110 + tooHigh, S) - c, 0, 1.5, S};
    const Sight carried{"P1", "K2", 0, 1.5, 0, S};
    std::vector<Sight> sights = bothWays("K1", 100, "P1", 110, S);
    sights.insert(sights.begin() + 1, carried);
    sights.push_back(oneWay);
    writeData(0, {{"K1", 100}, {"K2", 120}}, {{"P1", 109}}, sights);
    ASSERT_EQ(run().abortFlag, 0);
    // Weights 1 and 0.5: a third of the one-way equation's 0.03 m.
    EXPECT_NEAR(heightOf("P1"), 110 + tooHigh / 3, 0.0003);
    EXPECT_NEAR(heightOf("K2"), 120, 1e-9);
}

TEST_F(RigorousHeightAdjustmentTest, PairErrorsAreListedAndStopTheRun) {
    writeResults(0, {"K1", "K2"}, {"P1"});
    const std::vector<Sight> sights{{"K1", "P1", 0.5, 1.5, 1.5, 1000}, {"K1", "K2", 0.5, 1.5, 1.5, 1000},
                                    {"K2", "K1", -0.5, 1.5, 1.5, 1000}};
    writeData(0, {{"K1", 100}, {"K2", 120}}, {{"P1", 109}}, sights);
    const auto r = run();
    EXPECT_EQ(r.abortFlag, 1);
    ASSERT_TRUE(r.box);
    EXPECT_EQ(*r.box, (bas_Komou_Keisan::Stop{"高低網 データエラー", "「計算過程表示」を参照してください。"}));
    EXPECT_TRUE(listed(" 反方向のデータがみつかりません"));
    EXPECT_TRUE(listed("   基点 K1          視点 P1        "));
    EXPECT_TRUE(listed(" 既知点から既知点の 観測データがあります"));
    EXPECT_TRUE(listed(" データを再チェックしてください。"));
    EXPECT_FALSE(std::filesystem::exists(folder() / "Komou_Keisan.txt"));
    EXPECT_DOUBLE_EQ(heightOf("P1"), kNotComputed);
}

TEST_F(RigorousHeightAdjustmentTest, UnknownStationsAreListedUnderTheirEnd) {
    writeResults(0, {"K1"}, {"P1"});
    std::vector<Sight> sights = bothWays("K1", 100, "P1", 110, 1000);
    sights.push_back({"P1", "X9", 0.5, 1.5, 1.5, 1000});
    writeData(0, {{"K1", 100}}, {{"P1", 109}}, sights);
    EXPECT_EQ(run().abortFlag, 1);
    EXPECT_TRUE(listed("        高低データ 視点 X9        "));
    EXPECT_TRUE(listed(" 下記の測点は、既知点・新点データのいずれにも"));
}

TEST_F(RigorousHeightAdjustmentTest, ASingleEquationLeavesM0AtZeroAndTheDeviationBlank) {
    writeResults(0, {"K1"}, {"P1"});
    // No distance in the file: the plane distance of the adjusted positions (1000 m).
    std::vector<Sight> sights = bothWays("K1", 100, "P1", 110, 1000);
    for (Sight& s : sights) s.distance = 0;
    writeData(0, {{"K1", 100}}, {{"P1", 109}}, sights);
    ASSERT_EQ(run(5).abortFlag, 0);
    EXPECT_NEAR(heightOf("P1"), 110, 0.0005);
    EXPECT_DOUBLE_EQ(heightOf("K1"), 100);
    EXPECT_TRUE(listed(" 単位重量の標準偏差(m0)= ± 0″"));
    EXPECT_TRUE(listed(std::string(12, ' ') + "P1" + std::string(22, ' ') + "◯"));
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_EQ(questions_[0], "高低網平均計算|単位重量の標準偏差(m0)= ± 0″ 判定：◯   計算を続ける ？");
    const Lines report = text::readLines(folder() / "Komou_Keisan.txt");
    bool blankSigma = false, date = false;
    for (const auto& l : report) {
        if (l.rfind(std::string(22, ' ') + "P1  ( P1", 0) == 0) blankSigma = l.size() >= 8 && l.substr(l.size() - 8) == "        ";
        if (l.find("計算年月日      2026. 3. 5") != std::string::npos) date = true;
    }
    EXPECT_TRUE(blankSigma);
    EXPECT_TRUE(date);
    const auto d = readRigorousDeviations(folder());
    EXPECT_DOUBLE_EQ(d.header.HeightM0, 0);
    EXPECT_DOUBLE_EQ(d.header.HeightM0Limit, 12);
    EXPECT_DOUBLE_EQ(d.records[0].HeightSigmaLimit, 0.2);
    EXPECT_DOUBLE_EQ(d.header.HorizontalM0, 1.5);   // the horizontal fields stay
}

// A loop K1 - P1 - ... - P399 - K1 of 400 pairs observed both ways, every height 100 m
// and 1000 m apart, the pair of edge k sighted at the vertical angle angles[k] (degrees)
// forward and its negative back: the loop closes on 400 times the angle, spread evenly.
std::vector<Sight> absurdLoop(const std::vector<double>& angles) {
    auto node = [](size_t k) { return k % 400 == 0 ? std::string("K1") : "P" + std::to_string(k % 400); };
    std::vector<Sight> sights;
    for (size_t k = 0; k < 400; ++k) {
        sights.push_back({node(k), node(k + 1), angles[k], 1.5, 1.5, 1000});
        sights.push_back({node(k), node(k + 399), -angles[(k + 399) % 400], 1.5, 1.5, 1000});
    }
    return sights;
}

// Hundreds of vertical angles typed tens of thousands of degrees off leave a unit-weight
// deviation beyond what its rounding holds: the run stops naming the pair of directions
// farthest from the approximate heights, as its equation reads it, before the question
// and before any file, and the results of the run before stay. A deviation below the
// limit still comes to the question as it reads.
TEST_F(RigorousHeightAdjustmentTest, AUnitWeightDeviationBeyondItsRoundingIsRefusedNamingThePair) {
    std::vector<std::string> names;
    std::vector<std::pair<std::string, double>> fresh;
    for (int i = 1; i < 400; ++i) {
        names.push_back("P" + std::to_string(i));
        fresh.push_back({names.back(), 100});
    }
    writeResults(0, {"K1"}, names);
    std::vector<Sight> sound = bothWays("K1", 100, "P1", 110, 1000);
    writeData(0, {{"K1", 100}}, {{"P1", 109}}, sound);
    ASSERT_EQ(run().abortFlag, 0);
    const std::string points = text::readBytes(folder() / kAdjustedPointFile);
    const std::string deviations = text::readBytes(folder() / kRigorousDeviationFile);
    const std::string report = text::readBytes(folder() / "Komou_Keisan.txt");

    struct Case {
        size_t edge;          // the pair typed farthest off
        std::string named;    // as its equation reads it (the first line of the pair in the file)
    };
    for (const Case& c : {Case{0, "K1 - P1"}, Case{200, "P200 - P201"}, Case{399, "K1 - P399"}}) {
        SCOPED_TRACE(c.named);
        std::vector<double> angles(400, 32000);
        angles[c.edge] = 32700;
        writeData(0, {{"K1", 100}}, fresh, absurdLoop(angles));
        questions_.clear();
        try {
            run();
            ADD_FAILURE() << "no error";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::Overflow);
            EXPECT_EQ(e.description(), "オーバーフローしました。\n単位重量の標準偏差(m0)が大きすぎます。標高近似値から最も離れた観測は 高低データ " +
                                           c.named + " です。観測値と新点の標高近似値を確かめてください。");
        }
        EXPECT_TRUE(questions_.empty());
        EXPECT_EQ(text::readBytes(folder() / kAdjustedPointFile), points);
        EXPECT_EQ(text::readBytes(folder() / kRigorousDeviationFile), deviations);
        EXPECT_EQ(text::readBytes(folder() / "Komou_Keisan.txt"), report);
    }

    // 1000 degrees everywhere: m0 = 20 x 3 600 000″, well inside the rounding.
    writeData(0, {{"K1", 100}}, fresh, absurdLoop(std::vector<double>(400, 1000)));
    questions_.clear();
    answer_ = false;
    EXPECT_EQ(run().abortFlag, 1);
    EXPECT_EQ(questions_, Lines{"高低網平均計算|単位重量の標準偏差(m0)= ± 72000000″ 判定：×   計算を続ける ？"});
    EXPECT_EQ(text::readBytes(folder() / kAdjustedPointFile), points);
}

TEST_F(RigorousHeightAdjustmentTest, ResidualsRoundHalvesUpwards) {
    EXPECT_EQ(bas_Komou_Keisan::roundedResidual(-2.5), -2);
    EXPECT_EQ(bas_Komou_Keisan::roundedResidual(2.5), 3);
    EXPECT_EQ(bas_Komou_Keisan::roundedResidual(-2.51), -3);
    EXPECT_EQ(bas_Komou_Keisan::limitsOf(23).m0, 50);
    EXPECT_FALSE(bas_Komou_Keisan::limitsOf(3).judged());
}

TEST_F(RigorousHeightAdjustmentTest, DecliningM0OrAMissingResultFileWritesNothing) {
    writeResults(0, {"K1", "K2"}, {"P1"});
    std::vector<Sight> sights = bothWays("K1", 100, "P1", 110, 1000, 0.001);
    for (const Sight& s : bothWays("K2", 120, "P1", 110, 1000)) sights.push_back(s);
    writeData(0, {{"K1", 100}, {"K2", 120}}, {{"P1", 109}}, sights);
    answer_ = false;
    const std::string before = text::readBytes(folder() / kAdjustedPointFile);
    EXPECT_EQ(run().abortFlag, 1);
    EXPECT_EQ(text::readBytes(folder() / kAdjustedPointFile), before);
    EXPECT_FALSE(std::filesystem::exists(folder() / "Komou_Keisan.txt"));

    std::filesystem::remove(folder() / kAdjustedPointFile);
    const auto r = run();
    EXPECT_EQ(r.abortFlag, 1);
    ASSERT_TRUE(r.box);
    EXPECT_NE(r.box->text.find("XYmou_Kekka.sav"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(folder() / kAdjustedPointFile));
}

// Steep sights (slopes of 0.36 and 0.53): the vertical angle is the arc tangent of the
// height difference, so a single solution from approximate heights metres off misses. From
// error-free sights the solution is the true height, 250 m, whatever the approximation;
// one at the truth is solved once.
TEST_F(RigorousHeightAdjustmentTest, ApproximateHeightsMetresOffLandOnTheTrueHeight) {
    for (const double offset : {0.0, 1.0, -5.0, 20.0}) {
        SCOPED_TRACE(offset);
        writeResults(0, {"K1", "K2"}, {"P"});
        std::vector<Sight> sights = bothWays("K1", 100, "P", 250, 420);
        for (const Sight& s : bothWays("K2", 40, "P", 250, 400)) sights.push_back(s);
        writeData(0, {{"K1", 100}, {"K2", 40}}, {{"P", 250 + offset}}, sights);
        int solves = 0;
        hooks_.solve = [&](const Eigen::VectorXd& P, const Eigen::VectorXd& L, const Eigen::MatrixXd& A) {
            ++solves;
            return std::optional(calc::sub_Matrix::Matrix(P, L, A));
        };
        list_.clear();
        ASSERT_EQ(run(5).abortFlag, 0);
        EXPECT_NEAR(heightOf("P"), 250, 1e-4);
        if (offset == 0) EXPECT_EQ(solves, 1);
        else EXPECT_GT(solves, 1);
        // The approximation stands as typed, the correction is counted from it.
        const Lines report = text::readLines(folder() / "Komou_Keisan.txt");
        const std::string typed = calc::fun_Dbl_Format::Dbl_Format(250 + offset, 12, 3);
        const bool found = std::any_of(report.begin(), report.end(), [&](const std::string& l) {
            return l.find(typed + "  " + calc::fun_Dbl_Format::Dbl_Format(250, 12, 3) + "  " +
                          calc::fun_Dbl_Format::Dbl_Format(-offset, 12, 3)) != std::string::npos;
        });
        EXPECT_TRUE(found);
    }
}

// Corrections that never fall below the convergence: the run is refused after the last
// solution allowed, naming the height network, and writes nothing.
TEST_F(RigorousHeightAdjustmentTest, AHeightNetworkThatDoesNotConvergeIsRefusedAndWritesNothing) {
    writeResults(0, {"K1", "K2"}, {"P"});
    std::vector<Sight> sights = bothWays("K1", 100, "P", 250, 420);
    for (const Sight& s : bothWays("K2", 40, "P", 250, 400)) sights.push_back(s);
    writeData(0, {{"K1", 100}, {"K2", 40}}, {{"P", 251}}, sights);
    int solves = 0;
    // Each solution lifts P a metre higher than the one before.
    hooks_.solve = [&](const Eigen::VectorXd& P, const Eigen::VectorXd& L, const Eigen::MatrixXd& A) {
        ++solves;
        auto r = calc::sub_Matrix::Matrix(P, L, A);
        r.X(0) += solves;
        return std::optional(r);
    };
    const std::string before = text::readBytes(folder() / kAdjustedPointFile);
    const auto r = run();
    EXPECT_EQ(r.abortFlag, 1);
    ASSERT_TRUE(r.box);
    EXPECT_EQ(*r.box, (bas_Komou_Keisan::Stop{"高低網 データエラー",
                                               "高低網平均計算が 20 回の計算で収束しません。観測値と新点の標高近似値を確かめてください。"}));
    EXPECT_EQ(solves, 20);
    EXPECT_TRUE(listed(" 高低網平均計算が収束しません。20 回計算しても標高の補正量が 0.1mm を超えます。"));
    EXPECT_TRUE(questions_.empty());
    EXPECT_EQ(text::readBytes(folder() / kAdjustedPointFile), before);
    EXPECT_FALSE(std::filesystem::exists(folder() / "Komou_Keisan.txt"));
}

}  // namespace
}  // namespace zv::control
