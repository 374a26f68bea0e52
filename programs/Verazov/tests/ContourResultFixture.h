#pragma once
// A site with a finished grid-method result: four spot heights, one break line and
// contour lines at 10, 11, 15 and 15 m (index interval 5), so that the view and the
// DXF export have something of every kind to draw.
#include "contour/BreakLineFile.h"
#include "contour/ContourResultFiles.h"
#include "contour/SpotHeightRanges.h"
#include "VerazovFixture.h"

#include <filesystem>

namespace zv::verazov::testing {

class ContourResultTest : public VerazovTest {
protected:
    void SetUp() override
    {
        VerazovTest::SetUp();
        writePoints({{1, "KP-1", 100, 200, 12.345}, {2, "KP-2", 140, 200, 16}, {3, "KP-3", 140, 260, 9.5},
                     {4, "KP-4", 100, 260, 11}});
        contour::writeSpotHeightRanges(siteFolder(), "w", {{"1", "4"}});
        contour::appendBreakLine(siteFolder(), 1, {{"1", "KP-1"}, {"2", "KP-2"}, {"3", "KP-3"}});
        contour::ContourResult result;
        for (int i = 0; i < 12; ++i)
            result.points.push_back({105.0 + 2 * i, 205.0 + 4 * (i % 3), 0});
        result.lines = {{10, {1, 2, 3}}, {11, {4, 5, 6}}, {15, {7, 8, 9}}, {15, {10, 11, 12}}};
        for (auto& line : result.lines)
            for (int32_t k : line.points)
                result.points[static_cast<size_t>(k - 1)].level = line.level;
        contour::writeContourResult(siteFolder(), contour::kGridMethod, contour::kDialectNumberFirst, "造成地", 1.0,
                                    result);
        std::filesystem::create_directories(programFolder());
        std::filesystem::copy_file(ZV_DXF_TEMPLATE, programFolder() / "DXFhed.sav",
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

}  // namespace zv::verazov::testing
