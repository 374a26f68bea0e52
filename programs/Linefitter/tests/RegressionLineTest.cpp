// The regression line over "LinefitterData.dat": the fit against a direct solve of the
// normal equations, the line ends, the feet and sides, the report and the line file,
// and the runs that write no line.
#include "bas_Linefitter_Keisan.h"
#include "calc/fun_Dbl_Format2.h"
#include "control/files/LinefitterFiles.h"
#include "FaultInjection.h"
#include "HostileFiles.h"
#include "MDILinefitter.h"
#include "ProgramSiteFixture.h"
#include "site/Globals.h"
#include "site/TrvFile.h"
#include "TestFiles.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::linefitter {
namespace {

namespace K = bas_Linefitter_Keisan;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;

std::string sp(int n) { return std::string(static_cast<size_t>(n), ' '); }

class RegressionRun : public testing_support::ProgramSiteFixture<MDILinefitter> {
protected:
    RegressionRun() : ProgramSiteFixture(9, "回帰") {}
    // Registers the points as numbers 1, 2, ... and lists them all in the data file.
    void putPoints(const std::vector<std::pair<double, double>>& xy)
    {
        auto file = site::TrvFile::openCurrent();
        std::vector<control::LinefitterPoint> chosen;
        for (size_t i = 0; i < xy.size(); ++i) {
            const int no = static_cast<int>(i) + 1;
            site::TrvRecord r;
            r.Name = "P" + std::to_string(no);
            r.X = xy[i].first;
            r.Y = xy[i].second;
            r.Code = 1;
            file.write(no, r);
            chosen.push_back({no, r.Name});
        }
        file.setLastNo(static_cast<int>(xy.size()));
        control::writeLinefitterData(siteFolder(), "回帰", chosen);
    }
    K::Outcome run() { return K::CalcRegressionLine(siteFolder()); }
    bool lineFileExists() const { return std::filesystem::exists(siteFolder() / control::kLinefitterLineFile); }
};

// Points on Y = 2X + 5: the report as a surveyor reads it.
TEST_F(RegressionRun, PointsOnALineGiveItBackWithZeroOffsets)
{
    putPoints({{0, 5}, {10, 25}, {-120, -235}});
    EXPECT_EQ(run().stop, K::Stop::None);
    const auto r = lines(K::ReportFileName);
    const std::vector<std::string> head{
        "",
        sp(100) + "Page   1",
        "",
        sp(47) + "**  回 帰 直 線 の 計 算  **",
        "",
        "",
        sp(15) + "1. [ 与件 ]",
        "",
        sp(19) + "登録No    点 名                       Ｘ               Ｙ",
        sp(19) + "     1  ( P1              )            0.000            5.000",
        sp(19) + "     2  ( P2              )           10.000           25.000",
        sp(19) + "     3  ( P3              )         -120.000         -235.000",
        "",
        "",
        sp(15) + "2. [ 回帰直線の式 ]",
        "",
        sp(23) + "Ｙ= aＸ + b      a =     2.00000000",
        "",
        sp(40) + "b =       5.000000",
        "",
        "",
        sp(15) + "3. [ 直線のプロット ]",
        "",
        sp(34) + "Ｘ               Ｙ",
        sp(19) + "Min =        -130.000         -255.000",
        sp(19) + "Max =          20.000           45.000",
        "",
        "",
        sp(15) + "4. [ 回帰直線に対する各点の直交点及びシフト量 ]",
        "",
        sp(19) + "登録No    点 名                       Ｘ               Ｙ               δ",
    };
    ASSERT_GE(r.size(), head.size() + 3);
    EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + static_cast<long>(head.size())), head);
    // On the line the offset is 0 (which side a point on it is marked does not matter).
    EXPECT_THAT(r[head.size()], StartsWith(sp(19) + "     1  ( P1              )            0.000            5.000     ("));
    EXPECT_THAT(r[head.size()], EndsWith(")  0.000"));
    EXPECT_THAT(lines(control::kLinefitterLineFile), ElementsAre("-130,-255,20,45"));
    const control::FittedLine l = control::readFittedLine(siteFolder());
    EXPECT_EQ(l.X1, -130);
    EXPECT_EQ(l.Y2, 45);
}

