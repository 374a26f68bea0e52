// The rigorous horizontal adjustment: on synthetic networks the solution agrees with an
// independent QR solve of the same weighted equations and, without errors, recovers the
// true positions; a run through the data file writes its report, result list and the two
// result files; data errors, undetermined networks, overflows and a declined m0 question
// stop it with their messages and nothing written.
#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Marume.h"
#include "control/adjust/bas_XYmou_Keisan.h"
#include "control/files/RigorousResultFiles.h"
#include "site/Globals.h"
#include "SyntheticNetwork.h"
#include "TempFolder.h"
#include "TestFiles.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <Eigen/Dense>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control::bas_XYmou_Keisan {
namespace {

using synthetic::makeNetwork;
using synthetic::NetworkShape;
using synthetic::writeRigorousDataFile;
using testing_support::TempFolder;

Eigen::VectorXd qrSolution(const Equations& e) {
    const Eigen::VectorXd w = e.P.cwiseSqrt();
    const Eigen::MatrixXd WA = w.asDiagonal() * Eigen::MatrixXd(e.A);
    return WA.householderQr().solve(-(w.asDiagonal() * e.L).eval());
}

using ShapeCase = synthetic::NamedShape;
std::vector<ShapeCase> shapes(double angleNoise, double distanceNoise) { return synthetic::namedShapes(angleNoise, distanceNoise); }

TEST(HorizontalNetworkAdjustmentTest, ErrorFreeNetworksGiveTheTruthAndAgreeWithQr) {
    for (const auto& c : shapes(0, 0)) {
        SCOPED_TRACE(c.what);
        const auto net = makeNetwork(c.shape);
        const Formed f = formEquations(net.data);
        ASSERT_TRUE(f.unknownNames.empty());
        ASSERT_FALSE(f.stop);
        const Equations& e = f.equations;
        const auto r = calc::sub_Matrix::Matrix(e.P, e.L, e.A);
        EXPECT_LE((r.X - qrSolution(e)).cwiseAbs().maxCoeff(), 1e-9);
        for (size_t j = 0; j < e.fresh.size(); ++j) {
            EXPECT_NEAR(e.fresh[j].X + r.X(static_cast<Eigen::Index>(2 * j)), net.trueX[j], 1e-4) << e.fresh[j].name;
            EXPECT_NEAR(e.fresh[j].Y + r.X(static_cast<Eigen::Index>(2 * j + 1)), net.trueY[j], 1e-4) << e.fresh[j].name;
        }
        const double m0 = std::sqrt(r.pvv / (e.A.rows() - e.A.cols()));
        EXPECT_LT(m0, 0.01);   // seconds: what is left is the linearisation
    }
}

TEST(HorizontalNetworkAdjustmentTest, NoisyNetworksAgreeWithQr) {
    for (const auto& c : shapes(3, 0.005)) {
        SCOPED_TRACE(c.what);
        const auto net = makeNetwork(c.shape);
        const Equations& e = formEquations(net.data).equations;
        const auto r = calc::sub_Matrix::Matrix(e.P, e.L, e.A);
        EXPECT_LE((r.X - qrSolution(e)).cwiseAbs().maxCoeff(), 1e-9);
        // The residuals are those of the solution: V = A X + L.
        EXPECT_LE((r.V - (e.A * r.X + e.L)).cwiseAbs().maxCoeff(), 1e-9);
        const double m0 = std::sqrt(r.pvv / (e.A.rows() - e.A.cols()));
        EXPECT_GT(m0, 0.5);
        EXPECT_LT(m0, 10);
        for (size_t j = 0; j < e.fresh.size(); ++j)
            EXPECT_NEAR(e.fresh[j].X + r.X(static_cast<Eigen::Index>(2 * j)), net.trueX[j], 0.15);
    }
}

TEST(HorizontalNetworkAdjustmentTest, EquationsFollowTheObservationKinds) {
    // One new point N between known points A (west) and B (north-east), a distance A-N, a
    // fixed direction A-B and a set at N: A then B.
    bas_T_GenmituData::RigorousData d;
    d.areaNo = 0;
    d.accuracies = {10, 1, 10};
    d.known = {{"A", "", 1000, 1000, 0}, {"B", "別名B", 1300, 1400, 0}, {"Z", "", 0, 0, 0}};
    d.fresh = {{"N", "", 1000, 1300, 0}};
    d.distances = {{"A", "N", 300.01}};
    d.fixed = {{false, "A", "B", 53.0748}};
    d.angles = {{false, "N", "A", 0}, {false, "", "B", 1.0}, {true, "", "", 0}};
    const Formed f = formEquations(d);
    const Equations& e = f.equations;
    ASSERT_EQ(e.known.size(), 2u);   // Z has no coordinates
    EXPECT_TRUE(e.known[0].used);
    EXPECT_EQ(e.known[1].second, "別名B");
    EXPECT_EQ(SecondNameOf(e, "B"), "別名B     ");   // 10 display columns
    EXPECT_EQ(SecondNameOf(e, "N"), "N         ");
    ASSERT_EQ(e.A.rows(), 4);
    ASSERT_EQ(e.A.cols(), 3);
    // Distance: L = (S - D) / S * rho, weight mt^2 D^2 / (rho^2 (ms^2 + gamma^2 D^2)).
    EXPECT_NEAR(e.L(0), (300 - 300.01) / 300 * kRho, 1e-9);
    const double ms = 0.01, g = 10e-6, D = 300.01;
    EXPECT_NEAR(e.P(0), 100 * D * D / (kRho * kRho * (ms * ms + g * g * D * D)), 1e-12);
    EXPECT_NEAR(e.A.coeff(0, 1), kRho / 300, 1e-9);   // station 2 is N: +cy
    // Fixed direction between known points: no coefficients, its constant term kept.
    EXPECT_EQ(Eigen::MatrixXd(e.A).row(1).cwiseAbs().sum(), 0);
    EXPECT_NEAR(e.L(1), 3600 * (53.130102354 - (53 + 7.0 / 60 + 48.0 / 3600)), 1e-3);
    // The first direction of a set fixes the orientation: constant term 0; both carry -1.
    EXPECT_EQ(e.L(2), 0);
    EXPECT_EQ(e.A.coeff(2, 2), -1);
    EXPECT_EQ(e.A.coeff(3, 2), -1);
    EXPECT_EQ(e.P(3), 1);
}

// Equations formed again about moved points put their values into the design matrix's
// places; a move that makes a coefficient exactly zero (a distance along a grid line: no
// X term) or brings it back changes the pattern. Each time the matrix is, to the bit and
// in its pattern, the one the same points give when formed from nothing.
TEST(HorizontalNetworkAdjustmentTest, EquationsFormedAgainAreThoseFormedAfresh) {
    const auto net = makeNetwork(shapes(3, 0.005).front().shape);
    Equations e = formEquations(net.data).equations;
    // The first distance between two new points, and the move that lines them up.
    size_t line = 0;
    while (line < e.observations.size() && !(e.observations[line].section == Section::Distance && e.ends[line].first.fresh &&
                                             e.ends[line].second.fresh))
        ++line;
    ASSERT_LT(line, e.observations.size());
    const size_t a = e.ends[line].first.index, b = e.ends[line].second.index;
    const double bX = e.fresh[b].X;
    auto sameAsAfresh = [&](const char* what) {
        SCOPED_TRACE(what);
        Equations fresh = e;
        fresh.A = {};
        fresh.nonZeroAt.clear();
        fresh.observedDegrees.clear();
        linearise(fresh);
        linearise(e);
        ASSERT_EQ(e.A.nonZeros(), fresh.A.nonZeros());
        const auto view = [](const auto* p, Eigen::Index n) { return std::vector(p, p + n); };
        EXPECT_EQ(view(e.A.outerIndexPtr(), e.A.cols() + 1), view(fresh.A.outerIndexPtr(), fresh.A.cols() + 1));
        EXPECT_EQ(view(e.A.innerIndexPtr(), e.A.nonZeros()), view(fresh.A.innerIndexPtr(), fresh.A.nonZeros()));
        EXPECT_EQ(view(e.A.valuePtr(), e.A.nonZeros()), view(fresh.A.valuePtr(), fresh.A.nonZeros()));
        EXPECT_TRUE(e.L == fresh.L);
        EXPECT_TRUE(e.P == fresh.P);
    };
    for (auto& p : e.fresh) p.Y += 0.01;
    sameAsAfresh("every point moved");
    const Eigen::Index before = e.A.nonZeros();
    e.fresh[b].X = e.fresh[a].X;
    sameAsAfresh("two points lined up");
    EXPECT_LT(e.A.nonZeros(), before);   // the X terms of every observation between the two
    EXPECT_EQ(e.A.coeff(static_cast<Eigen::Index>(line), static_cast<Eigen::Index>(2 * a)), 0);
    const Eigen::Index linedUp = e.A.nonZeros();
    const double bY = e.fresh[b].Y;
    e.fresh[b].X = bX;
    e.fresh[b].Y = e.fresh[a].Y;
    sameAsAfresh("lined up the other way: as many zeros, in the Y columns");
    EXPECT_EQ(e.A.nonZeros(), linedUp);
    e.fresh[b].Y = bY;
    sameAsAfresh("moved apart again");
    EXPECT_EQ(e.A.nonZeros(), before);
}

// ---- runs through the data file ------------------------------------------------------

class RigorousRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        site::resetState();
        site::gs().PageNo = 0;
    }

    RunResult run(const bas_T_GenmituData::RigorousData& data, int grade = 2, const std::string& workName = "試験網ABCDE") {
        writeRigorousDataFile(folder(), data);
        lines.clear();
        questions.clear();
        Hooks h;
        h.clearList = [this] { lines.clear(); };
        h.addLine = [this](const std::string& l) { lines.push_back(l); };
        h.ask = [this](const std::string& prompt, const std::string& title) {
            questions.push_back(title + "|" + prompt);
            return answer;
        };
        h.administrator = [](std::string& o, std::string& a) {
            o = "測量会社";
            a = "PROGRAM 管理者  山田";
            return true;
        };
        return AdjustHorizontalNetwork(folder(), {grade, 2026.1217, workName, 11}, h);
    }
    std::filesystem::path folder() const { return temp_.path(); }
    std::vector<std::string> report(const char* name = kReportFile) const { return text::readLines(folder() / name); }
    bool exists(const char* name) const { return std::filesystem::exists(folder() / name); }
    std::vector<std::string> linesWith(const std::string& part) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) out.push_back(l);
        return out;
    }

    TempFolder temp_;
    std::vector<std::string> lines, questions;
    bool answer = true;
};

