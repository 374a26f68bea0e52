/*
 * Turns the computed centreline records into the lines of an alignment SIMA file. Records are
 * first reduced to a list of points, and a point's place in that list, counted from 1, is its
 * number in the coordinate block and in both routes. The list must therefore not be reordered or
 * filtered between those blocks. Curve elements are found by matching the number inside a main
 * point's name with the number inside an IP's name. Reading and line building are separate from
 * writing, so a caller can make the lines first and replace the target only once that has
 * succeeded.
 */
#include "route/AlignmentSima.h"

#include "calc/fun_Dbl_Format2.h"
#include "exchange/SimaFile.h"
#include "route/AxialineSettingsFile.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <charconv>
#include <cmath>

namespace zv::route {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;

bool collected(int kind) { return kind == 0 || kind == 1 || kind == 2 || kind == 5 || kind == 9 || (kind >= 11 && kind <= 19); }

std::string number(int k) { return text::fun_Str_Format::Str_Format(std::to_string(k), 5, 1); }

// 20 as "20", 0.5 as "0.5".
std::string shortest(double v)
{
    char buffer[64];
    // to_chars gives the fewest digits that read back as the same value, whatever the locale. It
    // writes no terminating zero, so the string is cut at r.ptr.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}

bool startsWith(const std::string& s, const char* head) { return s.rfind(head, 0) == 0; }
bool endsWith(const std::string& s, const char* tail)
{
    const std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}
// The text from the n-th character on (from 1); empty when shorter.
std::string from(const std::string& s, size_t n) { return s.size() >= n ? s.substr(n - 1) : std::string(); }

// Tells by name alone whether a point ends the curve element before it. KE3-1 and KE3-2 do, and so
// does KA3-2, but KA3-1 does not, because an entry clothoid begins there.
bool closesElement(const std::string& name)
{
    return startsWith(name, "EC") || startsWith(name, "KEE") ||
           (startsWith(name, "KE") && (endsWith(name, "-1") || endsWith(name, "-2"))) ||
           (startsWith(name, "KA") && endsWith(name, "-2"));
}

std::string b01(int k, const std::string& name) { return "B01," + number(k) + ", " + name + ","; }
std::string b03(double td) { return "B03," + Dbl_Format2(td, 20, 4) + ","; }
// The file writes every curve's radius negative, whichever way it turns. The centreline
// program keeps a circle's radius on its IP record as a length but a clothoid curve's with
// the turn's sign, so the sign is dropped here before it is inverted.
std::string radius(const AlignmentPoint& ip) { return Dbl_Format2(0.0 - std::fabs(ip.R), 18, 4); }
std::string c01(const AlignmentPoint& ip) { return "C01,0," + radius(ip) + ","; }
// On the entry side the 0.0000 comes first, for the straight end, and the circle's radius second;
// exitClothoid has them the other way round and takes A2 instead of A1.
std::string entryClothoid(const AlignmentPoint& ip)
{
    return "C02,  " + Dbl_Format2(ip.A1, 18, 4) + ",          0.0000," + radius(ip) + ",";
}
std::string exitClothoid(const AlignmentPoint& ip)
{
    return "C02,  " + Dbl_Format2(ip.A2, 18, 4) + "," + radius(ip) + ",          0.0000,";
}

}  // namespace

std::vector<AlignmentPoint> collectAlignmentPoints(const std::vector<AxialineRecord>& records)
{
    std::vector<AlignmentPoint> points;
    std::string lastStation;
    double previousTD = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        const AxialineRecord& r = records[i];
        const int kind = r.Code;
        // Width stakes carry no chainage of their own.
        if (kind != 2 && kind != 3)
            previousTD = r.TD;
        // This test comes after previousTD is set, so a record that is left out of the file still
        // counts as the neighbour of a plus stake.
        if (!collected(kind))
            continue;
        std::string name = text::trimmed(r.STA);
        if (kind == 1)
            lastStation = name;
        if (kind == 2) {
            if (std::fabs(previousTD - r.TD) < 0.001)
                continue;
            // The same on the other side: a plus stake a rounding before the next point (a
            // main point, say) is that point, in a file written before the walk joined them.
            size_t next = i + 1;
            // Other stakes are passed over to reach the next real point. A plus stake at 39.9996
            // with a width stake and then a main point at 40.0000 differs by 0.0004 and is
            // dropped. With no further point the stake stays.
            while (next < records.size() && (records[next].Code == 2 || records[next].Code == 3))
                ++next;
            if (next < records.size() && std::fabs(records[next].TD - r.TD) < 0.001)
                continue;
            // Station No.3 and stake +7.5 become No.3+7.5. Before the first station the stake
            // keeps its bare name.
            name = lastStation + name;
        }
        // One point at one chainage under one name is one point of the exchange file: the
        // recomputation stops twice at a station that a plus stake stands on.
        if (!points.empty() && points.back().name == name && std::fabs(points.back().TD - r.TD) < 0.001)
            continue;
        // Tested before adding and after the duplicates are gone: 1000 kept points pass, the next
        // one throws.
        if (static_cast<int>(points.size()) >= kAlignmentSimaMaxPoints)
            throw text::RuntimeError(text::err::Subscript, "中心線の点が " + std::to_string(kAlignmentSimaMaxPoints) + " 点を超えています。");
        // The values are matched to the fields of AlignmentPoint by position, so a change in the
        // order of its doubles would still compile and mix them up.
        points.push_back({kind, name, r.X, r.Y, r.TD, r.A1, r.R, r.A2});
    }
    return points;
}

