// The point-to-point calculation and its precision table: the tolerances of the kinds,
// the reduction of a measured leg, the lists, the missing point and the paging of the
// table.
#include "calc/sub_ST_Hosei.h"
#include "HostileFiles.h"
#include "PrecisionSite.h"
#include "text/Cp932.h"
#include "text/LegacyText.h"
#include "Zorvatrine/precision/bas_KyoukaiTenkan_Keisan.h"
#include "Zorvatrine/precision/bas_KyoukaiTenkan_Seido.h"

#include <algorithm>
#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zv::zorvatrine::precision::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
namespace keisan = bas_KyoukaiTenkan_Keisan;
namespace seido = bas_KyoukaiTenkan_Seido;

TEST(LegTolerance, ByKindClassAndDistance)
{
    struct Case {
        int kind;
        const char* cls;
        double S;
        int mm;
        const char* text;
    };
    const Case cases[] = {
        {1, "平地", 19.999, 10, "平地"},
        {1, "平地", 25.000, 12, "平地 1/2000"},   // 12.5 mm cut to 12
        {1, "平地", 20.000, 10, "平地 1/2000"},   // the threshold takes the ratio
        {2, "山地", 19.9, 20, "山地"},
        {5, "山地", 35.0, 35, "山地 1/1000"},
        {5, "平地", 40.0, 20, "平地 1/2000"},      // 40 / 2000 * 1000 is 19.99999... in binary
        {3, "平地", 29.9, 10, "平地"},
        {3, "平地", 45.0, 15, "平地 1/3000"},
        {4, "山地", 29.9, 15, "山地"},
        {3, "山地", 45.0, 22, "山地 1/2000"},      // 22.5 mm cut to 22
        {1, "", 30.0, 15, " 1/2000"},              // no class: the flat-land rule
    };
    for (const Case& c : cases) {
        const auto t = seido::LegTolerance(c.kind, c.cls, c.S);
        EXPECT_EQ(t.mm, c.mm) << c.kind << " " << c.cls << " " << c.S;
        EXPECT_EQ(t.classText, c.text) << c.kind << " " << c.cls << " " << c.S;
    }
}

TEST(ShownDistance, RoundedOrCutToMillimetres)
{
    EXPECT_DOUBLE_EQ(keisan::ShownDistance(123.4567, keisan::Rounded), 123.457);
    EXPECT_DOUBLE_EQ(keisan::ShownDistance(123.4567, keisan::Truncated), 123.456);
    // 1.001 is stored as 1.000999...: the cut must not lose the millimetre.
    EXPECT_DOUBLE_EQ(keisan::ShownDistance(1.001, keisan::Truncated), 1.001);
    EXPECT_DOUBLE_EQ(keisan::ShownDistance(0.3 + 0.6, keisan::Truncated), 0.9);
}

TEST(ReduceLeg, SystemNineAgainstAnIndependentReduction)
{
    const double X1 = -12000.0, Y1 = 34000.0, X2 = -11920.0, Y2 = 34060.0;  // 100 m apart
    const double D = 100.021, H = 85.3, N = 36.7, R = 6370000.0;
    const keisan::Leg leg = keisan::ReduceLeg(9, X1, Y1, X2, Y2, D, H, N, keisan::Rounded);

    const double s = zv::calc::sub_ST_Hosei::ST_Hosei(9, X1, Y1, X2, Y2).s;
    auto round3 = [](double v) { return std::copysign(std::floor(std::abs(v) * 1000.0 + 0.5), v) / 1000.0; };
    const double E = R * D / (R + H + N);
    const double c1 = round3(E - D);
    const double c2 = round3(s * E - E);
    EXPECT_DOUBLE_EQ(leg.s, s);
    EXPECT_DOUBLE_EQ(leg.c1, c1);
    EXPECT_DOUBLE_EQ(leg.c2, c2);
    EXPECT_DOUBLE_EQ(leg.P, D + c1 + c2);
    EXPECT_DOUBLE_EQ(leg.S, 100.0);
    EXPECT_NEAR(leg.d, D + c1 + c2 - 100.0, 1e-12);
    EXPECT_NEAR(leg.G, (R + H) * 100.0 / (R * s), 1e-9);
    // The worked figures: -0.002 for the height, about -0.001 for the scale at 34 km.
    EXPECT_DOUBLE_EQ(c1, -0.002);
    EXPECT_LT(c2, 0.0);
}

TEST(ReduceLeg, LocalSystemLeavesTheMeasuredDistance)
{
    const keisan::Leg leg = keisan::ReduceLeg(0, 0, 0, 123.4567, 0, 123.460, 500.0, 40.0, keisan::Truncated);
    EXPECT_EQ(leg.s, 1.0);
    EXPECT_EQ(leg.c1, 0.0);
    EXPECT_EQ(leg.c2, 0.0);
    EXPECT_EQ(leg.P, 123.460);
    EXPECT_DOUBLE_EQ(leg.S, 123.456);
    EXPECT_DOUBLE_EQ(leg.G, 123.4567);  // from the plane distance before it was cut
}