TEST_F(RigorousRunTest, ConfirmedRunWritesTheReportAndBothResultFiles) {
    auto net = makeNetwork({});
    net.data.known.push_back({"UNUSED", "", 500, 500, 0});   // named by no observation
    net.data.known.push_back({"NOCOORD", "", 0, 0, 0});
    const RunResult r = run(net.data);
    ASSERT_EQ(r.abortFlag, 0) << (r.box ? r.box->text : "");
    EXPECT_EQ(site::gs().AreaNo, 9);

    // The m0 line, its judgement and the question, m0 rounded to 0.01.
    const auto m0Lines = linesWith("単位重量の標準偏差(m0)");
    ASSERT_EQ(m0Lines.size(), 1u);
    const double m0r = text::Val(m0Lines[0].substr(m0Lines[0].find("± ") + std::string("± ").size()));
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0], "ＸＹ網平均計算|単位重量の標準偏差(m0)= ± " + text::plainNumber(m0r) + "″ 判定：◯   計算を続ける ？");
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "[1].ＸＹ網平均計算結果");

    // XYmou_Kekka.sav: the head and every known point with coordinates, then the new points.
    const auto points = readAdjustedPoints(folder());
    EXPECT_EQ(points.header.ZoneText, "9");
    EXPECT_EQ(points.header.nextPage(), site::gs().PageNo);
    EXPECT_EQ(points.header.knownCount(), static_cast<int>(net.data.known.size()) - 1);
    EXPECT_EQ(points.header.newCount(), static_cast<int>(net.data.fresh.size()));
    EXPECT_EQ(points.header.GradeCode, 2);
    EXPECT_EQ(points.header.Spare, 8888.888);
    EXPECT_EQ(points.known.back().PointName, "UNUSED");
    for (size_t j = 0; j < points.fresh.size(); ++j) {
        EXPECT_EQ(points.fresh[j].PointName, net.data.fresh[j].name);
        EXPECT_EQ(points.fresh[j].SecondName, net.data.fresh[j].name);   // none given: the name
        EXPECT_NEAR(points.fresh[j].X, net.trueX[j], 1e-4);
        EXPECT_NEAR(points.fresh[j].Y, net.trueY[j], 1e-4);
        EXPECT_EQ(points.fresh[j].Height, kNotComputed);
        EXPECT_EQ(points.fresh[j].GeoidHeight, kNotComputed);
    }
    // T_GenmituHensa.sav: m0 rounded to 0.01 and then to 0.1, the grade's limit, and the
    // position standard deviation of every new point against 0.10.
    const auto dev = readRigorousDeviations(folder());
    EXPECT_EQ(dev.header.HorizontalM0, calc::sub_Marume::Marume(m0r, 1));
    EXPECT_EQ(dev.header.HorizontalM0Limit, 12);
    EXPECT_EQ(dev.header.HeightM0, 0);
    ASSERT_EQ(dev.records.size(), net.data.fresh.size());
    EXPECT_EQ(dev.records[0].HorizontalSigmaLimit, 0.10);
    EXPECT_GE(dev.records[0].HorizontalSigma, 0);

    // The report: cover, centred work name (width 11: 56 blanks), the tables, no end page
    // (the result section follows for grade 2 in zone 9).
    const auto rep = report();
    EXPECT_EQ(rep[0], "");
    EXPECT_EQ(rep[4], std::string(45, ' ') + "Ｘ   Ｙ   網   平   均   計   算");
    EXPECT_NE(std::find(rep.begin(), rep.end(), std::string(56, ' ') + "試験網ABCDE"), rep.end());
    EXPECT_NE(std::find(rep.begin(), rep.end(), std::string(48, ' ') + "計算年月日      2026.12.17"), rep.end());
    EXPECT_NE(std::find(rep.begin(), rep.end(), std::string(30, ' ') + "\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000  mt =  5.00     ms =  1.00     γ =  2.00"),
              rep.end());
    EXPECT_EQ(std::count(rep.begin(), rep.end(), std::string(85, ' ') + "***  END  ***"), 0);
    bool unusedPrinted = false, firstKnown = false;
    for (const auto& l : rep) {
        unusedPrinted |= l.find("UNUSED") != std::string::npos;
        firstKnown |= l == std::string(25, ' ') + "      K001  ( K001       )     " + calc::fun_Dbl_Format::Dbl_Format(net.data.known[0].X, 14, 3) +
                               "     " + calc::fun_Dbl_Format::Dbl_Format(net.data.known[0].Y, 14, 3);
    }
    EXPECT_FALSE(unusedPrinted);
    EXPECT_TRUE(firstKnown);
    // Every distance and direction of grade 2 is judged.
    for (const auto& l : linesWith(" N0001 ")) {
        if (l.size() > 30) {
            EXPECT_TRUE(l.ends_with("     ◯") || l.ends_with("     ×")) << l;
        }
    }
}

