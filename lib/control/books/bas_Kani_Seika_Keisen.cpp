/*
 * Joins the route coordinates and the route heights into the printed result table and the data
 * file behind it, and reads that data file back for later steps. The two inputs are matched by
 * position, route by route and point by point, so their order must agree. Each point is rounded
 * once, then goes both to the result lines and to the table page. Table and data file are handed
 * over together at the very end, so an exception on the way writes neither.
 */
#include "control/books/bas_Kani_Seika_Keisen.h"

#include "calc/sub_Hms.h"
#include "calc/sub_Marume.h"
#include "calc/sub_XY_BL.h"
#include "control/adjust/GeoidModel.h"
#include "control/books/bas_T_Seika.h"
#include "control/files/ApproxHeightFile.h"
#include "control/files/RouteResultFiles.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>

namespace zv::control::bas_Kani_Seika_Keisen {

using calc::sub_Marume::Marume;

// The layout readSimpleResults expects: a head of four items, then five items per point, with an
// empty name closing a route. A change here needs the same change there.
std::vector<std::string> resultFileLines(const SimpleResults& results)
{
    std::vector<std::string> lines{
        text::writeItems({results.areaNo, results.adjustKind, results.gradeCode, results.workName})};
    for (const auto& l : results.lines) {
        if (l.routeEnd)
            lines.emplace_back(",,,,");
        else
            lines.push_back(text::writeItems({routeName10(l.name), l.X, l.Y, l.H, l.N}));
    }
    return lines;
}

SimpleResults readSimpleResults(const std::filesystem::path& siteFolder)
{
    auto rows = text::RowReader::fromFile(text::sitePath(siteFolder, kResultFile));
    if (rows.empty())
        throw rows.emptyFile();
    SimpleResults r;
    const text::LineItems head = rows.row(4, "見出し");
    r.areaNo = head.integer(0);
    r.adjustKind = head.integer(1);
    r.gradeCode = head.integer(2);
    r.workName = head.raw(3);
    (void)head.name(3);   // no control bytes, nothing near a megabyte
    while (!rows.atEnd()) {
        const text::LineItems items = rows.row();
        // A line without items is passed over and does not close a route.
        if (items.size() == 0)
            continue;
        ResultLine l;
        // The route's end line ",,,," holds no name.
        l.name = items.name(0);
        if (l.name.empty()) {
            l.routeEnd = true;
            r.lines.push_back(l);
            continue;
        }
        // Required after the test for a route end, so a closing line may be shorter than five
        // items.
        items.require(5);
        l.X = items.plainNumber(1);
        l.Y = items.plainNumber(2);
        l.H = items.plainNumber(3);
        l.N = items.plainNumber(4);
        r.lines.push_back(l);
    }
    return r;
}

namespace {

// Area 0 has no model. Grade 5 takes it only when the approximate heights have a state other than
// none; for other grades that state is not even read.
bool usesModel(int areaNo, int gradeCode, const std::filesystem::path& siteFolder)
{
    if (areaNo == 0)
        return false;
    return gradeCode != 5 || readApproxHeightState(siteFolder) != ApproxHeightsNone;
}

// A latitude or longitude as the model takes it: degrees + minutes/100 + seconds/10000.
double packed(double degrees)
{
    // 35.5125 degrees is 35 degrees 30 minutes 45 seconds and packs to 35.3045. The sign is taken
    // from the input because zero whole degrees could not carry it.
    const auto h = calc::sub_Hms::Hms(degrees);
    const double v = std::abs(h.D) + h.M / 100.0 + h.S / 10000.0;
    return degrees < 0 ? -v : v;
}

}  // namespace

// Reads no more than the head row, so a caller can tell whether to supply a model before calling
// MakeResultTable, which applies the same rule.
bool usesGeoidModel(const std::filesystem::path& siteFolder)
{
    // The head row: the area and the grade lead it.
    auto reader = text::RowReader::fromFile(text::sitePath(siteFolder, kRouteCoordinateFile));
    const text::LineItems head = reader.row(2, "見出し");
    const int areaNo = head.integer(0);
    const int grade = head.integer(1);
    return usesModel(areaNo, grade, siteFolder);
}

// The adjustment kind and the work name come from the globals and must be set before the call;
// area and grade are taken from the coordinate file and overwrite theirs. A null model is allowed
// and leaves every N at 0.
void MakeResultTable(const std::filesystem::path& siteFolder, const geoid::GeoidGrid* model)
{
    auto& g = site::gs();
    g.PageNo = 1;
    const double scale = bas_T_Seika::ResultScaleFactor(siteFolder);
    const auto xy = readRouteCoordinates(siteFolder);
    const auto heights = readRouteHeights(siteFolder);
    g.AreaNo = static_cast<int16_t>(xy.areaNo);
    g.GradeCode = static_cast<int16_t>(xy.gradeCode);
    const bool withGeoid = usesModel(xy.areaNo, xy.gradeCode, siteFolder) && model != nullptr;

    text::TextWriter table(siteFolder / kTableFile);
    table.line();
    bas_T_Seika::Page page(table);
    bas_T_Seika::PrintTableHead(page, xy.year, xy.month, xy.day);

    SimpleResults results;
    results.areaNo = g.AreaNo;
    results.adjustKind = g.AdjustKind;
    results.gradeCode = g.GradeCode;
    results.workName = g.WorkName;

    // Extra routes or points in the heights are ignored; too few would put the indexing below out
    // of range.
    if (heights.size() < xy.routes.size())
        throw routeHeightsShort(heights, heights.size());
    for (size_t r = 0; r < xy.routes.size(); ++r) {
        const auto& route = xy.routes[r];
        const auto& hRoute = heights[r];
        if (hRoute.points.size() < route.points.size())
            throw routeHeightsShort(heights, r);
        // A route's name is not started this low: at a count of 53 it still goes on the page, at
        // 54 the page is turned.
        if (page.lineCount > 53) {
            bas_T_Seika::FillPage(page);
            bas_T_Seika::PrintTableFoot(page, scale);
            table.line("\f");
            bas_T_Seika::PrintTableHead(page, xy.year, xy.month, xy.day);
        }
        bas_T_Seika::PrintNameRow(page, route.label);
        for (size_t i = 0; i < route.points.size(); ++i) {
            const auto& p = route.points[i];
            const std::string name = routeName10(hRoute.points[i].name);
            // Rounded before any use, so the table, the data file and the position for the geoid
            // height share the same figures.
            const double X = Marume(p.X, 3), Y = Marume(p.Y, 3), S = Marume(p.S, 3);
            const double H = Marume(hRoute.points[i].H, 3);
            double N = 0;
            if (withGeoid) {
                const auto bl = calc::sub_XY_BL::XY_BL(xy.areaNo, X, Y);
                // The longitude goes in before the latitude.
                N = geoid::GeoidHeight(*model, packed(bl.L), packed(bl.B));
            }
            results.lines.push_back({false, name, X, Y, H, N});
            bas_T_Seika::PrintPointRow(page, name, X, Y, H);
            // S is the distance to the next point, and zero marks the last one; 0.0004 has already
            // been rounded to 0. The point itself is recorded above, so the closing line follows
            // it.
            if (S < 0.000001) {
                results.lines.push_back({true, "", 0, 0, 0, 0});
                break;
            }
            // The page turns between a point and its distance row. The point is printed again on
            // the new page so that the row has its start point above it, but it is not added to
            // the results twice.
            if (page.lineCount >= 55) {
                bas_T_Seika::PrintTableFoot(page, scale);
                table.line("\f");
                bas_T_Seika::PrintTableHead(page, xy.year, xy.month, xy.day);
                bas_T_Seika::PrintUnitRow(page);
                bas_T_Seika::PrintPointRow(page, name, X, Y, H);
            }
            bas_T_Seika::PrintStRow(page, S, p.T);
        }
    }
    bas_T_Seika::FillPage(page);
    bas_T_Seika::PrintTableFoot(page, scale);
    // The data file and the table go together: a table is never left without the points
    // it shows, nor the points of a new run beside the table of the one before.
    text::atomicWriteAll({{siteFolder / kResultFile, text::linesBytes(resultFileLines(results))},
                          {siteFolder / kTableFile, table.release()}});
}

}  // namespace zv::control::bas_Kani_Seika_Keisen
