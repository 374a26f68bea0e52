// The adjusted coordinates brought into the reduced observations: the new points of a
// rigorous adjustment (the known points keep theirs), and a missing result file that is
// reported, not made up.
#include "control/adjust/bas_T_Suihei_Ho_Kek.h"
#include "control/files/ReducedObservations.h"
#include "control/files/RigorousResultFiles.h"
#include "TempFolder.h"
#include "text/RuntimeError.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zv::control {
namespace {

TEST(StoreAdjustedXYTest, TheRigorousSideTakesTheNewPointsOfTheAdjustedPointFile) {
    testing_support::TempFolder temp;
    const auto f = temp.path();
    std::vector<ReducedObservation> records(3);
    records[0].StationName = "P1        ";
    records[1].StationName = "K1        ";
    records[2].StationName = "P1        ";
    for (auto& r : records) r.StationX = r.StationY = 5;
    writeReducedObservations(f, records);
    EXPECT_THROW(bas_T_Suihei_Ho_Kek::StoreAdjustedXY(f, bas_T_Suihei_Ho_Kek::kRigorousKind), text::RuntimeError);
    EXPECT_FALSE(std::filesystem::exists(f / kAdjustedPointFile));

    AdjustedPoints p;
    p.header = AdjustedPointHeader::of(9, 0, 1, 1, 1);
    p.known = {{"K1", "K1", 100, 200, kNotComputed, kNotComputed}};
    p.fresh = {{"P1", "P1", 1000.123, 2000.456, kNotComputed, kNotComputed}};
    writeAdjustedPoints(f, p);
    bas_T_Suihei_Ho_Kek::StoreAdjustedXY(f, bas_T_Suihei_Ho_Kek::kRigorousKind);
    const auto back = readReducedObservations(f);
    EXPECT_EQ(back[0].StationX, 1000.123);
    EXPECT_EQ(back[2].StationY, 2000.456);
    EXPECT_EQ(back[1].StationX, 5);   // a known point keeps its given coordinates
}

}  // namespace
}  // namespace zv::control
