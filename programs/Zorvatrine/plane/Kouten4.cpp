/*
 * Finds where two lines through picked points cross, prepares the record and name for the new
 * point, and appends the result to a paged report. Intersect refuses unusable crossings by
 * returning nothing. AppendEntry decides from the caller's ReportState whether a page header is
 * due, and updates that state in memory only.
 */
#include "Kouten4.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Kouten_4.h"
#include "calc/sub_Marume.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "site/sub_Str_Scan.h"
#include "text/Cp932.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"

#include <cmath>

namespace zv::zorvatrine::plane::Kouten4 {

using zv::calc::fun_Dbl_Format::Dbl_Format;

namespace {

const std::string KoutenTitle = std::string(46, ' ') + "４  点  交  点  座  標  計  算";
const std::string KoutenColumns = std::string(10, ' ') + "登録No" + std::string(3, ' ') + "点 名" + std::string(13, ' ') +
                            "Ｘ座標" + std::string(7, ' ') + "Ｙ座標" + std::string(4, ' ') + "登録No" +
                            std::string(3, ' ') + "点 名" + std::string(13, ' ') + "Ｘ座標" + std::string(7, ' ') +
                            "Ｙ座標";
const std::string KoutenUnits = std::string(40, ' ') + "m" + std::string(12, ' ') + "m" + std::string(36, ' ') + "m" +
                          std::string(12, ' ') + "m";

std::string fields(const EntryPoint& p)
{
    return zv::text::padLeft(std::to_string(p.No), 6) + "  ( " + p.Name10 + " )" + Dbl_Format(p.X, 13, 3) +
           Dbl_Format(p.Y, 13, 3);
}

void header(zv::text::TextWriter& out, ReportState& state)
{
    // On page 1 no form feed comes first, so the empty line that AppendEntry writes after one is
    // added here.
    if (state.PageNo == 1)
        out.line();
    auto& g = zv::site::gs();
    // The page number passes through the shared program state: it is put there for PageSokutiPrint
    // and read back afterwards, so a change made by the call reaches `state`.
    g.PageNo = state.PageNo;
    zv::site::sub_PageSokutiPrint::PageSokutiPrint(out);
    state.PageNo = g.PageNo;
    out.line(KoutenTitle);
    out.line();
    out.line(KoutenColumns);
    out.line(KoutenUnits);
}

}  // namespace

std::optional<zv::calc::PlanePoint> Intersect(const HeldPoint& p1, const HeldPoint& p2, const HeldPoint& p3,
                                              const HeldPoint& p4)
{
    // This test has to come first, since parallel lines have no crossing to compute.
    if (zv::calc::sub_Kouten_4::Parallel(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y, p4.X, p4.Y))
        return std::nullopt;
    const auto p = zv::calc::sub_Kouten_4::Kouten_4(p1.X, p1.Y, p2.X, p2.Y, p3.X, p3.Y, p4.X, p4.Y);
    // Written as a negated "within the limit" so that a NaN coordinate is refused too; a plain
    // "greater than" test would let it through.
    if (!(std::fabs(p.X) <= CoordinateLimit && std::fabs(p.Y) <= CoordinateLimit))
        return std::nullopt;
    return p;
}

std::string NextName(const std::string& lastName10)
{
    std::string next;
    if (!zv::text::trimmed(lastName10).empty())
        zv::site::sub_Str_Scan::Str_Scan(lastName10, 1, next);
    return zv::text::trimmed(next);
}

std::string StoredName(const std::string& typed, int32_t number)
{
    const std::string name = zv::text::trimmed(typed);
    // The number is returned bare, without padding to 15 columns.
    if (name.empty())
        return std::to_string(number);
    return zv::text::fun_Str_Format::Str_Format(name, 15, 0);
}

zv::site::TrvRecord Record(int32_t number, const std::string& storedName, const zv::calc::PlanePoint& p, int decimals)
{
    using zv::calc::sub_Marume::Marume;
    return {number, storedName, Marume(p.X, decimals), Marume(p.Y, decimals), 0, IntersectionCode};
}

EntryPoint entryPoint(const HeldPoint& p) { return {p.No, p.Name10, p.X, p.Y}; }

std::string pairLine(const EntryPoint& left, const EntryPoint& right)
{
    return std::string(9, ' ') + fields(left) + "  " + fields(right);
}

// The 52 spaces and the 7 columns of the label make 59, the same as 9 + 48 + 2 in pairLine, so the
// point stands under the right-hand one when the names are half-width.
std::string intersectionLine(const EntryPoint& p) { return std::string(52, ' ') + "[交点] " + fields(p); }

void AppendEntry(const std::filesystem::path& file, ReportState& state, const EntryPoint (&picked)[4],
                 const EntryPoint& intersection)
{
    zv::text::TextWriter out(file, zv::text::TextWriter::Mode::Append);
    if (state.LineCount == 0 && state.PageNo == 1)
        header(out, state);
    // With nine entries on the page, the tenth starts the next one and the fill begins again at 0.
    if (state.LineCount >= EntriesPerPage) {
        out.formFeed();
        out.line();
        header(out, state);
        state.LineCount = 0;
    }
    out.line(pairLine(picked[0], picked[2]));
    out.line(pairLine(picked[1], picked[3]));
    out.line(intersectionLine(intersection));
    out.line();
    out.line();
    out.close();
    // Counted only after the close, so an exception on the way does not count the entry.
    ++state.LineCount;
}

}  // namespace zv::zorvatrine::plane::Kouten4
