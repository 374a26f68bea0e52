/*
 * Turns the section results into a printable table of two columns a page. RivsectionSeika reads
 * the stations one after another, collects the points of each up to its "99" line, has Remarks
 * label them and cuts them into pages that PrintHeader opens. A point in the right column shares
 * its line with one 44 rows earlier, so a whole station is held in memory before its first page is
 * written. The reader moves strictly forward: the river line first, then a header and its points
 * by turns until no header comes.
 */
#include "river/bas_RivsectionSeika.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/fun_Dbl_Format2.h"
#include "river/bas_RivsectionPitch.h"
#include "river/RivsectionKekka.h"
#include "route/bas_RD_Kigou.h"
#include "site/sub_PagePrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <algorithm>

namespace zv::river::bas_RivsectionSeika {

namespace {


constexpr int kColumnRows = 44;
// A page takes 88 points: the left column holds the first 44, the right column the next 44.
constexpr int kPageRows = 2 * kColumnRows;
constexpr const char* kIndent = "              ";

int codeNumber(const std::string& code) { return RivsectionKekka::CodeNumber(code); }

// One cell of the table: code 2, distance 10, height 12, two blanks and remark 18, together 44
// columns. blankRow adds up the same widths, so a width changed here must be changed there too.
std::string row(const SectionPointLine& p, const std::string& remark)
{
    return text::fun_Str_Format::Str_Format(std::to_string(codeNumber(p.code)), 2, 1) + calc::fun_Dbl_Format2::Dbl_Format2(p.distance, 10, 3) +
           calc::fun_Dbl_Format2::Dbl_Format2(p.elevation, 12, 3) + "  " + text::fun_Str_Format::Str_Format(remark, 18, 0);
}

// Stands in the right column where no point is left, so that these lines are laid out as wide as
// the full ones.
const std::string& blankRow()
{
    static const std::string blank(2 + 10 + 12 + 2 + 18, ' ');
    return blank;
}

void PrintHeader(text::TextWriter& out, const std::string& riverLine, int withPitch, int pageOfStation,
                 const SectionStationHeader& h)
{
    site::sub_PagePrint::PagePrint(out);
    out.line(withPitch == 0 ? "                                            河　川　横  断  測  量  成　果　表"
                            : "                                     河　川　横  断  測  量  成　果　表 (ピッチ値付き)");
    out.line(std::string(kIndent) + "河川名：" + riverLine);
    std::string station = std::string(kIndent) + "測点名 [ " + text::fun_Str_Format::Str_Format(h.name, 10, 0) + " ]";
    // Only the first page of a station carries the added distance and the survey date; its further
    // pages repeat the name alone.
    if (pageOfStation == 1)
        station += "   追加距離 =" + calc::fun_Dbl_Format::Dbl_Format(h.addedDistance, 12, 3) + "   測量年月日 = " + h.surveyDate;
    out.line(station);
    out.line();
}

}  // namespace

// Gives one remark for each point in the same order, so the caller can use one index for both
// lists.
std::vector<std::string> Remarks(const std::vector<SectionPointLine>& points)
{
    std::vector<std::string> remarks;
    std::vector<size_t> ranges;
    for (size_t i = 0; i < points.size(); ++i) {
        std::string code = points[i].code;
        std::string label;
        route::bas_RD_Kigou::CodeLabel(code, label, 2);
        remarks.push_back(label);
        // The code must also read exactly "63" once trimmed; its number alone does not make it a
        // range point.
        if (codeNumber(points[i].code) == 63 && text::trimmed(points[i].code) == "63")
            ranges.push_back(i);
    }
    // With fewer or more than two range points the span is not defined, and no point is marked.
    if (ranges.size() == 2) {
        size_t lowest = ranges[0];
        // The first range point takes part and the second does not. The strict comparison keeps
        // the earlier of equal heights: for 9.0, 8.25, 8.25 and a closing 9.5 the first 8.25 is
        // marked.
        for (size_t i = ranges[0]; i < ranges[1]; ++i)
            if (points[i].elevation < points[lowest].elevation)
                lowest = i;
        remarks[lowest] = text::trimmed(remarks[lowest] + " 最低河床高");
    }
    return remarks;
}

void RivsectionSeika(const std::filesystem::path& siteFolder, int withPitch, const std::string& fileName)
{
    const char* source = withPitch == 0 ? kSectionResultFile : bas_RivsectionPitch::kPitchFile;
    // Checked before the writer is made, so a missing source raises before the table file is
    // touched.
    if (!text::findFile(siteFolder, source))
        throw text::RuntimeError(text::err::FileNotFound, std::string(source) + " がありません。");
    std::vector<SectionPointLine> points;
    text::TextWriter out(text::sitePath(siteFolder, fileName));
    out.line();
    // The pitch file has the layout of the section results; only its name differs.
    SectionResultReader reader(siteFolder, source);
    // Taken as a copy before the first nextHeader, because lastLine moves on with the reader.
    const std::string riverLine = reader.lastLine();
    while (const std::optional<SectionStationHeader> h = reader.nextHeader()) {
        points.clear();
        // The "99" line ends the loop without being stored, so neither Remarks nor the table sees
        // it.
        for (SectionPointLine p = reader.nextPoint(h->name); text::trimmed(p.code) != "99"; p = reader.nextPoint(h->name))
            points.push_back(p);
        const std::vector<std::string> remarks = Remarks(points);
        // Rounded up: 88 points give 1 page and 89 give 2. A station without points gives 0 pages,
        // so not even its header is printed.
        const size_t pages = (points.size() + kPageRows - 1) / kPageRows;
        for (size_t page = 0; page < pages; ++page) {
            PrintHeader(out, riverLine, withPitch, static_cast<int>(page) + 1, *h);
            const size_t first = page * kPageRows;
            // The page count keeps first below points.size(), so the unsigned subtraction cannot
            // wrap.
            const size_t filled = std::min<size_t>(kPageRows, points.size() - first);
            const std::string heading = std::string(kIndent) + "ｺｰﾄﾞ    距 離      地盤高  備  考";
            // The second heading appears only when at least one point reaches the right column,
            // from 45 points on the page.
            out.line(filled <= kColumnRows ? heading : heading + "               ｺｰﾄﾞ    距 離      地盤高  備  考");
            const size_t lines = std::min<size_t>(filled, kColumnRows);
            for (size_t r = 0; r < lines; ++r) {
                const size_t left = first + r;
                const size_t right = first + r + kColumnRows;
                // With 50 points on the page, rows 0 to 5 pair points 0 to 5 with 44 to 49, and
                // rows 6 to 43 get the blank cell. The index right may lie past the end, so it is
                // used only after the test against filled.
                out.line(std::string(15, ' ') + row(points[left], remarks[left]) + "    " +
                         (r + kColumnRows < filled ? row(points[right], remarks[right]) : blankRow()));
            }
            // The form feed closes each page, the last one included.
            out.line("\f");
        }
    }
    out.close();
}

}  // namespace zv::river::bas_RivsectionSeika
