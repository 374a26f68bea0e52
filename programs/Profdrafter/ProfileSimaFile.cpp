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
    for (const auto& r : results.rows) {
        const double td = round(r.added, 3);
        const double ground = round(r.ground, 2);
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
        const double pile = round(r.pile, 3);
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
            throw text::RuntimeError::of(text::err::FileNotFound);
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
