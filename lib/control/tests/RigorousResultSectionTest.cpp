// The steps after the rigorous horizontal adjustment: the geoid heights stored into the
// adjusted points, and the result sheets appended to the report (neighbours listed once in
// ascending direction angle, seven to a page, the adjacent zone kept in the head).
#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Gyaku.h"
#include "calc/sub_XY_BL.h"
#include "control/adjust/bas_XYmou_Geoid.h"
#include "control/adjust/bas_XYmou_Keisan.h"
#include "control/adjust/GeoidModel.h"
#include "control/books/bas_XYmou_Seika_1.h"
#include "control/files/RigorousResultFiles.h"
#include "site/Globals.h"
#include "SyntheticNetwork.h"
#include "TempFolder.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace zv::control {
namespace {

using synthetic::makeNetwork;
using synthetic::NetworkShape;
using synthetic::writeRigorousDataFile;
using testing_support::TempFolder;

// A national-size grid whose nodes rise linearly, so that interpolation is exact.
std::unique_ptr<geoid::GeoidGrid> linearModel() {
    auto grid = std::make_unique<geoid::GeoidGrid>();
    for (int r = 1; r <= grid->rows(); ++r)
        for (int c = 1; c <= grid->columns(); ++c) (*grid)(r, c) = 30 + 0.01 * r + 0.002 * c;
    return grid;
}
double linearAt(double latitude, double longitude) {
    return 30 + 0.01 * ((latitude - 15) * 60 + 1) + 0.002 * ((longitude - 120) * 40 + 1);
}

class RigorousResultSectionTest : public ::testing::Test {
protected:
    void SetUp() override { site::resetState(); }
    std::filesystem::path folder() const { return temp_.path(); }

    void adjust(const bas_T_GenmituData::RigorousData& data, int grade = 2, int runMode = 11) {
        writeRigorousDataFile(folder(), data);
        const auto r = bas_XYmou_Keisan::AdjustHorizontalNetwork(folder(), {grade, 2026.1217, "結果網", runMode}, {});
        ASSERT_EQ(r.abortFlag, 0);
    }
    std::vector<std::string> report(const char* name = bas_XYmou_Keisan::kReportFile) const {
        return text::readLines(folder() / name);
    }