class PointToPointRun : public PrecisionSiteTest {
protected:
    // Runs the calculation and, after a complete run, the table, as the window does.
    std::vector<std::string> run(int kind, int roundMode, bool* over = nullptr)
    {
        auto calc = keisan::TenkanKeisan(kind, roundMode);
        EXPECT_FALSE(calc.error.has_value());
        std::vector<std::string> list = calc.lines;
        if (calc.complete) {
            auto table = seido::TenkanSeido(kind, roundMode);
            EXPECT_FALSE(table.error.has_value());
            list.insert(list.end(), table.lines.begin(), table.lines.end());
            if (over)
                *over = table.overTolerance;
        }
        return list;
    }
    static std::string joined(const std::vector<std::string>& lines)
    {
        std::string all;
        for (const auto& l : lines)
            all += l + "\n";
        return all;
    }
};

TEST_F(PointToPointRun, LocalRouteMarksTheLegOverItsTolerance)
{
    install(0);
    points({{"A", 0, 0}, {"B", 19.999, 0}, {"C", 44.999, 0}, {"D", 44.999, 30}});
    // A-B: 10 mm on a 10 mm tolerance; B-C: 13 mm on 12 mm; C-D: not measurable.
    data(1, {{{{"A", "20.009"}, {"B", "25.013"}, {"C", "-10.0"}, {"D", ""}}, "平地"}});
    bool over = false;
    const auto list = run(1, keisan::Rounded, &over);
    EXPECT_TRUE(over);
    EXPECT_THAT(list, ElementsAre("", " ＊ 境界点間測量 計算", "", "   正常に計算されました。", "", "",
                                  " ＊ 境界測量精度管理表 作成", "", "B               ～ C              制限超過", "",
                                  "   データを再チェックしてください。", ""));

    const auto table = joined(lines("KyoukaiTenkan.sei"));
    EXPECT_THAT(table, HasSubstr("┃ A              ～ B              │   19.999 │   20.009 │  0.010 │  0.010 │  平地          ┃"));
    EXPECT_THAT(table, HasSubstr("┃ B              ～ C              │   25.000 │   25.013 │  0.013 │  0.012 │* 平地 1/2000   ┃"));
    EXPECT_THAT(table, HasSubstr("┃ C              ～ D              │   30.000 │ 測定不能 │        │        │                ┃"));
    EXPECT_THAT(table, HasSubstr("* 計算値は四捨五入表示"));
    EXPECT_FALSE(exists("Tenkan.sav"));

    // The distance list names the unmeasured leg; the local system shows scale 1.
    const auto ds = lines("Kyoukai_DS.txt");
    EXPECT_THAT(ds, Contains(std::string(33, ' ') + "   測定不能" + std::string(50, ' ')));
    EXPECT_THAT(ds, Contains(std::string(33, ' ') + "     20.009      1.000000      0.000      0.000        20.009"));
    const auto st = lines("Kyoukai_ST.txt");
    EXPECT_THAT(st, Contains(std::string(10, ' ') + "    1  ( A               )          0.000          0.000"));
    EXPECT_THAT(st, Contains(std::string(66, ' ') + "     19.999    1.000000       19.999"));
    EXPECT_EQ(st.at(2), "");  // no datum line in a local system
    EXPECT_EQ(ds.at(2), std::string(98, ' ') + "世界測地系");
}

TEST_F(PointToPointRun, ConditionPointsUseTheThirtyMetreRules)
{
    install(0);
    points({{"P1", 0, 0}, {"P2", 45, 0}});
    data(3, {{{{"P1", "45.015"}, {"P2", ""}}, "平地"}});
    bool over = true;
    run(3, keisan::Truncated, &over);
    EXPECT_FALSE(over);
    const auto table = joined(lines("RD_ZyoukenTenkan.sei"));
    EXPECT_THAT(table, HasSubstr("│   45.000 │   45.015 │  0.015 │  0.015 │  平地 1/3000   ┃"));
    EXPECT_THAT(table, HasSubstr("* 計算値は切り捨て表示"));
    EXPECT_THAT(table, HasSubstr("条  件  点  測  量  精  度  管  理  表"));
}

TEST_F(PointToPointRun, MissingPointStopsBeforeTheTable)
{
    points({{"A", 0, 0}, {"B", 10, 0}});
    data(1, {{{{"A", "10.000"}, {"ZZ", "5.000"}, {"B", ""}}, "平地"}});
    auto calc = keisan::TenkanKeisan(1, keisan::Rounded);
    EXPECT_FALSE(calc.complete);
    EXPECT_FALSE(calc.error.has_value());
    // The missing point is named for both legs it belongs to.
    EXPECT_THAT(calc.lines, ElementsAre("", " ＊ 境界点間測量 計算", "", "    測点[ ZZ              ]座標File 未登録",
                                        "    測点[ ZZ              ]座標File 未登録", "", "   計算を中止します。", ""));
    // The hand-over file stays without its end line.
    const auto handOver = lines("Tenkan.sav");
    EXPECT_EQ(handOver.size(), 1u);
}

