/*
 * Prints the marker piles and water-edge piles of each station as a paged table. K_MizugiwaSeika
 * first reads all points of a station and sorts them by code into four groups, and prints only
 * after the end line, because the number of table lines depends on the longer water-edge list. The
 * line count is shared with printHeader, which restarts it, and decides when a new page begins.
 */
#include "river/bas_K_MizugiwaSeika.h"

#include "calc/fun_Dbl_Format2.h"
#include "river/bas_K_DataRead.h"
#include "river/RivsectionKekkaFile.h"
#include "site/Globals.h"
#include "site/sub_PagePrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>
#include <array>
#include <vector>

namespace zv::river::bas_K_MizugiwaSeika {

namespace {

using calc::fun_Dbl_Format2::Dbl_Format2;
using Pile = std::array<double, 2>;   // distance, height
// Groups of a line: left marker pile, left water edge, right water edge, right marker pile.
using TableLine = std::array<std::optional<Pile>, 4>;

void printHeader(text::TextWriter& out, const std::string& river, int& lines)
{
    site::sub_PagePrint::PagePrint(out);
    out.line("                                    　河  川  横  断  測  量  水  際  杭  成  果  表");
    out.line("            河川名：" + river);
    out.line("                         左岸距離標杭           左岸水際杭            右岸水際杭           右岸距離標杭");
    out.line("            距離標名    距 離     標 高       距 離     標 高       距 離     標 高       距 離     標 高");
    out.line("                          m         m           m         m           m         m           m         m");
    // The heading counts as one line however many it prints; table lines and the blank lines
    // between stations are added to it.
    lines = 1;
}

std::string group(const std::optional<Pile>& p)
{
    // The blank has the width of the two fields and the gap, 8 + 2 + 8 = 18, so the groups to its
    // right stay in their columns.
    if (!p)
        return std::string(8, ' ') + "  " + std::string(8, ' ');
    return Dbl_Format2((*p)[0], 8, 3) + "  " + Dbl_Format2((*p)[1], 8, 3);
}

}  // namespace

std::optional<Message> K_MizugiwaSeika(const std::filesystem::path& siteFolder)
{
    site::gs().PageNo = 1;
    site::gs().AbortFlag = 0;
    if (!text::findFile(siteFolder, kSectionResultFile)) {
        site::gs().AbortFlag = 1;
        return Message{"エラー", "河川横断測量の結果ファイルがありません。\n\n「河川横断計算」からやり直してください。"};
    }
    std::string station;
    try {
        SectionResultReader file(siteFolder);
        text::TextWriter out(siteFolder / kFileName);
        int lines = 0;
        out.line();
        printHeader(out, file.riverName(), lines);
        while (const std::optional<SectionStationHeader> h = file.nextHeader()) {
            station = h->name;
            if (station.empty())
                break;
            // Tested only between stations, so a station is never split and may run past the
            // limit. At 44 lines another station still starts on the page, at 45 it moves to the
            // next.
            if (lines > kLinesPerPage) {
                out.line("\f");
                printHeader(out, file.riverName(), lines);
            }
            // Declared inside the loop, so no pile is carried over from the station before.
            std::optional<Pile> leftMarker, rightMarker;
            std::vector<Pile> leftEdges, rightEdges;
            for (int n = 1;; ++n) {
                // The end line uses up one of the allowed reads as well. The error is caught below
                // like an unreadable line.
                if (n > bas_K_DataRead::kMaxStationLines)
                    throw text::RuntimeError(text::err::Subscript, "測点 [ " + station + " ] の点の行が " +
                                                           std::to_string(bas_K_DataRead::kMaxStationLines) +
                                                           " 行を超えています。");
                const SectionPointLine p = file.nextPoint(station);
                if (p.code == "99")
                    break;
                const Pile pile{p.distance, p.elevation};
                // A repeated marker pile replaces the earlier one, while water-edge piles are all
                // kept. Points of other codes are passed over.
                if (p.code == "1")
                    leftMarker = pile;
                else if (p.code == "18")
                    rightMarker = pile;
                else if (p.code == "12")
                    leftEdges.push_back(pile);
                else if (p.code == "52")
                    rightEdges.push_back(pile);
            }
            // Each bank's piles by distance; equal distances keep their reading order.
            auto byDistance = [](const Pile& a, const Pile& b) { return a[0] < b[0]; };
            std::stable_sort(leftEdges.begin(), leftEdges.end(), byDistance);
            std::stable_sort(rightEdges.begin(), rightEdges.end(), byDistance);
            // At least 1, so a station without water-edge piles still gets a line for its name and
            // marker piles. Three left piles and one right pile give three lines, with the right
            // group blank in the second and third.
            const size_t count = std::max<size_t>({leftEdges.size(), rightEdges.size(), 1});
            for (size_t r = 0; r < count; ++r) {
                TableLine t;
                // The marker piles stand beside the station name on the first line only; the
                // groups not set here stay empty and print as blanks.
                if (r == 0) {
                    t[0] = leftMarker;
                    t[3] = rightMarker;
                }
                if (r < leftEdges.size())
                    t[1] = leftEdges[r];
                if (r < rightEdges.size())
                    t[2] = rightEdges[r];
                // Later lines are indented by 22, the 12 spaces and the name field of 10, to keep
                // the groups aligned.
                std::string s = r == 0 ? std::string(12, ' ') + text::fun_Str_Format::Str_Format(station, 10, 0)
                                       : std::string(22, ' ');
                for (size_t g = 0; g < t.size(); ++g)
                    s += (g ? "    " : "") + group(t[g]);
                out.line(s);
                ++lines;
            }
            out.line();
            ++lines;
        }
        // Reached only when the loop has ended without an error; an exception skips it and goes to
        // the handler.
        out.close();
    } catch (const text::RuntimeError& e) {
        site::gs().AbortFlag = 1;
        const std::string where = station.empty() ? std::string() : "測点 [ " + station + " ] の処理中に\n";
        return Message{"エラー", where + e.description()};
    }
    return std::nullopt;
}

}  // namespace zv::river::bas_K_MizugiwaSeika