    TempFolder temp_;
};

TEST_F(RigorousResultSectionTest, GeoidHeightsComeFromTheModelAtEachPointsPosition) {
    adjust(makeNetwork({}).data);
    const auto before = readAdjustedPoints(folder());
    site::gs().AreaNo = 0;
    const auto model = linearModel();
    bas_XYmou_Geoid::AddGeoidHeights(folder(), model.get());
    const auto after = readAdjustedPoints(folder());
    EXPECT_EQ(after.header, before.header);   // the head is not changed
    EXPECT_EQ(site::gs().AreaNo, 9);
    EXPECT_EQ(site::gs().PageNo, before.header.nextPage());
    ASSERT_EQ(after.fresh.size(), before.fresh.size());
    for (const auto* list : {&after.known, &after.fresh})
        for (const auto& p : *list) {
            const auto bl = calc::sub_XY_BL::XY_BL(9, p.X, p.Y);
            // The position goes to the model packed as d.mmss, so seconds carry no rounding.
            EXPECT_NEAR(p.GeoidHeight, linearAt(bl.B, bl.L), 1e-6) << p.PointName;
            EXPECT_EQ(p.Height, kNotComputed);
        }
    EXPECT_EQ(after.fresh[0].X, before.fresh[0].X);

    // A point where the model holds no data, and a run in zone 0, give -9999.
    auto holes = linearModel();
    const auto bl = calc::sub_XY_BL::XY_BL(9, after.fresh[0].X, after.fresh[0].Y);
    const int row = static_cast<int>((bl.B - 15) * 60) + 1, column = static_cast<int>((bl.L - 120) * 40) + 1;
    (*holes)(row, column) = geoid::NoData;
    bas_XYmou_Geoid::AddGeoidHeights(folder(), holes.get());
    EXPECT_EQ(readAdjustedPoints(folder()).fresh[0].GeoidHeight, geoid::NoData);

    NetworkShape local;
    local.zone = 0;
    local.originX = 100;
    local.originY = 100;
    adjust(makeNetwork(local).data);
    bas_XYmou_Geoid::AddGeoidHeights(folder(), nullptr);
    for (const auto& p : readAdjustedPoints(folder()).fresh) EXPECT_EQ(p.GeoidHeight, geoid::NoData);
}

TEST_F(RigorousResultSectionTest, SheetsListEachNeighbourOnceInAscendingDirectionAngle) {
    const auto net = makeNetwork({});
    adjust(net.data);
    const auto model = linearModel();
    bas_XYmou_Geoid::AddGeoidHeights(folder(), model.get());
    const int reportLines = static_cast<int>(report().size());
    bas_XYmou_Seika_1::WritePointSheets(folder(), 0, "結果網", 11);
    EXPECT_EQ(readAdjustedPoints(folder()).header.NextPageText, "0");   // the adjacent zone from now on

    const auto rep = report();
    EXPECT_EQ(rep[static_cast<size_t>(reportLines)], "\f");
    EXPECT_EQ(rep.back(), std::string(85, ' ') + "***  END  ***");
    EXPECT_EQ(std::count(rep.begin(), rep.end(), std::string(58, ' ') + "結果網"), 2);   // cover and end page

    // The sheet of new point N0006: its plane coordinates after the round trip through
    // latitude and longitude, then its neighbours in ascending direction angle, once each.
    const auto points = readAdjustedPoints(folder());
    const auto& n6 = points.fresh[5];
    ASSERT_EQ(n6.PointName, "N0006");
    const auto at = std::find(rep.begin(), rep.end(), std::string(29, ' ') + "     N0006  ( N0006      )");
    ASSERT_NE(at, rep.end());
    const std::string xLine = *(at + 5);
    EXPECT_TRUE(xLine.starts_with(std::string(29, ' ') + "緯　度   ")) << xLine;
    EXPECT_TRUE(xLine.ends_with("Ｘ" + calc::fun_Dbl_Format::Dbl_Format(n6.X, 14, 3))) << xLine;
    EXPECT_TRUE((at + 9)->starts_with(std::string(71, ' ') + "ジオイド高")) << *(at + 9);
    std::vector<std::string> names;
    std::vector<double> angles;
    for (auto it = at + 16; it != rep.end() && *it != "\f"; it += 2) {
        names.push_back(text::trimmed(it->substr(23, 10)));
        angles.push_back(text::Val(it->substr(59, 3)) + text::Val(it->substr(62, 3)) / 60 + text::Val(it->substr(65, 5)) / 3600);
    }
    // N0006 sits inside the grid: its four grid neighbours, each named by a distance and
    // by directions both ways.
    EXPECT_EQ(names.size(), 4u);
    EXPECT_TRUE(std::is_sorted(angles.begin(), angles.end()));
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"N0002", "N0005", "N0007", "N0010"}));

    // A known point's sheet lists only new points.
    const auto k1 = std::find(rep.begin(), rep.end(), std::string(29, ' ') + "      K001  ( K001       )");
    ASSERT_NE(k1, rep.end());
    EXPECT_EQ(*(k1 + 16), std::string(23, ' ') + "     N0003  ( N0003      )" + (k1 + 16)->substr(23 + 26));
}

TEST_F(RigorousResultSectionTest, EighthNeighbourStartsAContinuationPageAndTheAdjacentZoneAPass) {
    // A new point C with eight known points around it at 45 degrees apart.
    bas_T_GenmituData::RigorousData d;
    d.areaNo = 9;
    d.accuracies = {5, 1, 2};
    const double cx = -30000, cy = -10000;
    std::vector<std::string> names;
    for (int k = 0; k < 8; ++k) {
        const double a = k * 3.14159265358979 / 4;
        names.push_back("K" + std::to_string(k + 1));
        d.known.push_back({names.back(), "", cx + 500 * std::cos(a), cy + 500 * std::sin(a), 0});
    }
    d.fresh.push_back({"C", "中心", cx + 0.01, cy - 0.01, 0});
    for (const auto& n : names) d.distances.push_back({"C", n, 500});
    for (int k = 0; k < 8; ++k)
        d.angles.push_back({false, k == 0 ? "C" : "", names[static_cast<size_t>(k)], k * 45.0});
    d.angles.push_back({true, "", "", 0});
    adjust(d, 1);
    bas_XYmou_Seika_1::WritePointSheets(folder(), 10, "結果網", 11);
    EXPECT_EQ(readAdjustedPoints(folder()).header.NextPageText, "10");
    const auto rep = report();
    const std::string zone9 = std::string(29, ' ') + "（ 座標系  9 ）", zone10 = std::string(29, ' ') + "（ 座標系  10 ）";
    const std::string cHead = std::string(29, ' ') + "         C  ( 中心       )";
    // Each known point has a sheet with C alone; C has a sheet and a continuation page,
    // in each of the two passes.
    EXPECT_EQ(std::count(rep.begin(), rep.end(), zone9), 10);
    EXPECT_EQ(std::count(rep.begin(), rep.end(), zone10), 10);
    EXPECT_EQ(std::count(rep.begin(), rep.end(), cHead), 4);
    const auto first = std::find(rep.begin(), rep.end(), cHead);
    std::vector<std::string> firstPage;
    auto it = first + 16;
    for (; *it != "\f"; it += 2) firstPage.push_back(text::trimmed(it->substr(23, 10)));
    EXPECT_EQ(firstPage.size(), 7u);
    // The continuation page: four empty lines after the geoid line.
    const auto second = std::find(it, rep.end(), cHead);
    ASSERT_NE(second, rep.end());
    EXPECT_EQ(*(second + 10), "");
    EXPECT_EQ(*(second + 13), "");
    EXPECT_TRUE((second + 14)->starts_with(std::string(73, ' ') + "縮尺係数")) << *(second + 14);
    const std::string eighth = text::trimmed((second + 17)->substr(23, 10));
    EXPECT_NE(std::find(names.begin(), names.end(), eighth), names.end());
    EXPECT_EQ(std::find(firstPage.begin(), firstPage.end(), eighth), firstPage.end());
    EXPECT_EQ(*(second + 19), "\f");
}