TEST_F(RigorousRunTest, GradeThreeMarksEveryResidualWithDashesAndEndsTheReport) {
    const auto net = makeNetwork({});
    ASSERT_EQ(run(net.data, 3, "試験網ABCDEFG").abortFlag, 0);
    int marked = 0;
    bool inResiduals = false;
    for (const auto& l : lines) {
        if (l.starts_with(" 測定距離の偏差") || l.starts_with(" 水平観測角の偏差")) inResiduals = true;
        else if (l.starts_with(" 新点位置の標準偏差")) inResiduals = false;
        else if (inResiduals && !l.empty()) {
            EXPECT_TRUE(l.ends_with("     --")) << l;
            ++marked;
        }
    }
    EXPECT_EQ(marked, static_cast<int>(net.data.distances.size() + net.data.angles.size() -
                                       std::count_if(net.data.angles.begin(), net.data.angles.end(),
                                                     [](const auto& a) { return a.separator; })));
    const auto rep = report();
    EXPECT_EQ(rep.back(), std::string(85, ' ') + "***  END  ***");
    EXPECT_EQ(std::count(rep.begin(), rep.end(), std::string(54, ' ') + "試験網ABCDEFG"), 2);   // cover and end page
    EXPECT_EQ(readRigorousDeviations(folder()).header.HorizontalM0Limit, 15);
}

