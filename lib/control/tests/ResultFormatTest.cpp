// The result formats written after a simple adjustment from "Kani_Seika.sav".
#include "control/books/bas_Kani_Seika_13.h"
#include "control/books/bas_Kani_Seika_Keisen.h"
#include "control/files/ResultFormatFiles.h"
#include "control/files/SimpleNetworkFiles.h"
#include "site/Globals.h"
#include "TempFolder.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using testing_support::TempFolder;
using bas_Kani_Seika_Keisen::ResultLine;

class ResultFormatTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        site::resetState();
        site::gs().GenbaFolder = temp_.path().string() + "/";
    }
    void write(int areaNo, const std::vector<std::string>& known, const std::vector<ResultLine>& lines)
    {
        bas_Kani_Seika_Keisen::SimpleResults r{areaNo, 2, 3, "基準点測量", lines};
        text::atomicWriteLines(temp_.path() / bas_Kani_Seika_Keisen::kResultFile, bas_Kani_Seika_Keisen::resultFileLines(r));
        SimpleNetworkData data;
        data.workNameLine = simpleWorkNameLine("基準点測量");
        data.areaNo = areaNo;
        for (const auto& k : known)
            data.knownPoints.push_back({k, "", 0, 0, 0, 0});
        writeNetworkLines(temp_.path(), networkDataLines(data));
    }
    std::vector<std::string> lines(const char* name) const { return text::readLines(temp_.path() / name); }
    TempFolder temp_;
};

ResultLine pt(const std::string& name, double X, double Y, double H = 10, double N = 0)
{
    return {false, name, X, Y, H, N};
}
const ResultLine kEnd{true, "", 0, 0, 0, 0};

TEST_F(ResultFormatTest, LocalSystemWritesPlaneAnglesAndDistancesInDirectionOrder)
{
    // Route 1: K1 - P1 - J ; route 2: J - P2 - K2. J ends one route and starts the next.
    write(0, {"K1", "K2", "K9"},
          {pt("K1", 0, 0), pt("P1", 100, 0), pt("J", 100, 100, 8888.888), kEnd, pt("J", 100, 100, 8888.888),
           pt("P2", 0, 100), pt("K2", 0, 200), kEnd});
    const auto run = bas_Kani_Seika_13::WriteResultFormats(temp_.path());
    EXPECT_EQ(run.skippedKnownPoints, std::vector<std::string>{"K9"});

    const auto p = lines(kControlPointFormatFile);
    ASSERT_EQ(p.size(), 8u);
    EXPECT_EQ(p[0], "0,2,3,基準点測量,");
    EXPECT_EQ(p[1], "3001,K1,,0,0,0.0000,0,0,0.0000,0.000,0.000,10.000,0.000,+,0,0,0.0000,1.000000,");
    EXPECT_EQ(p[2].substr(0, 8), "3002,K2,");
    EXPECT_EQ(p[3], std::string(18, ','));
    EXPECT_EQ(p[4].substr(0, 8), "1,P1,23,");
    EXPECT_EQ(p[5], "2,J,23,0,0,0.0000,0,0,0.0000,100.000,100.000,8888.888,0.000,+,0,0,0.0000,1.000000,");
    EXPECT_EQ(p[6].substr(0, 8), "3,P2,23,");
    EXPECT_EQ(p[7], std::string(18, ','));

    const auto s = lines(kSightingFormatFile);
    EXPECT_EQ(s[0], "0,2,3,基準点測量,");
    // K1 sights P1 only; K2 sights P2 only.
    EXPECT_EQ(s[1], "3001,K1,P1,1,,0,0,0,100.000,");
    EXPECT_EQ(s[2], "3002,K2,P2,1,,270,0,0,100.000,");
    EXPECT_EQ(s[3], std::string(9, ','));
    // P1 sights J (90°) before K1 (180°), though K1 comes first along the route.
    EXPECT_EQ(s[4], "1,P1,J,1,,90,0,0,100.000,");
    EXPECT_EQ(s[5], "1,P1,K1,2,,180,0,0,100.000,");
    // J, at the end of one route and the start of the next: P2 (180°) and P1 (270°).
    EXPECT_EQ(s[6], "2,J,P2,1,,180,0,0,100.000,");
    EXPECT_EQ(s[7], "2,J,P1,2,,270,0,0,100.000,");
    EXPECT_EQ(s.back(), std::string(9, ','));
}

TEST_F(ResultFormatTest, PlaneSystemGivesGeographicValuesAndLeavesAnInvalidGeoidHeightEmpty)
{
    write(9, {"K1"}, {pt("K1", -30000, 20000, 12.5, 40.1234), pt("P1", -30000, -20000, 13, -9999), kEnd});
    bas_Kani_Seika_13::WriteResultFormats(temp_.path());
    const auto p = lines(kControlPointFormatFile);
    auto fields = [](const std::string& line) {
        std::vector<std::string> f;
        size_t start = 0;
        for (size_t at = line.find(','); at != std::string::npos; at = line.find(',', start = at + 1))
            f.push_back(line.substr(start, at - start));
        return f;
    };
    const auto k = fields(p[1]);
    const auto n = fields(p[3]);
    ASSERT_EQ(k.size(), 18u);
    ASSERT_EQ(n.size(), 18u);
    EXPECT_EQ(k[3], "35");   // system 9 lies near 36°N 139°50'E; 30 km south of its origin
    EXPECT_EQ(k[6], "140");
    EXPECT_EQ(n[6], "139");
    EXPECT_EQ(k[12], "40.123");
    EXPECT_EQ(n[12], "");      // outside the geoid model
    const auto read = readControlPointFormat(temp_.path());
    ASSERT_EQ(read.size(), 1u);
    EXPECT_TRUE(read[0].known[0].hasGeoidHeight);
    EXPECT_FALSE(read[0].fresh[0].hasGeoidHeight);
    // East and west of the central meridian the convergence has opposite signs, and its
    // degrees never carry one.
    EXPECT_NE(k[13], n[13]);
    EXPECT_EQ(k[14].find('-'), std::string::npos);
    EXPECT_EQ(n[14].find('-'), std::string::npos);
    EXPECT_EQ(k[17].substr(0, 5), "0.999");
    // The distance is on the ellipsoid: shorter than the plane's 40 km by its scale.
    const auto s = lines(kSightingFormatFile);
    const auto sight = fields(s[1]);
    EXPECT_LT(text::Val(sight[8]), 40004.0);
    EXPECT_GT(text::Val(sight[8]), 40000.0);
}

TEST_F(ResultFormatTest, MissingInputRaisesAndWritesNothing)
{
    EXPECT_THROW(bas_Kani_Seika_13::WriteResultFormats(temp_.path()), text::RuntimeError);
    EXPECT_FALSE(text::findFile(temp_.path(), kControlPointFormatFile));
}

}  // namespace
}  // namespace zv::control