TEST_F(RigorousResultSectionTest, FreeNetworkRunAppendsToItsReportWithItsEndLine) {
    adjust(makeNetwork({}).data, 1, 12);
    bas_XYmou_Seika_1::WritePointSheets(folder(), 0, "結果網", 12);
    const auto rep = report(bas_XYmou_Keisan::kFreeNetReportFile);
    EXPECT_NE(std::find(rep.begin(), rep.end(), std::string(47, ' ') + "「 フ リ ー ネ ッ ト 解 法 」"), rep.end());
    EXPECT_FALSE(std::filesystem::exists(folder() / bas_XYmou_Keisan::kReportFile));
}

// A point registered far beyond any zone (its adjusted coordinates altered since) has a
// sheet whose position converts beyond range: the step stops naming the point, and the
// report and the adjusted points stay as they were (nothing of the sheets appended).
TEST_F(RigorousResultSectionTest, APointBeyondItsSheetIsRefusedNamingItAndAppendsNothing) {
    for (const bool alongX : {true, false}) {
        SCOPED_TRACE(alongX ? "X" : "Y");
        adjust(makeNetwork({}).data);
        auto points = readAdjustedPoints(folder());
        ASSERT_GE(points.fresh.size(), 2u);
        (alongX ? points.fresh[1].X : points.fresh[1].Y) = alongX ? 1e12 : -1e15;
        writeAdjustedPoints(folder(), points);
        const std::string reportBytes = text::readBytes(folder() / bas_XYmou_Keisan::kReportFile);
        const std::string pointBytes = text::readBytes(folder() / kAdjustedPointFile);
        try {
            bas_XYmou_Seika_1::WritePointSheets(folder(), 10, "結果網", 11);
            ADD_FAILURE() << "no error";
        } catch (const text::RuntimeError& e) {
            // Overflow where the conversion cannot hold it. A position 10^15 m east has
            // either fault: the series of the projection overflows or has no answer as the
            // adjusted X moves by a nanometre.
            if (alongX)
                EXPECT_EQ(e.number(), text::err::Overflow);
            else
                EXPECT_TRUE(e.number() == text::err::Overflow || e.number() == text::err::InvalidCall) << e.number();
            EXPECT_NE(e.description().find("\n点「" + points.fresh[1].PointName +
                                           "」の成果表の値が大きすぎます。ＸＹ網平均計算の結果を確かめてください。"),
                      std::string::npos)
                << e.description();
        }
        EXPECT_EQ(text::readBytes(folder() / bas_XYmou_Keisan::kReportFile), reportBytes);
        EXPECT_EQ(text::readBytes(folder() / kAdjustedPointFile), pointBytes);
    }
}

TEST_F(RigorousResultSectionTest, MissingFilesRaise) {
    for (auto step : {+[](const std::filesystem::path& f) { bas_XYmou_Seika_1::WritePointSheets(f, 0, "", 11); },
                      +[](const std::filesystem::path& f) { bas_XYmou_Geoid::AddGeoidHeights(f, nullptr); }}) {
        try {
            step(folder());
            ADD_FAILURE() << "no error";
        } catch (const text::RuntimeError& e) {
            EXPECT_EQ(e.number(), text::err::FileNotFound);
        }
    }
}

}  // namespace
}  // namespace zv::control
