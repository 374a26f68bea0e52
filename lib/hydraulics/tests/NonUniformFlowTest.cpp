// Non-uniform flow by the standard step method: the levels it accepts against the normal
// depth, the energy balance and the critical depth worked out here on their own; its stops
// on the data; the discharge file it reads.
#include "HostileFiles.h"
#include "hydraulics/bas_VarflowcalcKeisan.h"
#include "hydraulics/VarflowcalcQFile.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::hydraulics {
namespace {

using testing_support::TempFolder;
namespace vf = bas_VarflowcalcKeisan;
namespace qf = VarflowcalcQFile;

// A rectangular channel station: name, added distance, bed, width.
struct Channel {
    std::string name;
    double TD = 0;
    double bed = 0;
    double width = 10;
};

// Depth of a rectangle `b` wide carrying Q with Manning's n on slope I, by bisection.
double normalDepthOf(double Q, double b, double n, double I)
{
    auto q = [&](double h) {
        const double A = b * h, R = A / (b + 2 * h);
        return A * std::cbrt(R * R) * std::sqrt(I) / n;
    };
    double lo = 0.001, hi = 50;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (q(mid) < Q ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

class NonUniformFlow : public ::testing::Test {
protected:
    void SetUp() override { site::resetState(); }
    void TearDown() override { site::resetState(); }

    void writeSections(const std::vector<Channel>& stations)
    {
        std::vector<std::string> lines = {"一級河川　試験川"};
        for (const Channel& s : stations) {
            const std::string top = text::plainNumber(s.bed + 20), bed = text::plainNumber(s.bed);
            const std::string w = text::plainNumber(s.width);
            lines.push_back(s.name + "," + text::plainNumber(s.TD) + ",0,0,0,");
            lines.push_back("63,0.000," + top);
            lines.push_back(" ,0.000," + top);
            lines.push_back(" ,0.000," + bed);
            lines.push_back(" ," + w + "," + bed);
            lines.push_back(" ," + w + "," + top);
            lines.push_back("63," + w + "," + top);
            lines.push_back("99,          ,");
        }
        lines.push_back(",,,,,,,,,*** DATA END ***");
        text::atomicWriteLines(site_ / river::kSectionResultFile, lines);
    }

    void writeDischarge(const std::vector<Channel>& stations, double Q, double n)
    {
        qf::Writer w(site_.path(), "試験作業");
        for (const Channel& s : stations)
            w.row(s.name, s.TD, Q, n);
        w.end();
    }

    std::optional<vf::Message> run(vf::Conditions& c)
    {
        vf::Progress p;
        p.clearList = [this] { list_.clear(); };
        p.addLine = [this](const std::string& l) { list_.push_back(l); };
        return vf::VarflowcalcKeisan(site_.path(), c, p);
    }

    // Level of every result line.
    std::vector<double> levels() const
    {
        std::vector<double> h;
        for (const std::string& l : text::readLines(site_ / vf::kResultFile))
            h.push_back(text::Val(text::lineItems(l).at(1)));
        return h;
    }

    bool listHas(const std::string& s) const
    {
        for (const std::string& l : list_)
            if (l == s)
                return true;
        return false;
    }

    TempFolder site_;
    std::vector<std::string> list_ = {"前の行"};
};

std::vector<Channel> risingChannel()
{
    std::vector<Channel> s;
    for (int i = 0; i < 5; ++i)
        s.push_back({"No." + std::to_string(i), 100.0 * i, 10.0 + 0.1 * i, 10});
    return s;
}

TEST_F(NonUniformFlow, UniformChannelKeepsTheNormalDepthAtEverySection)
{
    const auto st = risingChannel();
    writeSections(st);
    writeDischarge(st, 20, 0.03);
    const double hn = normalDepthOf(20, 10, 0.03, 0.001);
    ASSERT_NEAR(hn, 1.6456, 0.0001);
    vf::Conditions c{"試験", 1.0, 9.8, 0.001 / 2, 10.0 + 1.6456};
    EXPECT_FALSE(run(c).has_value());
    EXPECT_EQ(site::gs().AbortFlag, 0);
    const std::vector<double> h = levels();
    ASSERT_EQ(h.size(), 5u);
    for (std::size_t i = 0; i < h.size(); ++i)
        EXPECT_NEAR(h[i], st[i].bed + hn, 0.001) << st[i].name;
    // Every later section's step lines are subcritical.
    const double V = 20 / (10 * hn), Fr = V / std::sqrt(hn * 9.8);
    ASSERT_LT(Fr, 1.0);
    for (int i = 1; i < 5; ++i) {
        bool found = false;
        for (const std::string& l : list_)
            if (l.rfind(" No." + std::to_string(i), 0) == 0) {
                EXPECT_TRUE(l.ends_with("  常流")) << l;
                found = true;
            }
        EXPECT_TRUE(found) << i;
    }
    EXPECT_EQ(list_.at(0), " 不等流計算 途中経過");
    // The portrait book's last row shows the Froude number and discharge of that depth.
    const auto tate = text::readLines(site_ / vf::kTateFile);
    EXPECT_EQ(tate.at(0), "");
    const std::string last = tate.back();
    EXPECT_NE(last.find(text::writeNumber(std::round(Fr * 1000) / 1000).substr(0, 4)), std::string::npos) << last;
    EXPECT_EQ(last.substr(0, 18), "        No.4      ");
    EXPECT_NEAR(c.H, st[4].bed + hn, 0.001);
}

// Two sections at the same added distance: no friction, so the level keeps the energy
// H + V²/2g of the downstream one where the channel widens from 10 m to 20 m.
TEST_F(NonUniformFlow, WithoutDistanceOnlyTheVelocityHeadMovesTheLevel)
{
    const std::vector<Channel> st = {{"A", 0, 0, 10}, {"B", 0, 0, 20}};
    writeSections(st);
    writeDischarge(st, 30, 0.03);
    vf::Conditions c{"", 1.0, 9.8, 0.00001, 2.0};
    EXPECT_FALSE(run(c).has_value());
    const double E = 2.0 + std::pow(30 / (10 * 2.0), 2) / (2 * 9.8);
    double h2 = E;   // h = E - V²/2g at 20 m width, by fixed point
    for (int i = 0; i < 100; ++i)
        h2 = E - std::pow(30 / (20 * h2), 2) / (2 * 9.8);
    const auto h = levels();
    ASSERT_EQ(h.size(), 2u);
    EXPECT_NEAR(h[0], 2.0, 1e-9);
    EXPECT_NEAR(h[1], h2, 0.0005);
    EXPECT_GT(h[1], 2.05);   // the widening gains level, as energy is kept
}

// A steep channel: the step has no subcritical solution and the critical depth
// (q²/g)^(1/3) of the rectangle is taken.
TEST_F(NonUniformFlow, SteepChannelTakesTheCriticalDepth)
{
    std::vector<Channel> st;
    for (int i = 0; i < 3; ++i)
        st.push_back({"S" + std::to_string(i), 100.0 * i, 5.0 * i, 10});
    writeSections(st);
    writeDischarge(st, 20, 0.02);
    vf::Conditions c{"", 1.0, 9.8, 0.0005, 2.0};
    EXPECT_FALSE(run(c).has_value());
    const double hc = std::cbrt(2.0 * 2.0 / 9.8);
    const auto h = levels();
    ASSERT_EQ(h.size(), 3u);
    EXPECT_NEAR(h[1], st[1].bed + hc, 0.002);
    EXPECT_NEAR(h[2], st[2].bed + hc, 0.002);
    bool supercritical = false, critical = false;
    for (const std::string& l : list_) {
        supercritical |= l.ends_with("  射流");
        critical |= l.ends_with("  限界流");
    }
    EXPECT_TRUE(supercritical);
    EXPECT_TRUE(critical);
}

TEST_F(NonUniformFlow, ZeroPrecisionNeverConvergesAndStops)
{
    const auto st = risingChannel();
    writeSections(st);
    writeDischarge(st, 20, 0.03);
    vf::Conditions c{"", 1.0, 9.8, 0, 11.6456};
    EXPECT_FALSE(run(c).has_value());
    EXPECT_EQ(site::gs().AbortFlag, 1);
    const std::vector<std::string> tail(list_.end() - 5, list_.end());
    EXPECT_EQ(tail, (std::vector<std::string>{" 計算が収束しません。", "", "", " 計算を中止します。", ""}));
    // Not even the first section is written: the results of the run before stay.
    EXPECT_FALSE(text::findFile(site_.path(), vf::kResultFile));
}

TEST_F(NonUniformFlow, StationsThatDoNotCorrespondStop)
{
    auto st = risingChannel();
    writeSections(st);
    st[2].name = "no.2";   // another case is another station
    writeDischarge(st, 20, 0.03);
    vf::Conditions c{"", 1.0, 9.8, 0.0005, 11.6456};
    EXPECT_FALSE(run(c).has_value());
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_TRUE(listHas(" 断面データの測点 [ No.2 ] と"));
    EXPECT_TRUE(listHas(" 流量データの測点 [ no.2 ] が"));
    EXPECT_TRUE(listHas(std::string(28, ' ') + "対応しません!!"));
    EXPECT_FALSE(text::findFile(site_.path(), vf::kResultFile));
}

TEST_F(NonUniformFlow, MissingFilesStopBeforeAnyOutput)
{
    vf::Conditions c{"", 1.0, 9.8, 0.0005, 1};
    EXPECT_FALSE(run(c).has_value());
    EXPECT_EQ(list_, (std::vector<std::string>{"前の行", "", " エラー  断面データが見つかりません !!", "", "",
                                               " 計算を中止します。", ""}));
    writeSections(risingChannel());
    list_.clear();
    EXPECT_FALSE(run(c).has_value());
    EXPECT_TRUE(listHas(" エラー  流量データが見つかりません !!"));
    EXPECT_EQ(site::gs().AbortFlag, 1);
    EXPECT_FALSE(text::findFile(site_.path(), vf::kResultFile));
}

// A discharge file without its end line (its window closed some other way) fails at its
// end with a message naming the line, keeping the rows accepted.
TEST_F(NonUniformFlow, DischargeFileEndingEarlyIsARunTimeFault)
{
    const auto st = risingChannel();
    writeSections(st);
    {
        qf::Writer w(site_.path(), "");
        for (int i = 0; i < 3; ++i)
            w.row(st[i].name, st[i].TD, 20, 0.03);
    }
    vf::Conditions c{"", 1.0, 9.8, 0.0005, 11.6456};
    EXPECT_THROW(run(c), text::RuntimeError);
    EXPECT_EQ(site::gs().AbortFlag, 1);
}

TEST_F(NonUniformFlow, StartLevelBelowTheBedIsRaisedOneMetreAboveIt)
{
    const std::vector<Channel> st = {{"A", 0, 10, 10}};
    writeSections(st);
    writeDischarge(st, 20, 0.03);
    vf::Conditions c{"", 1.0, 9.8, 0.0005, 10.00005};
    EXPECT_FALSE(run(c).has_value());
    EXPECT_EQ(levels(), std::vector<double>{11.0});
}

TEST(VarflowcalcQFile, RowsAndEndLinesHaveTheirColumns)
{
    EXPECT_EQ(qf::rowLine(1, "No.1", 120.5, 850.5, 0.0125),
              "    1, No.1      ,   120.500,   850.500,     0.013,");
    EXPECT_EQ(qf::endLine(0), "    0,,,,,,,** DATA END **,");
    EXPECT_EQ(qf::endLine(3), "    4,,,,,,,** DATA END **,");
}

TEST(VarflowcalcQFile, ReadsLfLinesWithoutTheLastLineBreak)
{
    TempFolder site;
    std::ofstream(site / qf::kFileName, std::ios::binary) << ("banner\nwork\nheads\n    1, No.1      ,   120.500,   850.500,     0.035,\n    2,,,,,,,** DATA END **,");
    qf::Reader r(site.path());
    EXPECT_EQ(r.countRows(), 1);
    const qf::Row row = r.next();
    EXPECT_EQ(row.station, "No.1");
    EXPECT_DOUBLE_EQ(row.Q, 850.5);
    EXPECT_DOUBLE_EQ(row.n, 0.035);
    EXPECT_TRUE(r.next().station.empty());
}

// A file cut before its end line is refused at its last line, with the shared message.
TEST(VarflowcalcQFile, AFileCutBeforeItsEndLineIsRefusedAtItsLastLine)
{
    TempFolder site;
    std::ofstream(site / qf::kFileName, std::ios::binary) << ("banner\r\nwork\r\nheads\r\n    1, No.1      ,   120.500,   850.500,     0.035,\r\n");
    qf::Reader r(site.path());
    EXPECT_EQ(testing_support::expectRefusedNamingLine([&] { r.countRows(); }, qf::kFileName, 4, ""),
              "（流量データの途中でファイルが終わっています）");
}

}  // namespace
}  // namespace zv::hydraulics