TEST_F(RigorousRunTest, UnknownStationGivesTheDataErrorListAndWritesNothing) {
    auto net = makeNetwork({});
    net.data.distances.push_back({"N0001", "ZZZ", 100});
    net.data.angles.insert(net.data.angles.begin() + 1, {false, "", "ゼット", 10});
    lines.push_back("earlier");
    const RunResult r = run(net.data);
    EXPECT_EQ(r.abortFlag, 1);
    ASSERT_TRUE(r.box);
    EXPECT_EQ(*r.box, (Stop{"ＸＹ網 データエラー", "「計算過程表示」を参照してください。"}));
    EXPECT_EQ(lines, (std::vector<std::string>{"", "        **  データエラーリスト  **", "", " 下記の測点は、既知点・新点データのいずれにも",
                                               "該当しません。", "", "        測距データ ZZZ       ",
                                               "        測角データ ゼット       ", "", " データを再チェックしてください。"}));
    EXPECT_TRUE(questions.empty());
    EXPECT_FALSE(exists(kReportFile));
    EXPECT_FALSE(exists(kAdjustedPointFile));
    EXPECT_FALSE(exists(kRigorousDeviationFile));
}

TEST_F(RigorousRunTest, AZeroDistanceIsADataErrorNamingItsTwoPoints) {
    struct Case {
        const char* name;
        bool unknownToo;
        std::vector<std::string> listed;
    };
    const std::vector<std::string> zeroHead = {"", " 下記の測距データは、距離が 0 です。", ""};
    for (const Case& c : {Case{"alone", false, {"", "        **  データエラーリスト  **"}},
                          Case{"after an unknown name", true,
                               {"", "        **  データエラーリスト  **", "", " 下記の測点は、既知点・新点データのいずれにも",
                                "該当しません。", "", "        測距データ ZZZ       "}}}) {
        SCOPED_TRACE(c.name);
        lines.clear();
        auto net = makeNetwork({});
        net.data.distances.push_back({"N0001", "K001", 0});
        net.data.distances.push_back({"", "", 0});   // an empty row is no observation
        if (c.unknownToo) net.data.distances.push_back({"N0001", "ZZZ", 100});
        const RunResult r = run(net.data);
        EXPECT_EQ(r.abortFlag, 1);
        ASSERT_TRUE(r.box);
        EXPECT_EQ(r.box->title, "ＸＹ網 データエラー");
        std::vector<std::string> expected = c.listed;
        expected.insert(expected.end(), zeroHead.begin(), zeroHead.end());
        expected.insert(expected.end(), {"        測距データ N0001      K001      ", "", " データを再チェックしてください。"});
        EXPECT_EQ(lines, expected);
        EXPECT_TRUE(questions.empty());
        EXPECT_FALSE(exists(kAdjustedPointFile));
    }
}

