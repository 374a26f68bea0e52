#pragma once
// The mean bed heights of every station of the section results at the planned high water
// level of its distance marker: wetted area, surface width and perimeter at that level,
// the depths A/B and A/S from their rounded values and the mean bed heights H - A/B and
// H - A/S. Writes the report "K_HeikinKasyou.txt" and the data file "K_HeikinKasyou.sav".
//
// Method: the wetted section by sub_K_Area at the marker's planned high water level H, the
// depths A/B and A/S from the rounded area, width and perimeter, the mean bed heights H -
// A/B and H - A/S.
//
// Validity: stations whose marker row has a planned high water level above the section's
// lowest point, with their two area-range points.
//
// Accuracy: that of sub_K_Area (exact for the ground line as straight segments), then the
// rounding of A, B and S before the quotients, which moves a mean bed height by less than
// half a unit of its last decimal.
#include <filesystem>
#include <optional>
#include <string>

namespace zv::river::bas_K_HeikinkasyouKeisan {

inline constexpr const char* kReportFile = "K_HeikinKasyou.txt";
inline constexpr const char* kDataFile = "K_HeikinKasyou.sav";
// Stations a report page holds.
inline constexpr int kRowsPerPage = 42;

// The box that stopped the run (stop icon); lines joined by "\n".
struct Message {
    std::string title;
    std::string text;
};

// Runs over the site's section results. Each station takes the planned high water level
// of the marker row of its own name (searched from the row after the previous station's,
// so a marker without observations does not shift the levels onto the wrong stations).
// PageNo starts at 1; AbortFlag is 0 at the start and 1 when the run stops, the message
// naming the cause: the missing section results (nothing written), a station the marker
// table lacks, a station without two area-range points, an unreadable line, a full disk.
// The report and the data file replace those before together, only when the run went
// through: a run that stops leaves both of the run before.
std::optional<Message> K_HeikinkasyouKeisan(const std::filesystem::path& siteFolder);

}  // namespace zv::river::bas_K_HeikinkasyouKeisan