TEST_F(PointToPointRun, TwentyEightLegsFillTheFirstPage)
{
    install(0);
    for (int legs : {28, 29}) {
        SCOPED_TRACE(legs);
        std::vector<std::tuple<std::string, double, double>> pts;
        std::vector<zv::geodesy::tenkan_data::Row> rows;
        for (int k = 0; k <= legs; ++k) {
            pts.emplace_back("K" + std::to_string(k), 10.0 * k, 0);
            rows.push_back({"K" + std::to_string(k), k < legs ? "10.000" : ""});
        }
        points(pts);
        data(1, {{rows, "平地"}});
        run(1, keisan::Rounded);
        const auto table = lines("KyoukaiTenkan.sei");
        const auto pageBreak = std::find(table.begin(), table.end(), "\f");
        ASSERT_NE(pageBreak, table.end());
        const std::string page1 = joined({table.begin(), pageBreak});
        const std::string page2 = joined({pageBreak + 1, table.end()});
        EXPECT_THAT(page1, HasSubstr("K27            ～ K28"));
        EXPECT_EQ(std::count(table.begin(), table.end(), "\f"), 2);  // two pages
        if (legs == 29)
            EXPECT_THAT(page2, HasSubstr("K28            ～ K29"));
        else
            EXPECT_THAT(page2, ::testing::Not(HasSubstr("～ K")));
        EXPECT_THAT(page2, HasSubstr("Page   2"));
    }
}

TEST_F(PointToPointRun, ListsBreakPagesAfterFortyOneLines)
{
    install(9);
    std::vector<std::tuple<std::string, double, double>> pts;
    std::vector<zv::geodesy::tenkan_data::Row> rows;
    for (int k = 0; k <= 25; ++k) {
        pts.emplace_back("Q" + std::to_string(k), 10.0 * k, 0);
        rows.push_back({"Q" + std::to_string(k), k < 25 ? "10.000" : ""});
    }
    points(pts);
    data(2, {{rows, "山地"}});
    run(2, keisan::Rounded);
    const auto st = lines("RD_Habakui_ST.txt");
    const auto br = std::find(st.begin(), st.end(), "\f");
    ASSERT_NE(br, st.end());
    // The leg's from point closes the old page and opens the new one.
    EXPECT_THAT(*(br - 2), HasSubstr("( Q21"));
    EXPECT_THAT(*(br - 1), HasSubstr("* 平面距離は四捨五入表示"));
    EXPECT_THAT(*(br + 1), HasSubstr("Page   2"));
    EXPECT_THAT(*(br + 9), HasSubstr("( Q21"));
}

// The hand-over file between the calculation and the table, against damaged files: each
// leg from its own line, the end line required.
TEST_F(PointToPointRun, HandOverFileReadsOrIsRefusedNamingTheLine)
{
    install(0);
    const std::string good = "\"県道１号\"\r\n\"A              \",\"B              \",19.999,20.009,0.01,\"平地\"\r\n"
                             "\"B              \",\"C              \",25,25.013,0.013,\"平地\"\r\n,,,,,,\r\n";
    const auto file = site() / "Tenkan.sav";
    const auto read = [&] {
        const seido::HandOver h = seido::readHandOver(file);
        std::string account = h.routeName;
        for (const auto& leg : h.legs)
            account += "|" + leg.from + "~" + leg.to + "," + zv::text::writeNumber(leg.S) + "," +
                       zv::text::writeNumber(leg.P) + "," + zv::text::writeNumber(leg.d) + "," + leg.classText;
        return account;
    };
    zv::testing_support::expectTextReaderSound(file, zv::text::toCp932(good), read, true);
    // The file holds no count of its legs: a line more is a leg more.
    zv::testing_support::expectRowsRefusedNamingTheLine(file, zv::text::toCp932(good), read, ",,,,,,",
                                                         {"one extra line after the first"});
}

// A damaged hand-over file stops the table with the error naming the file and line, and
// no table is left.
TEST_F(PointToPointRun, DamagedHandOverStopsTheTableNamingTheLine)
{
    install(0);
    const struct {
        const char* leg;
        const char* why;
    } cases[] = {
        {"\"A\",\"B\",19.999,20.009x,0.01,\"平地\"", "「20.009x」が数値ではありません"},
        {"\"A\",\"B\",19.999,20.009,", "（項目が 5 個のはずが 4 個です）"},
        {"\"A\",\"B\",19.999,1e9,3e6,\"平地\"", "（較差「3e6」が大きすぎます）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.leg);
        zv::testing_support::putBytes(site() / "Tenkan.sav",
                                      zv::text::toCp932("\"県道\"\r\n" + std::string(c.leg) + "\r\n,,,,,,\r\n"));
        const auto table = seido::TenkanSeido(1, keisan::Rounded);
        ASSERT_TRUE(table.error.has_value());
        EXPECT_EQ(table.error->description().rfind("Tenkan.sav の 2 行目を読めません。", 0), 0u) << table.error->description();
        EXPECT_THAT(table.error->description(), HasSubstr(c.why));
        EXPECT_FALSE(exists("KyoukaiTenkan.sei"));
        EXPECT_FALSE(exists("Tenkan.sav"));
    }
}

}  // namespace
}  // namespace zv::zorvatrine::precision::testing
