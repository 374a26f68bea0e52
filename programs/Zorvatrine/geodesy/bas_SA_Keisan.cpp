/*
 * Writes entry rows as a data block, reads such a block back into groups and prints the azimuths
 * and geodesic length from each base point to its radial points. A row without a name is the
 * separator: it closes a group's radial points, and in a base point's place it ends the data.
 * Angles stay packed from the file to the report and are converted to degrees only for the
 * geodesic computation. The page number lives in the shared gs() state, the count of pairs on the
 * page in SaCalculation.
 */
#include "bas_SA_Keisan.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_HmsCut.h"
#include "calc/sub_Hoikaku.h"
#include "calc/sub_Hr.h"
#include "site/EntryData.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"
#include "text/TextChecks.h"

#include <cstdlib>

namespace zv::zorvatrine::geodesy::bas_SA_Keisan {

namespace {

namespace entry = zv::site::entry;
using zv::calc::fun_Dbl_Format::Dbl_Format;
using zv::text::padLeft;

constexpr int PairsPerPage = 14;
const std::string FullSpaces = "　　　";

// Degrees and minutes as split from the packed value, so the input is reproduced.
std::string packedText(double packed)
{
    const auto h = zv::calc::sub_Hr::Hr(packed);
    return padLeft(std::to_string(h.D), 3) + padLeft(std::to_string(std::abs(h.M)), 3) +
           Dbl_Format(std::abs(h.S), 8, 4);
}

// Takes decimal degrees, unlike packedText; the seconds are cut to the same two decimals that are
// printed.
std::string azimuthText(double degrees)
{
    const auto h = zv::calc::sub_HmsCut::HmsCut(degrees, 2);
    return padLeft(std::to_string(h.D), 3) + padLeft(std::to_string(h.M), 3) + Dbl_Format(h.S, 6, 2);
}

void PrintSaPageHead(zv::text::TextWriter& report)
{
    zv::site::sub_PageSokutiPrint::PageSokutiPrint(report);
    report.line(zv::text::Space(45) + "経緯度による方位角及び距離の計算");
    report.line();
    report.line();
    // The blanks line up the two azimuth titles: 25 + 6 + 12 + 6 + 9 + 6 + 10 = 74 columns before
    // the forward one, and 20 + 6 + 11 + 6 + 12 + 6 + 13 = 74 before the back one on the next
    // line.
    report.line(zv::text::Space(25) + FullSpaces + zv::text::Space(12) + FullSpaces + zv::text::Space(9) + FullSpaces + zv::text::Space(10) + "方位角(正)");
    report.line(zv::text::Space(20) + "測点名" + zv::text::Space(11) + "緯　度" + zv::text::Space(12) + "経　度" + zv::text::Space(13) + "方位角(反)" + zv::text::Space(9) + "測地線長");
    report.line(zv::text::Space(36) + "° ′ ″" + zv::text::Space(11) + "° ′ ″" + zv::text::Space(13) + "° ′ ″" + zv::text::Space(13) + "m");
}

constexpr std::string_view kWhat = "Ｓ・Ａ計算データ";

// A point row: its number, the name, the latitude and the longitude (a blank one reading
// 0); a row without a name (a group's end, the end line) has no numbers to read. `end`
// tells whether the row was the end line.
Point readPoint(zv::text::RowReader& in, bool& end)
{
    const zv::text::LineItems items = in.row(4, kWhat);
    // Item 0 is the row number and items 1 to 3 are name, latitude and longitude, so the end mark
    // stands in the longitude's place.
    end = items.raw(3).find("DATA END") != std::string::npos;
    Point p;
    p.name = items.name(1);
    if (!p.name.empty()) {
        // Packed angles for the angle conversion: one it cannot hold is refused here.
        p.B = zv::text::packedAngleItem(items.plainNumberOr(2, 0), items.raw(2), items.fileName(), items.lineNumber(), 2);
        p.L = zv::text::packedAngleItem(items.plainNumberOr(3, 0), items.raw(3), items.fileName(), items.lineNumber(), 3);
    }
    return p;
}

}  // namespace

std::vector<std::string> dataLines(const std::string& workName, const std::vector<Row>& rows)
{
    // Row numbers count from 1; a number outside the grid reads as a blank name, so the search for
    // the end may run past the last row.
    const auto name = [&](int r) {
        return r >= 1 && r <= static_cast<int>(rows.size()) ? rows[static_cast<size_t>(r - 1)].name : std::string();
    };
    std::vector<std::string> lines{"         ※※  Ｓ・Ａ 計算 データ作成  ※※           [ SA_Data.dat ]",
                                   entry::workNameLine(workName), "    0,"};
    const int n = entry::endOfData(MaxRows, name);
    for (int r = 1; r < n; ++r) {
        const Row row = r <= static_cast<int>(rows.size()) ? rows[static_cast<size_t>(r - 1)] : Row{};
        lines.push_back(entry::dataLine(r, row.name, row.latitude, row.longitude));
    }
    // With n = 4, rows 1 to 3 carry the data, row 4 is the blank closing row and row 5 the end
    // line. The reader needs both: row 4 ends the last group's radial points and row 5 stands
    // where the next base point would.
    lines.push_back(entry::lineNumber(n) + ",           ,               ,               ,");
    lines.push_back(entry::lineNumber(n + 1) + ",           ,               , ** DATA END **,");
    return lines;
}

std::vector<Group> readDataFile(const std::filesystem::path& file)
{
    auto in = zv::text::RowReader::fromFile(file);
    if (in.empty())
        throw in.emptyFile();
    // Skips the banner, the work name and the "0," line that dataLines puts before the rows.
    for (int i = 0; i < 3; ++i)
        in.wholeLine(kWhat);
    std::vector<Group> groups;
    bool end = false;
    for (;;) {
        Group g;
        g.base = readPoint(in, end);
        if (g.base.name.empty()) {
            // The groups end at a row without a name in a base point's place; the end
            // line must follow, or the file was cut.
            while (!end)
                end = in.row(0, kWhat).raw(3).find("DATA END") != std::string::npos;
            return groups;
        }
        // The blank row that ends the radial points is consumed here, so the next read starts at
        // the following base point. A base point followed at once by a blank row makes a group
        // without radials, which prints nothing.
        for (;;) {
            Point p = readPoint(in, end);
            if (p.name.empty())
                break;
            g.radials.push_back(std::move(p));
        }
        groups.push_back(std::move(g));
    }
}

CalcOutcome SaCalculation(const std::filesystem::path& siteFolder)
{
    const auto groups = readDataFile(zv::text::sitePath(siteFolder, DataFileName));
    // The counter is shared, so it is set back before the first page head, whatever an earlier run
    // left in it.
    zv::site::gs().PageNo = 1;
    zv::text::TextWriter report(siteFolder / ReportFileName);
    report.line();
    PrintSaPageHead(report);
    int onPage = 1;
    for (const Group& g : groups) {
        const double B1 = zv::calc::sub_Hr::Hr(g.base.B).degrees;
        const double L1 = zv::calc::sub_Hr::Hr(g.base.L).degrees;
        for (const Point& p : g.radials) {
            // onPage is the number of the pair about to be printed. Testing it before printing
            // starts a new page at the 15th pair and leaves no empty page when the 14th is the
            // last.
            if (onPage > PairsPerPage) {
                report.line("\f");
                PrintSaPageHead(report);
                onPage = 1;
            }
            const auto r = zv::calc::sub_Hoikaku::Hoikaku(B1, L1, zv::calc::sub_Hr::Hr(p.B).degrees,
                                                         zv::calc::sub_Hr::Hr(p.L).degrees);
            // The base point's line carries the forward azimuth, the radial point's line below it
            // the back azimuth and the length.
            report.line(zv::text::Space(20) + zv::text::fun_Str_Format::Str_Format(g.base.name, 10, 0) + zv::text::Space(3) +
                        packedText(g.base.B) + zv::text::Space(5) + packedText(g.base.L) + zv::text::Space(7) + azimuthText(r.A12));
            report.line(zv::text::Space(20) + zv::text::fun_Str_Format::Str_Format(p.name, 10, 0) + zv::text::Space(3) + packedText(p.B) +
                        zv::text::Space(5) + packedText(p.L) + zv::text::Space(7) + azimuthText(r.A21) + zv::text::Space(5) + Dbl_Format(zv::text::checked(r.S), 11, 3));
            report.line();
            ++onPage;
        }
    }
    report.close();
    return std::nullopt;
}

}  // namespace zv::zorvatrine::geodesy::bas_SA_Keisan