TEST_F(RigorousRunTest, UndeterminedNetworksGiveTheDataErrorListNotANumber) {
    struct Case {
        const char* what;
        void (*change)(bas_T_GenmituData::RigorousData&);
        std::string listed;
    };
    const Case cases[] = {
        {"a new point no observation reaches",
         [](bas_T_GenmituData::RigorousData& d) { d.fresh.push_back({"LONE", "", 5, 5, 0}); }, "        新点データ LONE      "},
        {"a new point reached by one distance",
         [](bas_T_GenmituData::RigorousData& d) {
             d.fresh.push_back({"HANG", "", d.known[0].X + 100, d.known[0].Y, 0});
             d.distances.push_back({d.known[0].name, "HANG", 100});
         },
         "        新点データ HANG      "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto net = makeNetwork({});
        c.change(net.data);
        const RunResult r = run(net.data);
        EXPECT_EQ(r.abortFlag, 1);
        ASSERT_TRUE(r.box);
        EXPECT_EQ(r.box->title, "ＸＹ網 データエラー");
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[1], "        **  データエラーリスト  **");
        EXPECT_EQ(linesWith("データ "), std::vector<std::string>{c.listed});
        EXPECT_EQ(lines.back(), " データを再チェックしてください。");
        EXPECT_FALSE(exists(kAdjustedPointFile));
    }
}

TEST_F(RigorousRunTest, AnsweringNoWritesNoFile) {
    answer = false;
    const RunResult r = run(makeNetwork({}).data);
    EXPECT_EQ(r.abortFlag, 1);
    EXPECT_FALSE(r.box);
    EXPECT_EQ(questions.size(), 1u);
    EXPECT_FALSE(exists(kReportFile));
    EXPECT_FALSE(exists(kAdjustedPointFile));
    EXPECT_FALSE(exists(kRigorousDeviationFile));
}

TEST_F(RigorousRunTest, OverflowsAndEmptyDataStopWithTheirMessages) {
    auto many = makeNetwork({});
    for (int i = 0; i < 101; ++i) many.data.known.push_back({"X" + std::to_string(i), "", 10.0 + i, 10, 0});
    RunResult r = run(many.data);
    EXPECT_EQ(r.abortFlag, 1);
    ASSERT_TRUE(r.box);
    EXPECT_EQ(*r.box, (Stop{"エラー", "既知点データ Over Flow  Max= 100点"}));

    auto none = makeNetwork({});
    none.data.distances.clear();
    none.data.angles.clear();
    r = run(none.data);
    EXPECT_EQ(r.abortFlag, 1);
    EXPECT_FALSE(r.box);
    EXPECT_EQ(lines.back(), "     計算されませんでした。");
    EXPECT_FALSE(exists(kAdjustedPointFile));

    // Two stations of one observation at one place: the common error box.
    auto same = makeNetwork({});
    same.data.fresh[0].X = same.data.fresh[1].X;
    same.data.fresh[0].Y = same.data.fresh[1].Y;
    same.data.distances.push_back({same.data.fresh[0].name, same.data.fresh[1].name, 10});
    try {
        run(same.data);
        ADD_FAILURE() << "no error";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::DivisionByZero);
    }
}

