/*
 * Appends entries to a report file, with the page position held in the caller's ReportState, which
 * must outlive the appender. beginEntry() and breakPageAbove() lead to header(), which sets the
 * line count back to 0, and line() raises it. endEntry() makes later beginEntry() calls do nothing
 * until the caller sets EntryCount to 0 again.
 */
#include "AppendedReport.h"

#include "site/Globals.h"
#include "site/sub_PageSokutiPrint.h"
#include "text/Files.h"

namespace zv::zorvatrine::plane {

ReportAppender::ReportAppender(const std::filesystem::path& file, ReportState& state)
    : writer_(file, zv::text::TextWriter::Mode::Append), state_(state)
{
}

void ReportAppender::beginEntry(const ReportHeading& heading)
{
    if (state_.EntryCount != 0)
        return;
    if (state_.LineCount != 0) {
        writer_.formFeed();
        writer_.line();
    }
    header(heading);
}

bool ReportAppender::breakPageAbove(int limit, const ReportHeading& heading)
{
    // The limit itself still fits: with a limit of 50, a page of 50 lines stays and one of 51
    // breaks.
    if (state_.LineCount <= limit)
        return false;
    newPage(heading);
    return true;
}

void ReportAppender::newPage(const ReportHeading& heading)
{
    writer_.formFeed();
    writer_.line();
    header(heading);
}

void ReportAppender::header(const ReportHeading& heading)
{
    // Tested before the page routine below, which advances the number.
    if (state_.PageNo == 1)
        writer_.line();
    // The page header routine prints and advances the program's page counter; each
    // window keeps a counter of its own.
    auto& g = zv::site::gs();
    g.PageNo = state_.PageNo;
    zv::site::sub_PageSokutiPrint::PageSokutiPrint(writer_);
    state_.PageNo = g.PageNo;
    writer_.line(heading.title);
    writer_.line();
    writer_.line(heading.columns);
    writer_.line(heading.units);
    state_.LineCount = 0;
}

void ReportAppender::line(std::string_view text)
{
    writer_.line(text);
    ++state_.LineCount;
}

void ReportAppender::endEntry() { ++state_.EntryCount; }

void ReportAppender::close() { writer_.close(); }

std::filesystem::path reportPath(const std::filesystem::path& folder, std::string_view name)
{
    return zv::text::sitePath(folder, name);
}

}  // namespace zv::zorvatrine::plane