// Scattered points: a and b equal the solution of the normal equations
//   a Σx² + b Σx = Σxy,  a Σx + b n = Σy
// solved by Cramer's rule; each foot lies on the line with the offset square to it,
// and the side follows the sign of Y - (aX + b).
TEST_F(RegressionRun, FitAgreesWithTheNormalEquations)
{
    const std::vector<std::pair<double, double>> pts{{1012.5, 2031.25}, {1020.0, 2050.5}, {1031.75, 2049.0},
                                                     {1043.0, 2080.125}, {1055.5, 2079.0}};
    double sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const auto& [x, y] : pts) {
        sx += x;
        sy += y;
        sxx += x * x;
        sxy += x * y;
    }
    const double n = static_cast<double>(pts.size());
    const double det = sxx * n - sx * sx;
    const double a = (sxy * n - sx * sy) / det;
    const double b = (sxx * sy - sx * sxy) / det;

    std::vector<K::FitPoint> fit;
    for (const auto& [x, y] : pts) fit.push_back({x, y});
    const K::Line line = K::FitLine(fit);
    EXPECT_NEAR(line.a, a, 1e-9);
    EXPECT_NEAR(line.b, b, 1e-6);
    const K::LineEnds ends = K::EndsOf(1012.5, 1055.5, line.a, line.b);
    EXPECT_EQ(ends.X1, 1010);
    EXPECT_EQ(ends.X2, 1060);
    for (const auto& [x, y] : pts) {
        SCOPED_TRACE(x);
        const K::Foot f = K::FootOf(x, y, line.a, line.b, ends);
        EXPECT_NEAR(f.Y, line.a * f.X + line.b, 1e-9);
        EXPECT_NEAR((x - f.X) * 1 + (y - f.Y) * line.a, 0, 1e-9);  // square to the direction (1, a)
        EXPECT_NEAR(f.delta, std::abs(y - (line.a * x + line.b)) / std::sqrt(1 + line.a * line.a), 1e-9);
        EXPECT_EQ(f.side, y < line.a * x + line.b ? "(L)" : "(R)");
    }

    putPoints(pts);
    run();
    const auto r = lines(K::ReportFileName);
    EXPECT_EQ(r[18], sp(23) + "Ｙ= aＸ + b      a =" + calc::fun_Dbl_Format2::Dbl_Format2(a, 15, 8));
}

TEST(RegressionLineEnds, WholeTensOutsideTheRange)
{
    struct Case {
        double Xmin, Xmax, X1, X2;
    };
    for (const Case& c : {Case{-120, 250, -130, 260}, Case{120, -123.4 + 200, 120, 80}, Case{-125, -123.4, -130, -120},
                          Case{0, 15, 0, 20}, Case{-5, 0, -10, 0}}) {
        SCOPED_TRACE(c.Xmin);
        const K::LineEnds e = K::EndsOf(c.Xmin, c.Xmax, 2, 5);
        EXPECT_EQ(e.X1, c.X1);
        EXPECT_EQ(e.X2, c.X2);
        EXPECT_EQ(e.Y1, 2 * c.X1 + 5);
    }
    // A count of tens beyond 16 bits.
    EXPECT_THROW(K::EndsOf(0, 327680, 1, 0), text::RuntimeError);
}

