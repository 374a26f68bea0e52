#include "RiverSimaFile.h"

#include "calc/FittedNumber.h"
#include "dxf/ListDrawing.h"
#include "exchange/SimaSectionRecords.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

namespace zv::rivdrafter {

namespace {

constexpr auto River = exchange::SimaSectionLayout::River;

std::string headLine(const std::string& workName) { return "G00,02," + workName + ","; }

// The header line after its third field: the right pile, the fourth number and the date.
std::string afterThirdField(const std::string& line)
{
    size_t at = 0;
    for (int k = 0; k < 3; ++k) {
        at = line.find(',', at);
        if (at == std::string::npos)
            return {};
        ++at;
    }
    return line.substr(at);
}

std::string pointLine(const river::SectionPointLine& p)
{
    return exchange::simaI02Line(River, p.code == "0" ? std::string() : p.code, p.distance, p.elevation);
}

// The codes of the piles the results write after the ground point " 2" of their foot.
bool isPile(const std::string& code)
{
    for (const char* pile : {"18", "1", "12", "52", "53"})
        if (code == pile)
            return true;
    return false;
}

}  // namespace

std::vector<std::string> simaFileLines(const std::string& workName, river::SectionResultReader& results)
{
    std::vector<std::string> lines = {headLine(workName), exchange::SimaRiverSectionComment,
                                      exchange::simaI00Line(results.lastLine())};
    while (const auto h = results.nextHeader()) {
        // A number of a hand-edited section file that its field would cut is refused.
        const std::string who = "測点「" + h->name + "」";
        lines.push_back("I01," + text::fun_Str_Format::Str_Format(h->name, 10, 0) + "," +
                        calc::numberInField(h->addedDistance, 12, 3, who, "追加距離") + "," +
                        calc::numberInField(h->leftPileHeight, 10, 3, who, "左岸杭高") + "," +
                        afterThirdField(results.lastLine()) + ",");
        auto p = results.nextPoint(h->name);
        while (p.code != "99") {
            if (p.code != "2") {
                lines.push_back(pointLine(p));
                p = results.nextPoint(h->name);
                continue;
            }
            lines.push_back(pointLine(p));
            const auto next = results.nextPoint(h->name);
            if (isPile(next.code)) {
                // The pile stands on the ground point: up to its head and down again.
                lines.push_back(exchange::simaI02Line(River, next.code, p.distance, next.elevation));
                lines.push_back(pointLine(p));
                p = results.nextPoint(h->name);
            } else {
                // A ground point without its pile: the next line is a point of its own
                // (or the section's end) and is read as such.
                p = next;
            }
        }
    }
    lines.push_back(exchange::SimaI99Line);
    return lines;
}

std::optional<int> MakeSimaFile()
{
    const auto& g = site::gs();
    const auto target = text::sitePath(g.GenbaFolder, SimaFileName);
    if (!text::findFile(g.GenbaFolder, river::kSectionResultFile)) {
        text::atomicWriteLines(target, {headLine(g.WorkName)});
        return std::nullopt;
    }
    try {
        river::SectionResultReader results(g.GenbaFolder);
        const auto lines = simaFileLines(g.WorkName, results);
        text::atomicWriteLines(target, lines);
        int sections = 0;
        for (const auto& l : lines)
            sections += l.rfind("I01,", 0) == 0 ? 1 : 0;
        return sections;
    } catch (...) {
        dxf::DropIntermediateAndRethrow(g.GenbaFolder, SimaFileName);
    }
}

}  // namespace zv::rivdrafter
