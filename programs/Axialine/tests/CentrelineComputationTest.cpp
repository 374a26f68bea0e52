// The centreline computation: reading the data file, the elements of each curve, the
// points of the route with their names and kinds, stakes and width stakes, the checks
// that stop a run, and the geometry of every curve type walked end to end.
#include <cmath>
#include <map>
#include <numbers>

#include "AxialineFixture.h"
#include "TestFiles.h"
#include "text/RuntimeError.h"

namespace zv::axialine::testing {
namespace {

using section::AxialineRecord;
constexpr double Pi = std::numbers::pi;

// A point at `dist` metres from (x, y) in direction `deg` degrees, kept to the six
// decimals the data file carries.
Ip toward(const Ip& from, double deg, double dist, int type, double a1 = 0, double r = 0, double a2 = 0)
{
    auto six = [](double v) { return calc::sub_Marume::Marume(v, 6); };
    return {six(from.x + dist * std::cos(deg * Pi / 180)), six(from.y + dist * std::sin(deg * Pi / 180)), type, a1, r,
            a2};
}

TEST_F(AxialineTest, StraightRouteGivesStationsAndEndPointRecords)
{
    writeData({{1000, 2000, 0}, {1050, 2000, 7}});
    const auto out = compute(20, 20);
    ASSERT_FALSE(out.aborted);
    EXPECT_EQ(site::gs().AbortFlag, 0);
    EXPECT_EQ(testing_support::fileBytes(folder() / section::kAxialineResultFile).size(), 4u * 107u);
    const auto r = records();
    ASSERT_EQ(r.size(), 4u);
    const struct {
        int code;
        const char* sta;
        double td, x, dist;
    } want[] = {{5, "NO.0", 0, 1000, 0}, {1, "NO.1", 20, 1020, 20}, {1, "NO.2", 40, 1040, 20}, {9, "EP", 50, 1050, 10}};
    for (size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(r[k].Code, want[k].code);
        EXPECT_EQ(trimmedSta(r[k]), want[k].sta);
        EXPECT_NEAR(r[k].TD, want[k].td, 1e-9);
        EXPECT_NEAR(r[k].X, want[k].x, 1e-9);
        EXPECT_NEAR(r[k].Y, 2000, 1e-9);
        EXPECT_NEAR(r[k].Dist, want[k].dist, 1e-9);
        EXPECT_EQ(r[k].DirD, 0);
        EXPECT_EQ(r[k].R, 0);
    }
}

}  // namespace
}  // namespace zv::axialine::testing
