#include "ProfileSimaFile.h"

#include "calc/sub_Marume.h"
#include "dxf/ListDrawing.h"
#include "exchange/SimaSectionRecords.h"
#include "site/Globals.h"
#include "text/Files.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cmath>
#include <filesystem>
#include <optional>

namespace zv::profdrafter {

namespace {

constexpr auto Route = exchange::SimaSectionLayout::Route;

double round(double v, int decimals) { return calc::sub_Marume::Marume(v, decimals); }

void measure(RouteMeasures& m, double td, double ground)
{
    m.lowestGround = std::min(m.lowestGround, ground);
    m.highestGround = std::max(m.highestGround, ground);
    m.smallestChainage = std::min(m.smallestChainage, td);
    m.largestChainage = std::max(m.largestChainage, td);
}

}  // namespace

SimaFile simaFile(const std::string& workName, const route::ProfileResults& results)
{
    SimaFile out;
    out.lines = {"G00,02," + workName + ",", "Z00,/ 縦断 /,", exchange::simaH00Line(results.head)};
    // The station named last, for a ground point's value the rounding cannot hold.
    std::string station;
    for (const auto& r : results.rows) {
        if (!r.name.empty())
            station = r.name;
        // A value beyond what the rounding holds is no chainage or height of a route: said
        // naming the station (or the ground point after it) instead of the bare overflow.
        const auto rounded = [&](double value, int decimals, const char* what) {
            try {
                return round(value, decimals);
            } catch (const text::RuntimeError& e) {
                if (e.number() != text::err::Overflow)
                    throw;
                throw text::RuntimeError(e.number(), e.description() + "\n測点 [ " + station + " ]" +
                                                         (r.name.empty() ? " の次の地盤点" : "") + " の" + what +
                                                         "が大きすぎます。縦断測量の結果を確かめてください。");
            }
        };
        const double td = rounded(r.added, 3, "追加距離");
        const double ground = rounded(r.ground, 2, "地盤高");
        if (r.name.empty()) {
            // A row of blanks is no ground point.
            if (r.addedBlank)
                continue;
            measure(out.measures, td, ground);
            out.lines.push_back(exchange::simaH01Line(Route, "", td, ground, std::nullopt, 2));
            continue;
        }
        if (std::fabs(td) + std::fabs(ground) < 0.0001 && r.name != "NO.0")
            continue;
        measure(out.measures, td, ground);
        const double pile = rounded(r.pile, 3, "杭高");
        out.lines.push_back(exchange::simaH01Line(Route, r.name, td, ground,
                                                  std::fabs(pile) < 0.0001 ? std::nullopt : std::optional(pile), 1));
    }
    out.lines.push_back(exchange::SimaH99Line);
    return out;
}

RouteMeasures WriteProfileSima()
{
    const auto& g = site::gs();
    try {
        const auto results = route::readProfileResults(g.GenbaFolder, route::kRoadprofileKekkaFile);
        if (!results)
            throw text::fileNotFound(route::kRoadprofileKekkaFile);
        const SimaFile f = simaFile(g.WorkName, *results);
        text::atomicWriteLines(text::sitePath(g.GenbaFolder, SimaFileName), f.lines);
        return f.measures;
    } catch (...) {
        dxf::DropIntermediateAndRethrow(g.GenbaFolder, SimaFileName);
    }
}

std::vector<ProfileRow> readProfileRows(const std::string& simaText, std::string_view fileName)
{
    std::vector<ProfileRow> rows;
    text::RowReader in = text::RowReader::fromText(simaText, fileName);
    bool closed = false;
    while (!in.atEnd()) {
        const text::LineItems items = in.row();
        const std::string tag = text::trimmed(items.raw(0));
        if (tag == "H99") {
            closed = true;
            break;
        }
        if (tag != "H01")
            continue;
        // H01, name, added distance, ground, pile head, kind: each from its own line.
        items.require(6);
        ProfileRow r;
        r.name = items.name(1);
        r.td = items.plainNumber(2);
        r.ground = items.plainNumber(3);
        // item 4, the pile head: carried, not drawn
        r.kind = items.integer(5);
        rows.push_back(std::move(r));
    }
    // The profile's points close with H99: a file that ends before it was cut short.
    if (!closed)
        throw in.empty() ? in.emptyFile() : in.endsInside("縦断データ");
    return rows;
}

}  // namespace zv::profdrafter