std::vector<std::string> alignmentSimaLines(const std::vector<AlignmentPoint>& points, const AlignmentSimaSettings& s)
{
    std::vector<std::string> out = {"Z00,／ Zorvatrine 中心線線形 Sima_Format ／,", "Z01,02,", "G00,04," + s.routeName + ",",
                                    "Z00,／ 第 " + std::to_string(s.areaNo) + " 系座標データ ／,", "A00,"};
    for (size_t i = 0; i < points.size(); ++i) {
        const AlignmentPoint& p = points[i];
        out.push_back(exchange::simaPointLine(static_cast<int32_t>(i + 1), p.name, p.X, p.Y, 0,
                                              {.decimals = 4, .blankHeight = true}));
    }
    out.push_back("A99,");

    out.push_back("F00,1,1,／ ＩＰ線（直線のみ） ／,1,");
    // One pass per kind puts BP first, the IPs in list order next and EP last, wherever they stand
    // in the list; the numbers written are still those of the list.
    for (int kind : {5, 0, 9})
        for (size_t i = 0; i < points.size(); ++i)
            if (points[i].kind == kind)
                out.push_back(b01(static_cast<int>(i + 1), points[i].name));
    out.push_back("F99,");

    // The route header is written in its own pass, so BP opens the route even when other points
    // precede it in the list. Its B01 has no blank before the name, unlike the one b01 makes.
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i].kind != 5)
            continue;
        out.push_back("F00,2,1,／ 中心線（曲線含み） ／,3,");
        out.push_back("F03," + Dbl_Format2(points[i].TD, 20, 4) + ",   " + shortest(s.stationPitch) + ",   " +
                      shortest(s.calcPitch) + ",");
        out.push_back("B01," + number(static_cast<int>(i + 1)) + "," + points[i].name + ",");
        out.push_back(b03(points[i].TD));
    }
    for (size_t i = 0; i < points.size(); ++i) {
        const AlignmentPoint& p = points[i];
        if (p.kind == 5)
            continue;
        // The element must be closed before the point's own records, since the same point may open
        // the next element below.
        if (closesElement(p.name))
            out.push_back("C99,");
        // IPs are not points of this route; they appear in it only through the C04 reference of a
        // curve.
        if (p.kind != 0) {
            out.push_back(b01(static_cast<int>(i + 1), p.name));
            out.push_back(b03(p.TD));
        }
        // Only kinds 11 and 14 to 17 open an element; the rest are finished here.
        if (p.kind != 11 && (p.kind < 14 || p.kind > 17))
            continue;
        for (size_t j = 0; j < points.size(); ++j) {
            const AlignmentPoint& ip = points[j];
            if (ip.kind != 0)
                continue;
            // The number starts at the fourth character, so IP.3 gives 3. That matches kind 11
            // named BC3, kind 14 named KA3-1 and kind 17 named KEE3, whose number also starts one
            // place later than the others.
            const std::string ipNumber = from(ip.name, 4);
            std::string element;
            switch (p.kind) {
            case 11: if (from(p.name, 3) == ipNumber) element = c01(ip); break;
            case 14: if (from(p.name, 3) == ipNumber + "-1") element = entryClothoid(ip); break;
            case 15: if (from(p.name, 3) == ipNumber + "-1") element = c01(ip); break;
            case 16: if (from(p.name, 3) == ipNumber + "-2") element = exitClothoid(ip); break;
            case 17: if (from(p.name, 4) == ipNumber) element = exitClothoid(ip); break;
            default: break;
            }
            if (element.empty())
                continue;
            out.push_back(element);
            // C04 carries the IP's own place in the list, j + 1, not that of the main point being
            // written.
            out.push_back("C04," + number(static_cast<int>(j + 1)) + ", " + ip.name + ",");
            out.push_back("C00,");
        }
    }
    out.push_back("F99,");
    return out;
}

std::vector<std::string> makeAlignmentSima(const std::filesystem::path& siteFolder, const std::string& routeName,
                                           int areaNo)
{
    const std::vector<AlignmentPoint> points = collectAlignmentPoints(readAxialineRecords(siteFolder));
    const AxialineRunSettings run = readAxialineSettings(siteFolder);
    // The pitches come from the site's run settings, so the defaults of 20 in the struct play no
    // part here.
    return alignmentSimaLines(points, {routeName, areaNo, run.stationPitch, run.calcPitch});
}

void writeAlignmentSima(const std::filesystem::path& target, const std::vector<std::string>& lines)
{
    text::atomicWriteLines(target, lines);
}

}  // namespace zv::route
