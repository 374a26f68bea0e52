/*
 * Builds the text lines of the coordinate conversion's input block and the degree-minute-second
 * texts of a system's origin. Neither function touches a file; both only return strings.
 */
#include "geodesy/ZoneswitchDataBlock.h"

#include "calc/sub_Genten.h"
#include "calc/sub_Hms.h"
#include "site/EntryData.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

namespace zv::geodesy {

namespace {

std::string right(long n, int width) { return text::fun_Str_Format::Str_Format(std::to_string(n), width, 1); }

std::string dmsText(double degrees)
{
    const auto hms = calc::sub_Hms::Hms(degrees);
    return right(hms.Dr, 3) + "°" + right(hms.Mr, 2) + "′" + right(hms.Sr, 2) + "″";
}

}  // namespace

std::vector<std::string> zoneswitchDataBlock(std::string_view workName, int sourceSystem, int targetSystem,
                                             const std::vector<ZoneswitchPointRow>& rows)
{
    // readZoneswitchData takes exactly four head lines and reads the systems as items 2 and 4 of
    // the third, counted from 0, so the commas here must keep their places.
    std::vector<std::string> lines{
        ",         ※※  座標系座標変換 データ作成  ※※           [ Zoneswitch.dat ]",
        "作業名 ： " + std::string(workName),
        "    0, AREA =," + right(sourceSystem, 3) + ",   ---→   ," + right(targetSystem, 3) + ",",
        "    0,",
    };
    for (int r = 1; r <= ZoneswitchMaxPoints && r <= static_cast<int>(rows.size()); ++r) {
        const ZoneswitchPointRow& row = rows[r - 1];
        const std::string name = text::trimmed(row.name);
        // A blank name ends the list even when rows below it are filled, so the written numbers
        // run from 1 without gaps.
        if (name.empty())
            break;
        lines.push_back(right(r, 5) + ", " + text::fun_Str_Format::Str_Format(name, 10, 0) + "," +
                        text::padLeft(row.x, 15) + "," + text::padLeft(row.y, 15) + ",");
    }
    return lines;
}

OriginTexts zoneswitchOriginTexts(int system)
{
    const auto origin = calc::sub_Genten::Genten(system);
    return {dmsText(origin.phi0), dmsText(origin.lambda0)};
}

}  // namespace zv::geodesy