// A distance typed thousands of kilometres off leaves a unit-weight deviation beyond what
// its rounding holds: the run stops naming that distance, the observation farthest from
// the approximate positions, before the question and before any file, and the results of
// the run before stay.
TEST_F(RigorousRunTest, AUnitWeightDeviationBeyondItsRoundingIsRefusedNamingTheObservation) {
    const auto sound = makeNetwork({});
    ASSERT_EQ(run(sound.data).abortFlag, 0);
    const std::string report = testing_support::fileBytes(folder() / kReportFile);
    const std::string points = testing_support::fileBytes(folder() / kAdjustedPointFile);
    const std::string deviations = testing_support::fileBytes(folder() / kRigorousDeviationFile);
    for (const size_t row : {size_t{0}, sound.data.distances.size() - 1}) {
        for (const double distance : {1e12, 3.5e15}) {
            auto net = sound;
            net.data.distances[row].distance = distance;
            const std::string named = "測距データ " + net.data.distances[row].station + " - " + net.data.distances[row].sighted + " です。";
            SCOPED_TRACE(named + " " + std::to_string(distance));
            try {
                run(net.data);
                ADD_FAILURE() << "no error";
            } catch (const text::RuntimeError& e) {
                EXPECT_EQ(e.number(), text::err::Overflow);
                EXPECT_EQ(e.description().rfind("オーバーフローしました。\n単位重量の標準偏差(m0)が大きすぎます。座標近似値から最も離れた観測は ", 0), 0u)
                    << e.description();
                EXPECT_NE(e.description().find(named), std::string::npos) << e.description();
            }
            EXPECT_TRUE(questions.empty());
            EXPECT_EQ(testing_support::fileBytes(folder() / kReportFile), report);
            EXPECT_EQ(testing_support::fileBytes(folder() / kAdjustedPointFile), points);
            EXPECT_EQ(testing_support::fileBytes(folder() / kRigorousDeviationFile), deviations);
        }
    }
}

// Distances with an accuracy of nothing (ms and γ both typed 0) stop the run on the
// division of their weight, naming the two accuracies, and no result file is written.
TEST_F(RigorousRunTest, DistanceAccuraciesOfZeroStopNamingThem) {
    auto net = makeNetwork({});
    net.data.accuracies.ms = 0;
    net.data.accuracies.gamma = 0;
    try {
        run(net.data);
        ADD_FAILURE() << "no error";
    } catch (const text::RuntimeError& e) {
        EXPECT_EQ(e.number(), text::err::DivisionByZero);
        EXPECT_EQ(e.description(), "0 で除算しました。\n観測精度の「ms」と「γ」がともに 0 です。");
    }
    EXPECT_FALSE(exists(kAdjustedPointFile));
}

// ---- approximate positions metres off --------------------------------------------------

// A plane network (zone 0) with residuals: known A (0, 0), B (0, 1000), C (1000, 1000),
// D (1000, 0); new N1 near (400, 300) and N2 near (600, 700), all moved by 1000 m in X and
// Y (a known point at the origin would count as one without coordinates); six distances, sets at N1,
// N2 and A, observed with errors of some millimetres and seconds. Its least-squares solution
// and orientations come from an independent Gauss-Newton in python3 (directions in radians
// against atan2, distances in metres, weights 1 / mt^2 and 1 / (ms^2 + (gamma D)^2),
// Gaussian elimination, iterated until the corrections fell below 1e-13 m):
//   N1 400.0025658 299.9978906, N2 599.9993200 699.9975467 (before the move), m0 2.6300″,
//   orientations N1 216.8697216980°, N2 36.8698701218°, A 90.0003706609°.
bas_T_GenmituData::RigorousData planeNetwork(double offset) {
    bas_T_GenmituData::RigorousData d;
    d.areaNo = 0;
    d.accuracies = {5, 1, 2};
    d.known = {{"A", "", 1000, 1000, 0}, {"B", "", 1000, 2000, 0}, {"C", "", 2000, 2000, 0}, {"D", "", 2000, 1000, 0}};
    d.fresh = {{"N1", "", 1400.0025658 + 0.8 * offset, 1299.9978906 - 0.6 * offset, 0},
               {"N2", "", 1599.9993200 - 0.6 * offset, 1699.9975467 - 0.8 * offset, 0}};
    d.distances = {{"A", "N1", 500.004},     {"D", "N1", 670.8143932}, {"N1", "N2", 447.2165955},
                   {"B", "N2", 670.8183932}, {"C", "N2", 500.005},     {"B", "N1", 806.2267748}};
    d.angles = {{false, "N1", "A", 0},
                {false, "", "D", 116.3356184237},
                {false, "", "N2", 206.3351184237},
                {false, "", "B", 262.5233941144},
                {true, "", "", 0},
                {false, "N2", "C", 0},
                {false, "", "B", 116.3351684237},
                {false, "", "N1", 206.3357684237},
                {false, "", "D", 262.5230941144},
                {true, "", "", 0},
                {false, "A", "B", 0},
                {false, "", "N1", 306.5207631525},
                {true, "", "", 0}};
    return d;
}

