/*
 * Wraps the writing and reading of the densified break-line points for the contour program,
 * turning a RuntimeError into the common error box so that callers look at AbortFlag instead of
 * catching.
 */
#include "contour/bas_ContKessenRadialobs.h"

#include "contour/BreakLineDensify.h"
#include "site/bas_GenbaKanri.h"
#include "site/Globals.h"
#include "text/RuntimeError.h"

namespace zv::contour::bas_ContKessenRadialobs {

void ContKessenRadialobs()
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    try {
        contour::writeDensifiedPoints(g.GenbaFolder, g.Trvmax);
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

void ContKessenRadialobsRead(std::vector<contour::SpotHeight>& table)
{
    auto& g = site::gs();
    g.AbortFlag = 0;
    try {
        const size_t capacity = static_cast<size_t>(contour::kSpotHeightCapacity);
        std::vector<contour::HeightPoint> points;
        // Passes the room left, 1000 for a table of 29000; the comparison keeps the unsigned
        // subtraction from wrapping. Reading into a separate vector leaves the table untouched
        // when this throws.
        contour::readDensifiedPoints(g.GenbaFolder, points, capacity > table.size() ? capacity - table.size() : 0);
        for (const auto& p : points)
            table.push_back({0, "", p.X, p.Y, p.H});
    } catch (const text::RuntimeError& e) {
        site::bas_GenbaKanri::ShowError(e);
    }
}

}  // namespace zv::contour::bas_ContKessenRadialobs
