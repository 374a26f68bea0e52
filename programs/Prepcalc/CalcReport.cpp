/*
 * Formats points and angles as fixed-width report text and appends entries to the report file of a
 * calculation kind. AppendEntry takes the kind's page number and entry count from the state,
 * writes a page head where one is due, adds the lines and stores the new counters after the file
 * is closed. The cell functions produce the columns that the standard heading is laid out for, so
 * widths and headings have to change together.
 */
#include "CalcReport.h"

#include "calc/fun_Dbl_Format.h"
#include "calc/sub_Hms.h"
#include "calc/sub_Hr.h"
#include "PrepcalcState.h"
#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Cp932.h"
#include "text/Files.h"
#include "text/fun_Str_Format.h"
#include "text/LegacyText.h"
#include "text/RuntimeError.h"

#include <cmath>

namespace zv::prepcalc::CalcReport {

// The right half repeats the left 50 columns further on: a cell of 48 and the 2 blanks of
// TwoCells.
const char* const StandardHeading =
    "          登録No   点 名             Ｘ座標       Ｙ座標    登録No   点 名             Ｘ座標       Ｙ座標";
const char* const StandardUnits =
    "                                        m            m                                    m            m";

namespace {

void pageHead(text::TextWriter& out, int16_t& pageNo, const PageHead& head)
{
    PageHeader(out, pageNo);
    out.line(head.title);
    out.line();
    out.line(head.heading);
    out.line(head.units);
}

// The widths add up to 6 + 4 + 10 + 2 + 13 + 13 = 48 columns.
std::string cell(std::string_view number, std::string_view name, double X, double Y)
{
    return text::padLeft(number, 6) + "  ( " + text::fun_Str_Format::Str_Format(name, 10, 0) + " )" +
           calc::fun_Dbl_Format::Dbl_Format(X, 13, 3) + calc::fun_Dbl_Format::Dbl_Format(Y, 13, 3);
}

}  // namespace

// The page printer works on the global PageNo, so the kind's number is lent to it and the
// program's own is put back afterwards. The caller's pageNo receives the value the printer leaves.
void PageHeader(text::TextWriter& out, int16_t& pageNo)
{
    if (pageNo == 1)
        out.line();
    auto& g = site::gs();
    const int16_t programPage = g.PageNo;
    g.PageNo = pageNo;
    site::sub_PageSokutiPrint::PageSokutiPrint(out, site::PageCounter::NeverWraps);
    pageNo = g.PageNo;
    g.PageNo = programPage;
}

void AppendEntry(PrepcalcState& state, int kind, int entriesPerPage, const PageHead& head,
                 const std::vector<std::string>& lines)
{
    // `kind` also indexes the counters, whose element 0 is unused, so it starts at 1.
    const KindInfo& info = kindInfo(kind);
    int16_t pageNo = state.ReportPage[static_cast<std::size_t>(kind)];
    int16_t entries = state.ReportEntries[static_cast<std::size_t>(kind)];
    const bool newReport = entries == 0 && pageNo == 1;
    // A count past the page (a damaged counters file) closes the page as a full one does.
    const bool newPage = entries >= entriesPerPage;
    // The one fault of the page header is raised before the file is opened: an appending
    // writer adds what it holds, and an entry must go in whole or not at all.
    if ((newReport || newPage) && pageNo >= 32767)
        throw text::RuntimeError::of(text::err::Overflow);
    text::TextWriter out(text::sitePath(site::gs().GenbaFolder, info.reportFile), text::TextWriter::Mode::Append);
    if (newReport)
        pageHead(out, pageNo, head);
    // With 4 entries a page and counters (2, 4), a form feed and the head of page 2 come first,
    // and the count restarts, to be stored as 1.
    if (newPage) {
        out.formFeed();
        out.line();
        pageHead(out, pageNo, head);
        entries = 0;
    }
    for (const std::string& line : lines)
        out.line(line);
    out.line();
    out.line();
    out.close();
    // Stored after close(), so a failed write leaves the counters as they were.
    state.ReportEntries[static_cast<std::size_t>(kind)] = static_cast<int16_t>(entries + 1);
    state.ReportPage[static_cast<std::size_t>(kind)] = pageNo;
}

site::TrvRecord ReadPoint(int32_t number)
{
    site::TrvFile file = site::TrvFile::openCurrent(false);
    return file.read(number);
}

std::string PointCell(const site::TrvRecord& point)
{
    return cell(std::to_string(point.No), point.Name, point.X, point.Y);
}

// Empty number and name keep their width, so the coordinates stay in their columns.
std::string UnregisteredCell(double X, double Y) { return cell("", "", X, Y); }

std::string TwoCells(const std::string& left, const std::string& right)
{
    return std::string(9, ' ') + left + "  " + right;
}

// A label 6 columns wide puts the cell at column 52 + 6 + 1 = 59, below the right cell of TwoCells
// (9 + 48 + 2).
std::string ResultLine(std::string_view label, const std::string& cell)
{
    return std::string(52, ' ') + std::string(label) + " " + cell;
}

// Takes the packed text of a field, whereas HmsText takes decimal degrees: 35.5 is 35°50′ here and
// 35°30′ there.
std::string AngleText(std::string_view packedField)
{
    const auto a = calc::sub_Hr::Hr(text::Val(packedField));
    return text::padLeft(std::to_string(a.D), 5) + "°" + text::padLeft(std::to_string(a.M), 2) + "′" +
           text::padLeft(std::to_string(a.Sr), 2) + "″";
}

std::string HmsText(double degrees)
{
    const auto a = calc::sub_Hms::Hms(degrees);
    return text::padLeft(std::to_string(a.Dr), 5) + "°" + text::padLeft(std::to_string(a.Mr), 2) + "′" +
           text::padLeft(std::to_string(a.Sr), 2) + "″";
}

std::string HmsColumn(double degrees)
{
    const auto a = calc::sub_Hms::Hms(degrees);
    return text::padLeft(std::to_string(a.Dr), 5) + " " + text::padLeft(std::to_string(a.Mr), 2) + " " +
           text::padLeft(std::to_string(a.Sr), 2);
}

// The sign is dropped: -12.5 prints as 12.500, so a caller that needs the side must show it
// itself.
std::string Metres(double value, int width) { return calc::fun_Dbl_Format::Dbl_Format(std::fabs(value), width, 3); }

}  // namespace zv::prepcalc::CalcReport