double bearingDegrees(double dx, double dy) {
    const double t = std::atan2(dy, dx) * 180 / M_PI;
    return t < 0 ? t + 360 : t;
}

TEST_F(RigorousRunTest, ApproximationsMetresOffLandOnTheLeastSquaresSolution) {
    const double solution[2][2] = {{1400.0025658, 1299.9978906}, {1599.9993200, 1699.9975467}};
    const double orientation[3] = {216.8697216980, 36.8698701218, 90.0003706609};
    for (const double offset : {0.1, 1.0, 4.0, 12.0}) {
        SCOPED_TRACE(offset);
        const auto data = planeNetwork(offset);
        int solves = 0;
        writeRigorousDataFile(folder(), data);
        Hooks h;
        h.addLine = [this](const std::string& l) { lines.push_back(l); };
        h.solve = [&](const Eigen::VectorXd& P, const Eigen::VectorXd& L, const calc::sub_Matrix::SparseDesign& A,
                      const calc::sub_Matrix::Repeat& repeat) {
            ++solves;
            return calc::sub_Matrix::Matrix(P, L, A, {}, repeat);
        };
        lines.clear();
        const RunResult result = AdjustHorizontalNetwork(folder(), {5, 2026.1217, "平面網", 11}, h);
        ASSERT_EQ(result.abortFlag, 0) << (result.box ? result.box->text : "") << (lines.empty() ? "" : lines.back());
        EXPECT_GT(solves, 1);
        EXPECT_LE(solves, kMaxSolutions);

        const auto points = readAdjustedPoints(folder());
        ASSERT_EQ(points.fresh.size(), 2u);
        for (size_t j = 0; j < 2; ++j) {
            EXPECT_NEAR(points.fresh[j].X, solution[j][0], 1e-4) << j;
            EXPECT_NEAR(points.fresh[j].Y, solution[j][1], 1e-4) << j;
        }
        // m0 and the residuals are those of the solution, not of the first step.
        EXPECT_EQ(linesWith("単位重量の標準偏差(m0)"), std::vector<std::string>{" 単位重量の標準偏差(m0)= ± 2.63″"});

        const auto rep = report();
        // The approximations stand as typed; the deviation of a new point is its shift from
        // them (the adjusted less the typed position).
        for (size_t j = 0; j < 2; ++j) {
            const auto& typed = data.fresh[j];
            const std::string approxLine = std::string(25, ' ') + "        " + typed.name + "  ( " + typed.name + "         )     " +
                                           calc::fun_Dbl_Format::Dbl_Format(typed.X, 14, 3) + "     " +
                                           calc::fun_Dbl_Format::Dbl_Format(typed.Y, 14, 3);
            EXPECT_NE(std::find(rep.begin(), rep.end(), approxLine), rep.end()) << approxLine;
            const auto row = std::find_if(rep.begin(), rep.end(), [&](const std::string& l) {
                return l.starts_with(std::string(9, ' ') + "        " + typed.name + "  (") && l.find(" X") != std::string::npos;
            });
            ASSERT_NE(row, rep.end());
            EXPECT_NE(row->find(calc::fun_Dbl_Format::Dbl_Format(typed.X, 14, 3) + "  " +
                                calc::fun_Dbl_Format::Dbl_Format(solution[j][0], 14, 3) + "    " +
                                calc::fun_Dbl_Format::Dbl_Format(solution[j][0] - typed.X, 8, 3)),
                      std::string::npos)
                << *row;
        }
        // The orientation correction of each set from the orientation of its first direction
        // at the typed approximations.
        const double firstAt[3] = {bearingDegrees(1000 - data.fresh[0].X, 1000 - data.fresh[0].Y),
                                   bearingDegrees(2000 - data.fresh[1].X, 2000 - data.fresh[1].Y), 90};
        std::vector<double> printed;
        for (const auto& l : rep)
            if (const auto at = l.find("ΔZ"); at != std::string::npos) printed.push_back(text::Val(l.substr(at + std::string("ΔZ").size())));
        ASSERT_EQ(printed.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            double expected = (orientation[k] - firstAt[k]) * 3600;
            if (expected > 648000) expected -= 1296000;
            if (expected < -648000) expected += 1296000;
            EXPECT_NEAR(printed[static_cast<size_t>(k)], expected, 0.0015) << k;
        }
    }
}

