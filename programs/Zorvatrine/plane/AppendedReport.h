#pragma once
// The appended report of the point-file calculators: every entry is added to the end of
// a report in the site folder, page after page, until the user clears it. A page opens
// with the page header (an empty line on page 1 only, the page line, the datum line,
// the calculation's title, an empty line, its column headings and units); pages are
// separated by a line holding a form feed alone. Header lines are not counted in the
// page fill.
#include "text/LegacyText.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace zv::zorvatrine::plane {

// The report state a window keeps while it is open.
struct ReportState {
    int16_t PageNo = 1;      // printed by the next page header; 9999 is followed by 0
    int16_t LineCount = 0;   // lines written on the current page below its header
    int32_t EntryCount = 0;  // entries since opening, a change of kind or clearing
};

struct ReportHeading {
    std::string title;
    std::string columns;
    std::string units;
};

// One visit to the report file: opened for appending (created when missing) and written
// when closed.
class ReportAppender {
public:
    ReportAppender(const std::filesystem::path& file, ReportState& state);

    // The start of an entry: the first entry of a run begins on a new page (a form feed
    // only when the current page has lines).
    void beginEntry(const ReportHeading& heading);
    // A new page when the page already holds more than `limit` lines; true when it broke.
    bool breakPageAbove(int limit, const ReportHeading& heading);
    // A counted line below the header.
    void line(std::string_view text = {});
    // The entry is written: one more entry.
    void endEntry();
    void close();

private:
    void newPage(const ReportHeading& heading);
    void header(const ReportHeading& heading);

    zv::text::TextWriter writer_;
    ReportState& state_;
};

// The report file of the site folder (an existing file of any case is reused).
std::filesystem::path reportPath(const std::filesystem::path& folder, std::string_view name);

}  // namespace zv::zorvatrine::plane