// A run that stops keeps the line file and the report of the last run that went
// through, byte for byte.
TEST_F(RegressionRun, RunsWithoutALineKeepTheLastLine)
{
    putPoints({{0, 5}, {10, 25}});
    run();
    ASSERT_TRUE(lineFileExists());
    const std::string first = testing_support::fileBytes(siteFolder() / control::kLinefitterLineFile);
    const std::string firstReport = testing_support::fileBytes(siteFolder() / K::ReportFileName);

    std::vector<std::pair<double, double>> many;
    for (int i = 0; i < 201; ++i) many.push_back({static_cast<double>(i), 1.0 * i});
    putPoints(many);
    K::Outcome o = run();
    EXPECT_EQ(o.stop, K::Stop::TooManyPoints);
    EXPECT_EQ(K::StopMessage(o), "計算点 Over Flow Max=200点");
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / K::ReportFileName), firstReport);
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / control::kLinefitterLineFile), first);

    many.pop_back();
    putPoints(many);
    EXPECT_EQ(run().stop, K::Stop::None);
    const std::string second = testing_support::fileBytes(siteFolder() / control::kLinefitterLineFile);
    const std::string secondReport = testing_support::fileBytes(siteFolder() / K::ReportFileName);
    EXPECT_NE(second, first);
    EXPECT_NE(secondReport, firstReport);

    // A disk that fills while the report is written, and line ends beyond a 16-bit count
    // of tens: neither the report nor the line of the run before is touched.
    putPoints({{0, 5}, {20, 45}});
    {
        testing_support::FileSizeLimit full(200);  // the new report is some 2 kB
        EXPECT_THROW(run(), text::RuntimeError);
    }
    putPoints({{0, 5}, {400000, 25}});
    EXPECT_THROW(run(), text::RuntimeError);
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / K::ReportFileName), secondReport);
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / control::kLinefitterLineFile), second);

    putPoints({{12.5, 1}, {12.5, 7}});
    o = run();
    EXPECT_EQ(o.stop, K::Stop::ParallelToY);
    EXPECT_EQ(K::StopMessage(o), "***[ 答え ]***\n\nＹ= aＸ + b      Ｘ= 12.5\n" + sp(17) +
                                     "Ｙ軸に平行\n\nこれ以降の計算は、出来ません。");
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / control::kLinefitterLineFile), second);
    EXPECT_EQ(testing_support::fileBytes(siteFolder() / K::ReportFileName), secondReport);
}

// A deleted point is left out without a message; the rest keep the data file's order.
TEST_F(RegressionRun, DeletedPointsAreLeftOut)
{
    putPoints({{0, 0}, {10, 10}, {20, 20}, {5, 500}});
    site::TrvFile::openCurrent().clear(4);
    run();
    const auto r = lines(K::ReportFileName);
    EXPECT_THAT(r[11], HasSubstr("( P3 "));
    EXPECT_EQ(r[12], "");
    EXPECT_EQ(r[16], sp(23) + "Ｙ= aＸ + b      a =     1.00000000");
}

TEST_F(RegressionRun, FortyFourRowsFillTheFirstPage)
{
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 45; ++i) pts.push_back({static_cast<double>(i), 3.0 * i + (i % 2)});
    putPoints(pts);
    run();
    const auto r = lines(K::ReportFileName);
    const auto ff = std::find(r.begin(), r.end(), "\f");
    ASSERT_NE(ff, r.end());
    EXPECT_THAT(*(ff - 1), HasSubstr("( P44 "));
    EXPECT_EQ(*(ff + 1), sp(100) + "Page   2");
    EXPECT_EQ(*(ff + 6), sp(15) + "1. [ 与件 ]");
    EXPECT_THAT(*(ff + 9), HasSubstr("( P45 "));
}

// The data file is read by the one reader that the plot uses: a point number beyond 16
// bits is refused alike, naming the file and line in the common error box.
TEST_F(RegressionRun, PointNumbersBeyondSixteenBitsAreRefused)
{
    putLines(control::kLinefitterDataFile, {"h1", "h2", "h3", "    1,  40000, P,"});
    testing_support::expectRefusedNamingLine([&] { run(); }, control::kLinefitterDataFile, 4, "");
}

}  // namespace
}  // namespace zv::linefitter