// Without errors the solution is the true network: a grid of 6 x 5 new points, each sighting
// its four neighbours, lands on it from approximations 0.1, 1, 4 and 12 m off; from
// approximations within the convergence it is solved once.
TEST_F(RigorousRunTest, AnErrorFreeGridLandsOnTheTruthFromAnyApproximations) {
    for (const double offset : {0.0, 0.1, 1.0, 4.0, 12.0}) {
        SCOPED_TRACE(offset);
        NetworkShape shape;
        shape.columns = 6;
        shape.rows = 5;
        shape.approximateOffset = offset;
        const auto net = makeNetwork(shape);
        writeRigorousDataFile(folder(), net.data);
        int solves = 0;
        Hooks h;
        h.solve = [&](const Eigen::VectorXd& P, const Eigen::VectorXd& L, const calc::sub_Matrix::SparseDesign& A,
                      const calc::sub_Matrix::Repeat& repeat) {
            ++solves;
            return calc::sub_Matrix::Matrix(P, L, A, {}, repeat);
        };
        ASSERT_EQ(AdjustHorizontalNetwork(folder(), {2, 2026.1217, "格子網", 11}, h).abortFlag, 0);
        if (offset == 0) EXPECT_EQ(solves, 1);
        else EXPECT_GT(solves, 1);
        const auto points = readAdjustedPoints(folder());
        ASSERT_EQ(points.fresh.size(), 30u);
        double worst = 0;
        for (size_t j = 0; j < points.fresh.size(); ++j)
            worst = std::max({worst, std::fabs(points.fresh[j].X - net.trueX[j]), std::fabs(points.fresh[j].Y - net.trueY[j])});
        EXPECT_LT(worst, 1e-4);
    }
}

// A solution whose corrections never fall below the convergence is refused after the last
// solution allowed, naming the network, and the results of the run before stay.
TEST_F(RigorousRunTest, ANetworkThatDoesNotConvergeIsRefusedAndWritesNothing) {
    ASSERT_EQ(run(planeNetwork(1)).abortFlag, 0);
    const std::string points = testing_support::fileBytes(folder() / kAdjustedPointFile);
    const std::string reportBytes = testing_support::fileBytes(folder() / kReportFile);
    int solves = 0;
    Hooks h;
    h.addLine = [this](const std::string& l) { lines.push_back(l); };
    h.ask = [this](const std::string& prompt, const std::string&) {
        questions.push_back(prompt);
        return true;
    };
    // Each solution pushes N1 a metre further north than the one before.
    h.solve = [&](const Eigen::VectorXd& P, const Eigen::VectorXd& L, const calc::sub_Matrix::SparseDesign& A,
                      const calc::sub_Matrix::Repeat& repeat) {
        ++solves;
        auto r = calc::sub_Matrix::Matrix(P, L, A, {}, repeat);
        r.X(0) += solves;
        return r;
    };
    lines.clear();
    questions.clear();
    const RunResult r = AdjustHorizontalNetwork(folder(), {5, 2026.1217, "平面網", 11}, h);
    EXPECT_EQ(r.abortFlag, 1);
    ASSERT_TRUE(r.box);
    EXPECT_EQ(*r.box, (Stop{"ＸＹ網 データエラー", "網平均計算が 20 回の計算で収束しません。観測値と新点の座標近似値を確かめてください。"}));
    EXPECT_EQ(solves, 20);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], " 網平均計算が収束しません。20 回計算しても座標の補正量が 0.1mm を超えます。");
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(testing_support::fileBytes(folder() / kAdjustedPointFile), points);
    EXPECT_EQ(testing_support::fileBytes(folder() / kReportFile), reportBytes);
}

TEST_F(RigorousRunTest, FreeNetworkRunWritesItsOwnReport) {
    writeRigorousDataFile(folder(), makeNetwork({}).data);
    ASSERT_EQ(AdjustHorizontalNetwork(folder(), {1, 2026.0305, "網", 12}, {}).abortFlag, 0);
    EXPECT_TRUE(exists(kFreeNetReportFile));
    EXPECT_FALSE(exists(kReportFile));
    EXPECT_STREQ(reportFileFor(2), kFreeNetReportFile);
    EXPECT_STREQ(reportFileFor(11), kReportFile);
}

}  // namespace
}  // namespace zv::control::bas_XYmou_Keisan
